#pragma once

#include "content_rules/diary_entry.h"

#include <vector>

// The shipped diary themes, each over the planner's years 1980-2030, in date order.
namespace diary_themes {

// New moon, first quarter, full moon and last quarter, "Full Moon 02:51 UTC".
std::vector<DiaryEntry> MoonPhases();
// Equinoxes and solstices, "March Equinox 07:35 UTC".
std::vector<DiaryEntry> Seasons();
// The clock changes of the European Union and of North America under the rules of each year.
std::vector<DiaryEntry> SummerTime();
// "Week 37" on every Monday, by the ISO week number.
std::vector<DiaryEntry> WeekNumbers();

} // namespace diary_themes
