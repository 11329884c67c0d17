#include "dialogs/settings_snapshot.h"

#include "platform/settings.h"

SettingsSnapshot::SettingsSnapshot(const QString& section, const QStringList& names) : section_(section) {
    for (const QString& name : names) {
        Value value{name, std::nullopt};
        if (Settings::Contains(section, name))
            value.text = Settings::ReadString(section, name);
        values_.append(value);
    }
}

void SettingsSnapshot::Restore() const {
    // Numbers and texts are both kept as text in the settings file, so writing the text back restores either.
    for (const Value& value : values_) {
        if (value.text)
            Settings::WriteString(section_, value.name, *value.text);
        else if (Settings::Contains(section_, value.name))
            Settings::Remove(section_, value.name);
    }
}
