#pragma once
// The one page of a task's sheet: description, due date, priority and the completed mark.
#include "data/diary_event.h"
#include "dialogs/item_property_page.h"

class CTask;
class DateField;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class CTaskDetailsPage : public CItemPropertyPage {
    Q_OBJECT

public:
    enum ControlId : int {
        kPriorityId = 1067,
        kDescriptionId = 1069,
        kCompletedId = 1166,
        kDueDateId = 1167,
    };
    // The list shows "Highest" to "Lowest"; a task's priority is the index less this.
    static constexpr int kPriorityOffset = 2;

    // `edited` is the task being edited, or null for a new task.
    CTaskDetailsPage(CItemPropertySheet* sheet, const CTask* edited);

    // The saved description, due date and priority, as the built task takes them.
    DiaryEventFields GetFields() const;
    bool IsCompleted() const { return completed_; }

    // No due date, "New task", not completed, Normal.
    void ResetForNewItem() override;

    QPlainTextEdit* DescriptionField() const { return description_; }
    DateField* DueDateField() const { return dueDate_; }
    QComboBox* PriorityList() const { return priority_; }
    QCheckBox* CompletedBox() const { return completedBox_; }

protected:
    bool DoDataExchange(bool save) override;

private:
    void LoadDefaults();

    QString descriptionText_;
    TimeValue due_ = kNoDate;
    int priorityIndex_ = kPriorityOffset;
    bool completed_ = false;

    QPlainTextEdit* description_;
    DateField* dueDate_;
    QComboBox* priority_;
    QCheckBox* completedBox_;
};
