/*
 * Gives the entry field its date behaviour: the mode picks the direction of distances, the parser
 * reads the text, and stepping moves by a day or a month. Parse and Refusal use the same pattern,
 * reference and direction, so a refusal explains the very reading that failed.
 */
#include "datetime/fields/date_field.h"

#include "datetime/clock.h"
#include "datetime/date_format.h"

#include <algorithm>

namespace {

RelativeDates RelativeFor(int mode) {
    switch (mode) {
    case kDateFieldFuture:
        return RelativeDates::kFuture;
    case kDateFieldPast:
        return RelativeDates::kPast;
    default:
        return RelativeDates::kNone;
    }
}

} // namespace

DateField::DateField(int mode, QWidget* parent) : EntryField(mode, parent) {}

qint32 DateField::GetDefault() const {
    const qint32 set = EntryField::GetDefault();
    if (set == kNoDate && Mode() == kDateFieldStart)
        return Today();
    return set;
}

DateRefusal DateField::Refusal() const {
    const QString trimmed = text().trimmed();
    // WhyNoDate would call an empty entry unreadable, so it is answered here first.
    if (trimmed.isEmpty() || trimmed == kNoneText)
        return DateRefusal::kNone;
    return WhyNoDate(trimmed, GetReference(), RelativeFor(Mode()));
}

qint32 DateField::Parse(QStringView text, qint32 reference) const {
    return ParseDate(text, reference, RelativeFor(Mode()));
}

QString DateField::Format(qint32 value) const {
    return FormatDate(value, kDateFormDayMonthYear);
}

qint32 DateField::Step(qint32 current, bool forward, bool coarse) const {
    const TimeValue from = current != kNoDate ? current : GetDefault();
    // Without a value or a default, as in the future mode with none set, stepping leaves the field
    // empty.
    if (from == kNoDate)
        return kNoDate;
    const int sign = forward ? 1 : -1;
    const TimeValue stepped = coarse ? AddDays(from, sign) : AddMonths(from, sign);
    static const TimeValue first = MakeTime(1, 1, kFirstYear);
    static const TimeValue last = MakeTime(31, 12, kLastYear);
    return std::clamp(DateOf(stepped), first, last);
}
