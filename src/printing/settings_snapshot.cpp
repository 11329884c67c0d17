#include "printing/settings_snapshot.h"

#include "platform/settings.h"

SettingsSnapshot::SettingsSnapshot(const QString& section, const QStringList& names) : mSection_(section) {
    for (const QString& name : names) {
        Value value{name, std::nullopt};
        if (Settings::Contains(section, name))
            value.text = Settings::ReadString(section, name);
        mValues_.append(value);
    }
}

void SettingsSnapshot::Restore() const {
    // Numbers and texts are both kept as text in the settings file, so writing the text back restores either.
    for (const Value& value : mValues_) {
        if (value.text)
            Settings::WriteString(mSection_, value.name, *value.text);
        else if (Settings::Contains(mSection_, value.name))
            Settings::Remove(mSection_, value.name);
    }
}
