// Writing dates and times: a small strftime-style formatter over the planner's own calendar arithmetic
// (never the machine's time zone), the five date forms and the time-of-day forms.
#pragma once

#include "datetime/time_value.h"

#include <QString>
#include <QStringView>

inline constexpr int kMaxFormattedLength = 127;

// The date forms other parts of the program ask for by number.
enum DateForm : int {
    kDateFormDayMonthShortYear = 0, // "%#d %B %y"     27 September 96
    kDateFormLong = 1,              // "%A %#d %B %Y"  Friday 27 September 1996
    kDateFormLocaleShort = 2,       // the locale's short date pattern
    kDateFormAbbreviated = 3,       // "%#d %b %y"     27 Sep 96
    kDateFormDayMonthYear = 4,      // "%#d %B %Y"     27 September 1996
};

// strftime codes %a %A %b %B %d %H %I %j %m %M %p %S %w %y %Y %%; "#" after the "%" drops leading
// zeros. Unknown codes are copied as they stand. The text is cut to kMaxFormattedLength characters.
QString FormatTimeValue(TimeValue t, QStringView pattern);

// The pattern of a date form (0 to 4; others give form 0).
QString DateFormPattern(int form);
// t's date in a form; no date gives an empty text.
QString FormatDate(TimeValue t, int form);

// A time of day ("%#I:%M %p", or "%#I:%M" without the marker); kNoTime gives an empty text.
QString FormatTimeOfDay(TimeSpan span, bool withMarker = true);

// Start and end put into `pattern` (two "%s", e.g. "%s - %s"): the end with its marker, the start with
// its marker only when the range crosses from morning into the afternoon. Without an end, the start alone
// with its marker.
QString FormatTimeRange(TimeSpan start, TimeSpan end, QStringView pattern);

// A locale date pattern (d, dd, ddd, dddd, M.., yy, yyyy; quotes skipped) turned into strftime codes.
QString ConvertShortDatePattern(QStringView localePattern);
