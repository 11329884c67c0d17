#pragma once

#include "content_rules/diary_entry.h"

#include <QString>

#include <vector>

// The shipped diary themes and national holiday sets as planner files.
namespace content_files {

inline constexpr const char* kHolidaysFolder = "National Holidays";
inline constexpr const char* kThemesFolder = "Diary Themes";

// Every holiday of a set over the planner's years, in date order.
std::vector<DiaryEntry> HolidaySet(const QString& name);

// A planner file at `path` whose diary holds the entries as all-day events. Throws FileError.
void WritePlannerFile(const QString& path, const std::vector<DiaryEntry>& entries);

// Writes "<folder>/National Holidays/<set>.zmt" for every holiday set and "<folder>/Diary Themes/<theme>.zmt"
// for every theme, making the folders as needed. Throws FileError.
void WriteAll(const QString& folder);

} // namespace content_files
