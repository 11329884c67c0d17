// Headers, day-box bands, layouts and the turning and placing of diary page pairs.
#include "diary_fixture.h"

#include "datetime/date_format.h"
#include "datetime/names.h"
#include "resources/commands.h"
#include "resources/menus.h"

#include <set>
#include <vector>

using namespace diarytest;

// A page whose first and last days share a month gives one month and year. Across two months of
// one year both months are named and the year once, as for 29 September to 2 October; across the
// turn of the year each month carries its own. At the end of the diary the last day of a page may
// lie past 31 December 2030, and the header names that month too.
TEST(DiaryHeaderText, NamesTheMonthsAndYearsOfThePage) {
    struct Case {
        TimeValue first, last;
        const char* text;
    } cases[] = {
        {Day(16, 9, 1996), Day(19, 9, 1996), "September 1996"},
        {Day(29, 9, 1996), Day(2, 10, 1996), "September - October 1996"},
        {Day(30, 12, 1996), Day(2, 1, 1997), "December 1996 - January 1997"},
        {Day(31, 12, 1979), Day(31, 12, 1979), "December 1979"},
        {Day(31, 12, 2030), Day(3, 1, 2031), "December 2030 - January 2031"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiaryHeaderText(c.first, c.last), QString::fromLatin1(c.text));
}

TEST(DayBands, DivideThePageAsAPlannerDoes) {
    // Content from 100 to 397: h = 300.
    using Bands = std::vector<std::pair<int, int>>;
    // A band begins where its share of h begins and ends 3 pixels before the next, which is why h
    // is 300 and not 297: the last band ends at 397 as if another began at 400. Seven days show
    // the rounding. The third day begins at 100 + 2 * 300 / 7 = 185, with the division last;
    // adding a height already cut to 42 twice would give 184, and the error would grow down the
    // page.
    struct Case {
        int days;
        bool weekend;
        Bands bands;
    } cases[] = {
        {1, false, {{100, 397}}},
        {3, false, {{100, 197}, {200, 297}, {300, 397}}},
        {4, false, {{100, 172}, {175, 247}, {250, 322}, {325, 397}}},
        // Working Week to View, right page: Thursday and Friday a third each, the weekend a sixth each.
        {4, true, {{100, 197}, {200, 297}, {300, 347}, {350, 397}}},
        // Week to View, right page: a quarter each, the bottom quarter empty.
        {3, true, {{100, 172}, {175, 247}, {250, 322}}},
        {7, false, {{100, 139}, {142, 182}, {185, 225}, {228, 268}, {271, 311}, {314, 354}, {357, 397}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayBands(100, 397, c.days, c.weekend), c.bands) << c.days << " days, weekend " << c.weekend;
}

// The expected bands come from DayBands, which the test above holds to literal numbers, so what is
// checked here is that box i has band i for its page's day count and weekend flag. Layouts 0 and 1
// have a day on each page; 2 and 3 share out a week as 3 and 4 days or as 4 and 3, and their right
// page ends with the weekend.
TEST_F(DiaryTest, EveryLayoutPlacesItsDayBoxesInTheBandsOfItsPages) {
    struct Case {
        int layout, left, right;
        bool weekendRight;
    } cases[] = {{0, 1, 1, false}, {1, 1, 1, false}, {2, 3, 4, true}, {3, 4, 3, true}, {4, 7, 7, false}};
    for (const Case& c : cases) {
        Make(Day(18, 9, 1996), c.layout);
        for (PairSide side : {PairSide::Left, PairSide::Right}) {
            DiaryPage* page = pair_->DiaryPageAt(side);
            const bool weekend = side == PairSide::Right && c.weekendRight;
            ASSERT_EQ(page->Days(), side == PairSide::Left ? c.left : c.right) << c.layout;
            EXPECT_EQ(page->IsWeekendPage(), weekend) << c.layout;
            // The bands are worked out from the page's own content rectangle, so the test does not
            // depend on the page size that the fixture gives.
            const Rect content = page->GetContentRect();
            const auto bands = DayBands(content.top, content.bottom, page->Days(), weekend);
            for (int i = 0; i < page->Days(); ++i) {
                EXPECT_EQ(page->Box(i)->Top(), bands[size_t(i)].first) << c.layout << " day " << i;
                EXPECT_EQ(page->Box(i)->Bottom(), bands[size_t(i)].second) << c.layout << " day " << i;
                // The boxes are stacked and not set side by side, so each takes the full width of
                // the content.
                EXPECT_EQ(page->Box(i)->Left(), content.left);
                EXPECT_EQ(page->Box(i)->Right(), content.right);
            }
        }
    }
}

TEST_F(DiaryTest, DottedRulesRunBetweenTheDaysAndUnderTheLastDayOfWeekToViewsRightPage) {
    // A page of n days has n - 1 rules, one in each gap. Week to View's right page is the
    // exception, with 3 rules for 3 days: the third parts Sunday from the empty quarter.
    struct Case {
        int layout, leftRules, rightRules;
    } cases[] = {{1, 0, 0}, {2, 2, 3}, {3, 3, 3}, {4, 6, 6}};
    for (const Case& c : cases) {
        Make(Day(18, 9, 1996), c.layout);
        for (PairSide side : {PairSide::Left, PairSide::Right}) {
            DiaryPage* page = pair_->DiaryPageAt(side);
            // Grey dotted rules 2 pixels below a day box, inset 4 from the page's edges.
            int rules = 0;
            // The last day is looked at too, so that a rule below it raises the count on a page
            // that should have none there. Bands lie 3 pixels apart, so the rule fills the last
            // row of the gap: under a box that ends at 197 it is drawn at 199, and the next box
            // begins at 200.
            for (int i = 0; i < page->Days(); ++i) {
                const int y = page->Box(i)->Bottom() + 2;
                const QString rule = QStringLiteral("PatternFill %1,%2,%3,%4")
                                         .arg(page->Left() + 4)
                                         .arg(y)
                                         .arg(page->Right() - 4)
                                         .arg(y + 1);
                // A call is matched by its corners at the front and its colour at the end;
                // whatever is recorded between them is left open.
                for (const QString& call : surface_.calls)
                    if (call.startsWith(rule) && call.endsWith(QStringLiteral("#808080")))
                        ++rules;
            }
            EXPECT_EQ(rules, side == PairSide::Left ? c.leftRules : c.rightRules)
                << c.layout << " side " << int(side);
        }
    }
}

TEST_F(DiaryTest, TheEmptyQuarterOfWeekToViewsRightPageIsNamedForNotesAndNoOtherPageHasOne) {
    for (int layout : {1, 2, 3, 4}) {
        Make(Day(18, 9, 1996), layout);
        // Positions are kept and not just a count, for the check below that the word lands in the
        // empty quarter.
        QList<QPoint> notes;
        for (const auto& text : surface_.texts)
            if (text.text == QStringLiteral("Notes"))
                notes << QPoint(text.x, text.y);
        if (layout != 3) {
            EXPECT_TRUE(notes.isEmpty()) << layout;
            continue;
        }
        ASSERT_EQ(notes.size(), 1);
        // Below Sunday's rule, inside the page's content.
        DiaryPage* right = pair_->DiaryPageAt(PairSide::Right);
        EXPECT_GT(notes[0].y(), right->Box(2)->Bottom() + 2);
        EXPECT_TRUE(right->GetContentRect().Contains(notes[0]));
    }
}

TEST_F(DiaryTest, LayoutSettingOutsideTheTableIsWeekToViewAndZeroIsADayPerPageWithoutAMark) {
    // A setting that is no row of the layout table, such as 7 or -1, falls back to layout 3, but 0
    // is a row and must not be taken for a missing value. perTurn is what both pages show
    // together: 2 days for one on each, 7 for a week, 14 for a week on each.
    struct Case {
        int setting, layout, perTurn;
    } cases[] = {{7, 3, 7}, {-1, 3, 7}, {0, 0, 2}, {1, 1, 2}, {2, 2, 7}, {4, 4, 14}};
    for (const Case& c : cases) {
        Make(Day(18, 9, 1996), c.setting);
        EXPECT_EQ(pair_->GetLayout(), c.layout) << c.setting;
        EXPECT_EQ(pair_->DaysPerTurn(), c.perTurn) << c.setting;
    }
    // Layout 0 marks command 32837, which no layout command has.
    Make(Day(18, 9, 1996), 0);
    EXPECT_EQ(pair_->GetLayout() + kFirstLayoutCommand, 32837);
}

TEST_F(DiaryTest, TheLayoutChosenLastIsWrittenBackWhenThePairGoes) {
    Make(Day(18, 9, 1996), 3);
    // SetLayout takes a command number and not a layout: 32841 less kFirstLayoutCommand, which is
    // 32837, gives 4.
    pair_->SetLayout(32841);
    EXPECT_EQ(pair_->GetLayout(), 4);
    EXPECT_EQ(pair_->DiaryPageAt(PairSide::Left)->Days(), 7);
    pair_.reset();
    // The setting is read after the pair has been destroyed, since that is when it is written. The
    // fallback of -5 is no layout, so a missing setting cannot pass for one.
    EXPECT_EQ(Settings::ReadInt(Settings::kDefaultDiaryView, -5), 4);
    pair_.reset();
    Make(Day(18, 9, 1996), 3);
    pair_->SetLayout(32000); // not a layout command
    // Taken as an offset, 32000 would be layout -837; the pair has to keep the layout it has.
    EXPECT_EQ(pair_->GetLayout(), 3);
}

TEST_F(DiaryTest, ThePairCarriesOutAndMarksItsOwnLayoutCommands) {
    struct Case {
        int command, layout;
    } cases[] = {
        {Cmd::DayPerPage, 1}, {Cmd::WorkingWeekToView, 2}, {Cmd::WeekToView, 3}, {Cmd::WeekPerPage, 4}};
    // None of the four commands sets layout 0, so starting there makes even the first command
    // change something.
    Make(Day(18, 9, 1996), 0);
    for (const Case& c : cases) {
        ASSERT_TRUE(pair_->OnCommand(c.command)) << c.command;
        EXPECT_EQ(pair_->GetLayout(), c.layout) << c.command;
        // The four commands form one radio group, so after each of them all four are asked again:
        // the one just carried out is marked and the other three are not.
        for (const Case& other : cases) {
            CommandState state;
            ASSERT_TRUE(pair_->OnUpdateCommand(other.command, state)) << other.command;
            EXPECT_TRUE(state.enabled && state.radio) << other.command;
            EXPECT_EQ(state.checked, other.command == c.command) << other.command << " after " << c.command;
        }
    }
    // The Addresses' layouts are not the Diary's to claim.
    for (int id : {Cmd::FullAddress, Cmd::CompactAddress, Cmd::TelephoneList}) {
        CommandState state;
        // False is how the pair says that a command is not its own.
        EXPECT_FALSE(pair_->OnUpdateCommand(id, state)) << id;
        EXPECT_FALSE(pair_->OnCommand(id)) << id;
    }
    // A refused command changes nothing, so this is still the layout of the last one carried out.
    EXPECT_EQ(pair_->GetLayout(), 4);
}

TEST_F(DiaryTest, ChangingTheLayoutKeepsTheSelectedDateOnView) {
    Make(Day(18, 9, 1996), 1); // Day per Page: 18 and 19 September
    ASSERT_EQ(pair_->FirstDate(), Day(18, 9, 1996));
    // The selected day is the right page's and not the first of the pair. Command 32840 is layout
    // 3, which has to open on the week around that day, 16 to 22 September, with the 19th last on
    // the left page.
    pair_->Select(DiarySelection(nullptr, Day(19, 9, 1996)));
    pair_->SetLayout(32840);
    EXPECT_EQ(pair_->FirstDate(), Day(16, 9, 1996));
    EXPECT_TRUE(pair_->IsDateShown(Day(19, 9, 1996)));
}

TEST_F(DiaryTest, APageTurnMovesTheDaysOfItsLayout) {
    struct Case {
        int layout, days;
    } cases[] = {{1, 2}, {2, 7}, {3, 7}, {4, 14}};
    for (const Case& c : cases) {
        Make(Day(18, 9, 1996), c.layout);
        const TimeValue first = pair_->FirstDate();
        // TurnPage returns true when there is nothing to turn to, so false means that the page did
        // turn.
        EXPECT_FALSE(pair_->TurnPage(TurnDirection::Forwards));
        EXPECT_EQ(pair_->FirstDate(), PlusDays(first, c.days)) << c.layout;
        EXPECT_FALSE(pair_->TurnPage(TurnDirection::Back));
        // One turn forwards and two back end a whole turn before the start: for layout 4 the
        // offsets are +14, 0 and -14 days. The pair passes its first date again on the way, so a
        // step of a different length in either direction would show.
        EXPECT_FALSE(pair_->TurnPage(TurnDirection::Back));
        EXPECT_EQ(pair_->FirstDate(), PlusDays(first, -c.days)) << c.layout;
    }
}

// A turn shows the new week in the lines the boxes already had: each must read as one made for its new
// entry, with nothing left of the one it showed before (its menu, time column, highlight, wrapped rows).
TEST_F(DiaryTest, ATurnShowsEachDayAsIfItsLinesWereNew) {
    // Two unbroken runs of 80 letters make the description longer than a line, so it has to wrap.
    // The meeting is added before the theme, yet the theme, which has no time, stands first in the
    // box.
    CDiaryEvent* meeting = AddEvent(QStringLiteral("Budget meeting with the whole department, %1")
                                        .arg(QString(80, u'x') + u' ' + QString(80, u'y')),
                                    Day(16, 9, 1996), MakeSpan(0, 9, 0), MakeSpan(0, 17, 30));
    AddEvent(QStringLiteral("Harvest theme"), Day(16, 9, 1996), kNoTime, kNoTime, true);
    AddEvent(QStringLiteral("Dentist"), Day(16, 9, 1996), MakeSpan(0, 11, 0));
    CDiaryEvent* walk = AddEvent(QStringLiteral("Walk"), Day(23, 9, 1996));
    CDiaryEvent* theme = AddEvent(QStringLiteral("Autumn theme"), Day(23, 9, 1996), kNoTime, kNoTime, true);
    Make(Day(16, 9, 1996), 3);
    pair_->Select(DiarySelection(meeting, Day(16, 9, 1996)));
    DayBox* monday = BoxFor(Day(16, 9, 1996));
    ASSERT_NE(monday, nullptr);
    ASSERT_EQ(monday->ChildCount(), 3);
    ASSERT_TRUE(monday->LineAt(0)->IsTransient());
    ASSERT_TRUE(monday->LineAt(1)->IsHighlighted());
    ASSERT_GT(monday->LineAt(1)->Height(), monday->LineUnit()) << "the meeting's line must wrap";

    EXPECT_FALSE(pair_->TurnPage(TurnDirection::Forwards));
    Paint();
    // The box is the same object as before the turn, now with a line fewer: the third one, which
    // showed the dentist, has to go.
    ASSERT_EQ(BoxFor(Day(23, 9, 1996)), monday);
    ASSERT_EQ(monday->ChildCount(), 2);
    const struct {
        CDiaryEvent* event;
        bool transient;
        int menu;
    } expected[] = {{walk, false, MenuId::EventLine}, {theme, true, MenuId::ThemeEventLine}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const EventLine* line = monday->LineAt(i);
        EXPECT_EQ(line->Event(), expected[i].event);
        EXPECT_EQ(line->Day(), Day(23, 9, 1996));
        EXPECT_EQ(line->Text(), expected[i].event->Description());
        EXPECT_EQ(line->IsTransient(), expected[i].transient);
        EXPECT_EQ(line->ContextMenuId(), expected[i].menu);
        EXPECT_FALSE(line->ShowsTime());
        EXPECT_FALSE(line->IsHighlighted());
        // An entry without a time leaves no room for a time column, and the height is back to one
        // row after the wrapped meeting.
        EXPECT_EQ(line->TabStop(), 0);
        EXPECT_EQ(line->Height(), monday->LineUnit());
    }
    // Only the new week is written.
    QStringList texts;
    for (const auto& text : surface_.texts)
        texts << text.text;
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("Autumn theme")));
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("Budget")));
    EXPECT_FALSE(texts.join(u' ').contains(QStringLiteral("Dentist")));
}

