// Text lines on the fixed-metric surface: font 0 is 8 pixels high with an ascent of 6, and every character
// is 4 pixels wide unless a case says otherwise.
#include "binder/command_router.h"
#include "binder/text_line.h"
#include "element_fake_view.h"
#include "resources/commands.h"

#include <gtest/gtest.h>

namespace {

// Attaches a recording surface to the view's context before a test and detaches it afterwards.
// Members are destroyed in reverse order, so surface_ goes before view_, and TearDown has to
// detach it while both still exist.
class TextLineTest : public ::testing::Test {
protected:
    void SetUp() override { view_.context.Attach(&surface_); }
    void TearDown() override { view_.context.Detach(); }

    // Picks the text calls out of the record by their prefix, so fills and underlines do not
    // disturb a comparison of what was written and where.
    QStringList TextOuts() const { return surface_.CallsStartingWith("TextOut"); }

    FakeView view_;
    RecordingSurface surface_;
    CItem* const item_ = reinterpret_cast<CItem*>(0x1000); // only compared, never used
    // Stands for a record the line does not belong to; it has to differ from item_ for the
    // SetHighlight test to mean anything.
    CItem* const other_ = reinterpret_cast<CItem*>(0x2000);
};

// One call of BreakLine and its result. `from` is an index into `text`, while `consumed` counts
// characters from there: starting at 6 in "hello world" gives 5, not 11.
struct BreakCase {
    const char* name;
    QString text;
    int from;
    int available;
    int tabStop;
    int consumed;
    int width;
    // True when the line stopped at a blank, which is itself not consumed: "hello world" in 30
    // pixels has room for "hello w" (28), goes back to the blank and reports 5 characters and 20
    // pixels.
    bool endsAtBlank;
};

// Covers the choice of break for one line. A line feed after a carriage return counts as consumed
// but adds no width, so "ab\r\ncd" gives 4 characters and 8 pixels. A tab that jumps sets the
// width to the stop: 40 plus 8 for "cd" is 48. A stop beyond the available width leaves the tab
// consumed with no width, hence 16.
TEST_F(TextLineTest, BreakLineFollowsTheWrapRule) {
    // Makes "Wide" fail on its first character, 30 pixels against 20 available. Callers have to
    // expect a result of 0 consumed for text that is not empty.
    surface_.SetCharWidth(U'W', 30);
    const BreakCase cases[] = {
        {"fits whole", "hello world", 0, 100, 0, 11, 44, false},
        {"breaks at the last blank", "hello world", 0, 30, 0, 5, 20, true},
        {"a blank exactly at the edge still breaks there", "hello world", 0, 24, 0, 5, 20, true},
        {"long word breaks before the first misfit", "abcdefghij", 0, 18, 0, 4, 16, false},
        {"first character too wide consumes nothing", "Wide", 0, 20, 0, 0, 0, false},
        {"carriage return ends the line with its line feed", "ab\r\ncd", 0, 100, 0, 4, 8, false},
        {"lone carriage return", "ab\rcd", 0, 100, 0, 3, 8, false},
        {"tab jumps to the tab stop", "ab\tcd", 0, 100, 40, 5, 48, false},
        {"tab stop beyond the width does not jump", "ab\tcd", 0, 30, 40, 5, 16, false},
        {"starts at an offset", "hello world", 6, 100, 0, 5, 20, false},
        {"a leading blank is no break", " abcdefghijk", 0, 20, 0, 5, 20, false},
        {"empty text", "", 0, 100, 0, 0, 0, false},
    };
    for (const BreakCase& c : cases) {
        const TextWrap::LineBreak line =
            TextWrap::BreakLine(view_.context, c.text, c.from, c.available, c.tabStop);
        EXPECT_EQ(line.consumed, c.consumed) << c.name;
        EXPECT_EQ(line.width, c.width) << c.name;
        EXPECT_EQ(line.endsAtBlank, c.endsAtBlank) << c.name;
    }
}

// One text laid out by Measure and then drawn. Both results are checked, since the drawn rows and
// the measured rectangle have to agree on the same line breaks.
struct WrapCase {
    const char* name;
    QString text;
    int width;
    int tabStop;
    bool tabMode;
    QStringList drawn; // the TextOut calls for a line at (10, 0)
    Rect measured;     // the line's rectangle after measuring in (10, 0, 10 + width, 200)
};

// Runs the layouts through Measure and Draw. In the hanging column the first row has all 100
// pixels and takes 96; later rows start at 10 + 60 = 70 with 40 left, so "ffff gggg" (36) fills
// one and "hhhh" goes to the next. In the cut column, 30 less a blank of 4 and dots of 12 leaves
// 14, room for "Ann", and the dots follow at 22.
TEST_F(TextLineTest, LaysOutWrapsColumnsAndTabs) {
    const WrapCase cases[] = {
        {"one line", "Lunch", 100, 0, false, {"TextOut 10,0 Lunch"}, Rect(10, 0, 30, 8)},
        {"long word is broken before the first character that does not fit",
         "a verylongword",
         20,
         0,
         false,
         {"TextOut 10,0 a", "TextOut 10,8 veryl", "TextOut 10,16 ongwo", "TextOut 10,24 rd"},
         Rect(10, 0, 30, 32)},
        {"blanks after a break are skipped",
         "aaaa   bbbb",
         16,
         0,
         false,
         {"TextOut 10,0 aaaa", "TextOut 10,8 bbbb"},
         Rect(10, 0, 26, 16)},
        {"carriage return and line feed start a new line and are not drawn",
         "one\r\ntwo",
         100,
         0,
         false,
         {"TextOut 10,0 one", "TextOut 10,8 two"},
         Rect(10, 0, 22, 16)},
        {"hanging column: continuation lines start at the tab stop",
         "aaaa bbbb cccc dddd eeee ffff gggg hhhh",
         100,
         60,
         false,
         {"TextOut 10,0 aaaa bbbb cccc dddd eeee", "TextOut 70,8 ffff gggg", "TextOut 70,16 hhhh"},
         Rect(10, 0, 106, 24)},
        {"tab mode: column at the left, body wrapped beside it",
         "10:00\tMeeting with the team",
         100,
         30,
         true,
         {"TextOut 10,0 10:00", "TextOut 40,0 Meeting with the", "TextOut 40,8 team"},
         Rect(10, 0, 104, 16)},
        {"tab mode: a column wider than the tab stop is cut a blank short of it, not wrapped",
         "Anna-Lena Mueller\t555 1234",
         100,
         30,
         true,
         {"TextOut 10,0 Ann", "TextOut 22,0 ...", "TextOut 40,0 555 1234"},
         Rect(10, 0, 72, 8)},
        {"tab mode: a column exactly as wide as the tab stop stays whole",
         "Anna-Lena\t5",
         100,
         36,
         true,
         {"TextOut 10,0 Anna-Lena", "TextOut 46,0 5"},
         Rect(10, 0, 50, 8)},
        {"tab mode without a tab wraps the whole text",
         "Meeting with the team",
         40,
         30,
         true,
         {"TextOut 10,0 Meeting", "TextOut 10,8 with the", "TextOut 10,16 team"},
         Rect(10, 0, 42, 24)},
        {"a tab outside tab mode moves the rest to the tab stop",
         "ab\tcd",
         100,
         40,
         false,
         {"TextOut 10,0 ab", "TextOut 50,0 cd"},
         Rect(10, 0, 58, 8)},
        {"a first character wider than the line draws nothing", "W", 20, 0, false, {}, Rect(10, 0, 10, 0)},
        {"a one-row line under a hanging column spans the column",
         "Lunch",
         100,
         60,
         false,
         {"TextOut 10,0 Lunch"},
         Rect(10, 0, 70, 8)},
        {"a line ending in a carriage return and line feed is one row",
         "Lunch\r\n",
         100,
         60,
         false,
         {"TextOut 10,0 Lunch"},
         Rect(10, 0, 70, 8)},
        {"an empty text takes no row", "", 100, 0, false, {}, Rect(10, 0, 10, 0)},
    };
    // Needed by the case whose single W is wider than its 20 pixel line: no row is produced and
    // the rectangle collapses to its top left corner.
    surface_.SetCharWidth(U'W', 30);
    for (const WrapCase& c : cases) {
        TextLine line(item_, c.text, false);
        line.SetTabStop(c.tabStop);
        line.SetTabMode(c.tabMode);
        // A bottom of 200 leaves room for 25 rows, so no case here is cut by height; that is
        // tested separately.
        line.Measure(view_.context, Rect(10, 0, 10 + c.width, 200));
        EXPECT_EQ(line.GetRect(), c.measured) << c.name;
        // Drops whatever measuring recorded, so the comparison sees just the calls Draw makes.
        surface_.Clear();
        line.Draw(view_.context, DrawFlag::Full);
        EXPECT_EQ(TextOuts(), c.drawn) << c.name;
    }
}

TEST_F(TextLineTest, TabModeClearsTheGapBeforeTheBodyAndSetsTheFirstLine) {
    TextLine line(item_, "10:00\tMeeting with the team", false);
    line.SetTabStop(30);
    line.SetTabMode(true);
    line.Measure(view_.context, Rect(10, 0, 110, 200));
    // The whole text's first line: the column, the jump to the tab stop and the body's first line.
    EXPECT_EQ(line.FirstLineLength(), 22);
    // The jump counts up to the tab stop, not as a character's width: 30 for the column plus 64
    // for "Meeting with the" is 94. The length of 22 is 5 characters of column, the tab and 16 of
    // body.
    EXPECT_EQ(line.FirstLineWidth(), 94);
    surface_.Clear();
    line.Draw(view_.context, DrawFlag::Immediate);
    ASSERT_FALSE(surface_.calls.isEmpty());
    // The column "10:00" ends at 10 + 20 = 30 and the body starts at 10 + 30 = 40, so the strip
    // between them is filled, one row high. It has to be the first call, ahead of the text.
    EXPECT_EQ(surface_.calls.first(), "FillRect 30,0,40,8 solid #ffffff");

    // A column as wide as the tab stop leaves no gap to clear.
    TextLine wide(item_, "12:00pm\tx", false);
    // Seven characters of 4 pixels make exactly 28, so the column ends where the body begins.
    wide.SetTabStop(28);
    wide.SetTabMode(true);
    wide.Measure(view_.context, Rect(10, 0, 110, 200));
    surface_.Clear();
    wide.Draw(view_.context, DrawFlag::Immediate);
    EXPECT_TRUE(surface_.CallsStartingWith("FillRect").isEmpty());
    EXPECT_EQ(TextOuts(), (QStringList{"TextOut 10,0 12:00pm", "TextOut 38,0 x"}));
}

// The left edge of the rectangle stays at 10 while the text starts at 15. The indent still counts
// towards the width: 10 + 5 + 16 gives the right edge of 31.
TEST_F(TextLineTest, IndentMovesTheTextButNotTheLine) {
    TextLine line(item_, "word", false);
    line.SetIndent(5);
    line.Measure(view_.context, Rect(10, 0, 110, 50));
    EXPECT_EQ(line.GetRect(), Rect(10, 0, 31, 8));
    surface_.Clear();
    line.Draw(view_.context, DrawFlag::Full);
    EXPECT_EQ(TextOuts(), QStringList{"TextOut 15,0 word"});
}

// One available rectangle for a text that needs three rows of 20 by 8 pixels, 24 in height.
struct FitCase {
    const char* name;
    Rect available;
    bool fits;
    Rect result;
};

// Measure returns false when rows are left over, but still sets a usable rectangle. From a top of
// 10 the text needs a bottom of 34; a bottom of 30 is kept as the cut, and 17 leaves 7 pixels,
// less than a row, so the height becomes 0.
TEST_F(TextLineTest, MeasureReportsWhetherTheTextFits) {
    const FitCase cases[] = {
        {"room for all three lines", Rect(0, 10, 20, 100), true, Rect(0, 10, 20, 34)},
        {"exactly three lines", Rect(0, 10, 20, 34), true, Rect(0, 10, 20, 34)},
        {"cut at the available bottom", Rect(0, 10, 20, 30), false, Rect(0, 10, 20, 30)},
        {"less than one line of room leaves the line empty", Rect(0, 10, 20, 17), false, Rect(0, 10, 20, 10)},
    };
    for (const FitCase& c : cases) {
        TextLine line(item_, "aaaaa bbbbb ccccc", false);
        EXPECT_EQ(line.Measure(view_.context, c.available), c.fits) << c.name;
        EXPECT_EQ(line.GetRect(), c.result) << c.name;
        // A text that does not fit still counts as laid out, otherwise it would be measured again
        // without end in sight of more room.
        EXPECT_FALSE(line.NeedsLayout());
    }
}

TEST_F(TextLineTest, DrawOnlyWritesLinesThatFitTheRectangle) {
    TextLine line(item_, "aaaaa bbbbb ccccc", false);
    line.Measure(view_.context, Rect(0, 0, 20, 20)); // cut after two and a half lines
    surface_.Clear();
    line.Draw(view_.context, DrawFlag::Full);
    // The third row would span 16 to 24, past the bottom of 20, so it is left out whole and not
    // drawn in part.
    EXPECT_EQ(TextOuts(), (QStringList{"TextOut 0,0 aaaaa", "TextOut 0,8 bbbbb"}));
    // An empty line draws nothing at all.
    line.Measure(view_.context, Rect(0, 0, 20, 5));
    surface_.Clear();
    line.Draw(view_.context, DrawFlag::Full);
    EXPECT_TRUE(surface_.calls.isEmpty());
}

TEST_F(TextLineTest, BackgroundIsOpaqueOnlyForImmediateRedraws) {
    const std::pair<DrawFlag, BackMode> cases[] = {{DrawFlag::Full, BackMode::Transparent},
                                                   {DrawFlag::Immediate, BackMode::Opaque},
                                                   {DrawFlag::Highlight, BackMode::Opaque},
                                                   {DrawFlag::Print, BackMode::Transparent}};
    TextLine line(item_, "Lunch", false);
    line.Measure(view_.context, Rect(0, 0, 100, 100));
    for (auto [flag, mode] : cases) {
        surface_.Clear();
        // Starts from a known mode. With Full and Print the line draws transparently, so the last
        // check in the loop shows that Draw put Opaque back.
        surface_.SetBackMode(BackMode::Opaque);
        line.Draw(view_.context, flag);
        ASSERT_EQ(surface_.texts.size(), 1u);
        EXPECT_EQ(surface_.texts[0].mode, mode) << int(flag);
        EXPECT_EQ(surface_.texts[0].fontHeight, 8) << "font 0";
        EXPECT_EQ(surface_.CurrentBackMode(), BackMode::Opaque) << "restored";
    }
}

// Goes through plain, hanging and tab mode layouts of a selected line, each of which has to give
// exactly one underline.
TEST_F(TextLineTest, SelectedLineUnderlinesItsFirstLine) {
    // Every kind of layout underlines, so a selected task or address shows its selection too.
    const std::pair<int, bool> layouts[] = {{0, false}, {30, false}, {30, true}};
    for (auto [tabStop, tabMode] : layouts) {
        TextLine line(item_, "aaaaa\tbbbbb ccccc", true);
        line.SetTabStop(tabStop);
        line.SetTabMode(tabMode);
        line.SetIndent(2);
        line.Measure(view_.context, Rect(10, 20, 60, 100));
        surface_.Clear();
        // The dotted pattern is expected in this colour, #0000c8, which shows that the underline
        // follows the text colour of the surface.
        surface_.SetTextColour(QColor(0, 0, 200));
        line.Draw(view_.context, DrawFlag::Full);
        const QStringList dotted = surface_.CallsStartingWith("PatternFill");
        ASSERT_EQ(dotted.size(), 1) << tabStop;
        // The underline starts at the indented text, 10 + 2, and takes the lowest pixel row of the
        // first line, 27 to 28 for a line from 20 to 28. Its right end comes from FirstLineWidth,
        // so the two have to agree in every layout.
        EXPECT_EQ(dotted[0],
                  QStringLiteral("PatternFill 12,27,%1,28 halftone #0000c8").arg(12 + line.FirstLineWidth()))
            << tabStop;
        // Keeps the comparison above from passing with an underline of no width.
        EXPECT_GT(line.FirstLineWidth(), 0);
    }
}

// SetHighlight returns whether the state changed. A call for another record or for the state the
// line already has returns false and draws nothing; a real change redraws the line at once.
TEST_F(TextLineTest, SetHighlightChangesOnlyItsOwnItemsState) {
    TextLine line(item_, "Lunch", false);
    line.Measure(view_.context, Rect(0, 0, 100, 100));
    surface_.Clear();
    EXPECT_FALSE(line.SetHighlight(view_.context, other_, true)) << "another record";
    EXPECT_FALSE(line.SetHighlight(view_.context, item_, false)) << "already off";
    EXPECT_TRUE(surface_.calls.isEmpty());
    EXPECT_FALSE(line.IsHighlighted());

    EXPECT_TRUE(line.SetHighlight(view_.context, item_, true));
    EXPECT_TRUE(line.IsHighlighted());
    EXPECT_EQ(surface_.CallsStartingWith("PatternFill").size(), 1);
    ASSERT_EQ(surface_.texts.size(), 1u);
    EXPECT_EQ(surface_.texts[0].mode, BackMode::Opaque) << "an opaque redraw covers the old underline";

    surface_.Clear();
    EXPECT_TRUE(line.SetHighlight(view_.context, item_, false));
    EXPECT_TRUE(surface_.CallsStartingWith("PatternFill").isEmpty());
    EXPECT_EQ(surface_.texts.size(), 1u);
}

// A view that also takes commands and records their ids, so a test can see which command a click
// led to.
class CommandView : public FakeView, public CommandTarget {
public:
    bool OnCommand(int id) override {
        commands.push_back(id);
        return true;
    }
    bool OnUpdateCommand(int, CommandState&) override { return true; }
    std::vector<int> commands;
};

// A single click of either button returns the line itself, while a double click runs the command
// and returns null.
TEST_F(TextLineTest, DoubleClickRunsPropertiesAndSingleClickReturnsTheLine) {
    CommandView commandView;
    TextLine line(item_, "Lunch", false);
    line.SetRect(Rect(0, 0, 50, 8));
    MouseEvent event = commandView.Mouse(5, 5);
    EXPECT_EQ(line.OnLButtonDown(event), &line);
    EXPECT_EQ(line.OnRButtonDown(event), &line);
    EXPECT_EQ(line.OnLButtonDblClk(event), nullptr);
    EXPECT_EQ(commandView.commands, std::vector<int>{Cmd::Properties});
    EXPECT_EQ(line.GetHelpId(), 65785);
    EXPECT_EQ(line.HitTest(49, 7), &line);
    // The right edge is outside the rectangle: in one 50 wide, x = 49 hits and x = 50 misses.
    EXPECT_EQ(line.HitTest(50, 7), nullptr);
}

TEST_F(TextLineTest, LayoutMeasuresInItsOwnRectangle) {
    TextLine line(item_, "aaaaa bbbbb", false);
    line.SetRect(Rect(0, 0, 20, 100));
    ASSERT_TRUE(line.NeedsLayout());
    surface_.Clear();
    // Update has to measure before it draws. The rectangle set above acts as the available room,
    // and its height shrinks from 100 to the two rows used, 16.
    line.Update(view_.context, DrawFlag::Full);
    EXPECT_EQ(line.GetRect(), Rect(0, 0, 20, 16));
    EXPECT_FALSE(line.NeedsLayout());
    EXPECT_EQ(TextOuts(), (QStringList{"TextOut 0,0 aaaaa", "TextOut 0,8 bbbbb"}));
}

} // namespace
