// The task sheet driven as a user drives it: typing into its fields, OK, Enter, "Add Another"; and the
// task it hands to its owner.
#include "dialogs/task_property_sheet.h"

#include "binder/command_router_messages.h"
#include "data/task.h"
#include "datetime/clock.h"
#include "datetime/fields/date_field.h"
#include "datetime/names.h"
#include "dialogs/event_sheet_fixture.h"
#include "dialogs/help.h"
#include "dialogs/task_details_page.h"
#include "resources/strings.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The cast to a reference throws std::bad_cast when the sheet handed over any other kind of item,
// so a wrong type fails the test at once. The result refers into the applied entry and is valid
// only as long as that entry is.
const CTask& TaskOf(const AppliedItem& applied) {
    return dynamic_cast<const CTask&>(*applied.item);
}

class TaskSheetTest : public EventSheetFixture {
protected:
    // The sheet goes while the clock, the date names and the fixture's applied_, which its
    // callback writes to, are all still alive.
    ~TaskSheetTest() override { sheet_.reset(); }

    // A null task opens the sheet for a new one. The window must be active before the tests send
    // keys and move the focus, so this waits for it and then lets the events still queued run.
    CTaskPropertySheet& Show(const CTask* task = nullptr) {
        sheet_ = std::make_unique<CTaskPropertySheet>(
            task,
            [this](std::unique_ptr<CItem> item, InsertMode mode) {
                // Ownership of the item moves into applied_, so a test can still read the task
                // after OK has closed the sheet. The mode is kept only as whether it was Replace.
                applied_.push_back({std::move(item), mode == InsertMode::Replace});
            },
            nullptr);
        sheet_->show();
        sheet_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_.get()));
        QApplication::processEvents();
        return *sheet_;
    }
    CTaskDetailsPage& Details() { return *sheet_->Details(); }
    // Builds a task directly, without the sheet, and gives it no reminder. The priority is
    // narrowed to qint8; the tests use -2 to 2.
    static std::unique_ptr<CTask> Stored(const QString& text, TimeValue due, int priority, bool completed) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = due;
        fields.priority = static_cast<qint8>(priority);
        return std::make_unique<CTask>(fields, completed);
    }

    // The time is fixed at 18 June 2002, 14:00, and the date names are British English, so a typed
    // "5 July 2002" does not depend on the machine's day or language.
    ScopedTestClock clock_{MakeTime(18, 6, 2002, 14, 0)};
    ScopedDateNames names_{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    std::unique_ptr<CTaskPropertySheet> sheet_;
};

struct LoadCase {
    const char* name;
    QString description;
    TimeValue due;
    int priority;
    bool completed;
    QString shownDescription;
    int shownPriority;
};

class TaskSheetLoad : public TaskSheetTest, public testing::WithParamInterface<LoadCase> {};

// A stored task shows its fields; an empty description shows "New task"; the list index is priority + 2.
TEST_P(TaskSheetLoad, ShowsTheTask) {
    const LoadCase& c = GetParam();
    const auto task = Stored(c.description, c.due, c.priority, c.completed);
    Show(task.get());
    EXPECT_EQ(sheet_->windowTitle(), LoadString(144));
    EXPECT_EQ(Details().DescriptionField()->toPlainText(), c.shownDescription);
    EXPECT_EQ(Details().DueDateField()->GetValue(), c.due);
    EXPECT_EQ(Details().PriorityList()->currentIndex(), c.shownPriority);
    EXPECT_EQ(Details().CompletedBox()->isChecked(), c.completed);
}

// The cases take both ends and the middle of the priority range: -2 shows at index 0, 0 at index 2
// and 2 at index 4. The first field becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tasks, TaskSheetLoad,
                         testing::Values(LoadCase{"DatedHighest", "Renew passport", MakeTime(1, 7, 2002), -2,
                                                  false, "Renew passport", 0},
                                         LoadCase{"UndatedLowestDone", "Paint fence", kNoDate, 2, true,
                                                  "Paint fence", 4},
                                         LoadCase{"EmptyDescription", "", kNoDate, 0, false, "New task", 2}),
                         [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(TaskSheetTest, NewTaskStartsWithTheDefaults) {
    Show();
    EXPECT_EQ(Details().DescriptionField()->toPlainText(), LoadString(170));
    EXPECT_EQ(Details().DueDateField()->GetValue(), kNoDate);
    EXPECT_EQ(Details().PriorityList()->currentText(), QStringLiteral("Normal"));
    EXPECT_FALSE(Details().CompletedBox()->isChecked());
}

TEST_F(TaskSheetTest, TypedTaskIsBuiltOnOk) {
    Show();
    TypeInto(Details().DescriptionField(), "Book flights");
    TypeInto(Details().DueDateField(), "5 July 2002");
    // Index 1 stands for priority 1 - 2 = -1, which is checked as CTask::High below.
    Details().PriorityList()->setCurrentIndex(1);
    QTest::keyClick(Details().CompletedBox(), Qt::Key_Space);
    // The space key went to the check box, so the focus returns to the description first. That
    // field takes several lines, and Return pressed in it must still close the sheet and not start
    // a line.
    Details().DescriptionField()->setFocus();
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Return); // Enter is OK
    EXPECT_FALSE(sheet_->isVisible());
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_FALSE(applied_[0].replacing);
    const CTask& task = TaskOf(applied_[0]);
    EXPECT_EQ(task.Description(), "Book flights");
    EXPECT_EQ(task.DueDate(), MakeTime(5, 7, 2002));
    EXPECT_EQ(task.Priority(), CTask::High);
    EXPECT_TRUE(task.IsCompleted());
}

