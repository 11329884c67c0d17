// The Tasks pages on the fixed-metric surface: lines, the due-date column, pages and page turns.
#include "tasks_fixture.h"

#include "data/record_change.h"
#include "datetime/date_format.h"
#include "datetime/names.h"
#include "resources/strings.h"

#include <functional>

namespace taskstest {
namespace {

TEST_F(TasksTest, EmptyListShowsTwoEmptyPagesThatDoNotTurn) {
    Make();
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        EXPECT_FALSE(pair_->Page(side)->IsDivider());
        EXPECT_EQ(pair_->TasksPageAt(side)->LineCount(), 0);
        EXPECT_EQ(pair_->Page(side)->GetHeaderText(), LoadString(110));
    }
    EXPECT_TRUE(pair_->IsAtStart());
    EXPECT_TRUE(pair_->IsAtEnd());
    EXPECT_EQ(pair_->EndIndex(), 1); // one past the end of an empty list
}

TEST_F(TasksTest, TaskTallerThanAPageStandsAloneCutOff) {
    AddTask(QStringLiteral("short before"), Day(1, 9, 1996));
    AddTask(QString(QStringLiteral("very long text ")).repeated(400));
    AddTask(QStringLiteral("short after"));
    Make();
    EXPECT_EQ(Descriptions(PairSide::Left), QStringList{QStringLiteral("short before")});
    TasksPage* right = pair_->TasksPageAt(PairSide::Right);
    ASSERT_EQ(right->LineCount(), 1);
    EXPECT_EQ(right->Line(0)->GetRect().bottom, right->GetContentRect().bottom);
    EXPECT_FALSE(pair_->IsAtEnd());
    pair_->TurnPage(TurnDirection::Forwards);
    EXPECT_EQ(Descriptions(PairSide::Left), QStringList{QStringLiteral("short after")});
    EXPECT_TRUE(pair_->IsAtEnd());
    EXPECT_EQ(pair_->EndIndex(), 4);
}

TEST_F(TasksTest, PagesHoldWholeLinesOnly) {
    AddMixed(40);
    Make();
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        TasksPage* page = pair_->TasksPageAt(side);
        ASSERT_GT(page->LineCount(), 1);
        int top = page->GetContentRect().top;
        for (int i = 0; i < page->LineCount(); ++i) {
            EXPECT_EQ(page->Line(i)->Top(), top) << i;
            top = page->Line(i)->Bottom() + 2;
        }
        EXPECT_LE(top, page->GetContentRect().bottom);
    }
    // The right page goes on where the left one stopped.
    const int leftCount = pair_->TasksPageAt(PairSide::Left)->LineCount();
    EXPECT_EQ(pair_->TasksPageAt(PairSide::Right)->Line(0)->Task(), doc_.Tasks().TaskAt(leftCount));
}

// Previous Page comes back to exactly the pairs Next Page showed, whatever the line heights; after a resize
// the first task shown stays on view and the walk holds again.
TEST_F(TasksTest, PreviousPageRetracesNextPage) {
    AddMixed(90);
    Make(0, 300);
    // From the pair shown back to the start, then on to the end and back again.
    const auto walk = [this] {
        const int shown = pair_->FirstIndex();
        while (!pair_->IsAtStart())
            pair_->TurnPage(TurnDirection::Back);
        std::vector<int> forwards{pair_->FirstIndex()};
        while (!pair_->IsAtEnd()) {
            pair_->TurnPage(TurnDirection::Forwards);
            forwards.push_back(pair_->FirstIndex());
        }
        std::vector<int> backwards{pair_->FirstIndex()};
        while (!pair_->IsAtStart()) {
            pair_->TurnPage(TurnDirection::Back);
            backwards.insert(backwards.begin(), pair_->FirstIndex());
        }
        EXPECT_GT(forwards.size(), 4u);
        EXPECT_EQ(backwards, forwards);
        EXPECT_NE(std::find(forwards.begin(), forwards.end(), shown), forwards.end());
    };
    walk();

    for (int turn = 0; turn < 3; ++turn)
        pair_->TurnPage(TurnDirection::Forwards);
    const CTask* firstShown = pair_->TasksPageAt(PairSide::Left)->Line(0)->Task();
    pair_->SetRect(Rect(26, 11, 626, 261)); // narrower and shorter: more wrapping, fewer lines a page
    Paint();
    const int index = doc_.Tasks().IndexOf(firstShown);
    EXPECT_LE(pair_->FirstIndex(), index);
    EXPECT_GT(pair_->EndIndex(), index);
    walk();
}

