#include "data/import_result.h"

#include "resources/strings.h"

#include <QFileInfo>

namespace {

constexpr int kImportedFrom = 61143;
constexpr int kEventsLine = 61144;
constexpr int kExpandedLine = 61145;
constexpr int kRemindersLine = 61146;
constexpr int kTasksLine = 61147;
constexpr int kAddressesLine = 61148;
constexpr int kNotCarried = 61149;
constexpr int kOutsideLine = 61150;
constexpr int kAlarmsLine = 61151;
constexpr int kPropertyLine = 61152;
constexpr int kPhotosLine = 61153;
constexpr int kComponentLine = 61154;
constexpr int kTaskTimesLine = 61155;
constexpr int kCannotImport = 61156;
constexpr int kOtherProperties = 61168;
constexpr int kUnknownZonesLine = 61164;

void AddCount(QStringList& lines, int count, int stringId) {
    if (count > 0)
        lines.append(QStringLiteral("  ") + LoadString(stringId).arg(count));
}

} // namespace

QString ImportResult::Summary(const QString& path) const {
    QStringList lines{LoadString(kImportedFrom).arg(QFileInfo(path).fileName())};
    if (!diary.empty())
        lines.append(QStringLiteral("  ") + LoadString(kEventsLine).arg(events).arg(repeating));
    if (expandedSeries > 0)
        lines.append(QStringLiteral("  ") +
                     LoadString(kExpandedLine).arg(expandedSeries).arg(expandedEvents));
    AddCount(lines, reminders, kRemindersLine);
    AddCount(lines, int(tasks.size()), kTasksLine);
    AddCount(lines, int(addresses.size()), kAddressesLine);
    QStringList lost;
    AddCount(lost, outsideCalendar, kOutsideLine);
    AddCount(lost, alarms, kAlarmsLine);
    AddCount(lost, taskTimes, kTaskTimesLine);
    AddCount(lost, unknownZones, kUnknownZonesLine);
    AddCount(lost, photos, kPhotosLine);
    for (auto it = components.begin(); it != components.end(); ++it)
        lost.append(QStringLiteral("  ") + LoadString(kComponentLine).arg(it.value()).arg(it.key()));
    for (auto it = properties.begin(); it != properties.end(); ++it)
        lost.append(QStringLiteral("  ") + LoadString(kPropertyLine).arg(it.value()).arg(it.key()));
    if (!lost.isEmpty()) {
        lines.append(LoadString(kNotCarried));
        lines.append(lost);
    }
    return lines.join(u'\n');
}

void ImportResult::CountProperty(const QString& name) {
    constexpr int kMaxNames = 40;
    if (properties.size() < kMaxNames || properties.contains(name))
        ++properties[name];
    else
        ++properties[LoadString(kOtherProperties)];
}

ImportDamage::ImportDamage(QString reason, QString path)
    : FileError(Cause::InvalidFile, std::move(path)), m_reason(std::move(reason)) {}

QString ImportDamage::Message() const {
    return LoadString(kCannotImport).arg(path(), m_reason);
}
