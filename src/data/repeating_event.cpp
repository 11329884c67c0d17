/*
 * Computes the occurrences of a repeating event directly from its first start, without storing
 * them. Minute-based intervals use plain division; month-based ones use the calendar fields in
 * cursor_. OccurrenceAtOrBefore and OccurrenceAfter ignore the repeat limit, while
 * PreviousOccurrence and NextOccurrence apply it through lastStart_. Recompute derives duration_,
 * lastStart_ and the series' end_ from the first occurrence, so it has to run after each change to
 * the start, the interval or the limit.
 */
#include "data/repeating_event.h"

#include <algorithm>

namespace {

// The bytes that follow the length byte in Serialize: 1 + 2 + 1 + 1 and 4 for the time.
constexpr quint8 kRepeatFixedLength = 9;
// The year from which month-based occurrences no longer exist.
constexpr int kNoOccurrenceYear = 2031;

TimeValue Clamped(qint64 t) {
    // A time out of range becomes no date; it is not moved to the nearest limit.
    if (t < 0 || t >= kEndOfTime)
        return kNoDate;
    return static_cast<TimeValue>(t);
}

} // namespace

CRepeatingEvent::CRepeatingEvent(const DiaryEventFields& fields, const Interval& interval, TimeValue until,
                                 std::unique_ptr<CReminder> reminder)
    : CDiaryEvent(fields, std::move(reminder)), interval_(interval), until_(until) {
    Recompute();
}

std::unique_ptr<CItem> CRepeatingEvent::Clone() const {
    return std::make_unique<CRepeatingEvent>(*this);
}

TimeValue CRepeatingEvent::StoredEnd() const {
    if (start_ == kNoDate)
        return end_;
    // end_ holds the end of the whole series after Recompute, so one occurrence's end is rebuilt
    // from the start and the duration.
    return static_cast<TimeValue>(std::min<qint64>(qint64(start_) + duration_, kEndOfTime));
}

void CRepeatingEvent::Recompute() {
    if (start_ != kNoDate) {
        cursor_ = {YearOf(start_), MonthOf(start_),  DayOf(start_),
                   HourOf(start_), MinuteOf(start_), SecondOf(start_)};
    } else {
        cursor_ = {};
    }
    // On entry end_ must be the end of a single occurrence. It is overwritten below, so calling
    // this again without resetting end_ would take the whole series' length as the duration. A
    // missing end, or one not after the start, gives a duration of 0.
    duration_ = (start_ != kNoDate && end_ != kNoDate && end_ > start_)
                    ? static_cast<qint32>(std::min<qint64>(qint64(end_) - start_, kEndOfTime))
                    : 0;
    if (start_ == kNoDate)
        return;
    if (until_ == kNoDate) {
        lastStart_ = kEndOfTime;
        end_ = kEndOfTime;
        return;
    }
    // The last day on which an occurrence may start ends just before the following midnight.
    const qint64 lastMoment = std::min<qint64>(qint64(DateOf(until_)) + kSecondsPerDay - 1, kEndOfTime - 1);
    lastStart_ = kEndOfTime;
    // Weekly from 1 June, 9:00 to 10:00, until 20 June: the last start is 15 June 9:00 and end_
    // becomes 10:00 that day. A limit before the first start still leaves the first occurrence.
    TimeValue last = Repeats() ? OccurrenceAtOrBefore(static_cast<TimeValue>(lastMoment)) : start_;
    if (last == kNoDate)
        last = start_;
    lastStart_ = last;
    end_ = static_cast<TimeValue>(std::min<qint64>(qint64(last) + duration_, kEndOfTime));
}

