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

// The pattern of a date form (0 to 4; others give form 0). Forms 0, 3 and 4 put day, month and year in
// the order of the locale's short date pattern ("September 27, 1996" in the United States).
QString DateFormPattern(int form);
// A pattern of one day, one month and one year code with text between, reordered to follow the order of
// d, M and y in a locale pattern; the text between the parts stays in its place. Any other pattern is
// returned as it is.
QString InLocaleDateOrder(QStringView pattern, QStringView localePattern);
// t's date in a form; no date gives an empty text.
QString FormatDate(TimeValue t, int form);

// A time of day as the locale writes it ("9:00 AM", or "9:00" without the marker, in the United States;
// "09:00" in Germany, where there is no marker); kNoTime gives an empty text.
QString FormatTimeOfDay(TimeSpan span, bool withMarker = true);

// Start and end put into `pattern` (two "%s", e.g. "%s - %s"): on a 12-hour clock the end with its
// marker, the start with its marker only when the range crosses from morning into the afternoon. On a
// 24-hour clock a hyphen between the two, with the spaces around it, becomes the en dash such locales
// write ("09:00–10:00"). Without an end, the start alone with its marker.
QString FormatTimeRange(TimeSpan start, TimeSpan end, QStringView pattern);

// A locale date pattern (d, dd, ddd, dddd, M.., yy, yyyy; quoted text copied as it stands) turned into
// strftime codes.
QString ConvertShortDatePattern(QStringView localePattern);
// A locale time pattern (h, hh, H, HH, m, mm, s, ss, and AP, ap, A or a for the marker; quoted text copied)
// turned into strftime codes: "h:mm AP" gives "%#I:%M %p", "HH:mm" gives "%H:%M". Without the marker,
// the marker and the spaces that part it from the time are left out. An empty pattern gives an empty text.
QString ConvertTimePattern(QStringView localePattern, bool withMarker);
