#pragma once

#include "data/item.h"
#include "datetime/interval.h"
#include "datetime/time_value.h"

#include <QString>

class CDiaryEvent;
class CRepeatingEvent;

// A reminder of one diary event or task: how long before the event's start the user is alerted, with
// which sound, and when the alert is next due. The event owns it; the document's reminder queue refers to
// it while it is due at some time.
class CReminder : public CItem {
public:
    CReminder() = default;
    CReminder(const Interval& interval, QString sound, TimeValue due);

    const char* ClassName() const override { return "CReminder"; }
    ItemKind Kind() const override { return ItemKind::Reminder; }
    void Serialize(CArchive& ar) override;
    std::unique_ptr<CItem> Clone() const override;
    std::unique_ptr<CReminder> CloneReminder() const;
    QString CopyAsText() const override { return {}; }

    const Interval& GetInterval() const { return interval_; }
    void SetInterval(const Interval& interval) { interval_ = interval; }
    const QString& Sound() const { return sound_; }
    void SetSound(const QString& sound) { sound_ = sound; }
    TimeValue Due() const { return due_; }
    void SetDue(TimeValue due) { due_ = due; }
    // The event that owns this reminder (set when an event takes it).
    CDiaryEvent* Event() const { return event_; }
    void SetEvent(CDiaryEvent* event) { event_ = event; }

    // The due time of a reminder of `interval` for an occurrence starting at `start`: minutes and hours
    // count back from the start, days and longer from midnight of the start's day.
    static TimeValue DueFor(TimeValue start, const Interval& interval);

    bool IsSameAs(const CReminder& other) const;
    bool IsDue(TimeValue now) const { return due_ != kNoDate && due_ <= now; }
    int CompareDue(const CReminder& other) const;

    // For a repeating event: the start of the first occurrence whose alert comes after t, or no date.
    TimeValue OccurrenceAlertedAfter(TimeValue t) const;
    // For a repeating event: the start of the occurrence the due time serves, the last one alerted at or
    // before it (a snoozed alert comes after its occurrence's own), or no date.
    TimeValue ServedOccurrence() const;

    // After the user dismisses the alert ("Next"): moves to the next occurrence of a repeating event, or
    // finishes. Returns true when the reminder has a new due time.
    bool AdvanceToNextOccurrence();
    // Puts the alert off until `until`, or to the following occurrence's alert of a repeating event when
    // that comes earlier.
    void SnoozeUntil(TimeValue until);

    // The sound file in the Sounds folder; empty without a sound name.
    QString SoundFilePath() const;
    // Plays the sound without waiting; the warning beep when it cannot be played.
    void PlaySound() const;

private:
    const CRepeatingEvent* Series() const;

    Interval interval_;
    QString sound_;
    CDiaryEvent* event_ = nullptr;
    TimeValue due_ = kNoDate;
};

// Sets the event's reminder to its first alert after `now`: none when every alert is past.
void ArmReminder(CDiaryEvent& event, TimeValue now);
