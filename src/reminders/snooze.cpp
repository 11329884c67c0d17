/*
 * Works out when a snoozed alarm returns and which occurrence it shows; AlarmOccurrence supplies
 * the fields that the two text functions then format.
 */
#include "reminders/snooze.h"

#include "data/reminder.h"
#include "datetime/date_format.h"
#include "datetime/interval.h"

TimeValue SnoozeTime(TimeValue now, int count, int unitCode) {
    const Interval delay = Interval::FromUnit(unitCode, count);
    const TimeValue until = delay.AddTo(now);
    // A missing time is returned as it is, before DateOf could cut it down to a day.
    if (until == kNoDate || !delay.CountsWholeDays())
        return until;
    return DateOf(until);
}

DiaryEventFields AlarmOccurrence(const CReminder& reminder) {
    const CDiaryEvent* event = reminder.Event();
    if (!event)
        return {};
    DiaryEventFields fields = event->Fields();
    const TimeValue start = fields.date == kNoDate ? kNoDate : reminder.ServedOccurrence();
    if (start == kNoDate)
        return fields;
    // The end moves as far as the start: dates 100 to 102 served on 107 shift by 7 and end on 109.
    // The sum is 64-bit so that it can pass kEndOfTime without wrapping; the end then becomes
    // kNoDate.
    const qint64 shift = qint64(DateOf(start)) - fields.date;
    fields.date = DateOf(start);
    if (fields.endDate != kNoDate) {
        const qint64 end = fields.endDate + shift;
        fields.endDate = end > kEndOfTime ? kNoDate : static_cast<TimeValue>(end);
    }
    return fields;
}

QString AlarmDateLine(const DiaryEventFields& occurrence) {
    return FormatDate(occurrence.date, kDateFormLong);
}

QString AlarmDetails(const DiaryEventFields& occurrence) {
    QString details;
    if (occurrence.startTime != kNoTime)
        details = TimeRangeText(occurrence) + u' ';
    return details + occurrence.description;
}
