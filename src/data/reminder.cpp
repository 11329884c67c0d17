/*
 * Works out when a diary event's alert is due and moves that time on as alerts are dismissed or
 * put off. DueFor turns an occurrence's start into an alert time; OccurrenceAlertedAfter searches
 * the other way, from a time to the next occurrence still to be alerted. Advancing, snoozing and
 * finding the served occurrence all build on that search, starting from due_. For an event that
 * does not repeat, the search gives no date, so dismissing its alert finishes the reminder.
 */
#include "data/reminder.h"

#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "platform/data_paths.h"
#include "platform/sound.h"

#include <algorithm>

CReminder::CReminder(const Interval& interval, QString sound, TimeValue due)
    : interval_(interval), sound_(std::move(sound)), due_(due) {}

void CReminder::Serialize(CArchive& ar) {
    CItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteDword(static_cast<quint32>(interval_.unit));
        ar.WriteDword(static_cast<quint32>(interval_.count));
        ar.WriteString(sound_);
        ar.WriteTime(due_);
    } else {
        // Read into named values first, because C++ does not fix the order in which function
        // arguments are evaluated and the unit comes before the count in the archive.
        const auto unit = static_cast<qint32>(ar.ReadDword());
        const auto count = static_cast<qint32>(ar.ReadDword());
        interval_ = Interval::FromUnit(unit, count);
        sound_ = ar.ReadString();
        due_ = ar.ReadTime();
    }
}

std::unique_ptr<CItem> CReminder::Clone() const {
    return CloneReminder();
}

std::unique_ptr<CReminder> CReminder::CloneReminder() const {
    // The copy also takes over the event pointer, so it names the original's event until SetEvent
    // is called.
    return std::make_unique<CReminder>(*this);
}

TimeValue CReminder::DueFor(TimeValue start, const Interval& interval) {
    if (start == kNoDate)
        return kNoDate;
    // One day before an event on 10 May at 15:00 is 9 May at 00:00; one hour before it is 14:00
    // the same day.
    return interval.SubtractFrom(interval.CountsWholeDays() ? DateOf(start) : start);
}

void ArmReminder(CDiaryEvent& event, TimeValue now) {
    CReminder* reminder = event.Reminder();
    if (!reminder)
        return;
    TimeValue due = CReminder::DueFor(event.Start(), reminder->GetInterval());
    // The first occurrence's alert is past, so look for a later one. An alert due exactly at `now`
    // counts as past.
    if (event.IsRepeating() && (due == kNoDate || due <= now)) {
        const TimeValue next = reminder->OccurrenceAlertedAfter(now);
        due = next == kNoDate ? kNoDate : CReminder::DueFor(next, reminder->GetInterval());
    }
    reminder->SetDue(due != kNoDate && due > now ? due : kNoDate);
}

bool CReminder::IsSameAs(const CReminder& other) const {
    // The amounts are compared, not the units the user chose.
    return interval_.amount == other.interval_.amount && interval_.monthBased == other.interval_.monthBased &&
           sound_ == other.sound_ && due_ == other.due_;
}

int CReminder::CompareDue(const CReminder& other) const {
    if (due_ < other.due_)
        return -1;
    return due_ > other.due_ ? 1 : 0;
}

const CRepeatingEvent* CReminder::Series() const {
    return dynamic_cast<const CRepeatingEvent*>(event_);
}

TimeValue CReminder::OccurrenceAlertedAfter(TimeValue t) const {
    const CRepeatingEvent* series = Series();
    if (!series || t == kNoDate)
        return kNoDate;
    // No occurrence starting by t + interval is alerted after t, nor, when the alert counts from
    // midnight, one starting later that day. Month steps cut days to the month's length, so step on
    // until an alert does come after t.
    qint64 searchFrom = interval_.AddTo(t);
    // With an alert one day ahead and t at 9 May 00:00, the search starts from 10 May 23:59:59: an
    // event on 10 May at 15:00 is alerted at t itself, not after it.
    if (interval_.CountsWholeDays() && searchFrom >= 0)
        searchFrom =
            std::min<qint64>(qint64(DateOf(TimeValue(searchFrom))) + kSecondsPerDay - 1, kEndOfTime - 1);
    TimeValue occurrence = series->NextOccurrence(TimeValue(searchFrom));
    for (int guard = 0; occurrence != kNoDate && guard < 64; ++guard) {
        const TimeValue due = DueFor(occurrence, interval_);
        if (due != kNoDate && due > t)
            return occurrence;
        occurrence = series->NextOccurrence(occurrence);
    }
    return kNoDate;
}

TimeValue CReminder::ServedOccurrence() const {
    const CRepeatingEvent* series = Series();
    if (!series || due_ == kNoDate)
        return kNoDate;
    // Every occurrence before the next one alerted has come due; without a next one, all have. A due time
    // before the first alert serves the first occurrence.
    const TimeValue next = OccurrenceAlertedAfter(due_);
    // For a daily 9:00 event alerted 15 minutes ahead and snoozed on Monday to 10:00, the next one
    // alerted is Tuesday 9:00, so the last start before that, Monday 9:00, is the one served.
    const TimeValue served = series->PreviousOccurrence(next == kNoDate ? kEndOfTime - 1 : next - 1);
    return served != kNoDate ? served : next;
}

bool CReminder::AdvanceToNextOccurrence() {
    // Counts from the old due time, not from the present, so occurrences missed meanwhile come up
    // one by one.
    const TimeValue next = OccurrenceAlertedAfter(due_);
    due_ = next == kNoDate ? kNoDate : DueFor(next, interval_);
    return due_ != kNoDate;
}

void CReminder::SnoozeUntil(TimeValue until) {
    // The occurrence after the one served may come due before `until`: its alert must not be skipped.
    const TimeValue next = OccurrenceAlertedAfter(due_);
    const TimeValue nextDue = next == kNoDate ? kNoDate : DueFor(next, interval_);
    due_ = nextDue != kNoDate && nextDue < until ? nextDue : until;
}

QString CReminder::SoundFilePath() const {
    if (sound_.isEmpty())
        return {};
    return ResolveDataPath(DataKind::Sounds) + u'/' + sound_ + QStringLiteral(".wav");
}

void CReminder::PlaySound() const {
    if (sound_.isEmpty())
        return;
    // The leading :: is needed because the member function Sound() hides the global one.
    SoundPlayer& player = ::Sound();
    if (!player.HasWaveOutputDevice()) {
        player.Beep();
        return;
    }
    const QString path = SoundFilePath();
    if (!FileIsReadable(path) || !player.PlayWaveFile(path))
        player.Beep();
}

DiaryEventFields AlarmOccurrence(const CReminder& reminder) {
    const CDiaryEvent* event = reminder.Event();
    if (!event)
        return {};
    DiaryEventFields fields = event->Fields();
    const TimeValue start = fields.date == kNoDate ? kNoDate : reminder.ServedOccurrence();
    if (start == kNoDate)
        return fields;
    // The first occurrence's dates are moved by whole days: 1 to 2 May, served on 8 May, becomes 8
    // to 9 May. The 64-bit sum cannot wrap, and an end past kEndOfTime is dropped.
    const qint64 shift = qint64(DateOf(start)) - fields.date;
    fields.date = DateOf(start);
    if (fields.endDate != kNoDate) {
        const qint64 end = fields.endDate + shift;
        fields.endDate = end > kEndOfTime ? kNoDate : static_cast<TimeValue>(end);
    }
    return fields;
}
