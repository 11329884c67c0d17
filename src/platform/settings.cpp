/*
 * Reads and writes single values through QSettings, with a fresh object for each access to the
 * store. Reads go through readValue and writes through writeValue; these two and remove consult
 * frozen(). Once freeze() has run, changes go into a table in memory that reads look at before the
 * file. Nothing here ends the frozen state, so it lasts as long as the process.
 */
#include "platform/settings.h"

#include <QHash>
#include <QSettings>

#include <optional>

namespace Settings {
namespace {

// The values written since freeze(), by key; an invalid value marks a removed one. Empty while the
// settings are not frozen.
std::optional<QHash<QString, QVariant>>& frozen() {
    static std::optional<QHash<QString, QVariant>> values;
    return values;
}

// Section "Printing\Diary" with entry "Copies" gives "Printing/Diary/Copies"; QSettings takes the
// slash as its group separator.
QString keyOf(const QString& section, const QString& entry) {
    QString group = section;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group + QLatin1Char('/') + entry;
}

QSettings store() {
    return QSettings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
}

QVariant readValue(const QString& section, const QString& entry) {
    const QString key = keyOf(section, entry);
    if (frozen()) {
        const auto written = frozen()->constFind(key);
        // A hit counts even when its value is invalid: that is how a removed key hides the one
        // still in the file.
        if (written != frozen()->constEnd())
            return *written;
    }
    return store().value(key);
}

bool writeValue(const QString& section, const QString& entry, const QVariant& value) {
    if (frozen()) {
        frozen()->insert(keyOf(section, entry), value);
        return true;
    }
    QSettings s = store();
    s.setValue(keyOf(section, entry), value);
    // setValue alone may leave the value in memory; sync() tries to store it, so status() is asked
    // afterwards.
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace

int readInt(const QString& section, const QString& entry, int defaultValue) {
    // ok stays false for a missing value as well as for text that is not a number, so both give
    // the default.
    bool ok = false;
    const int value = readValue(section, entry).toInt(&ok);
    return ok ? value : defaultValue;
}

QString readString(const QString& section, const QString& entry, const QString& defaultValue) {
    const QVariant value = readValue(section, entry);
    // Only a missing value gives the default; a stored empty string comes back empty.
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray readBinary(const QString& section, const QString& entry, const QByteArray& defaultValue) {
    const QVariant value = readValue(section, entry);
    return value.isValid() ? value.toByteArray() : defaultValue;
}

bool contains(const QString& section, const QString& entry) {
    return readValue(section, entry).isValid();
}

bool writeInt(const QString& section, const QString& entry, int value) {
    return writeValue(section, entry, value);
}

bool writeString(const QString& section, const QString& entry, const QString& value) {
    return writeValue(section, entry, value);
}

bool writeBinary(const QString& section, const QString& entry, const QByteArray& value) {
    return writeValue(section, entry, value);
}

void remove(const QString& section, const QString& entry) {
    if (frozen()) {
        frozen()->insert(keyOf(section, entry), QVariant());
        return;
    }
    QSettings s = store();
    s.remove(keyOf(section, entry));
    s.sync();
}

QString fileName() {
    return store().fileName();
}

void freeze() {
    // A second call keeps the table and the changes already in it.
    if (!frozen())
        frozen().emplace();
}

} // namespace Settings
