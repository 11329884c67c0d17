/*
 * Checks how the main window's position survives between runs and what it falls back to.
 * PlacementToStore turns a show command and rectangle into a record, Encode and Decode carry it
 * through bytes, and ChooseStartPlacement combines those bytes with the requested show command and
 * the screen size. The tests need no window, since the functions work on plain values. Absent and
 * unusable bytes both lead to a default computed from the screen.
 */
#include "app/frame_placement.h"

#include <gtest/gtest.h>

namespace {

struct FirstStartCase {
    QSize screen;
    int expectedShow;
    Rect expectedNormal;
};

// Empty bytes stand for a first start. The larger screens get a centred 800 by 600 window: for
// 1024 by 768, left is (1024 - 800) / 2 = 112 and top is (768 - 600) / 2 = 84. The two smaller
// screens start maximised, with a 584 by 410 rectangle to restore to.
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

TEST(FramePlacement, RecordIsElevenLittleEndianIntegers) {
    FramePlacement p = PlacementToStore(ShowCommand::Maximized, Rect(10, 20, 810, 620));
    const QByteArray bytes = p.Encode();
    // Eleven integers of four bytes make 44, which is 2c in hex. The show command sits at offset 8
    // and the rectangle fills the last sixteen bytes, left at 28 to bottom at 40, where 620 is 26c
    // and so is stored as 6c 02 00 00.
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray::fromHex("2c000000")); // its own length
    EXPECT_EQ(bytes.mid(8, 4), QByteArray::fromHex("03000000"));
    EXPECT_EQ(bytes.mid(28, 4), QByteArray::fromHex("0a000000"));
    EXPECT_EQ(bytes.mid(40, 4), QByteArray::fromHex("6c020000"));
    const auto decoded = FramePlacement::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->normal, Rect(10, 20, 810, 620));
    EXPECT_EQ(decoded->showCommand, ShowCommand::Maximized);
    // The length must match exactly: one byte short and one byte over are both refused.
    EXPECT_FALSE(FramePlacement::Decode(bytes.left(43)));
    EXPECT_FALSE(FramePlacement::Decode(bytes + '\0'));
}

TEST(FramePlacement, ClosingMinimisedOpensRestoredNextTime) {
    const FramePlacement stored = PlacementToStore(ShowCommand::Minimized, Rect(50, 60, 700, 560));
    // Minimized is never written for this close, so the next start cannot come up as an icon;
    // Restore is read back as Normal while the rectangle is kept.
    EXPECT_EQ(stored.showCommand, ShowCommand::Restore);
    EXPECT_EQ(stored.flags, 0);
    const StartPlacement start = ChooseStartPlacement(stored.Encode(), ShowCommand::Normal, QSize(1024, 768));
    EXPECT_EQ(start.showCommand, ShowCommand::Normal);
    EXPECT_EQ(start.normal, Rect(50, 60, 700, 560));
}

// A stored Maximized applies when the caller asks for Normal, but a caller asking for Maximized
// gets it even over a stored Normal.
TEST(FramePlacement, StoredRecordWinsOnlyOverANormalStart) {
    const QByteArray maximised = PlacementToStore(ShowCommand::Maximized, Rect(0, 0, 900, 700)).Encode();
    EXPECT_EQ(ChooseStartPlacement(maximised, ShowCommand::Normal, QSize(1024, 768)).showCommand,
              ShowCommand::Maximized);
    const QByteArray normal = PlacementToStore(ShowCommand::Normal, Rect(0, 0, 900, 700)).Encode();
    EXPECT_EQ(ChooseStartPlacement(normal, ShowCommand::Maximized, QSize(1024, 768)).showCommand,
              ShowCommand::Maximized);
}

TEST(FramePlacement, ADamagedRecordIsTreatedAsAbsent) {
    // Left equals right and bottom lies above top, so the record has a valid length but no usable
    // area, and the default for the screen is chosen instead.
    FramePlacement p = PlacementToStore(ShowCommand::Normal, Rect(100, 100, 100, 50)); // empty rectangle
    const StartPlacement start = ChooseStartPlacement(p.Encode(), ShowCommand::Normal, QSize(1024, 768));
    EXPECT_EQ(start.normal, Rect(112, 84, 912, 684));
    // The length is right here, but every field reads as -1, including the record's own length.
    EXPECT_EQ(ChooseStartPlacement(QByteArray(44, '\xff'), ShowCommand::Normal, QSize(1024, 768)).normal,
              Rect(112, 84, 912, 684));
}

} // namespace
