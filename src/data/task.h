#pragma once

#include "data/diary_event.h"

// An entry of the Tasks section: a description with an optional due date (the event's start, at
// midnight), a priority (-2 Highest .. 2 Lowest) and a completed mark.
class CTask : public CDiaryEvent {
public:
    enum PriorityLevel : qint8 { Highest = -2, High = -1, Normal = 0, Low = 1, Lowest = 2 };

    CTask() = default;
    CTask(const DiaryEventFields& fields, bool completed);

    const char* ClassName() const override { return "CTask"; }
    ItemKind Kind() const override { return ItemKind::Task; }
    void Serialize(CArchive& ar) override;
    // Tasks are copied through their fields.
    std::unique_ptr<CItem> Clone() const override { return nullptr; }
    QString CopyAsText() const override;
    DayLineText GetDayText(TimeValue day) const override;
    // Its status reads against the day.
    bool ShowsSameTextEachDay() const override { return false; }
    bool IsSameAs(const CDiaryEvent& other) const override;
    // The task order: dated before undated, earlier due dates first, then Highest to Lowest priority.
    int CompareEnd(const CDiaryEvent& other) const override;

    bool IsCompleted() const { return completed_; }
    void SetCompleted(bool completed) { completed_ = completed; }
    bool HasDueDate() const { return start_ != kNoDate; }
    TimeValue DueDate() const { return start_; }

    int DaysOverdue(TimeValue today) const;
    // Whether a task due today says so (the Tasks pages) or not (the agenda, the clipboard).
    enum class DueToday { Unmarked, Marked };
    // The text after the description: priority and days overdue (or, when marked, "due today") in
    // brackets, or nothing.
    QString StatusSuffix(TimeValue today, DueToday due = DueToday::Unmarked) const;
    // The day line: the due date in the abbreviated form and a tab (`endsInTab` set), then the description
    // and its status suffix.
    DayLineText DayLine(TimeValue today, DueToday due) const;
    // The priority's name ("Highest Priority" .. "Lowest Priority").
    static QString PriorityName(int priority);

    // A task holding pasted text; none for empty text.
    static std::unique_ptr<CTask> FromText(const QString& text);
    // A task with the event's description, due on the event's first day.
    static std::unique_ptr<CTask> FromDiaryEvent(const CDiaryEvent& event);
    // An untimed diary event on the due date, or on `date` when the task has none.
    std::unique_ptr<CDiaryEvent> ToDiaryEvent(TimeValue date) const;

private:
    bool completed_ = false;
};