// Nothing at all is refused with the task's own message; blanks alone are a description.
TEST_F(TaskSheetTest, OnlyAnEmptyDescriptionIsRefused) {
    Show();
    // A new sheet already shows a default text, so the field has to be emptied to reach the
    // refusal.
    Details().DescriptionField()->clear();
    sheet_->OkButton()->click();
    EXPECT_TRUE(sheet_->isVisible());
    EXPECT_TRUE(applied_.empty());
    // The whole list is compared, so exactly one message may have been shown.
    EXPECT_EQ(messages_, QStringList{LoadString(143)});
    TypeInto(Details().DescriptionField(), "   ");
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(sheet_->isVisible()); // Ctrl+Enter starts a line
    sheet_->OkButton()->click();
    ASSERT_EQ(applied_.size(), 1u);
    // The three blanks are not trimmed, and the line started with Ctrl+Enter is handed over as a
    // carriage return and a line feed.
    EXPECT_EQ(TaskOf(applied_[0]).Description(), "   \r\n");
}

TEST_F(TaskSheetTest, AddAnotherResetsToANewNormalTask) {
    // Date, priority and completed mark all differ from those of a new task, so a field that was
    // not reset shows up below.
    const auto stored = Stored("Call plumber", MakeTime(20, 6, 2002), -1, true);
    Show(stored.get());
    TypeInto(Details().DescriptionField(), "Call electrician");
    sheet_->AddAnotherButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(applied_.size(), 1u);
    // The first item replaces the stored task, with the due date that was not touched. After that
    // the sheet edits no item and shows the defaults of a new one.
    EXPECT_TRUE(applied_[0].replacing);
    EXPECT_EQ(TaskOf(applied_[0]).DueDate(), MakeTime(20, 6, 2002));
    EXPECT_TRUE(sheet_->isVisible());
    EXPECT_EQ(sheet_->EditedItem(), nullptr);
    EXPECT_EQ(Details().DescriptionField()->toPlainText(), LoadString(170));
    EXPECT_EQ(Details().DueDateField()->GetValue(), kNoDate);
    EXPECT_EQ(Details().PriorityList()->currentIndex(), 2);
    EXPECT_FALSE(Details().CompletedBox()->isChecked());
}

// Compared with the stored task nothing differs, so OK closes the sheet without calling the owner
// back.
TEST_F(TaskSheetTest, OkWithoutAChangeAppliesNothing) {
    const auto stored = Stored("Water plants", kNoDate, 0, false);
    Show(stored.get());
    sheet_->OkButton()->click();
    EXPECT_FALSE(sheet_->isVisible());
    EXPECT_TRUE(applied_.empty());
}

TEST_F(TaskSheetTest, AnEditKeepsTheTasksReminder) {
    auto stored = Stored("Send card", MakeTime(25, 6, 2002), 0, false);
    stored->SetReminder(
        std::make_unique<CReminder>(Interval::FromUnit(kUnitDay, 1), QString(), MakeTime(24, 6, 2002)));
    Show(stored.get());
    TypeInto(Details().DescriptionField(), "Send a birthday card");
    sheet_->OkButton()->click();
    ASSERT_EQ(applied_.size(), 1u);
    const CReminder* reminder = TaskOf(applied_[0]).Reminder();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->Due(), MakeTime(24, 6, 2002));
    // The stored task still owns its reminder, so the applied task must carry a copy. The same
    // pointer in both would have two owners.
    EXPECT_NE(reminder, stored->Reminder());
    EXPECT_EQ(CTaskPropertySheet::RememberedPage(), 0);
}

} // namespace
