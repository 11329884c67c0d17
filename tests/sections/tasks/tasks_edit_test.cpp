// Editing on the Tasks pages: paste, the in-place update after a change, completion and the sheet.
#include "tasks_fixture.h"

#include "data/address.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QRegularExpression>

namespace taskstest {
namespace {

struct PasteCase {
    const char* name;
    std::function<std::unique_ptr<CItem>()> make;
    QString description; // of the task made; empty when nothing is stored
    TimeValue due;
    int message; // 0 for none
};

class TasksPaste : public TasksTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(TasksPaste, StoresATaskOrRefuses) {
    const PasteCase& c = GetParam();
    Make();
    pair_->Paste(c.make());
    if (c.description.isEmpty()) {
        EXPECT_EQ(doc_.Tasks().size(), 0);
    } else {
        ASSERT_EQ(doc_.Tasks().size(), 1);
        EXPECT_EQ(doc_.Tasks().TaskAt(0)->Description(), c.description);
        EXPECT_EQ(doc_.Tasks().TaskAt(0)->DueDate(), c.due);
        EXPECT_EQ(pair_->Selection().Item(), doc_.Tasks().TaskAt(0));
        EXPECT_EQ(Descriptions(PairSide::Left), QStringList{c.description});
    }
    EXPECT_EQ(recorder_.Texts(), c.message ? QStringList{LoadString(c.message)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Tasks, TasksPaste,
                         testing::Values(PasteCase{"DiaryEvent",
                                                   [] {
                                                       DiaryEventFields fields;
                                                       fields.description = QStringLiteral("Dentist");
                                                       fields.date = MakeTime(20, 9, 1996);
                                                       fields.startTime = MakeSpan(0, 9, 30);
                                                       return std::make_unique<CDiaryEvent>(fields, nullptr);
                                                   },
                                                   QStringLiteral("Dentist"), MakeTime(20, 9, 1996), 0},
                                         PasteCase{"Task",
                                                   [] {
                                                       DiaryEventFields fields;
                                                       fields.description = QStringLiteral("Post the letter");
                                                       return std::make_unique<CTask>(fields, false);
                                                   },
                                                   QStringLiteral("Post the letter"), kNoDate, 0},
                                         PasteCase{"Address", [] { return std::make_unique<CAddress>(); },
                                                   QString(), kNoDate, 171}),
                         [](const testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

TEST_F(TasksTest, PastedTextBecomesATask) {
    Make();
    pair_->PasteText(QStringLiteral("Water the plants"));
    pair_->PasteText(QString());
    ASSERT_EQ(doc_.Tasks().size(), 1);
    EXPECT_EQ(doc_.Tasks().TaskAt(0)->Description(), QStringLiteral("Water the plants"));
    EXPECT_TRUE(doc_.IsModified());
}

// Paste adds what it pastes: the selected task is the user's own and stays.
TEST_F(TasksTest, PasteAddsBesideTheSelectedTask) {
    CTask* kept = AddTask(QStringLiteral("Keep me"));
    Make();
    pair_->Select(ItemSelection(kept));
    DiaryEventFields fields;
    fields.description = QStringLiteral("Pasted task");
    pair_->Paste(std::make_unique<CTask>(fields, false));
    pair_->Select(ItemSelection(kept));
    pair_->PasteText(QStringLiteral("Pasted text"));
    QStringList stored;
    for (int i = 0; i < doc_.Tasks().size(); ++i)
        stored << doc_.Tasks().TaskAt(i)->Description();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("Keep me"), QStringLiteral("Pasted task"),
                                   QStringLiteral("Pasted text")}));
    EXPECT_EQ(static_cast<const CTask*>(pair_->Selection().Item())->Description(),
              QStringLiteral("Pasted text"));
}

// Short tasks, one line each: `count` of them.
void AddShort(TasksTest&, std::function<CTask*(const QString&)> add, int count) {
    for (int i = 0; i < count; ++i)
        add(QStringLiteral("Undated %1").arg(i, 2, 10, QChar(u'0')));
}

// A task inserted at the top pushes the left page's last line over to the right page: every line moves
// down by one, across the pages, and the store holds the new task first. (That the window then shows what
// a full repaint would is checked in the real window.)
TEST_F(TasksTest, InsertUpdatesThePagesInPlace) {
    AddShort(
        *this, [this](const QString& text) { return AddTask(text); }, 100);
    Make();
    const int perPage = pair_->TasksPageAt(PairSide::Left)->LineCount();
    ASSERT_LT(2 * perPage, 100);
    const QStringList shown = Descriptions(PairSide::Left) + Descriptions(PairSide::Right);

    DiaryEventFields fields;
    fields.description = QStringLiteral("Dated first");
    fields.date = MakeTime(30, 9, 1996);
    pair_->InsertItem(std::make_unique<CTask>(fields, false), InsertMode::Add);

    EXPECT_EQ(pair_->FirstIndex(), 0);
    const QStringList expected = QStringList{QStringLiteral("Dated first")} + shown.mid(0, 2 * perPage - 1);
    EXPECT_EQ(Descriptions(PairSide::Left), expected.mid(0, perPage));
    EXPECT_EQ(Descriptions(PairSide::Right), expected.mid(perPage));
    ASSERT_EQ(doc_.Tasks().size(), 101);
    EXPECT_EQ(doc_.Tasks().TaskAt(0)->Description(), QStringLiteral("Dated first"));
    EXPECT_TRUE(doc_.IsModified());
}

// A right page left empty by a delete, and a change off the pages shown, repaint the pair whole.
TEST_F(TasksTest, EmptiedRightPageAndFarChangesRefillWhole) {
    Make();
    const int perPage = [this] {
        AddShort(
            *this, [this](const QString& text) { return AddTask(text); }, 100);
        pair_->Rebuild();
        return pair_->TasksPageAt(PairSide::Left)->LineCount();
    }();
    // Keep the left page full and one task on the right.
    while (doc_.Tasks().size() > perPage + 1)
        doc_.Tasks().Remove(doc_.Tasks().TaskAt(doc_.Tasks().size() - 1));
    pair_->Rebuild();
    ASSERT_EQ(pair_->TasksPageAt(PairSide::Right)->LineCount(), 1);
    pair_->Select(ItemSelection(pair_->TasksPageAt(PairSide::Right)->Line(0)->Task()));
    host_.windowCalls.clear();
    pair_->DeleteSelection();
    EXPECT_EQ(pair_->TasksPageAt(PairSide::Right)->LineCount(), 0);
    EXPECT_EQ(pair_->Selection().Item(), nullptr);
    EXPECT_FALSE(
        host_.windowCalls.filter(QRegularExpression(QStringLiteral("^TextOut .* Tasks$"))).isEmpty());

    // A task that goes beyond the pages shown turns to the pair that shows it.
    AddShort(
        *this, [this](const QString& text) { return AddTask(text); }, 2 * perPage);
    pair_->Rebuild();
    DiaryEventFields fields;
    fields.description = QStringLiteral("Lowest of all");
    fields.priority = CTask::Lowest;
    pair_->InsertItem(std::make_unique<CTask>(fields, false), InsertMode::Add);
    const CItem* inserted = pair_->Selection().Item();
    ASSERT_NE(inserted, nullptr);
    EXPECT_GT(pair_->FirstIndex(), 0);
    EXPECT_TRUE(pair_->IsItemShown(inserted));
    EXPECT_TRUE(pair_->IsAtEnd());
}

struct CompletionCase {
    const char* name;
    TimeValue due;
    QString before; // the line's text before and after it is marked completed
    QString after;
};

class TasksCompletion : public TasksTest, public testing::WithParamInterface<CompletionCase> {};

// Mark as Completed from the line's menu, then Mark as Uncompleted: the menu offers the one that applies,
// the task follows and its line shows the new state.
TEST_P(TasksCompletion, FromTheLineMenu) {
    const CompletionCase& c = GetParam();
    CTask* task = AddTask(QStringLiteral("File the tax return"), c.due);
    Make();
    TaskLine* line = pair_->TasksPageAt(PairSide::Left)->Line(0);
    EXPECT_EQ(line->Text(), c.before);
    CommandState completed;
    CommandState uncompleted;
    ASSERT_TRUE(line->OnUpdateCommand(Cmd::MarkCompleted, completed));
    ASSERT_TRUE(line->OnUpdateCommand(Cmd::MarkUncompleted, uncompleted));
    EXPECT_FALSE(completed.removed);
    EXPECT_TRUE(uncompleted.removed);

    EXPECT_TRUE(line->OnCommand(Cmd::MarkCompleted));
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(pair_->Selection().Item(), task);
    line = pair_->TasksPageAt(PairSide::Left)->Line(0);
    EXPECT_EQ(line->Text(), c.after);
    EXPECT_TRUE(line->Checkbox().IsChecked());
    ASSERT_TRUE(line->OnUpdateCommand(Cmd::MarkCompleted, completed));
    EXPECT_TRUE(completed.removed);

    // The checkbox turns it back.
    MouseEvent click;
    line->Checkbox().OnLButtonDown(click);
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(pair_->TasksPageAt(PairSide::Left)->Line(0)->Text(), c.before);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TasksCompletion,
    testing::Values(CompletionCase{"Undated", kNoDate, QStringLiteral("File the tax return"),
                                   QStringLiteral("File the tax return")},
                    CompletionCase{"Overdue", MakeTime(17, 9, 1996),
                                   QStringLiteral("17 Sep 96\t File the tax return (1 day overdue)"),
                                   QStringLiteral("17 Sep 96\t File the tax return")},
                    CompletionCase{"DueToday", MakeTime(18, 9, 1996),
                                   QStringLiteral("18 Sep 96\t File the tax return (due today)"),
                                   QStringLiteral("18 Sep 96\t File the tax return")}),
    [](const testing::TestParamInfo<CompletionCase>& info) { return info.param.name; });

TEST_F(TasksTest, PropertiesReplaceTheTaskThroughTheSheet) {
    CTask* task = AddTask(QStringLiteral("Old text"));
    Make();
    pair_->Select(ItemSelection(task));
    const CTask* asked = nullptr;
    sheets_.task = [&asked](const ItemSheetRequest& request) {
        asked = request.Edited<CTask>();
        DiaryEventFields fields;
        fields.description = QStringLiteral("New text");
        request.apply(std::make_unique<CTask>(fields, false),
                      request.record ? InsertMode::Replace : InsertMode::Add);
    };
    pair_->EditItem(ItemSelection(task), ItemEdit::Existing);
    EXPECT_EQ(asked, task);
    ASSERT_EQ(doc_.Tasks().size(), 1);
    EXPECT_EQ(Descriptions(PairSide::Left), QStringList{QStringLiteral("New text")});
    pair_->EditItem(pair_->Selection(), ItemEdit::New);
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(doc_.Tasks().size(), 2);
    EXPECT_EQ(pair_->GetDeleteMessageId(), 147);
}

} // namespace
} // namespace taskstest
