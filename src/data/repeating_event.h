#pragma once

#include "data/diary_event.h"

// A diary event that recurs every so many minutes, days, weeks, months or years, optionally until a day.
// It is stored once; its occurrences are computed when asked for. In memory, start is the first
// occurrence's start and end is the last occurrence's end (the end of time without a repeat-until day).
class CRepeatingEvent : public CDiaryEvent {
public:
    CRepeatingEvent() = default;
    CRepeatingEvent(const DiaryEventFields& fields, const Interval& interval, TimeValue until,
                    std::unique_ptr<CReminder> reminder);
    CRepeatingEvent(const CRepeatingEvent&) = default;

    const char* ClassName() const override { return "CRepeatingEvent"; }
    ItemKind Kind() const override { return ItemKind::RepeatingEvent; }
    void Serialize(CArchive& ar) override;
    std::unique_ptr<CItem> Clone() const override;

    void MoveToDate(TimeValue date) override;
    std::optional<RepeatRule> Repeat() const override;
    bool IsRepeating() const override { return true; }
    // The line of the occurrence that `day` shows: the one starting that day, else one running into it.
    DayLineText GetDayText(TimeValue day) const override;
    bool OccursBetween(TimeValue from, TimeValue to) const override;
    bool IsSameAs(const CDiaryEvent& other) const override;

    // The start of the first occurrence after t (the first occurrence when t is before it), or no date.
    TimeValue NextOccurrence(TimeValue t) const;
    // The start of the last occurrence at or before t, or no date when t is before the first.
    TimeValue PreviousOccurrence(TimeValue t) const;
    // Cursor, duration and the series end from start, end (one occurrence's) and the repeat-until day.
    void Recompute();

    const Interval& RepeatInterval() const { return interval_; }
    TimeValue RepeatUntil() const { return until_; }
    qint32 Duration() const { return duration_; }
    // The same event without its repeats: the first occurrence alone, with a copy of the reminder and
    // the same UID.
    std::unique_ptr<CDiaryEvent> FirstOccurrenceOnly() const;

protected:
    TimeValue StoredEnd() const override;

private:
    struct Cursor {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };

    bool Repeats() const { return start_ != kNoDate && interval_.amount > 0; }
    TimeValue OccurrenceAtOrBefore(TimeValue t) const; // ignoring the repeat-until day
    TimeValue OccurrenceAfter(TimeValue t) const;      // ignoring the repeat-until day
    TimeValue MonthOccurrence(qint64 k) const;         // the k-th occurrence of a month-based series

    Interval interval_;
    Cursor cursor_;
    TimeValue until_ = kNoDate;
    qint32 duration_ = 0;
    TimeValue lastStart_ = kEndOfTime;
};
