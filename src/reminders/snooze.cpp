#include "reminders/snooze.h"

#include "data/reminder.h"
#include "data/repeating_event.h"
#include "datetime/date_format.h"
#include "datetime/interval.h"

TimeValue SnoozeTime(TimeValue now, int count, int unitCode) {
    const TimeValue until = Interval::FromUnit(unitCode, count).AddTo(now);
    if (until == kNoDate || unitCode < kUnitDay || unitCode > kUnitYear)
        return until;
    return DateOf(until);
}

DiaryEventFields AlarmOccurrence(const CReminder& reminder) {
    const CDiaryEvent* event = reminder.Event();
    if (!event)
        return {};
    DiaryEventFields fields = event->Fields();
    const auto* series = dynamic_cast<const CRepeatingEvent*>(event);
    if (!series || reminder.Due() == kNoDate || fields.date == kNoDate)
        return fields;
    // A month-based interval lands on midnight of the occurrence's day, so look for the first occurrence
    // starting at or after the moment the reminder points to.
    const TimeValue served = reminder.GetInterval().AddTo(reminder.Due());
    if (served == kNoDate || served == kEndOfTime)
        return fields;
    const TimeValue start = series->NextOccurrence(served - 1);
    if (start == kNoDate)
        return fields;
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