TEST_F(DiaryTest, GoingToAMidWeekDateShowsTheWholeWeekFromItsMonday) {
    Make(Day(1, 1, 1996), 3);
    pair_->GoTo(DiaryPosition(Day(18, 9, 1996))); // a Wednesday
    EXPECT_EQ(pair_->FirstDate(), Day(16, 9, 1996));
    EXPECT_EQ(pair_->DiaryPageAt(PairSide::Left)->FirstDate(), Day(16, 9, 1996));
    EXPECT_EQ(pair_->DiaryPageAt(PairSide::Right)->FirstDate(), Day(20, 9, 1996));
    // EndDate is exclusive: the last day shown is Sunday 22 September, the third day of the right
    // page.
    EXPECT_EQ(pair_->EndDate(), Day(23, 9, 1996));
    EXPECT_EQ(pair_->DiaryPageAt(PairSide::Left)->GetHeaderText(), QStringLiteral("September 1996"));
    // A week across the year's end names both months and years.
    pair_->GoTo(DiaryPosition(Day(1, 1, 1997)));
    EXPECT_EQ(pair_->DiaryPageAt(PairSide::Left)->GetHeaderText(),
              QStringLiteral("December 1996 - January 1997"));
    EXPECT_EQ(pair_->DiaryPageAt(PairSide::Right)->GetHeaderText(), QStringLiteral("January 1997"));
}

