#pragma once

#include "data/item.h"
#include "data/reminder.h"
#include "datetime/interval.h"
#include "datetime/time_value.h"

#include <QString>

#include <memory>
#include <optional>

// The fields an event is edited, copied and shown through: a date, an optional end date and optional times.
struct DiaryEventFields {
    QString description;
    TimeValue date = kNoDate;    // midnight of the first day
    TimeValue endDate = kNoDate; // midnight of the last day, when the event spans days
    TimeSpan startTime = kNoTime;
    TimeSpan endTime = kNoTime;
    qint8 priority = 0;
    bool transient = false;

    bool operator==(const DiaryEventFields&) const = default;
};

// How a series repeats: every `interval`, until the day `until` (no date: for ever).
struct RepeatRule {
    Interval interval;
    TimeValue until = kNoDate;
};

// The editing pages' and lists' time range of an event: empty without a start time.
QString TimeRangeText(const DiaryEventFields& fields);

// The occurrence a reminder is due for: for a repeating event the one it serves (see
// CReminder::ServedOccurrence), else the event's own fields. Empty fields without an event.
DiaryEventFields AlarmOccurrence(const CReminder& reminder);

// A dated entry of the Diary: a description with a start and an end, optionally timed, optionally with a
// reminder that it owns and that points back to it.
// A record's line on a diary or task page.
struct DayLineText {
    QString text;
    int minutes = 0;        // the minutes after midnight of the time shown first, or 0
    bool endsInTab = false; // the times end in a tab: the description starts at the page's tab stop
};

class CDiaryEvent : public CItem {
public:
    CDiaryEvent() = default;
    CDiaryEvent(const DiaryEventFields& fields, std::unique_ptr<CReminder> reminder);
    CDiaryEvent(const CDiaryEvent& other);
    CDiaryEvent& operator=(const CDiaryEvent&) = delete;
    ~CDiaryEvent() override;

    const char* ClassName() const override { return "CDiaryEvent"; }
    ItemKind Kind() const override { return ItemKind::DiaryEvent; }
    void Serialize(CArchive& ar) override;
    std::unique_ptr<CItem> Clone() const override;
    QString CopyAsText() const override;

    // Moves start and end so that start falls on `date`, keeping its time of day.
    virtual void MoveToDate(TimeValue date);
    // The fields the event was made from; a repeating event gives its first occurrence.
    DiaryEventFields Fields() const { return FieldsFromTimes(start_, StoredEnd()); }
    // How the event repeats; none for an event that happens once.
    virtual std::optional<RepeatRule> Repeat() const { return std::nullopt; }
    virtual bool IsRepeating() const { return false; }
    // The event's line on a diary page for `day`: times, then the description.
    virtual DayLineText GetDayText(TimeValue day) const;
    // The day line reads the same on every day the event falls on: it does not run over several days.
    virtual bool ShowsSameTextEachDay() const;
    virtual bool OccursBetween(TimeValue from, TimeValue to) const;
    virtual bool IsSameAs(const CDiaryEvent& other) const;
    bool EndsBefore(TimeValue t) const { return end_ < t; }
    // The store's order: -1 when this end is earlier than the other's, 1 when later, 0 when equal.
    virtual int CompareEnd(const CDiaryEvent& other) const;

    const QString& Description() const { return description_; }
    void SetDescription(const QString& text) { description_ = text; }
    TimeValue Start() const { return start_; }
    TimeValue End() const { return end_; }
    qint8 Priority() const { return priority_; }
    void SetPriority(qint8 priority) { priority_ = priority; }
    bool IsTimed() const { return timed_; }
    bool HasOwnEnd() const { return endGiven_; }
    // Generated items (repeat occurrences, theme and holiday entries) are shown but never saved.
    bool IsTransient() const { return transient_; }
    void SetTransient(bool transient) { transient_ = transient; }

    CReminder* Reminder() const { return reminder_.get(); }
    // Takes the reminder and links it back to this event; the previous one is destroyed.
    void SetReminder(std::unique_ptr<CReminder> reminder);
    std::unique_ptr<CReminder> TakeReminder();

protected:
    // Start, end and flags from the fields' date, end date and times.
    void SetTimesFromFields(const DiaryEventFields& fields);
    // Fields from a start and an end under this event's flags.
    DiaryEventFields FieldsFromTimes(TimeValue start, TimeValue end) const;
    // The day line for `day` of an event with the fields `f`.
    DayLineText DayText(const DiaryEventFields& f, TimeValue day) const;
    // The end the record carries; a repeating event writes one occurrence's end.
    virtual TimeValue StoredEnd() const { return end_; }
    bool ReminderSameAs(const CDiaryEvent& other) const;

    QString description_;
    TimeValue start_ = kNoDate;
    TimeValue end_ = kNoDate;
    qint8 priority_ = 0;
    bool timed_ = false;
    bool endGiven_ = false;
    bool transient_ = false;
    std::unique_ptr<CReminder> reminder_;
};
