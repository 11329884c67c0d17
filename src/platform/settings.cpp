/*
 * Reduces each typed entry to a section name and an entry name, which KeyOf joins into one
 * QSettings key. Reads go through ReadValue and writes through WriteValue; these two and the
 * by-name Remove are where the frozen values stand in front of the file. Each access to the file
 * makes its own QSettings, so none is kept between calls. Defaults and ranges are applied on
 * reading alone: a write stores the number it is given.
 */
#include "platform/settings.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace Settings {
namespace {

// The values written since freeze(), by key; an invalid value marks a removed one. Empty while the
// settings are not frozen.
std::optional<QHash<QString, QVariant>>& Frozen() {
    // No hash at all means not frozen; an empty hash means frozen with nothing written yet. The
    // callers' tests of Frozen() rest on that difference.
    static std::optional<QHash<QString, QVariant>> values;
    return values;
}

// QSettings separates groups with a slash, so "Printing\Diary" and "Style" become
// "Printing/Diary/Style".
QString KeyOf(const QString& section, const QString& entry) {
    QString group = section;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group + QLatin1Char('/') + entry;
}

QSettings Store() {
    return QSettings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
}

QVariant ReadValue(const QString& section, const QString& entry) {
    const QString key = KeyOf(section, entry);
    if (Frozen()) {
        // A removed key is found here with an invalid value, which hides the one in the file and
        // makes the callers fall back to their defaults. Only a key untouched since the freeze is
        // looked up in the file.
        const auto written = Frozen()->constFind(key);
        if (written != Frozen()->constEnd())
            return *written;
    }
    return Store().value(key);
}

bool WriteValue(const QString& section, const QString& entry, const QVariant& value) {
    if (Frozen()) {
        Frozen()->insert(KeyOf(section, entry), value);
        return true;
    }
    QSettings s = Store();
    // The settings name the user's recent planners: private from the first value on. The file keeps its
    // mode when Qt rewrites it.
    QDir().mkpath(QFileInfo(s.fileName()).absolutePath());
    // This creates a missing file but not its folder, so mkpath has to come first. When it fails,
    // the value is not stored.
    if (!RegularFile::MakeFilePrivate(s.fileName()))
        return false;
    s.setValue(KeyOf(section, entry), value);
    // Writes the change out now, so that the status below tells how this write went.
    s.sync();
    return s.status() == QSettings::NoError;
}

template <class E> QString InSection(const E& entry, const QString& sectionName) {
    return GroupOf(entry.group, sectionName);
}

template <class E> QString GroupName(const E& entry) {
    return entry.group.name.toString();
}

template <class E> QString Key(const E& entry) {
    return entry.key.toString();
}

QString NumberedKey(const NumberedTextEntry& entry, int number) {
    return Key(entry) + QString::number(number);
}

// With a range of 1 to 99 and Clamp, a stored 150 reads as 99. With a range of 0 to 4, a default
// of 3 and UseDefault, a stored 9 reads as 3.
int Ranged(int value, int defaultValue, int min, int max, OutOfRange outOfRange) {
    if (value >= min && value <= max)
        return value;
    return outOfRange == OutOfRange::Clamp ? std::clamp(value, min, max) : defaultValue;
}

template <class E> int ReadRanged(const E& entry, const QString& group) {
    // The default passes through the range check too, so under Clamp an entry whose default lies
    // outside its own range would never read as that default.
    return Ranged(ReadInt(group, Key(entry), entry.defaultValue), entry.defaultValue, entry.min, entry.max,
                  entry.outOfRange);
}

template <class E> bool ReadFlag(const E& entry, const QString& group) {
    // Flags are read as numbers: a stored text such as "true" does not convert and gives the
    // default.
    return ReadInt(group, Key(entry), entry.defaultValue ? 1 : 0) != 0;
}

template <class E> QString ReadText(const E& entry, const QString& group) {
    return ReadString(group, Key(entry), entry.defaultValue.toString());
}

} // namespace

int Read(const IntEntry<Group>& entry) {
    return ReadRanged(entry, GroupName(entry));
}

bool Read(const FlagEntry<Group>& entry) {
    return ReadFlag(entry, GroupName(entry));
}

QString Read(const TextEntry<Group>& entry) {
    return ReadText(entry, GroupName(entry));
}

