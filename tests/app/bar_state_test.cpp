// The toolbars' places between runs are a record of our own: a hand-edited or foreign record is refused
// whole (it never reaches Qt's own state reader, which trusts its counts), and a record written at close
// puts the bars back where they stood.
#include "app/bar_state.h"
#include "app/main_frame.h"
#include "platform/setting_entries.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The start of the state Qt's main window writes, with a count of toolbar rows near 2^31.
const QByteArray kCraftedQtState = QByteArray::fromHex(
    "000000ff00000000fd000000000000031c000002a800000004000000040000000800000008fc7fffffff");

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

TEST(BarStateRecord, RoundTripsEveryEdgeAndFlag) {
    for (const int edge : {1, 2, 4, 8}) {
        BarState state;
        state.bars = {BarPlacement{1, edge, true, false}, BarPlacement{0, 4, false, true}};
        state.statusBarShown = false;
        const auto back = BarState::Decode(state.Encode());
        ASSERT_TRUE(back) << edge;
        EXPECT_EQ(back->Encode(), state.Encode());
        EXPECT_EQ(back->bars[0].bar, 1);
        EXPECT_EQ(back->bars[0].edge, edge);
        EXPECT_TRUE(back->bars[0].newRow);
        EXPECT_FALSE(back->bars[0].shown);
        EXPECT_FALSE(back->statusBarShown);
    }
}

TEST(BarStateRecord, RefusesAnythingElseWhole) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte short", Bytes({1, 0, 4, 2, 1, 4, 2})},
        {"one byte long", Bytes({1, 0, 4, 2, 1, 4, 2, 1, 0})},
        {"another version", Bytes({2, 0, 4, 2, 1, 4, 2, 1})},
        {"the same bar twice", Bytes({1, 0, 4, 2, 0, 4, 2, 1})},
        {"a third bar", Bytes({1, 0, 4, 2, 2, 4, 2, 1})},
        {"no edge", Bytes({1, 0, 0, 2, 1, 4, 2, 1})},
        {"two edges at once", Bytes({1, 0, 5, 2, 1, 4, 2, 1})},
        {"an unknown flag", Bytes({1, 0, 4, 6, 1, 4, 2, 1})},
        {"a status bar value past 1", Bytes({1, 0, 4, 2, 1, 4, 2, 2})},
        {"Qt's own state",
         QByteArray::fromHex("000000ff00000000fd000000000000031c000002a800000004000000040000000800"
                             "000008fc7fffffff")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(BarState::Decode(c.bytes)) << c.what;
}

class BarStateFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(Settings::kBarState);
        Settings::Remove(Settings::kShowRibbonBar);
    }
    void TearDown() override { Settings::Remove(Settings::kBarState); }
};

TEST_F(BarStateFrame, BarsComeBackWhereTheyStoodAtClose) {
    {
        CMainFrame frame;
        frame.removeToolBar(frame.RibbonBar());
        frame.addToolBar(Qt::LeftToolBarArea, frame.RibbonBar());
        frame.RibbonBar()->show();
        frame.MainToolbar()->hide();
        frame.statusBar()->hide();
        frame.close();
    }
    CMainFrame next;
    EXPECT_EQ(next.toolBarArea(next.RibbonBar()), Qt::LeftToolBarArea);
    EXPECT_EQ(next.toolBarArea(next.MainToolbar()), Qt::TopToolBarArea);
    EXPECT_TRUE(next.MainToolbar()->isHidden());
    EXPECT_FALSE(next.RibbonBar()->isHidden());
    EXPECT_TRUE(next.statusBar()->isHidden());
}

TEST_F(BarStateFrame, SecondRowOnTheSameEdgeSurvives) {
    {
        CMainFrame frame;
        frame.insertToolBarBreak(frame.RibbonBar());
        ASSERT_TRUE(frame.toolBarBreak(frame.RibbonBar()));
        frame.close();
    }
    CMainFrame next;
    EXPECT_EQ(next.toolBarArea(next.RibbonBar()), Qt::TopToolBarArea);
    EXPECT_TRUE(next.toolBarBreak(next.RibbonBar()));
}

// A window started under a record it refuses opens as a first window would; Qt's own reader spun for
// minutes on the crafted state here, so a start that hangs shows as this test timing out.
TEST_F(BarStateFrame, RefusedRecordLeavesTheFirstPlaces) {
    for (const QByteArray& stored : {Bytes({1, 1, 2, 0, 1, 2, 0, 0}), kCraftedQtState}) {
        Settings::WriteBinary(Settings::kBarState, stored);
        CMainFrame frame;
        EXPECT_EQ(frame.toolBarArea(frame.MainToolbar()), Qt::TopToolBarArea);
        EXPECT_EQ(frame.toolBarArea(frame.RibbonBar()), Qt::TopToolBarArea);
        EXPECT_FALSE(frame.MainToolbar()->isHidden());
        EXPECT_FALSE(frame.statusBar()->isHidden());
    }
}

} // namespace
