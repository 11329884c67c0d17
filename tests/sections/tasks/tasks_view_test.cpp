// The Tasks pages as the user arranges them: open tasks first and completed ones after them in grey, the
// View menu's Hide Completed Tasks and Sort by Priority kept in the settings, and a mark on a task due today.
#include "resources/commands.h"
#include "tasks_fixture.h"

namespace taskstest {
namespace {

class TasksView : public TasksTest {
protected:
    void SetUp() override {
        TasksTest::SetUp();
        Settings::Remove(Settings::kHideCompletedTasks);
        Settings::Remove(Settings::kTasksByPriority);
    }
    void TearDown() override {
        TasksTest::TearDown();
        Settings::Remove(Settings::kHideCompletedTasks);
        Settings::Remove(Settings::kTasksByPriority);
    }
    bool Checked(int command) {
        CommandState state;
        EXPECT_TRUE(pair_->OnUpdateCommand(command, state));
        return state.checked;
    }
};

TEST_F(TasksView, ATickedTaskGoesBelowTheOpenOnesAndThePagesStay) {
    CTask* first = AddTask(QStringLiteral("Book the hall"), Day(20, 9, 1996));
    AddTask(QStringLiteral("Order the cake"), Day(21, 9, 1996));
    AddTask(QStringLiteral("Send the invitations"));
    Make();
    pair_->SetCompleted(first, true);
    EXPECT_EQ(Descriptions(PairSide::Left),
              (QStringList{"Order the cake", "Send the invitations", "Book the hall"}));
    EXPECT_EQ(pair_->FirstIndex(), 0);
    EXPECT_EQ(pair_->Selection().Item(), first);
    // Drawn in grey on the screen.
    Paint();
    const auto colourOf = [this](const QString& text) {
        for (const auto& call : surface_.texts)
            if (call.text.contains(text))
                return call.colour;
        return QColor();
    };
    EXPECT_EQ(colourOf(QStringLiteral("Book the hall")), QColor(128, 128, 128));
    EXPECT_EQ(colourOf(QStringLiteral("Order the cake")), QColor(0, 0, 0));
    pair_->SetCompleted(first, false);
    EXPECT_EQ(Descriptions(PairSide::Left),
              (QStringList{"Book the hall", "Order the cake", "Send the invitations"}))
        << "back in its place among the open tasks";
}

// A long list: ticking a task on the first pages keeps them in front of the user.
TEST_F(TasksView, TickingATaskOnTheFirstPagesDoesNotTurnThem) {
    AddMixed(40);
    Make();
    ASSERT_FALSE(pair_->IsAtEnd());
    CTask* task = pair_->TasksPageAt(PairSide::Left)->Line(1)->Task();
    pair_->SetCompleted(task, true);
    EXPECT_EQ(pair_->FirstIndex(), 0);
    EXPECT_FALSE(pair_->IsItemShown(task));
    EXPECT_EQ(pair_->Shown().TaskAt(pair_->Shown().size() - 1), task);
}

TEST_F(TasksView, TheViewMenuHidesCompletedTasksAndSortsByPriority) {
    AddTask(QStringLiteral("Low, due first"), Day(19, 9, 1996), CTask::Low);
    AddTask(QStringLiteral("Highest, due later"), Day(25, 9, 1996), CTask::Highest);
    AddTask(QStringLiteral("Done"), Day(18, 9, 1996), CTask::High, true);
    AddTask(QStringLiteral("High, no date"), kNoDate, CTask::High);
    const struct {
        const char* name;
        std::vector<int> commands;
        QStringList shown;
    } cases[] = {
        {"as listed", {}, {"Low, due first", "Highest, due later", "High, no date", "Done"}},
        {"completed hidden",
         {Cmd::HideCompletedTasks},
         {"Low, due first", "Highest, due later", "High, no date"}},
        {"by priority",
         {Cmd::SortTasksByPriority},
         {"Highest, due later", "High, no date", "Low, due first", "Done"}},
        {"both",
         {Cmd::SortTasksByPriority, Cmd::HideCompletedTasks},
         {"Highest, due later", "High, no date", "Low, due first"}},
        {"toggled back",
         {Cmd::HideCompletedTasks, Cmd::HideCompletedTasks},
         {"Low, due first", "Highest, due later", "High, no date", "Done"}},
    };
    for (const auto& c : cases) {
        Settings::Remove(Settings::kHideCompletedTasks);
        Settings::Remove(Settings::kTasksByPriority);
        Make();
        EXPECT_FALSE(Checked(Cmd::HideCompletedTasks));
        for (const int command : c.commands)
            ASSERT_TRUE(pair_->OnCommand(command)) << c.name;
        EXPECT_EQ(Descriptions(PairSide::Left), c.shown) << c.name;
        // Kept for the next time the Tasks are shown.
        const bool hidden = Checked(Cmd::HideCompletedTasks);
        const bool sorted = Checked(Cmd::SortTasksByPriority);
        Make();
        EXPECT_EQ(Descriptions(PairSide::Left), c.shown) << c.name;
        EXPECT_EQ(Checked(Cmd::HideCompletedTasks), hidden) << c.name;
        EXPECT_EQ(Checked(Cmd::SortTasksByPriority), sorted) << c.name;
    }
    EXPECT_EQ(doc_.Tasks().size(), 4) << "hiding deletes nothing";
}

// A task that is ticked off while completed tasks are hidden leaves the pages; the selection goes with it
// when the list is shown another way.
TEST_F(TasksView, ATaskTickedOffWhileCompletedAreHiddenLeavesThePages) {
    AddTask(QStringLiteral("Water the plants"));
    CTask* task = AddTask(QStringLiteral("Feed the cat"));
    Make();
    ASSERT_TRUE(pair_->OnCommand(Cmd::HideCompletedTasks));
    pair_->Select(ItemSelection(task));
    pair_->SetCompleted(task, true);
    EXPECT_EQ(Descriptions(PairSide::Left), QStringList{"Water the plants"});
    ASSERT_TRUE(pair_->OnCommand(Cmd::SortTasksByPriority));
    EXPECT_EQ(pair_->Selection().Item(), nullptr);
}

} // namespace
} // namespace taskstest
