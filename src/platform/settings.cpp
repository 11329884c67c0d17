#include "platform/settings.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <optional>

namespace Settings {
namespace {

// The values written since freeze(), by key; an invalid value marks a removed one. Empty while the
// settings are not frozen.
std::optional<QHash<QString, QVariant>>& Frozen() {
    static std::optional<QHash<QString, QVariant>> values;
    return values;
}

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
    if (!RegularFile::MakeFilePrivate(s.fileName()))
        return false;
    s.setValue(KeyOf(section, entry), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace

int ReadInt(const QString& section, const QString& entry, int defaultValue) {
    bool ok = false;
    const int value = ReadValue(section, entry).toInt(&ok);
    return ok ? value : defaultValue;
}

QString ReadString(const QString& section, const QString& entry, const QString& defaultValue) {
    const QVariant value = ReadValue(section, entry);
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
    if (!Frozen())
        Frozen().emplace();
}

} // namespace Settings
