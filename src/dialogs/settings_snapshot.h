#pragma once
// The values a dialog may write under one settings key, as they stood when it opened, so that Cancel can
// leave the settings exactly as it found them: values that were there get their old text back, values that
// were missing are removed again rather than left behind with a default.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsSnapshot {
public:
    SettingsSnapshot() = default;
    // Reads `names` under `section` now.
    SettingsSnapshot(const QString& section, const QStringList& names);

    void Restore() const;
    bool IsEmpty() const { return values_.isEmpty(); }

private:
    struct Value {
        QString name;
        std::optional<QString> text;
    };
    QString section_;
    QList<Value> values_;
};
