#include "printing/settings_snapshot.h"

#include "platform/settings.h"

SettingsSnapshot::SettingsSnapshot(const QString& section, const QStringList& names) : m_section(section) {
    for (const QString& name : names) {
        Value value{name, std::nullopt};
        if (Settings::contains(section, name))
            value.text = Settings::readString(section, name);
        m_values.append(value);
    }
}

void SettingsSnapshot::Restore() const {
    // Numbers and texts are both kept as text in the settings file, so writing the text back restores either.
    for (const Value& value : m_values) {
        if (value.text)
            Settings::writeString(m_section, value.name, *value.text);
        else if (Settings::contains(m_section, value.name))
            Settings::remove(m_section, value.name);
    }
}
