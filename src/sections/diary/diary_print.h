#pragma once
// What the Diary prints, read from its print settings ("Printing\Diary"): the kind of page, whether theme
// and holiday entries are included, and the days to print.
#include "datetime/time_value.h"

#include <QString>

enum class DiaryPrintStyle {
    DailyList = 0, // the days that have events, one after another down the page
    OneDay = 1,
    FiveDay = 2, // Monday to Friday
    SevenDay = 3,
};

struct DiaryPrintOptions {
    DiaryPrintStyle style = DiaryPrintStyle::DailyList;
    bool selectedDay = false; // only the day selected on screen
    bool themes = true;       // theme and holiday entries too
};

// "Style" kept within 0..3, "PrintSelection" and "PrintDiaryThemes". A selected day always prints as a
// daily list.
DiaryPrintOptions ReadDiaryPrintOptions(const QString& key);

// The days a page of the style shows (a five-day page still moves on a whole week).
int DaysOnPrintPage(DiaryPrintStyle style);
// Five-day and seven-day pages begin on the first day of a week.
bool IsWeekStyle(DiaryPrintStyle style);
// The first day of the week page that holds `date`: a Monday for five-day pages, the locale's first day
// of the week for seven-day pages. Other styles keep the date.
TimeValue WeekPageStart(DiaryPrintStyle style, TimeValue date);

// The days from `first` (midnight) up to `end` (excluded).
struct DiaryPrintDays {
    TimeValue first = kNoDate;
    TimeValue end = kNoDate;
};

// The days to print. The selected day alone when that is asked for (none when no day is selected);
// otherwise "ForAmount" units "ForType" (0 days, 1 weeks, 2 months) from the date "FromDate" names
// (today when it names none), moved back to the start of its week page in a week style. The range never
// reaches past the diary's last day.
DiaryPrintDays ReadDiaryPrintDays(const QString& key, const DiaryPrintOptions& options, TimeValue selected);
