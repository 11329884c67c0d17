/*
 * Turns a diary event's edited fields into the start, end and flags it is kept as, and back, and
 * writes it as day lines, copied text and archive records. SetTimesFromFields and FieldsFromTimes
 * are opposites: both rely on timed_ and endGiven_ for what the two times alone cannot tell, so a
 * change to one needs a matching change to the other. Day lines and copied text are built from the
 * fields, while comparisons and the period test use start_ and end_ directly.
 */
#include "data/diary_event.h"

#include "datetime/date_format.h"

#include <cstring>

namespace {

// Counts the flags byte and the two times, not the description before them or the reminder after.
constexpr quint8 kEventFixedLength = 9;
constexpr quint8 kFlagTimed = 0x01;
constexpr quint8 kFlagEndGiven = 0x02;
constexpr quint8 kFlagReminder = 0x08;

// Works in 64 bits so that a result out of range is noticed; such a result leaves the time as it
// was.
TimeValue Shift(TimeValue t, qint64 delta) {
    if (t == kNoDate || t == kEndOfTime)
        return t;
    const qint64 moved = qint64(t) + delta;
    if (moved < 0 || moved >= kEndOfTime)
        return t;
    return static_cast<TimeValue>(moved);
}

// An event that runs over several days shows on each only the times that fall on it.
bool SpansDays(const DiaryEventFields& f) {
    // An end date equal to the date counts too while a time is missing, as when only the start
    // time is known.
    return f.endDate != kNoDate && (f.endDate != f.date || f.startTime == kNoTime || f.endTime == kNoTime);
}

} // namespace

QString TimeRangeText(const DiaryEventFields& fields) {
    if (fields.startTime == kNoTime)
        return {};
    if (fields.endTime == kNoTime)
        return FormatTimeOfDay(fields.startTime, true);
    const bool otherDay = fields.endDate != kNoDate && fields.endDate != fields.date;
    return FormatTimeRange(fields.startTime, fields.endTime,
                           otherDay ? QStringLiteral("%s...%s") : QStringLiteral("%s - %s"));
}

CDiaryEvent::CDiaryEvent(const DiaryEventFields& fields, std::unique_ptr<CReminder> reminder)
    : description_(fields.description), priority_(fields.priority), transient_(fields.transient) {
    SetReminder(std::move(reminder));
    SetTimesFromFields(fields);
}

CDiaryEvent::CDiaryEvent(const CDiaryEvent& other)
    : CItem(other), description_(other.description_), start_(other.start_), end_(other.end_),
      priority_(other.priority_), timed_(other.timed_), endGiven_(other.endGiven_),
      transient_(other.transient_) {
    // The copy owns a clone linked to itself; the other event keeps its own reminder.
    if (other.reminder_)
        SetReminder(other.reminder_->CloneReminder());
}

CDiaryEvent::~CDiaryEvent() = default;

void CDiaryEvent::SetReminder(std::unique_ptr<CReminder> reminder) {
    reminder_ = std::move(reminder);
    if (reminder_)
        reminder_->SetEvent(this);
}

std::unique_ptr<CReminder> CDiaryEvent::TakeReminder() {
    // The link is cut first, since the reminder may outlive this event.
    if (reminder_)
        reminder_->SetEvent(nullptr);
    return std::move(reminder_);
}

void CDiaryEvent::SetTimesFromFields(const DiaryEventFields& f) {
    timed_ = false;
    endGiven_ = false;
    start_ = end_ = f.date;
    if (f.date == kNoDate)
        return;
    if (f.endDate != kNoDate) {
        end_ = f.endDate;
        endGiven_ = true;
    }
    if (f.startTime != kNoTime) {
        // Both are still midnights, so equal means a single day. With two times the end date adds
        // nothing and is forgotten; with a start time alone the event has no length, 9:00 to 9:00.
        if (start_ == end_) {
            if (f.endTime != kNoTime)
                endGiven_ = false;
            else if (f.endDate == kNoDate)
                end_ = AddSpan(end_, f.startTime);
        }
        timed_ = true;
        start_ = AddSpan(start_, f.startTime);
    }
    if (f.endTime != kNoTime) {
        end_ = AddSpan(end_, f.endTime);
        // An end time alone runs from midnight. The flags let FieldsFromTimes see that the 0:00
        // start was not entered.
        if (f.startTime == kNoTime) {
            endGiven_ = true;
            timed_ = true;
        }
    } else if (f.endDate != kNoDate) {
        // An untimed span ends at midnight after its last day.
        end_ = AddSpan(end_, kSecondsPerDay);
    }
}

