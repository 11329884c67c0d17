/*
 * Checks how a window's position is stored between runs and turned back into a start position.
 * PlacementToStore builds a record, Encode makes its bytes, and ChooseStartPlacement takes those
 * bytes, the requested show command and the screen or screens. Bytes it cannot use lead to the
 * same result as no bytes, a placement worked out from the screen. CentredOver is tested apart
 * from this. Rect is given by its four edges, QRect by corner and size.
 */
#include "platform/gui/frame_placement.h"

#include <gtest/gtest.h>

namespace {

struct FirstStartCase {
    QSize screen;
    int expectedShow;
    Rect expectedNormal;
};

// On the larger screens the window is 800 by 600 and centred: for 1024 by 768 the left edge is
// (1024 - 800) / 2 = 112 and the top (768 - 600) / 2 = 84. A screen of exactly 800 by 600 still
// starts maximised.
TEST(FramePlacement, FirstStartDependsOnTheScreen) {
    const FirstStartCase cases[] = {
        {QSize(640, 480), ShowCommand::Maximized, Rect(0, 0, 584, 410)},
        {QSize(800, 600), ShowCommand::Maximized, Rect(0, 0, 584, 410)}, // not smaller than the screen
        {QSize(1024, 768), ShowCommand::Normal, Rect(112, 84, 912, 684)},
        {QSize(1920, 1080), ShowCommand::Normal, Rect(560, 240, 1360, 840)},
    };
    for (const FirstStartCase& c : cases) {
        const StartPlacement start = ChooseStartPlacement({}, ShowCommand::Normal, c.screen);
        EXPECT_EQ(start.showCommand, c.expectedShow) << c.screen.width();
        EXPECT_EQ(start.normal, c.expectedNormal) << c.screen.width();
    }
}

// Eleven integers of four bytes give 44, which is 2c in the first field. Offset 8 holds the show
// command, 28 the left edge (10 is 0a) and 40 the bottom edge (620 is 0x26c, stored as 6c 02).
TEST(FramePlacement, RecordIsElevenLittleEndianIntegers) {
    FramePlacement p = PlacementToStore(ShowCommand::Maximized, Rect(10, 20, 810, 620));
    const QByteArray bytes = p.Encode();
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray::fromHex("2c000000")); // its own length
    EXPECT_EQ(bytes.mid(8, 4), QByteArray::fromHex("03000000"));
    EXPECT_EQ(bytes.mid(28, 4), QByteArray::fromHex("0a000000"));
    EXPECT_EQ(bytes.mid(40, 4), QByteArray::fromHex("6c020000"));
    const auto decoded = FramePlacement::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->normal, Rect(10, 20, 810, 620));
    EXPECT_EQ(decoded->showCommand, ShowCommand::Maximized);
    EXPECT_FALSE(FramePlacement::Decode(bytes.left(43)));
    EXPECT_FALSE(FramePlacement::Decode(bytes + '\0'));
}

// The normal rectangle survives, but the record says Restore instead of Minimized, and Restore
// comes back as Normal at the next start.
TEST(FramePlacement, ClosingMinimisedOpensRestoredNextTime) {
    const FramePlacement stored = PlacementToStore(ShowCommand::Minimized, Rect(50, 60, 700, 560));
    EXPECT_EQ(stored.showCommand, ShowCommand::Restore);
    EXPECT_EQ(stored.flags, 0);
    const StartPlacement start = ChooseStartPlacement(stored.Encode(), ShowCommand::Normal, QSize(1024, 768));
    EXPECT_EQ(start.showCommand, ShowCommand::Normal);
    EXPECT_EQ(start.normal, Rect(50, 60, 700, 560));
}

TEST(FramePlacement, StoredRecordWinsOnlyOverANormalStart) {
    const QByteArray maximised = PlacementToStore(ShowCommand::Maximized, Rect(0, 0, 900, 700)).Encode();
    EXPECT_EQ(ChooseStartPlacement(maximised, ShowCommand::Normal, QSize(1024, 768)).showCommand,
              ShowCommand::Maximized);
    // The other way round the request wins: a stored Normal does not undo a Maximized start.
    const QByteArray normal = PlacementToStore(ShowCommand::Normal, Rect(0, 0, 900, 700)).Encode();
    EXPECT_EQ(ChooseStartPlacement(normal, ShowCommand::Maximized, QSize(1024, 768)).showCommand,
              ShowCommand::Maximized);
}

