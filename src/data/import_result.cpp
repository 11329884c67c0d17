/*
 * Turns the counts gathered while reading a file into the text shown after an import. Summary puts
 * the carried records first, then gathers the losses in a list of their own, so that their heading
 * appears only when something was lost. CountProperty feeds that list by name, and ImportDamage
 * words the message for a file that was refused.
 */
#include "data/import_result.h"

#include "resources/strings.h"

#include <QFileInfo>

namespace {

void AddCount(QStringList& lines, int count, int stringId) {
    if (count > 0)
        lines.append(QStringLiteral("  ") + LoadString(stringId).arg(count));
}

} // namespace

QString ImportResult::Summary(const QString& path) const {
    QStringList lines{LoadString(StringId::ImportedFrom).arg(QFileInfo(path).fileName())};
    if (!layout.isEmpty())
        lines.append(QStringLiteral("  ") + LoadString(StringId::CsvColumnsAs).arg(layout));
    if (!diary.empty() || taken.diary > 0)
        lines.append(QStringLiteral("  ") + LoadString(StringId::ImportedEvents).arg(events).arg(repeating));
    if (expandedSeries > 0)
        lines.append(QStringLiteral("  ") +
                     LoadString(StringId::ImportedExpanded).arg(expandedSeries).arg(expandedEvents));
    AddCount(lines, reminders, StringId::ImportedReminders);
    // The sum holds before and after the document takes the records: three tasks still here give 3
    // + 0, and once taken 0 + 3.
    AddCount(lines, int(tasks.size()) + taken.tasks, StringId::ImportedTasks);
    AddCount(lines, int(addresses.size()) + taken.addresses, StringId::ImportedAddresses);
    AddCount(lines, updated, StringId::ImportedUpdated);
    AddCount(lines, unchanged, StringId::ImportedUnchanged);
    QStringList lost;
    AddCount(lost, outsideCalendar, StringId::NotCarriedOutside);
    AddCount(lost, alarms, StringId::NotCarriedAlarms);
    AddCount(lost, taskTimes, StringId::NotCarriedTaskTimes);
    AddCount(lost, unknownZones, StringId::NotCarriedZones);
    AddCount(lost, photos, StringId::NotCarriedPhotos);
    AddCount(lost, damaged, StringId::NotCarriedDamaged);
    AddCount(lost, cutRules, StringId::NotCarriedCutRules);
    // QMap walks its keys in order, so the names come out sorted. The name is filled in last
    // because a "%1" inside it would otherwise be taken for a placeholder.
    for (auto it = components.begin(); it != components.end(); ++it)
        lost.append(QStringLiteral("  ") +
                    LoadString(StringId::NotCarriedEntries).arg(it.value()).arg(it.key()));
    for (auto it = properties.begin(); it != properties.end(); ++it)
        lost.append(QStringLiteral("  ") +
                    LoadString(StringId::NotCarriedProperties).arg(it.value()).arg(it.key()));
    if (!lost.isEmpty()) {
        lines.append(LoadString(StringId::NotCarried));
        lines.append(lost);
    }
    return lines.join(u'\n');
}

void ImportResult::CountProperty(const QString& name) {
    constexpr int kMaxNames = 40;
    // A name already counted keeps its own entry when the map is full. With 40 names held, a new
    // one goes under the shared name, so the map stops at 41 entries.
    if (properties.size() < kMaxNames || properties.contains(name))
        ++properties[name];
    else
        ++properties[LoadString(StringId::OtherProperties)];
}

ImportDamage::ImportDamage(QString reason, QString path)
    : FileError(Cause::InvalidFile, std::move(path)), reason_(std::move(reason)) {}

QString ImportDamage::Message() const {
    // Both values go in by one call, so a "%2" in the path stays as text.
    return LoadString(StringId::CannotImport).arg(Path(), reason_);
}
