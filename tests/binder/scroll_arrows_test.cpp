// Scroll arrows: strip layout, hit tests, limits, drawing forms, and the timer-driven repeat that ends on
// button release, another button, a key or deactivation.
#include "binder/scroll_arrows.h"
#include "element_fake_view.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// These tests check ScrollArrows, which steps a position between 0 and a maximum by clicks on an
// upper or lower strip and reports each step to a ScrollTarget. Owner is such a target and records
// each position with the time it came, so that the timer-driven repeat can be measured. The
// fixture lays the arrows out, enables them and sets a maximum before each test. A click is sent
// with the cursor at the same point, because the repeat goes on to look at the cursor after the
// click.
class Owner : public ScrollTarget {
public:
    Owner() { clock.start(); }
    void ShowScrollPosition(int position) override {
        shown.push_back(position);
        times.push_back(clock.elapsed());
    }
    std::vector<int> shown;
    std::vector<qint64> times; // milliseconds since the clock was restarted
    QElapsedTimer clock;
};

class ScrollArrowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A height of 100 gives strips of 10, so the upper one covers y 50 to 59 and the lower one
        // y 140 to 149.
        arrows_.SetRect(Rect(100, 50, 111, 150));
        arrows_.Layout(view_.context, DrawFlag::Full);
        arrows_.SetEnabled(true);
        arrows_.SetMaximum(5);
    }
    // Moves the fake cursor as well as building the event; with the cursor elsewhere the click
    // would count but the repeat would not scroll.
    MouseEvent On(int x, int y) {
        view_.cursor = QPoint(x, y);
        return view_.Mouse(x, y);
    }

    FakeView view_;
    Owner owner_;
    // Holds a pointer to owner_, which is declared before it and so is destroyed after it.
    ScrollArrows arrows_{&owner_};
};

// A height of 19 gives 19 / 2 = 9 and leaves one row between the strips, at 20 they meet, and a
// height of 1 gives empty strips.
TEST(ScrollArrowsLayout, StripHeightIsHalfTheHeightUpToTen) {
    FakeView view;
    struct Case {
        int height, strip;
    } const cases[] = {{100, 10}, {20, 10}, {21, 10}, {19, 9}, {10, 5}, {1, 0}};
    for (const Case& c : cases) {
        ScrollArrows arrows;
        arrows.SetRect(Rect(0, 0, 11, c.height));
        arrows.Layout(view.context, DrawFlag::Full);
        EXPECT_EQ(arrows.UpStrip(), Rect(0, 0, 11, c.strip)) << c.height;
        EXPECT_EQ(arrows.DownStrip(), Rect(0, c.height - c.strip, 11, c.height)) << c.height;
        EXPECT_FALSE(arrows.NeedsLayout());
    }
}

// Right and bottom edges are outside: x = 110 hits and 111 does not, y = 59 hits and 60 does not.
// Between the strips nothing is hit.
TEST_F(ScrollArrowsTest, HitTestOnlyOnStripsWhenEnabled) {
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {{100, 50, true},  {110, 59, true},  {105, 60, false}, {105, 139, false},
                       {105, 140, true}, {110, 149, true}, {111, 55, false}, {105, 150, false}};
    for (const Case& c : cases)
        EXPECT_EQ(arrows_.HitTest(c.x, c.y) == &arrows_, c.hit) << c.x << "," << c.y;
    arrows_.SetEnabled(false);
    EXPECT_EQ(arrows_.HitTest(100, 50), nullptr);
}

// Step returns whether the position changed, and the owner hears of real changes only, so the two
// refused steps leave no entry.
TEST_F(ScrollArrowsTest, StepsStopAtTheLimits) {
    EXPECT_FALSE(arrows_.Step(-1)) << "at 0 the up strip does nothing";
    EXPECT_TRUE(owner_.shown.empty());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(arrows_.Step(1));
    EXPECT_FALSE(arrows_.Step(1)) << "at the maximum the down strip does nothing";
    EXPECT_EQ(arrows_.Position(), 5);
    EXPECT_EQ(owner_.shown, (std::vector<int>{1, 2, 3, 4, 5}));
}

// A lower maximum pulls the position from 4 to 2, and raising it again does not bring the 4 back.
// A position beyond the maximum is cut to it, here 99 to 7.
TEST_F(ScrollArrowsTest, LoweringTheMaximumMovesThePositionDown) {
    arrows_.SetPosition(4);
    arrows_.SetMaximum(2);
    EXPECT_EQ(arrows_.Position(), 2);
    arrows_.SetMaximum(7);
    EXPECT_EQ(arrows_.Position(), 2);
    arrows_.SetPosition(99);
    EXPECT_EQ(arrows_.Position(), 7);
}

