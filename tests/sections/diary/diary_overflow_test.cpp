// A day with more entries than its box holds says so: "+N more" in its heading, on the screen and on
// paper, and nothing of an entry is printed outside its box.
#include "diary_fixture.h"
#include "resources/commands.h"
#include "sections/print_kit.h"

#include <QMap>

#include <algorithm>

using namespace diarytest;

namespace {

// The lists are searched for this as a whole text, so "+3 more" does not pass for "+13 more".
QString More(int hidden) {
    return QStringLiteral("+%1 more").arg(hidden);
}

// The texts written inside `box`'s rectangle.
QStringList TextsIn(const RecordingSurface& surface, const Rect& box) {
    // A text belongs to the box that holds its recorded point; one that begins inside and runs
    // over the edge is still counted.
    QStringList texts;
    for (const auto& text : surface.texts)
        if (box.Contains(text.x, text.y))
            texts << text.text;
    return texts;
}

class DiaryOverflowTest : public DiaryTest {
protected:
    static constexpr int kCalls = 30;
    // Thirty one-line calls on Thursday 19 September, seven two-line ones (with their place) on Friday.
    void AddBusyDays() {
        // The calls are half an hour apart from midnight: Call 1 at 0:00, Call 2 at 0:30, Call 30
        // at 14:30. Their order by time is therefore the order of their numbers, which the test of
        // continued days relies on.
        for (int i = 0; i < kCalls; ++i)
            AddEvent(QStringLiteral("Call %1").arg(i + 1), Day(19, 9, 1996),
                     MakeSpan(0, i / 2, 30 * (i % 2)));
        // The line break makes the second row, and one arg fills both places of the number. Seven
        // meetings need 14 rows.
        for (int i = 0; i < 7; ++i)
            AddEvent(QStringLiteral("Meeting %1\r\nLocation: Room %1").arg(i + 1), Day(20, 9, 1996),
                     MakeSpan(0, 8 + i, 0));
    }
    // These totals have to agree with AddBusyDays, since the printing test measures a day's
    // entries against them.
    int EventsOn(TimeValue date) const {
        return date == Day(19, 9, 1996) ? kCalls : date == Day(20, 9, 1996) ? 7 : 0;
    }
};

TEST_F(DiaryOverflowTest, AScreenBoxCountsTheLinesOutOfViewAndOpensTheDayOnAClick) {
    AddBusyDays();
    for (int layout : {2, 3, 4}) {
        SCOPED_TRACE(layout);
        Make(Day(19, 9, 1996), layout);
        DayBox* box = BoxFor(Day(19, 9, 1996));
        ASSERT_NE(box, nullptr);
        const int visible = box->VisibleRows();
        ASSERT_LT(visible, kCalls) << "the fixture must overflow the box";
        // A call takes one row, so a box with 12 rows in view hides 18 and its heading reads "+18
        // more".
        EXPECT_EQ(box->HiddenLines(), kCalls - visible);
        EXPECT_TRUE(TextsIn(surface_, box->GetRect()).contains(More(kCalls - visible)));
        EXPECT_FALSE(box->MoreRect().IsEmpty());
        // A line whose first row is in view counts as shown, though its second row is cut.
        DayBox* meetings = BoxFor(Day(20, 9, 1996));
        ASSERT_NE(meetings, nullptr);
        // With 5 rows in view the third meeting is cut in half but counts as shown: (5 + 1) / 2 =
        // 3 shown, 4 hidden. A box with room for all 14 rows is left out, as the sum does not
        // apply there.
        if (meetings->VisibleRows() < 14) {
            EXPECT_EQ(meetings->HiddenLines(), 7 - (meetings->VisibleRows() + 1) / 2);
        }
        // A day that fits says nothing more.
        DayBox* quiet = BoxFor(Day(18, 9, 1996));
        ASSERT_NE(quiet, nullptr);
        EXPECT_EQ(quiet->HiddenLines(), 0);
        EXPECT_TRUE(quiet->MoreRect().IsEmpty());

        // Scrolled to the end, the count follows what is out of view.
        surface_.Clear();
        // Scrolling draws, so it needs a surface. As many rows fit at the end as at the top; the
        // hidden lines are now the ones above, and their number stays the same.
        host_.context.Attach(&surface_);
        box->ScrollTo(host_.context, box->ScrollMaximum());
        host_.context.Detach();
        EXPECT_EQ(box->HiddenLines(), kCalls - visible);
        EXPECT_TRUE(TextsIn(surface_, box->GetRect()).contains(More(kCalls - visible)));

        MouseEvent click;
        click.view = &host_;
        click.pair = pair_.get();
        // One pixel in from the corner lies within the count. The hit test gives the day box
        // itself, so it is the box that has to tell this click from one on its lines.
        click.x = box->MoreRect().left + 1;
        click.y = box->MoreRect().top + 1;
        ASSERT_EQ(pair_->HitTest(click.x, click.y), box);
        EXPECT_EQ(box->OnLButtonDown(click), nullptr);
        EXPECT_EQ(pair_->GetLayout(), Cmd::DayPerPage - kFirstLayoutCommand);
        EXPECT_EQ(pair_->CurrentSelection().Date(), Day(19, 9, 1996));
        // The change of layout may have made new boxes, so the day is looked up again instead of
        // using the pointer from before the click.
        ASSERT_NE(BoxFor(Day(19, 9, 1996)), nullptr);
    }
}

TEST_F(DiaryOverflowTest, AShortBoxPutsItsHeadingBesideItsLinesOnlyWhereTheyKeepHalfTheWidth) {
    AddBusyDays();
    Make(Day(19, 9, 1996), 3);
    DayBox* box = BoxFor(Day(19, 9, 1996));
    ASSERT_NE(box, nullptr);
    host_.context.Attach(&surface_);
    // Both heights are measured while a surface is attached, and the cases are built from them:
    // one lies exactly at the height for a heading and a line, the others one pixel below it.
    const int unit = host_.context.FontHeight(0);
    const int heading = host_.context.FontHeight(17);
    struct Case {
        const char* name;
        int width, height;
        bool beside;
    } const cases[] = {
        {"tall enough for a heading above a line", 400, heading + unit, false},
        {"short and wide", 400, heading + unit - 1, true},
        {"short and narrow: the heading stays above", 120, heading + unit - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the box at the origin, the top of the content is the height that the heading takes
        // from the lines: none when it stands beside them.
        box->SetRect(Rect(0, 0, c.width, c.height));
        box->Layout(host_.context, DrawFlag::Full);
        EXPECT_EQ(box->HeadingBeside(), c.beside);
        EXPECT_EQ(box->ContentRect().top, c.beside ? 0 : box->HeadingHeight());
        if (c.beside) {
            // The width of the arrows is added back because the lines give it up: in the box 400
            // wide, content and arrows together need at least 200.
            EXPECT_GE(box->ContentRect().Width() + ScrollingLineList::kArrowWidth, c.width / 2)
                << "the lines keep half the box";
        } else {
            EXPECT_EQ(box->ContentRect().left, 0);
        }
    }
    host_.context.Detach();
}

TEST_F(DiaryOverflowTest, EveryPrintedDayShowsWholeEntriesInItsBoxAndCountsTheRest) {
    AddBusyDays();
    struct Case {
        const char* name;
        int style, format;
        bool wide;
        // The rows that leave this out print at the medium size.
        int fontSize = FontSize::Medium;
    } cases[] = {
        {"one day, full page", 1, 0, false},
        {"five day, full page", 2, 0, false},
        {"seven day, full page", 3, 0, false},
        {"seven day, Day-Timer Pocket", 3, 5, false},
        {"seven day, Day-Timer Pocket wide", 3, 5, true},
        {"five day, Filofax Pocket wide", 2, 2, true},
        // Days too short for a heading and a line, and too narrow for the heading beside them.
        {"seven day, Day-Timer J Size, large", 3, 6, false, FontSize::Large},
    };
    printkit::SectionPrinting print(section_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        print.Clear();
        print.settings->Set(Settings::kPrintStyle, c.style);
        print.settings->Set(Settings::kPageFormat, c.format);
        print.settings->Set(Settings::kWidePageFormat, c.wide ? 1 : 0);
        print.settings->Set(Settings::kFontSize, c.fontSize);
        print.settings->Set(Settings::kFromDate, QStringLiteral("16/9/96"));
        print.settings->Set(Settings::kDiaryForAmount, 1);
        print.settings->Set(Settings::kDiaryForType, 1);
        int busyDays = 0;
        // Pages repeat the same coordinates, so the surface is emptied before the first page and
        // again after each one. Otherwise TextsIn would find an earlier page's heading in this
        // page's box.
        print.printer.surface.Clear();
        print.Print([&](BinderPage& page, const PagePosition&) {
            auto& diary = static_cast<DiaryPage&>(page);
            for (int i = 0; i < diary.ChildCount(); ++i) {
                DayBox* box = diary.Box(i);
                const int events = EventsOn(box->Date());
                if (events == 0)
                    continue;
                ++busyDays;
                int shown = 0;
                for (int j = 0; j < box->ChildCount(); ++j) {
                    const Rect line = box->LineAt(j)->GetRect();
                    // A line without room stays among the children with an empty rectangle, so the
                    // number of children does not tell how many were printed.
                    if (line.IsEmpty())
                        continue;
                    ++shown;
                    EXPECT_GE(line.top, box->Top());
                    EXPECT_LE(line.bottom, box->Bottom()) << "an entry runs out of its day";
                }
                // A day may print none of its entries only where its box is lower than a heading
                // and a line together; the count then stands for all of them.
                EXPECT_TRUE(shown >= 1 ||
                            box->Height() < box->HeadingHeight() + print.printer.context.FontHeight(0))
                    << "a busy day with room prints none of its entries";
                // Nothing may be lost between the two numbers: if 12 calls are printed, 18 have to
                // be counted as hidden.
                EXPECT_EQ(shown + box->HiddenLines(), events);
                const QStringList texts = TextsIn(print.printer.surface, box->GetRect());
                if (shown < events)
                    EXPECT_TRUE(texts.contains(More(events - shown)))
                        << texts.join(QLatin1Char('|')).toStdString();
                else
                    EXPECT_TRUE(texts.filter(QStringLiteral(" more")).isEmpty());
            }
            print.printer.surface.Clear();
        });
        // Each busy day has to turn up in one box. Without this, a print that missed both days
        // would pass, as none of the checks above would have run.
        EXPECT_EQ(busyDays, 2);
    }
}

TEST_F(DiaryOverflowTest, ContinuedDaysPrintEveryEntryOnceOverFurtherPages) {
    AddBusyDays();
    struct Case {
        const char* name;
        int style, format;
        bool wide;
    } const cases[] = {
        {"seven day, full page", 3, 0, false},
        {"five day, Day-Timer Pocket", 2, 5, false},
        {"seven day, Day-Timer Pocket wide", 3, 5, true},
    };
    printkit::SectionPrinting print(section_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        print.Clear();
        print.settings->Set(Settings::kPrintStyle, c.style);
        print.settings->Set(Settings::kPageFormat, c.format);
        print.settings->Set(Settings::kWidePageFormat, c.wide ? 1 : 0);
        print.settings->Set(Settings::kContinueDays, 1);
        print.settings->Set(Settings::kFromDate, QStringLiteral("16/9/96"));
        print.settings->Set(Settings::kDiaryForAmount, 2);
        print.settings->Set(Settings::kDiaryForType, 1);
        // A day that goes on has a box of the same date on a further page, so its entries gather
        // under one key in the order of printing. Comparing whole lists then finds an entry that
        // is lost, printed twice or out of place.
        QMap<TimeValue, QStringList> printed;
        const int pages = print.Print([&](BinderPage& page, const PagePosition&) {
            auto& diary = static_cast<DiaryPage&>(page);
            for (int i = 0; i < diary.ChildCount(); ++i) {
                DayBox* box = diary.Box(i);
                for (int j = 0; j < box->ChildCount(); ++j)
                    if (!box->LineAt(j)->GetRect().IsEmpty())
                        printed[box->Date()] << box->LineAt(j)->Event()->Description();
            }
        });
        EXPECT_GT(pages, 2) << "the busy week goes on over further pages";
        // A job that stopped early would leave the lists short for that reason alone, so they are
        // compared only once it is done.
        ASSERT_TRUE(print.job->Done());
        QStringList calls, meetings;
        for (int i = 0; i < kCalls; ++i)
            calls << QStringLiteral("Call %1").arg(i + 1);
        for (int i = 0; i < 7; ++i)
            meetings << QStringLiteral("Meeting %1\r\nLocation: Room %1").arg(i + 1);
        EXPECT_EQ(printed.value(Day(19, 9, 1996)), calls);
        EXPECT_EQ(printed.value(Day(20, 9, 1996)), meetings);
    }
}

} // namespace