TimeValue CRepeatingEvent::MonthOccurrence(qint64 k) const {
    // Occurrence k is counted from the first start, not from the one before, so a series on the
    // 31st returns to the 31st after a short month. From November, every 3 months, k = 1: 10 + 3 =
    // 13, which is February of the next year.
    const qint64 months = qint64(cursor_.month - 1) + k * interval_.amount;
    const qint64 year = cursor_.year + months / 12;
    if (year >= kNoOccurrenceYear)
        return kNoDate;
    // A month too short for the series' day has the occurrence on its last day (the 31st on 30 April).
    const int month = int(months % 12) + 1;
    const int day = std::min(cursor_.day, DaysInMonth(month, int(year)));
    const TimeValue t = MakeTime(day, month, int(year), cursor_.hour, cursor_.minute, cursor_.second);
    if (t == kNoDate || YearOf(t) >= kNoOccurrenceYear)
        return kNoDate;
    return t;
}

TimeValue CRepeatingEvent::OccurrenceAtOrBefore(TimeValue t) const {
    if (start_ == kNoDate || t == kNoDate || t < start_)
        return kNoDate;
    if (!Repeats())
        return start_;
    if (!interval_.monthBased) {
        const qint64 length = qint64(interval_.amount) * 60;
        // Integer division drops the part interval: every 7 days, with t 17 days after the start,
        // gives 17 / 7 = 2 intervals, so day 14.
        return Clamped(qint64(start_) + (qint64(t) - start_) / length * length);
    }
    // The occurrence counted for t's month may lie later in that month than t: step back until one does
    // not.
    for (qint64 k = MonthsBetween(start_, t) / interval_.amount; k >= 0; --k) {
        // Monthly from 20 January with t on 5 April: k = 3 gives 20 April, too late, so k = 2
        // gives 20 March. Months past the last possible year give no date and are stepped over
        // too.
        const TimeValue candidate = MonthOccurrence(k);
        if (candidate != kNoDate && candidate <= t)
            return candidate;
    }
    return start_;
}

TimeValue CRepeatingEvent::OccurrenceAfter(TimeValue t) const {
    if (start_ == kNoDate)
        return kNoDate;
    if (t == kNoDate || t < start_)
        return start_;
    if (!Repeats())
        return kNoDate;
    if (!interval_.monthBased) {
        const qint64 length = qint64(interval_.amount) * 60;
        // The result lies strictly after t: every 7 days, with t exactly on day 14, gives 14 / 7 +
        // 1 = 3 intervals, so day 21.
        return Clamped(qint64(start_) + ((qint64(t) - start_) / length + 1) * length);
    }
    // The occurrence counted for t's month may lie before t, so the one after it may be the next.
    qint64 k = MonthsBetween(start_, t) / interval_.amount;
    // Two tries are enough. Monthly from 20 January with t on 25 April: k = 3 gives 20 April,
    // already past, and k = 4 gives 20 May.
    for (int guard = 0; guard < 2; ++guard, ++k) {
        const TimeValue candidate = MonthOccurrence(k);
        if (candidate == kNoDate)
            return kNoDate;
        if (candidate > t)
            return candidate;
    }
    return kNoDate;
}

TimeValue CRepeatingEvent::NextOccurrence(TimeValue t) const {
    const TimeValue next = OccurrenceAfter(t);
    if (next == kNoDate || next > lastStart_)
        return kNoDate;
    return next;
}

TimeValue CRepeatingEvent::PreviousOccurrence(TimeValue t) const {
    if (t == kNoDate)
        return kNoDate;
    // Capping t at the last start makes a time after the series' end find its final occurrence.
    return OccurrenceAtOrBefore(std::min(t, lastStart_));
}

bool CRepeatingEvent::OccursBetween(TimeValue from, TimeValue to) const {
    if (start_ == kNoDate)
        return false;
    if (start_ == from)
        return true;
    if (to == kNoDate || to <= start_)
        return false;
    // Every occurrence lasts as long, so the latest one starting before `to` decides. An occurrence that
    // starts exactly at `from` counts, as the first one does, or an all-day series would show only once.
    const TimeValue s = PreviousOccurrence(to - 1);
    if (s == kNoDate)
        return false;
    // An occurrence from 22:00 to 02:00 counts for the day it runs into, but one ending exactly at
    // `from` does not.
    return qint64(s) + duration_ > from || s == from;
}

