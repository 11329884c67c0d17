#pragma once
// The planner's settings: per-user values grouped in sections, read with their defaults at the point of use
// and written at once. They live in "$XDG_CONFIG_HOME/Zemrik International/Zemrik Tessarine.conf".
// A section such as "Printing\Diary" is a nested group.
#include <QByteArray>
#include <QString>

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

// The file the values live in.
QString FileName();

// From now on writes and removals change only what this process reads back; the file stays as it was.
// For the command-line modes, which only show something and must leave the user's settings alone.
void Freeze();

} // namespace Settings
