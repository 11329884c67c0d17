#pragma once

#include "datetime/time_value.h"

#include <QString>

// One all-day line of a generated diary: a date and its text.
struct DiaryEntry {
    TimeValue date;
    QString text;
    bool operator==(const DiaryEntry&) const = default;
};
