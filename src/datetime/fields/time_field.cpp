#include "datetime/fields/time_field.h"

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/date_parse.h"

namespace {

constexpr qint32 kHour = 3600;
constexpr qint32 kMinute = 60;

// Punctuation alone says nothing about a time, although the parser would read it as midnight.
bool SaysAnything(QStringView text) {
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

TimeField::TimeField(int mode, QWidget* parent) : EntryField(mode, parent) {}

qint32 TimeField::Parse(QStringView text, qint32 reference) const {
    if (!SaysAnything(text))
        return kNoTime;
    // A time is read on its own: taking one typed before the start for the afternoon would be a guess,
    // and the editing page asks instead.
    const TimeSpan time = ParseTime(text);
    if (time == kNoTime && Mode() == kTimeFieldEnd && reference != kNoTime)
        return ParseRelativeTime(text, reference, false);
    return time;
}

QString TimeField::Format(qint32 value) const {
    return FormatTimeOfDay(value % kSecondsPerDay, true);
}

qint32 TimeField::Step(qint32 current, bool forward, bool coarse) const {
    if (current == kNoTime) {
        TimeSpan base = GetDefault();
        if (base < 0)
            base = TimeOfDay(Now());
        base = base % kSecondsPerDay;
        if (!coarse)
            return base - base % kMinute;
        // From 14:25 a step forward gives 15:00 and a step back 14:00; from 23:40 forward, hour 24
        // wraps to 0.
        const int hour = base / kHour + (forward ? 1 : 0);
        return hour % 24 * kHour;
    }
    const qint32 unit = coarse ? kHour : kMinute;
    current = current % kSecondsPerDay;
    if (forward)
        return (current + unit) % kSecondsPerDay;
    // Adding the day first keeps the result from going negative: 00:30 less an hour is 1800 +
    // 86400 - 3600 = 84600, which is 23:30.
    return current >= unit ? current - unit : current + kSecondsPerDay - unit;
}