// Week to View and Week per Page begin on the locale's first day of the week; the working week on a
// Monday everywhere, and pairs of days keep their place.
TEST_F(DiaryTest, WeekPagesBeginOnTheLocaleFirstDayOfTheWeek) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QLocale germany(QLocale::German, QLocale::Germany);
    // A week from Sunday begins on the 15th here, one from Monday on the 16th. The right page
    // follows after the left page's days: 4 in layout 3, 7 in layout 4, 3 in layout 2. Layout 1
    // begins on the date asked for, whatever the locale.
    struct Case {
        QLocale locale;
        int layout;
        TimeValue first, rightFirst;
    } cases[] = {
        {us, 3, Day(15, 9, 1996), Day(19, 9, 1996)},      {uk, 3, Day(16, 9, 1996), Day(20, 9, 1996)},
        {germany, 3, Day(16, 9, 1996), Day(20, 9, 1996)}, {us, 4, Day(15, 9, 1996), Day(22, 9, 1996)},
        {uk, 4, Day(16, 9, 1996), Day(23, 9, 1996)},      {us, 2, Day(16, 9, 1996), Day(19, 9, 1996)},
        {us, 1, Day(18, 9, 1996), Day(19, 9, 1996)},      {uk, 1, Day(18, 9, 1996), Day(19, 9, 1996)},
    };
    for (const Case& c : cases) {
        // The locale has to be in force before Make, which works out the pair's first date from
        // it.
        ScopedDateNames names(c.locale);
        Make(Day(18, 9, 1996), c.layout); // a Wednesday
        const std::string name = c.locale.name().toStdString() + " layout " + std::to_string(c.layout);
        EXPECT_EQ(pair_->FirstDate(), c.first) << name;
        EXPECT_EQ(pair_->DiaryPageAt(PairSide::Right)->FirstDate(), c.rightFirst) << name;
        EXPECT_TRUE(pair_->IsDateShown(Day(18, 9, 1996))) << name;
        // The Sunday after it: a new week in the United States, the old one's end elsewhere.
        pair_->GoTo(DiaryPosition(Day(22, 9, 1996)));
        EXPECT_TRUE(pair_->IsDateShown(Day(22, 9, 1996))) << name;
    }
    // The first week of the diary begins before its first day; its first pages show the cover and the
    // days up to the next week's, which the next pages begin with.
    ScopedDateNames names(us);
    for (const int layout : {3, 4}) {
        // 1 January 1980 is a Tuesday, so its week from Sunday begins on 30 December 1979. With
        // the divider on the left, the right page takes the days that both would have shared: 1 to
        // 5 January in layout 3, where it usually has three days, and 1 to 12 January in layout 4.
        Make(Day(2, 1, 1980), layout);
        EXPECT_TRUE(pair_->IsAtStart()) << layout;
        EXPECT_TRUE(pair_->Page(PairSide::Left)->IsDivider());
        const TimeValue next = DiaryLayout(layout).perTurn == 7 ? Day(6, 1, 1980) : Day(13, 1, 1980);
        EXPECT_EQ(pair_->DiaryPageAt(PairSide::Right)->FirstDate(), Day(1, 1, 1980)) << layout;
        EXPECT_EQ(pair_->DiaryPageAt(PairSide::Right)->LastDate(), PlusDays(next, -1)) << layout;
        EXPECT_FALSE(pair_->TurnPage(TurnDirection::Forwards));
        // The turn lands on the day after the right page's last, so no day is passed by or shown
        // twice.
        EXPECT_EQ(pair_->FirstDate(), next) << layout;
    }
}