DiaryEventFields CDiaryEvent::FieldsFromTimes(TimeValue start, TimeValue end) const {
    DiaryEventFields f;
    f.description = description_;
    f.priority = priority_;
    f.transient = transient_;
    f.date = start;
    f.endDate = end;
    f.startTime = kNoTime;
    f.endTime = kNoTime;
    if (timed_ && start != kNoDate) {
        f.startTime = TimeOfDay(start);
        f.date = DateOf(start);
        if (end != start && end != kNoDate) {
            f.endTime = TimeOfDay(end);
            f.endDate = DateOf(end);
        }
    }
    // Without a given end 0:00 is a real time, so 0:00 to 1:00 must leave here with both times.
    if (!endGiven_) {
        f.endDate = kNoDate;
        return f;
    }
    if (f.startTime == 0)
        f.startTime = kNoTime;
    if (f.endTime == 0)
        f.endTime = kNoTime;
    // Takes back the day SetTimesFromFields added: a last day of the 5th is kept as midnight of
    // the 6th and reads as the 5th again.
    if (f.endTime == kNoTime && f.endDate != kNoDate)
        f.endDate -= kSecondsPerDay;
    return f;
}

void CDiaryEvent::MoveToDate(TimeValue date) {
    if (start_ == kNoDate || date == kNoDate)
        return;
    // Whole days, so the time of day stays; the same shift for both keeps the length while both
    // stay in range.
    const qint64 delta = qint64(DateOf(date)) - DateOf(start_);
    start_ = Shift(start_, delta);
    end_ = Shift(end_, delta);
}

DayLineText CDiaryEvent::GetDayText(TimeValue day) const {
    return DayText(Fields(), day);
}

bool CDiaryEvent::ShowsSameTextEachDay() const {
    return !SpansDays(Fields());
}

DayLineText CDiaryEvent::DayText(const DiaryEventFields& f, TimeValue day) const {
    DayLineText line;
    QString& text = line.text;
    TimeSpan startTime = f.startTime;
    TimeSpan endTime = f.endTime;
    if (startTime != kNoTime || endTime != kNoTime) {
        QString format = transient_ ? QStringLiteral("%1") : QStringLiteral("%1\t");
        // From 9:00 on the 3rd to 17:00 on the 5th, the 3rd shows the start, the 4th no time and
        // the 5th the end.
        if (SpansDays(f)) {
            format = QStringLiteral("%1... ");
            const TimeValue d = DateOf(day);
            if (d != f.date)
                startTime = kNoTime;
            if (d != f.endDate)
                endTime = kNoTime;
            if (startTime == kNoTime && endTime != kNoTime) {
                startTime = endTime;
                endTime = kNoTime;
                format = QStringLiteral("...%1  ");
            }
        }
        if (startTime != kNoTime && endTime != kNoTime) {
            text = FormatTimeRange(startTime, endTime, QStringLiteral("%s-%s  "));
        } else if (startTime != kNoTime) {
            text = format.arg(FormatTimeOfDay(startTime, true));
            line.endsInTab = format.contains(u'\t');
        }
        // On a last day this is the end time moved up above: 17:00 gives 1020.
        if (startTime != kNoTime)
            line.minutes = startTime / 60;
    }
    // The description must stay last and unchanged: DayTexts cuts it off by length to reuse the
    // times for other events.
    text += description_;
    return line;
}

