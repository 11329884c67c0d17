#include "reminders/snooze.h"

#include "data/reminder.h"
#include "datetime/date_format.h"
#include "datetime/interval.h"
#include "platform/settings.h"
#include "resources/strings.h"

#include <algorithm>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kCountEntry = QStringLiteral("DefaultSnoozeCount");
const QString kUnitEntry = QStringLiteral("DefaultSnoozeUnit");

} // namespace

int SnoozeDelay::UnitCode() const {
    return unitIndex >= 0 && unitIndex < SnoozeUnitNames().size() ? unitIndex + 1 : kUnitMinute;
}

SnoozeDelay LastSnoozeDelay() {
    return {std::clamp(Settings::ReadInt(kSettings, kCountEntry, 5), kMinSnoozeCount, kMaxSnoozeCount),
            Settings::ReadInt(kSettings, kUnitEntry, 0)};
}

void KeepSnoozeDelay(const SnoozeDelay& delay) {
    Settings::WriteInt(kSettings, kCountEntry, delay.count);
    Settings::WriteInt(kSettings, kUnitEntry, delay.unitIndex);
}

QStringList SnoozeUnitNames() {
    return {QStringLiteral("minute(s)"), QStringLiteral("hour(s)"), QStringLiteral("day(s)"),
            QStringLiteral("week(s)"), QStringLiteral("month(s)")};
}

QString SnoozeActionText(const SnoozeDelay& delay) {
    const QStringList units = SnoozeUnitNames();
    const QString unit = units.value(delay.UnitCode() - 1);
    return LoadString(StringId::SnoozeFor).arg(delay.count).arg(unit);
}

TimeValue SnoozeTime(TimeValue now, int count, int unitCode) {
    const Interval delay = Interval::FromUnit(unitCode, count);
    const TimeValue until = delay.AddTo(now);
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
