#pragma once
// The Week Numbers diary theme, numbered as the user's locale numbers weeks. A theme file cannot know on
// which day the user's weeks begin, so the shipped file of that name only makes the theme available: its
// entries are made here, one on the first day of each week of the diary ("Week 12" on Monday in Germany,
// on Sunday in the United States, where week 1 holds 1 January).
#include "data/item.h"

#include <QString>

#include <memory>
#include <vector>

inline const QString kWeekNumbersTheme = QStringLiteral("Week Numbers");

// The theme's entries, transient, for weeks beginning on `firstWeekday` (0 Sunday .. 6 Saturday): every
// such day from 1 January 1980 to 31 December 2030.
std::vector<std::unique_ptr<CItem>> WeekNumberEntries(int firstWeekday);