TEST_F(DiaryTest, NoPageTurnsPastEitherEndOfTheDiary) {
    for (int layout = 0; layout < kDiaryLayoutCount; ++layout) {
        // This date is the day before the diary's first, and going to it opens the pair with the
        // divider on the left.
        Make(Day(31, 12, 1979), layout);
        EXPECT_EQ(pair_->FirstDate(), Day(31, 12, 1979)) << layout;
        EXPECT_TRUE(pair_->IsAtStart());
        EXPECT_TRUE(pair_->Page(PairSide::Left)->IsDivider());
        // True says that the turn was refused. The date is checked as well, since a pair could
        // report the end and still move.
        EXPECT_TRUE(pair_->TurnPage(TurnDirection::Back));
        EXPECT_EQ(pair_->FirstDate(), Day(31, 12, 1979));

        Make(Day(31, 12, 2030), layout);
        EXPECT_TRUE(pair_->IsDateShown(Day(31, 12, 2030))) << layout;
        EXPECT_TRUE(pair_->IsAtEnd()) << layout;
        // The first date of the last pair differs with the layout, so it is read from the pair and
        // then has to stay.
        const TimeValue first = pair_->FirstDate();
        EXPECT_TRUE(pair_->TurnPage(TurnDirection::Forwards)) << layout;
        EXPECT_EQ(pair_->FirstDate(), first);
        // A date past the end shows the last pages.
        pair_->GoTo(DiaryPosition(Day(5, 6, 2035)));
        EXPECT_EQ(pair_->FirstDate(), first);
    }
}