// At position 0 the upper arrow has its limit form 277 and the lower its usual form 280. At the
// maximum of 5 it is the other way round, with 276 above and 279 below.
TEST_F(ScrollArrowsTest, DrawsAtLimitFormsOnlyWhenEnabled) {
    RecordingSurface surface;
    view_.context.Attach(&surface);
    arrows_.Draw(view_.context, DrawFlag::Full);
    QStringList blits = surface.CallsStartingWith("BitBlt");
    ASSERT_EQ(blits.size(), 6); // two masked bitmaps, three transfers each
    EXPECT_EQ(blits[0], "BitBlt 100,50 277 xor");
    EXPECT_EQ(blits[1], "BitBlt 100,50 282 and");
    EXPECT_EQ(blits[2], "BitBlt 100,50 277 xor");
    EXPECT_EQ(blits[3], "BitBlt 100,140 280 xor");
    EXPECT_EQ(blits[4], "BitBlt 100,140 283 and");

    surface.Clear();
    arrows_.SetPosition(5);
    arrows_.Draw(view_.context, DrawFlag::Full);
    blits = surface.CallsStartingWith("BitBlt");
    ASSERT_EQ(blits.size(), 6);
    EXPECT_EQ(blits[0], "BitBlt 100,50 276 xor");
    EXPECT_EQ(blits[3], "BitBlt 100,140 279 xor");

    surface.Clear();
    arrows_.SetEnabled(false);
    arrows_.Draw(view_.context, DrawFlag::Full);
    EXPECT_TRUE(surface.calls.isEmpty());
    view_.context.Detach();
}

TEST_F(ScrollArrowsTest, ClickScrollsOnceAtOnceAndUpAtZeroDoesNothing) {
    MouseEvent down = On(105, 145);
    EXPECT_EQ(arrows_.OnLButtonDown(down), &arrows_);
    EXPECT_EQ(owner_.shown, std::vector<int>{1});
    // Ends the repeat that the click started, so that no timer step mixes with the second half.
    arrows_.StopRepeat();

    arrows_.SetPosition(0);
    owner_.shown.clear();
    MouseEvent up = On(105, 52);
    arrows_.OnLButtonDown(up);
    EXPECT_TRUE(owner_.shown.empty());
    arrows_.StopRepeat();
}

// The click scrolls at 0 ms, and repeats are due at 300, 400, 500 ms and so on.
TEST_F(ScrollArrowsTest, RepeatStartsAfter300msThenEvery100msWhileOnTheStrip) {
    arrows_.SetMaximum(100);
    MouseEvent down = On(105, 145);
    // Restarted just before the click, so the recorded times count from it.
    owner_.clock.restart();
    arrows_.OnLButtonDown(down);
    ASSERT_TRUE(arrows_.IsRepeating());
    ASSERT_EQ(owner_.shown.size(), 1u) << "the click itself scrolls once";
    QTest::qWait(150);
    // A busy machine may oversleep past the first repeat; only a wait that kept to time proves nothing came.
    if (owner_.clock.elapsed() < 190) {
        EXPECT_EQ(owner_.shown.size(), 1u);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner_.shown.size() >= 4; }, 3000));
    // Timers may fire late on a busy machine but never early (coarse timers allow 5%). A repeat timer keeps
    // its schedule, so after a late repeat the next may follow sooner than 100 ms: each repeat is checked
    // against the time it was due.
    EXPECT_GE(owner_.times[1], 285) << "the first repeat waits 200 ms and then 100 ms";
    // Each bound is the due time less 5%: 380 for the repeat due at 400 ms, 475 for the one due at
    // 500 ms.
    for (size_t i = 2; i < owner_.times.size(); ++i)
        EXPECT_GE(owner_.times[i], 285 + 95 * qint64(i - 1)) << i;
    EXPECT_EQ(owner_.shown[3], 4);

    view_.cursor = QPoint(105, 100); // off the strip: the repeat goes on without scrolling
    QTest::qWait(150);
    // Counted only after a short wait, so that a step already under way is not taken for one made
    // off the strip.
    const size_t offStrip = owner_.shown.size();
    QTest::qWait(300);
    EXPECT_EQ(owner_.shown.size(), offStrip);
    EXPECT_TRUE(arrows_.IsRepeating());

    // Back on the strip the scrolling resumes without a new click, since the repeat never ended.
    view_.cursor = QPoint(105, 145);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner_.shown.size() > offStrip; }, 3000));
    arrows_.StopRepeat();
}

