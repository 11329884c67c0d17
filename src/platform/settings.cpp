#include "platform/settings.h"

#include <QSettings>

namespace Settings {
namespace {

QString keyOf(const QString& section, const QString& entry) {
    QString group = section;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group + QLatin1Char('/') + entry;
}

QSettings store() {
    return QSettings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
}

bool writeValue(const QString& section, const QString& entry, const QVariant& value) {
    QSettings s = store();
    s.setValue(keyOf(section, entry), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace

int readInt(const QString& section, const QString& entry, int defaultValue) {
    bool ok = false;
    const int value = store().value(keyOf(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString readString(const QString& section, const QString& entry, const QString& defaultValue) {
    const QVariant value = store().value(keyOf(section, entry));
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray readBinary(const QString& section, const QString& entry, const QByteArray& defaultValue) {
    const QVariant value = store().value(keyOf(section, entry));
    return value.isValid() ? value.toByteArray() : defaultValue;
}

bool contains(const QString& section, const QString& entry) {
    return store().contains(keyOf(section, entry));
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
    QSettings s = store();
    s.remove(keyOf(section, entry));
    s.sync();
}

QString fileName() {
    return store().fileName();
}

} // namespace Settings