TEST_F(DiaryTest, EveryDayAtBothEndsOfTheDiaryShowsItsEvents) {
    // The first and the last three weeks of the diary, each day with an event named after it.
    std::vector<TimeValue> days;
    // One date runs forwards from 1 January 1980 to the 21st, the other backwards from 31 December
    // 2030 to the 11th, 42 dates in all.
    for (int i = 0; i < 21; ++i)
        days.insert(days.end(), {PlusDays(Day(1, 1, 1980), i), PlusDays(Day(31, 12, 2030), -i)});
    // With its date as its text, an entry that is missing, doubled or on the wrong day makes the
    // list of lines differ.
    for (const TimeValue day : days)
        AddEvent(FormatDate(day, kDateFormLong), day);
    for (int layout = 0; layout < kDiaryLayoutCount; ++layout) {
        for (const TimeValue day : days) {
            // Going straight to a date is tested with a new pair for each; reaching it by turning
            // is tested further down.
            Make(day, layout);
            EXPECT_EQ(LinesOf(day), QStringList{FormatDate(day, kDateFormLong)})
                << "layout " << layout << ", going to " << FormatDate(day, kDateFormLong).toStdString();
        }
        // Turning from the first pair passes no day by, and the divider card stays.
        Make(Day(31, 12, 1979), layout);
        EXPECT_TRUE(pair_->Page(PairSide::Left)->IsDivider()) << layout;
        std::set<TimeValue> seen;
        // The pair is looked at before it turns, so the first pair counts and 12 are seen. At two
        // days a turn they cover 24 days, 31 December 1979 to 23 January 1980, enough for the
        // first 21. The dates in 2030 are out of reach, so the check below leaves them out.
        for (int turn = 0; turn < 12; ++turn, pair_->TurnPage(TurnDirection::Forwards))
            for (const TimeValue day : days)
                if (pair_->IsDateShown(day) && LinesOf(day).size() == 1)
                    seen.insert(day);
        for (int i = 0; i < 21; ++i)
            EXPECT_TRUE(seen.count(PlusDays(Day(1, 1, 1980), i)))
                << "layout " << layout << ", turning to "
                << FormatDate(PlusDays(Day(1, 1, 1980), i), kDateFormLong).toStdString();
    }
}