TEST(FramePlacement, ADamagedRecordIsTreatedAsAbsent) {
    FramePlacement p = PlacementToStore(ShowCommand::Normal, Rect(100, 100, 100, 50)); // empty rectangle
    const StartPlacement start = ChooseStartPlacement(p.Encode(), ShowCommand::Normal, QSize(1024, 768));
    EXPECT_EQ(start.normal, Rect(112, 84, 912, 684));
    // The length of 44 is right here, but each field reads as -1, so counting the bytes is not
    // enough to reject it.
    EXPECT_EQ(ChooseStartPlacement(QByteArray(44, '\xff'), ShowCommand::Normal, QSize(1024, 768)).normal,
              Rect(112, 84, 912, 684));
    // Edges so far apart that their distance does not fit an int (the sanitizers catch the overflow).
    p = PlacementToStore(ShowCommand::Normal, Rect(0, -2073821184, 100, 1343033088));
    // The height would be 1343033088 + 2073821184 = 3416854272, above the int limit of 2147483647,
    // so plain int subtraction cannot judge these edges.
    EXPECT_EQ(ChooseStartPlacement(p.Encode(), ShowCommand::Normal, QSize(1024, 768)).normal,
              Rect(112, 84, 912, 684));
}

// A stored window is kept on the screens as they are now: moved onto the screen it overlaps most (the
// primary when none), and shrunk where it is larger than that screen.
TEST(FramePlacement, AStoredWindowIsMovedAndShrunkOntoTheScreens) {
    const QRect primary(0, 0, 1024, 768);
    const QRect second(1024, 0, 1920, 1080);
    const QRect panelled(0, 32, 1024, 736); // a panel takes the top of the screen
    // The size is kept where it fits and only the position is clamped: 800 by 600 beyond the
    // screen ends at 1024 - 800 = 224 and 768 - 600 = 168. The window from 900 to 1700 covers 124
    // columns of the primary and 676 of the second screen, so it moves right to 1024.
    const struct {
        const char* name;
        Rect stored;
        QList<QRect> screens;
        Rect expected;
    } cases[] = {
        {"fits", Rect(50, 60, 850, 660), {primary}, Rect(50, 60, 850, 660)},
        {"huge", Rect(-1000, -1000, 500000, 400000), {primary}, Rect(0, 0, 1024, 768)},
        {"off every screen", Rect(5000, 5000, 5800, 5600), {primary}, Rect(224, 168, 1024, 768)},
        {"far off to the left", Rect(-900000, 100, -899200, 700), {primary, second}, Rect(0, 100, 800, 700)},
        {"partly off", Rect(-300, 10, 500, 610), {primary}, Rect(0, 10, 800, 610)},
        {"under a panel", Rect(100, 0, 900, 600), {panelled}, Rect(100, 32, 900, 632)},
        {"on the second screen", Rect(1200, 100, 2000, 700), {primary, second}, Rect(1200, 100, 2000, 700)},
        {"mostly on the second", Rect(900, 100, 1700, 700), {primary, second}, Rect(1024, 100, 1824, 700)},
        {"screen gone", Rect(1200, 100, 2000, 700), {primary}, Rect(224, 100, 1024, 700)},
    };
    for (const auto& c : cases) {
        for (const int show : {ShowCommand::Normal, ShowCommand::Maximized}) {
            const QByteArray stored = PlacementToStore(show, c.stored).Encode();
            const StartPlacement start = ChooseStartPlacement(stored, ShowCommand::Normal, c.screens);
            EXPECT_EQ(start.normal, c.expected) << c.name;
            EXPECT_EQ(start.showCommand, show) << c.name;
        }
    }
}

// A sheet goes over the middle of its window, but never past the edges of the screen that window is on.
TEST(FramePlacement, ASheetIsCentredOnItsWindowInsideTheScreen) {
    const QRect screen(0, 0, 1280, 900);
    const QSize sheet(400, 300);
    // In the second case the middle would put the left edge at 1000 + (800 - 400) / 2 = 1200,
    // which is pulled back to 1280 - 400 = 880. The tall sheet would start at -50; it starts at 0
    // instead and runs past the bottom, keeping its size.
    const struct {
        const char* name;
        QRect window;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"centred", QRect(100, 100, 800, 600), sheet, QPoint(300, 250)},
        {"window off the right and bottom", QRect(1000, 700, 800, 600), sheet, QPoint(880, 600)},
        {"window off the left and top", QRect(-700, -500, 800, 600), sheet, QPoint(0, 0)},
        {"sheet taller than the screen", QRect(0, 0, 1280, 900), QSize(400, 1000), QPoint(440, 0)},
    };
    for (const auto& c : cases) {
        const QRect placed = CentredOver(c.size, c.window, screen);
        EXPECT_EQ(placed.topLeft(), c.expected) << c.name;
        EXPECT_EQ(placed.size(), c.size) << c.name;
    }
}

} // namespace