void CRepeatingEvent::MoveToDate(TimeValue date) {
    if (start_ == kNoDate || date == kNoDate)
        return;
    // A shift by whole days keeps the time of day. If the new start would be out of range, the
    // series is left unchanged.
    const qint64 delta = qint64(DateOf(date)) - DateOf(start_);
    const TimeValue start = Clamped(qint64(start_) + delta);
    if (start == kNoDate)
        return;
    start_ = start;
    // Set back to one occurrence's end, as Recompute expects.
    end_ = static_cast<TimeValue>(std::min<qint64>(qint64(start_) + duration_, kEndOfTime));
    if (until_ != kNoDate) {
        const TimeValue until = Clamped(qint64(until_) + delta);
        until_ = until == kNoDate ? until_ : until;
    }
    Recompute();
}

DayLineText CRepeatingEvent::GetDayText(TimeValue day) const {
    DiaryEventFields f = Fields();
    // Searching from the day's last second finds an occurrence that starts on that day, or else
    // the latest one before it, which may still be running.
    const TimeValue occurrence = day == kNoDate ? kNoDate : PreviousOccurrence(PlusDays(DateOf(day), 1) - 1);
    if (occurrence != kNoDate && f.date != kNoDate) {
        const int days = int((qint64(DateOf(occurrence)) - f.date) / kSecondsPerDay);
        f.date = PlusDays(f.date, days);
        if (f.endDate != kNoDate)
            f.endDate = PlusDays(f.endDate, days);
    }
    return DayText(f, day);
}

std::optional<RepeatRule> CRepeatingEvent::Repeat() const {
    return RepeatRule{interval_, until_};
}

bool CRepeatingEvent::IsSameAs(const CDiaryEvent& other) const {
    if (!CDiaryEvent::IsSameAs(other))
        return false;
    const auto& o = static_cast<const CRepeatingEvent&>(other); // same class, checked above
    // The duration needs its own comparison, because end_ is kEndOfTime in every series without a
    // limit, however long its occurrences are.
    return duration_ == o.duration_ && interval_.amount == o.interval_.amount &&
           interval_.monthBased == o.interval_.monthBased && until_ == o.until_;
}

std::unique_ptr<CDiaryEvent> CRepeatingEvent::FirstOccurrenceOnly() const {
    // The single event gets its own copy of the reminder, since each event owns the one it holds.
    auto single = std::make_unique<CDiaryEvent>(Fields(), reminder_ ? reminder_->CloneReminder() : nullptr);
    single->SetUid(Uid());
    return single;
}

void CRepeatingEvent::Serialize(CArchive& ar) {
    CDiaryEvent::Serialize(ar);
    if (ar.IsStoring()) {
        const Interval stored = interval_.Normalised();
        ar.WriteByte(kRepeatFixedLength);
        ar.WriteByte(0);
        ar.WriteWord(static_cast<quint16>(std::clamp(stored.count, 0, 0xFFFF)));
        // Loading adds the 3 back within one byte, so a unit below 3 survives: 2 is stored as 255,
        // and (255 + 3) & 0xFF is 2 again.
        ar.WriteByte(static_cast<quint8>((stored.unit - 3) & 0xFF));
        ar.WriteByte(0);
        ar.WriteTime(until_);
        return;
    }
    quint16 count = 0;
    quint8 code = 0;
    const quint8 length = ar.ReadByte();
    // A longer block is read up to the known fields and the rest skipped; a shorter one is skipped
    // whole, leaving count and code at 0. Either way reading goes on right after the block.
    if (length >= kRepeatFixedLength) {
        ar.ReadByte();
        count = ar.ReadWord();
        code = ar.ReadByte();
        ar.ReadByte();
        until_ = CArchive::AsStored(ar.ReadTime());
        ar.Skip(length - kRepeatFixedLength);
    } else {
        ar.Skip(length);
    }
    // The record's end is one occurrence's end; a repeat-until day not after it means no limit.
    if (until_ != kNoDate && until_ <= end_)
        until_ = kNoDate;
    interval_ = Interval::FromUnit((code + 3) & 0xFF, count);
    // Comes last, because it needs the interval and the limit just read and replaces the end that
    // the limit was compared with.
    Recompute();
}