QString CDiaryEvent::CopyAsText() const {
    const DiaryEventFields f = Fields();
    QString text;
    if (f.date != kNoDate) {
        text = FormatDate(f.date, kDateFormLong);
        if (f.startTime != kNoTime)
            text += QStringLiteral(", ") + FormatTimeOfDay(f.startTime, true);
    }
    if (f.endDate != kNoDate || f.endTime != kNoTime) {
        QString separator = QStringLiteral(" - ");
        // The end falls on the same date when one or both times are missing; the dots mark the
        // open side.
        if (f.endDate == f.date) {
            separator = QStringLiteral(" ...");
        } else if (f.endDate != kNoDate) {
            text += QStringLiteral(" - ") + FormatDate(f.endDate, kDateFormLong);
            separator = QStringLiteral(", ");
        }
        if (f.endTime != kNoTime)
            text += separator + FormatTimeOfDay(f.endTime, true);
        else if (f.endDate == f.date)
            text += QStringLiteral("...");
    }
    text += u'\n';
    text += description_;
    return WithCarriageReturns(text);
}

bool CDiaryEvent::OccursBetween(TimeValue from, TimeValue to) const {
    // An event ending exactly at `from` is left out, but one of no length starting there counts,
    // such as a date alone.
    return (start_ < to && end_ > from) || start_ == from;
}

bool CDiaryEvent::ReminderSameAs(const CDiaryEvent& other) const {
    if (!reminder_ || !other.reminder_)
        return !reminder_ && !other.reminder_;
    return reminder_->IsSameAs(*other.reminder_);
}

bool CDiaryEvent::IsSameAs(const CDiaryEvent& other) const {
    // The transient mark takes no part, so a generated event can equal a stored one.
    return std::strcmp(ClassName(), other.ClassName()) == 0 && ReminderSameAs(other) &&
           start_ == other.start_ && end_ == other.end_ && priority_ == other.priority_ &&
           description_ == other.description_ && timed_ == other.timed_;
}

int CDiaryEvent::CompareEnd(const CDiaryEvent& other) const {
    // DiaryStore puts the event with the greater result first, so the latest end leads; its Sort
    // uses End() directly and must agree.
    if (end_ < other.end_)
        return -1;
    return end_ > other.end_ ? 1 : 0;
}

std::unique_ptr<CItem> CDiaryEvent::Clone() const {
    // A derived class needs its own override, or its copy would be a plain event.
    return std::make_unique<CDiaryEvent>(*this);
}

void CDiaryEvent::Serialize(CArchive& ar) {
    CItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteString(description_);
        ar.WriteByte(kEventFixedLength);
        quint8 flags = 0;
        if (timed_)
            flags |= kFlagTimed;
        if (endGiven_)
            flags |= kFlagEndGiven;
        if (reminder_)
            flags |= kFlagReminder;
        ar.WriteByte(flags);
        ar.WriteTime(start_);
        ar.WriteTime(StoredEnd());
        if (reminder_)
            ar.WriteObject(reminder_.get());
        return;
    }
    description_ = ar.ReadString();
    const quint8 length = ar.ReadByte();
    // Extra bytes of a longer record are skipped after the reminder; a shorter one is skipped
    // whole, leaving times and flags untouched.
    if (length >= kEventFixedLength) {
        const quint8 flags = ar.ReadByte();
        timed_ = (flags & kFlagTimed) != 0;
        endGiven_ = (flags & kFlagEndGiven) != 0;
        start_ = CArchive::AsStored(ar.ReadTime());
        end_ = CArchive::AsStored(ar.ReadTime());
        if (flags & kFlagReminder)
            SetReminder(ar.ReadObjectOf<CReminder>());
        ar.Skip(length - kEventFixedLength);
    } else {
        ar.Skip(length);
    }
    // An end before the start could make the event fall on no day at all.
    if (end_ < start_)
        end_ = start_;
}
