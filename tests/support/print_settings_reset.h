#pragma once
// Clears stored print settings of one section before a test, so that it starts from the defaults.
#include "platform/setting_entries.h"

#include <QStringList>

inline void RemovePrintSettings(const QString& sectionName, const QStringList& keys) {
    const QString group = Settings::GroupOf(Settings::kSectionPrinting, sectionName);
    for (const QString& key : keys)
        Settings::Remove(group, key);
}