TEST_F(DiaryTest, TodaysNumberIsRedAndTheSelectedWeekdayIsUnderlined) {
    Make(Day(18, 9, 1996), 3);
    DayBox* today = BoxFor(Day(18, 9, 1996));
    ASSERT_NE(today, nullptr);
    // The fixture's today is the date the pair is opened on, so one box is both today's and the
    // selected one; the selection made at the end parts the two.
    EXPECT_TRUE(today->IsToday());
    EXPECT_TRUE(today->IsSelectedDate());
    // Both start as false, so a number that is not written at all fails just as one in the wrong
    // colour does.
    bool red = false, blackOther = false;
    for (const auto& text : surface_.texts) {
        if (text.text == QStringLiteral("18 "))
            red = text.colour == QColor(255, 0, 0);
        if (text.text == QStringLiteral("17 "))
            blackOther = text.colour == QColor(0, 0, 0);
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blackOther);
    // Framed as well, for eyes that do not tell red: today's box only.
    const QStringList frames = surface_.CallsStartingWith(QStringLiteral("Rectangle"))
                                   .filter(QStringLiteral("pen solid #ff0000 brush null"));
    ASSERT_EQ(frames.size(), 1) << frames.join(u'|').toStdString();
    // A recorded call is a row of words parted by spaces, and the second word holds the corners:
    // left, top, right, bottom.
    const QStringList corners = frames.front().section(u' ', 1, 1).split(u',');
    EXPECT_GE(corners[0].toInt(), today->Left());
    EXPECT_EQ(corners[1].toInt(), today->Top());
    EXPECT_LE(corners[2].toInt(), today->Right());
    // The selection moves the underline to another day.
    pair_->Select(DiarySelection(nullptr, Day(20, 9, 1996)));
    // The 20th is in the same week, so the pages stay and the box found earlier can still be
    // asked.
    EXPECT_FALSE(today->IsSelectedDate());
    EXPECT_TRUE(BoxFor(Day(20, 9, 1996))->IsSelectedDate());
}
