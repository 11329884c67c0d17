#pragma once
// The planner's settings: per-user values grouped in sections, read with their defaults at the point of use
// and written at once. They live in "$XDG_CONFIG_HOME/Zemrik International/Zemrik Tessarine.conf".
// A section such as "Printing\Diary" is a nested group. Code reads and writes through the typed entries of
// platform/setting_entries.h; the functions by section and entry name serve what handles values by name.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <climits>

namespace Settings {

inline constexpr const char* kOrganisation = "Zemrik International";
inline constexpr const char* kApplication = "Zemrik Tessarine";

int ReadInt(const QString& section, const QString& entry, int defaultValue);
QString ReadString(const QString& section, const QString& entry, const QString& defaultValue = {});
QByteArray ReadBinary(const QString& section, const QString& entry, const QByteArray& defaultValue = {});
bool Contains(const QString& section, const QString& entry);

// Each returns false when the value could not be written.
bool WriteInt(const QString& section, const QString& entry, int value);
bool WriteString(const QString& section, const QString& entry, const QString& value);
bool WriteBinary(const QString& section, const QString& entry, const QByteArray& value);
void Remove(const QString& section, const QString& entry);

// Where a value lives: one group for the whole planner, or one group per section, named by the prefix and
// the section's name ("Printing\Diary").
struct Group {
    QStringView name;
};
struct SectionGroup {
    QStringView prefix;
};

// What a stored number outside its range reads as: the nearest end of the range, or the default.
enum class OutOfRange { Clamp, UseDefault };

template <class G> struct IntEntry {
    G group;
    QStringView key;
    int defaultValue = 0;
    int min = INT_MIN;
    int max = INT_MAX;
    OutOfRange outOfRange = OutOfRange::Clamp;
};
// Kept as 1 or 0; any other number reads as on.
template <class G> struct FlagEntry {
    G group;
    QStringView key;
    bool defaultValue = false;
};
template <class G> struct TextEntry {
    G group;
    QStringView key;
    QStringView defaultValue = {};
};
template <class G> struct BinaryEntry {
    G group;
    QStringView key;
};

// One of a numbered run of values: the key followed by 1, 2 and on.
struct NumberedTextEntry {
    Group group;
    QStringView key;
};

int Read(const IntEntry<Group>& entry);
bool Read(const FlagEntry<Group>& entry);
QString Read(const TextEntry<Group>& entry);
QByteArray Read(const BinaryEntry<Group>& entry);
bool Write(const IntEntry<Group>& entry, int value);
bool Write(const FlagEntry<Group>& entry, bool value);
bool Write(const TextEntry<Group>& entry, const QString& value);
bool Write(const BinaryEntry<Group>& entry, const QByteArray& value);

QString Read(const NumberedTextEntry& entry, int number);
bool Write(const NumberedTextEntry& entry, int number, const QString& value);
void Remove(const NumberedTextEntry& entry, int number);

int Read(const IntEntry<SectionGroup>& entry, const QString& sectionName);
bool Read(const FlagEntry<SectionGroup>& entry, const QString& sectionName);
QString Read(const TextEntry<SectionGroup>& entry, const QString& sectionName);
bool Write(const IntEntry<SectionGroup>& entry, const QString& sectionName, int value);
bool Write(const FlagEntry<SectionGroup>& entry, const QString& sectionName, bool value);
bool Write(const TextEntry<SectionGroup>& entry, const QString& sectionName, const QString& value);

// An entry's value as stored, by its place, for code that looks at the file itself (tests of what a
// dialog wrote, a dialog's snapshot): read without the entry's default or range, or removed.
template <class E>
concept Entry = requires(const E& e) {
    e.key;
};

template <Entry E> QString GroupOf(const E& entry) {
    return entry.group.name.toString();
}
template <Entry E> QString GroupOf(const E& entry, const QString& sectionName) {
    return GroupOf(entry.group, sectionName);
}
template <Entry E> bool Contains(const E& entry) {
    return Contains(GroupOf(entry), entry.key.toString());
}
template <Entry E> void Remove(const E& entry) {
    Remove(GroupOf(entry), entry.key.toString());
}
template <Entry E> int ReadInt(const E& entry, int fallback) {
    return ReadInt(GroupOf(entry), entry.key.toString(), fallback);
}
template <Entry E> QString ReadString(const E& entry) {
    return ReadString(GroupOf(entry), entry.key.toString());
}
template <Entry E> bool WriteInt(const E& entry, int value) {
    return WriteInt(GroupOf(entry), entry.key.toString(), value);
}
template <Entry E> bool WriteString(const E& entry, const QString& value) {
    return WriteString(GroupOf(entry), entry.key.toString(), value);
}
template <Entry E> QByteArray ReadBinary(const E& entry) {
    return ReadBinary(GroupOf(entry), entry.key.toString());
}
template <Entry E> bool WriteBinary(const E& entry, const QByteArray& value) {
    return WriteBinary(GroupOf(entry), entry.key.toString(), value);
}
template <Entry E> bool Contains(const E& entry, const QString& sectionName) {
    return Contains(GroupOf(entry, sectionName), entry.key.toString());
}
template <Entry E> void Remove(const E& entry, const QString& sectionName) {
    Remove(GroupOf(entry, sectionName), entry.key.toString());
}
template <Entry E> int ReadInt(const E& entry, const QString& sectionName, int fallback) {
    return ReadInt(GroupOf(entry, sectionName), entry.key.toString(), fallback);
}
template <Entry E> QString ReadString(const E& entry, const QString& sectionName) {
    return ReadString(GroupOf(entry, sectionName), entry.key.toString());
}
template <Entry E> bool WriteInt(const E& entry, const QString& sectionName, int value) {
    return WriteInt(GroupOf(entry, sectionName), entry.key.toString(), value);
}
template <Entry E> bool WriteString(const E& entry, const QString& sectionName, const QString& value) {
    return WriteString(GroupOf(entry, sectionName), entry.key.toString(), value);
}

// The keys of `entries`, in order.
template <class... E> QStringList KeysOf(const E&... entries) {
    return {entries.key.toString()...};
}

// The group a section's values live in.
QString GroupOf(const SectionGroup& group, const QString& sectionName);

// The file the values live in.
QString FileName();

// From now on writes and removals change only what this process reads back; the file stays as it was.
// For the command-line modes, which only show something and must leave the user's settings alone.
void Freeze();

} // namespace Settings
