/*
 * Keeps the last snooze delay in the settings, turns a delay into a due time and words reminders
 * for display. The alarm dialog and the notifications share these functions, so both snooze alike.
 * The unit is stored as a position in SnoozeUnitNames, while SnoozeTime takes a code one higher.
 */
#include "reminders/snooze.h"

#include "data/reminder.h"
#include "datetime/date_format.h"
#include "datetime/interval.h"
#include "platform/setting_entries.h"
#include "resources/strings.h"

#include <QCoreApplication>

namespace {

static_assert(Settings::kDefaultSnoozeCount.min == kMinSnoozeCount &&
              Settings::kDefaultSnoozeCount.max == kMaxSnoozeCount);

} // namespace

int SnoozeDelay::UnitCode() const {
    // Index 2, days, gives code 3; -1 (nothing selected) or 5 falls back to minutes.
    return unitIndex >= 0 && unitIndex < SnoozeUnitNames().size() ? unitIndex + 1 : kUnitMinute;
}

SnoozeDelay LastSnoozeDelay() {
    return {Settings::Read(Settings::kDefaultSnoozeCount), Settings::Read(Settings::kDefaultSnoozeUnit)};
}

void KeepSnoozeDelay(const SnoozeDelay& delay) {
    Settings::Write(Settings::kDefaultSnoozeCount, delay.count);
    Settings::Write(Settings::kDefaultSnoozeUnit, delay.unitIndex);
}

QStringList SnoozeUnitNames() {
    // The stored index fixes this order: a unit put in the middle would change what saved settings
    // mean.
    return {QCoreApplication::translate("CReminderAlarmDialog", "minute(s)"),
            QCoreApplication::translate("CReminderAlarmDialog", "hour(s)"),
            QCoreApplication::translate("CReminderAlarmDialog", "day(s)"),
            QCoreApplication::translate("CReminderAlarmDialog", "week(s)"),
            QCoreApplication::translate("CReminderAlarmDialog", "month(s)")};
}

QString SnoozeActionText(const SnoozeDelay& delay) {
    const QStringList units = SnoozeUnitNames();
    const QString unit = units.value(delay.UnitCode() - 1);
    return LoadString(StringId::SnoozeFor).arg(delay.count).arg(unit);
}

TimeValue SnoozeTime(TimeValue now, int count, int unitCode) {
    const Interval delay = Interval::FromUnit(unitCode, count);
    const TimeValue until = delay.AddTo(now);
    // A delay in whole days drops the time of day: 3 days from 15:30 on the 4th is just the 7th.
    if (until == kNoDate || !delay.CountsWholeDays())
        return until;
    return DateOf(until);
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
