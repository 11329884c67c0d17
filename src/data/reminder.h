#pragma once

#include "data/item.h"
#include "datetime/interval.h"
#include "datetime/time_value.h"

#include <QString>

class CDiaryEvent;

// A reminder of one diary event or task: how long before the event's start the user is alerted, with
// which sound, and when the alert is next due. The event owns it; the document's reminder queue refers to
// it while it is due at some time.
class CReminder : public CItem {
public:
    CReminder() = default;
    CReminder(const Interval& interval, QString sound, TimeValue due);

    const char* ClassName() const override { return "CReminder"; }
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

    // The due time of a reminder of `interval` for an occurrence starting at `start`.
    static TimeValue DueFor(TimeValue start, const Interval& interval);

    bool IsSameAs(const CReminder& other) const;
    bool IsDue(TimeValue now) const { return due_ != kNoDate && due_ <= now; }
    int CompareDue(const CReminder& other) const;

    // After the user dismisses the alert ("Next"): moves to the next occurrence of a repeating event, or
    // finishes. Returns true when the reminder has a new due time.
    bool AdvanceToNextOccurrence();
    // Puts the alert off until `until`, or to an earlier occurrence's alert of a repeating event.
    void SnoozeUntil(TimeValue until);

    // The sound file in the Sounds folder; empty without a sound name.
    QString SoundFilePath() const;
    // Plays the sound without waiting; the warning beep when it cannot be played.
    void PlaySound() const;

private:
    Interval interval_;
    QString sound_;
    CDiaryEvent* event_ = nullptr;
    TimeValue due_ = kNoDate;
};