// Page starts found before a change stay right for the pages before it and are found again after it: the
// pair turns as one made afresh on the changed list does.
TEST_F(TasksTest, PageStartsFollowAChangeBeforeThem) {
    AddMixed(90);
    Make(0, 300);
    const auto walk = [this] {
        std::vector<int> firsts{pair_->FirstIndex()};
        while (!pair_->IsAtEnd()) {
            pair_->TurnPage(TurnDirection::Forwards);
            firsts.push_back(pair_->FirstIndex());
        }
        while (!pair_->IsAtStart()) {
            pair_->TurnPage(TurnDirection::Back);
            firsts.push_back(pair_->FirstIndex());
        }
        return firsts;
    };
    for (int turn = 0; turn < 4; ++turn)
        pair_->TurnPage(TurnDirection::Forwards);
    pair_->Select(ItemSelection(pair_->TasksPageAt(PairSide::Left)->Line(0)->Task()));
    pair_->DeleteSelection();
    DiaryEventFields fields;
    fields.description = QString(QStringLiteral("long dated task ")).repeated(30);
    fields.date = MakeTime(1, 9, 1996);
    pair_->InsertItem(std::make_unique<CTask>(fields, false),
                      InsertMode::Add); // the first task: the pair turns to it
    EXPECT_EQ(pair_->FirstIndex(), 0);
    const std::vector<int> changed = walk();
    Make(0, 300);
    EXPECT_EQ(changed, walk());
}

TEST_F(TasksTest, LastPageAndGoingToATaskFindTheirPair) {
    AddMixed(60);
    Make();
    pair_->MoveToMode(PositionMode::Last);
    EXPECT_TRUE(pair_->IsAtEnd());
    EXPECT_EQ(pair_->EndIndex(), 61);
    const int last = pair_->FirstIndex();
    pair_->MoveToMode(PositionMode::First);
    EXPECT_EQ(pair_->FirstIndex(), 0);
    TasksPosition position(SectionId::Tasks, 60);
    pair_->GoTo(position);
    EXPECT_EQ(pair_->FirstIndex(), last);
}

// The section keeps the page starts for its next pair, but not past anything a line's height rests on: a
// pair opened at the end after each change stands where one that finds every start afresh does.
TEST_F(TasksTest, ANewPairAtTheEndFollowsWhatChangedSinceTheLastOne) {
    struct Change {
        const char* what;
        std::function<void()> make;
        int height;
    };
    AddMixed(60);
    const Change changes[] = {
        {"nothing", [] {}, 300},
        {"a long task stored behind the pairs' backs",
         [this] { AddTask(QString(QStringLiteral("long ")).repeated(90), MakeTime(1, 9, 1996)); }, 300},
        {"a task taken out", [this] { doc_.Tasks().Remove(doc_.Tasks().TaskAt(0)); }, 300},
        {"a taller pair", [] {}, 400},
        {"completed tasks hidden",
         [this] {
             doc_.SetMark(*doc_.Tasks().TaskAt(3), RecordMark::Completed, true);
             TaskViewOptions options;
             options.hideCompleted = true;
             WriteTaskViewOptions(options);
         },
         400},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Make(1000, 300);
        change.make();
        PageContext alone = MakePageContext(&doc_, &host_, section_);
        alone.sectionObject = nullptr; // a pair with starts of its own
        TasksPair fresh(alone, TasksPosition(SectionId::Tasks, 1000));
        fresh.SetRect(Rect(26, 11, 826, 11 + change.height));
        PaintWhole(fresh, host_.context, surface_);
        Make(1000, change.height);
        EXPECT_EQ(pair_->FirstIndex(), fresh.FirstIndex());
    }
    WriteTaskViewOptions({});
}

// The keys move the selection a task at a time and turn the pages at their edge.
TEST_F(TasksTest, ArrowKeysWalkTheTasksAcrossPairs) {
    AddMixed(90);
    Make(0, 300);
    const auto press = [this](int key) {
        KeyEvent event;
        event.key = key;
        pair_->OnKeyDown(event);
        return doc_.Tasks().IndexOf(pair_->Selection().Item());
    };
    EXPECT_EQ(press(Qt::Key_Down), 0); // nothing selected: the first task shown
    EXPECT_EQ(press(Qt::Key_Up), 0);   // held at the start
    const int end = pair_->EndIndex();
    EXPECT_EQ(press(Qt::Key_End), end - 1);
    EXPECT_EQ(pair_->FirstIndex(), 0);
    EXPECT_EQ(press(Qt::Key_Down), end); // over the edge: the next pair
    EXPECT_EQ(pair_->FirstIndex(), end);
    EXPECT_EQ(press(Qt::Key_Up), end - 1); // and back
    EXPECT_EQ(pair_->FirstIndex(), 0);
    EXPECT_EQ(press(Qt::Key_Home), 0);
}