QByteArray Read(const BinaryEntry<Group>& entry) {
    return ReadBinary(GroupName(entry), Key(entry));
}

bool Write(const IntEntry<Group>& entry, int value) {
    return WriteInt(GroupName(entry), Key(entry), value);
}

bool Write(const FlagEntry<Group>& entry, bool value) {
    return WriteInt(GroupName(entry), Key(entry), value ? 1 : 0);
}

bool Write(const TextEntry<Group>& entry, const QString& value) {
    return WriteString(GroupName(entry), Key(entry), value);
}

bool Write(const BinaryEntry<Group>& entry, const QByteArray& value) {
    return WriteBinary(GroupName(entry), Key(entry), value);
}

QString Read(const NumberedTextEntry& entry, int number) {
    // No default is passed, so a number with nothing stored reads as an empty string.
    return ReadString(GroupName(entry), NumberedKey(entry, number));
}

bool Write(const NumberedTextEntry& entry, int number, const QString& value) {
    return WriteString(GroupName(entry), NumberedKey(entry, number), value);
}

void Remove(const NumberedTextEntry& entry, int number) {
    Remove(GroupName(entry), NumberedKey(entry, number));
}

int Read(const IntEntry<SectionGroup>& entry, const QString& sectionName) {
    return ReadRanged(entry, InSection(entry, sectionName));
}

bool Read(const FlagEntry<SectionGroup>& entry, const QString& sectionName) {
    return ReadFlag(entry, InSection(entry, sectionName));
}

QString Read(const TextEntry<SectionGroup>& entry, const QString& sectionName) {
    return ReadText(entry, InSection(entry, sectionName));
}

bool Write(const IntEntry<SectionGroup>& entry, const QString& sectionName, int value) {
    return WriteInt(InSection(entry, sectionName), Key(entry), value);
}

bool Write(const FlagEntry<SectionGroup>& entry, const QString& sectionName, bool value) {
    return WriteInt(InSection(entry, sectionName), Key(entry), value ? 1 : 0);
}

bool Write(const TextEntry<SectionGroup>& entry, const QString& sectionName, const QString& value) {
    return WriteString(InSection(entry, sectionName), Key(entry), value);
}

QString GroupOf(const SectionGroup& group, const QString& sectionName) {
    // Keeps the backslash form that callers use for section names; KeyOf turns it into a nested
    // group.
    return group.prefix.toString() + QLatin1Char('\\') + sectionName;
}

int ReadInt(const QString& section, const QString& entry, int defaultValue) {
    bool ok = false;
    const int value = ReadValue(section, entry).toInt(&ok);
    // The conversion fails for a missing value as well as for text that is no number, so both give
    // the default.
    return ok ? value : defaultValue;
}

QString ReadString(const QString& section, const QString& entry, const QString& defaultValue) {
    const QVariant value = ReadValue(section, entry);
    // Only a missing value gives the default; an empty string that was stored is returned as it
    // is.
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray ReadBinary(const QString& section, const QString& entry, const QByteArray& defaultValue) {
    const QVariant value = ReadValue(section, entry);
    return value.isValid() ? value.toByteArray() : defaultValue;
}

bool Contains(const QString& section, const QString& entry) {
    return ReadValue(section, entry).isValid();
}

bool WriteInt(const QString& section, const QString& entry, int value) {
    return WriteValue(section, entry, value);
}

bool WriteString(const QString& section, const QString& entry, const QString& value) {
    return WriteValue(section, entry, value);
}

bool WriteBinary(const QString& section, const QString& entry, const QByteArray& value) {
    return WriteValue(section, entry, value);
}

void Remove(const QString& section, const QString& entry) {
    if (Frozen()) {
        // The key must stay in the hash with an invalid value: erasing it would let ReadValue find
        // the file's value again.
        Frozen()->insert(KeyOf(section, entry), QVariant());
        return;
    }
    QSettings s = Store();
    s.remove(KeyOf(section, entry));
    s.sync();
}

QString FileName() {
    return Store().fileName();
}

void Freeze() {
    // A second call must not emplace again, as that would discard the values written since the
    // first. Nothing here undoes a freeze.
    if (!Frozen())
        Frozen().emplace();
}

} // namespace Settings
