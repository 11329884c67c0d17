// Arbitrary text to the date and time parsers: every result must be no date / no time or a value inside
// the planner's calendar, and must format without trouble.
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/date_parse.h"
#include "datetime/names.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Lets kNoDate through before the range test. Otherwise t must equal DateOf(t), so a parsed date
// may not carry a time of day.
void CheckDate(TimeValue t) {
    if (t == kNoDate)
        return;
    if (t < kEarliestDate || t > kLatestDate || DateOf(t) != t)
        std::abort();
    for (int form = 0; form <= 4; ++form)
        if (FormatDate(t, form).size() > kMaxFormattedLength)
            std::abort();
}

// 86399 is 23:59:59, the last second of a day; a result of 86400 aborts.
void CheckTime(TimeSpan s) {
    if (s != kNoTime && (s < 0 || s > 86399))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initialiser runs once, on the first input. With the C locale's names and a clock stopped
    // at 10:00 on 20 March 1996, an input gives the same result on any machine and day.
    static const bool ready = [] {
        BuildDateNames(QLocale::c());
        SetClockForTesting([] { return MakeTime(20, 3, 1996, 10, 0); });
        return true;
    }();
    (void)ready;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TimeValue reference = MakeTime(27, 9, 1996);
    // One pattern puts the day first and the other the month, so text such as 3/4/1996 is read in
    // both orders.
    for (const char16_t* pattern : {u"dd/MM/yyyy", u"M/d/yyyy"}) {
        CheckDate(ParseDate(text, pattern, reference));
        CheckDate(ParseDate(text, pattern, kNoDate));
        CheckDate(ParseDate(text, pattern, reference, RelativeDates::kFuture, kUnitWeek));
        CheckDate(ParseDate(text, pattern, reference, RelativeDates::kPast, kUnitYear));
    }
    CheckTime(ParseTime(text));
    CheckTime(ParseTime(text, 14 * 3600));
    CheckTime(ParseRelativeTime(text, 10 * 3600, false));
    CheckTime(ParseRelativeTime(text, 10 * 3600, true, kUnitHour));
    return 0;
}