TEST_F(TasksTest, SpaceTicksTheSelectedTaskAndClearsTheTick) {
    CTask* task = AddTask(QStringLiteral("Renew the insurance"));
    Make();
    KeyEvent space;
    space.key = Qt::Key_Space;
    pair_->OnKeyDown(space);
    EXPECT_FALSE(task->IsCompleted()) << "nothing selected";
    pair_->Select(ItemSelection(task));
    pair_->OnKeyDown(space);
    EXPECT_TRUE(task->IsCompleted());
    pair_->OnKeyDown(space);
    EXPECT_FALSE(task->IsCompleted());
}

struct ColumnCase {
    const char* name;
    TimeValue due;
    int priority;
    bool completed;
    QString expectedText;
    bool tabMode;
    bool overdue;
};

class TaskLineColumn : public TasksTest, public testing::WithParamInterface<ColumnCase> {};

// The due date stands in its column with the description beside it; without one the text runs whole.
TEST_P(TaskLineColumn, LaysOutTheDayLine) {
    const ColumnCase& c = GetParam();
    AddTask(QStringLiteral("Pay the rent"), c.due, c.priority, c.completed);
    Make();
    TaskLine* line = pair_->TasksPageAt(PairSide::Left)->Line(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), c.expectedText);
    EXPECT_EQ(line->TabMode(), c.tabMode);
    EXPECT_EQ(line->IsOverdue(), c.overdue);
    EXPECT_EQ(line->Checkbox().IsChecked(), c.completed);
    host_.context.Attach(&surface_);
    const int column = MeasureDueDateColumn(host_.context);
    host_.context.Detach();
    EXPECT_EQ(line->TabStop(), c.tabMode ? column : 0);
    // Where the description is written: beside the column, or at the text's left edge.
    const int textLeft = line->Left() + TaskLine::kCheckboxRoom;
    bool found = false;
    for (const auto& call : surface_.texts)
        if (call.text.contains(QStringLiteral("Pay the rent"))) {
            EXPECT_EQ(call.x, c.tabMode ? textLeft + column : textLeft);
            found = true;
        }
    EXPECT_TRUE(found);
    // Overdue is marked with a bar before the text as well as in dark red.
    const QStringList rules =
        surface_.CallsStartingWith(QStringLiteral("FillRect")).filter(QStringLiteral("solid #800000"));
    EXPECT_EQ(rules.size(), c.overdue && !c.completed ? 1 : 0) << rules.join(u'|').toStdString();
}

// The column holds every month's date in each language, whichever short month name is the longest.
TEST_F(TasksTest, TheDueDateColumnHoldsEveryMonthOfTheLocale) {
    host_.context.Attach(&surface_);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German),
                                  QLocale(QLocale::French), QLocale(QLocale::Spanish)}) {
        const ScopedDateNames names(locale);
        const int column = MeasureDueDateColumn(host_.context);
        for (int month = 1; month <= 12; ++month) {
            const QString text =
                FormatDate(MakeTime(28, month, 2027), kDateFormAbbreviated) + QStringLiteral("  ");
            int width = 0;
            for (const char32_t ch : text.toUcs4())
                width += host_.context.CharWidth(0, ch);
            EXPECT_LE(width, column) << text.toStdString();
        }
    }
    host_.context.Detach();
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskLineColumn,
    testing::Values(ColumnCase{"Undated", kNoDate, 0, false, QStringLiteral("Pay the rent"), false, false},
                    ColumnCase{"DueLater", MakeTime(20, 9, 1996), 0, false,
                               QStringLiteral("20 Sep 96\t Pay the rent"), true, false},
                    ColumnCase{"OverdueHigh", MakeTime(15, 9, 1996), -1, false,
                               QStringLiteral("15 Sep 96\t Pay the rent (High Priority, 3 days overdue)"),
                               true, true},
                    ColumnCase{"CompletedNotOverdue", MakeTime(15, 9, 1996), 0, true,
                               QStringLiteral("15 Sep 96\t Pay the rent"), true, false}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

} // namespace
} // namespace taskstest