// After the maximum is reached, 300 ms leave time for about three more repeats, none of which may
// reach the owner.
TEST_F(ScrollArrowsTest, RepeatStopsScrollingAtTheMaximum) {
    arrows_.SetMaximum(2);
    MouseEvent down = On(105, 145);
    arrows_.OnLButtonDown(down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return arrows_.Position() == 2; }, 3000));
    QTest::qWait(300);
    EXPECT_EQ(owner_.shown, (std::vector<int>{1, 2}));
    arrows_.StopRepeat();
}

struct EndCase {
    const char* name;
    std::function<void(QWidget&)> send;
    bool eaten; // whether the event should be used up by the repeat
};

TEST_F(ScrollArrowsTest, RepeatEndsOnButtonsKeysAndDeactivation) {
    QWidget window;
    window.resize(50, 50);
    window.show();
    bool keySeen = false;
    // Sits on the window and notes key presses that get that far. It returns false, so it never
    // uses up an event itself.
    class KeyWatch : public QObject {
    public:
        explicit KeyWatch(bool& seen) : seen_(seen) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress)
                seen_ = true;
            return false;
        }
        bool& seen_;
    } watch(keySeen);
    window.installEventFilter(&watch);

    const EndCase cases[] = {
        {"left button up", [](QWidget& w) { QTest::mouseRelease(&w, Qt::LeftButton); }, false},
        {"right button down", [](QWidget& w) { QTest::mousePress(&w, Qt::RightButton); }, false},
        {"escape", [](QWidget& w) { QTest::keyPress(&w, Qt::Key_Escape); }, true},
        {"a letter", [](QWidget& w) { QTest::keyPress(&w, Qt::Key_A); }, true},
        {"deactivation",
         [](QWidget& w) {
             QEvent e(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(&w, &e);
         },
         false},
    };
    // Starting each case at 10 of 1000 keeps the limit far away, so only the end of the repeat can
    // explain that the steps stop.
    arrows_.SetMaximum(1000);
    for (const EndCase& c : cases) {
        arrows_.SetPosition(10);
        MouseEvent down = On(105, 145);
        arrows_.OnLButtonDown(down);
        ASSERT_TRUE(arrows_.IsRepeating()) << c.name;
        keySeen = false;
        c.send(window);
        EXPECT_FALSE(arrows_.IsRepeating()) << c.name;
        if (c.eaten) {
            EXPECT_FALSE(keySeen) << c.name << ": the key is used up";
        }
        const size_t shown = owner_.shown.size();
        // Longer than the 300 ms before a first repeat, so a timer left running would show.
        QTest::qWait(450);
        EXPECT_EQ(owner_.shown.size(), shown) << c.name << ": no step after the end";
    }
}

// Only certain events end a repeat: a mouse move and a wheel turn pass through the same window and
// leave it running.
TEST_F(ScrollArrowsTest, MouseMovesAndWheelDoNotEndTheRepeat) {
    QWidget window;
    window.resize(50, 50);
    window.show();
    MouseEvent down = On(105, 145);
    arrows_.OnLButtonDown(down);
    QTest::mouseMove(&window, QPoint(10, 10));
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    EXPECT_TRUE(arrows_.IsRepeating());
    arrows_.StopRepeat();
    EXPECT_FALSE(arrows_.IsRepeating());
}

// The click at y = 35 hits the lower strip, which covers 30 to 39, so a repeat is pending when the
// arrows go. The owner lives on and would record a late step within the 350 ms.
TEST_F(ScrollArrowsTest, DestroyingArrowsDuringARepeatIsSafe) {
    auto doomed = std::make_unique<ScrollArrows>(&owner_);
    doomed->SetRect(Rect(0, 0, 11, 40));
    doomed->Layout(view_.context, DrawFlag::Full);
    doomed->SetEnabled(true);
    doomed->SetMaximum(9);
    MouseEvent down = On(5, 35);
    doomed->OnLButtonDown(down);
    doomed.reset();
    const size_t shown = owner_.shown.size();
    QTest::qWait(350);
    EXPECT_EQ(owner_.shown.size(), shown);
}

} // namespace
