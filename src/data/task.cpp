/*
 * Turns a diary event into a task by adding a priority and a completed mark, and builds the text,
 * order and file record that depend on them. The due date is the event's start, and no date there
 * means an undated task. Day lines and copied text both take their ending from StatusSuffix, which
 * relies on DaysOverdue for the count. Conversions to and from diary events go through a fresh set
 * of fields, so what is not copied there is dropped.
 */
#include "data/task.h"

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "resources/strings.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr quint8 kTaskFixedLength = 2;
constexpr quint8 kFlagCompleted = 0x01;

QString DaysWord(int days) {
    return days == 1 ? QCoreApplication::translate("CTask", "day overdue")
                     : QCoreApplication::translate("CTask", "days overdue");
}

// The priority read from a file can be any signed byte; it is limited for display only, and the
// stored value stays as it was.
int ShownPriority(qint8 priority) {
    return std::clamp<int>(priority, CTask::Highest, CTask::Lowest);
}

} // namespace

CTask::CTask(const DiaryEventFields& fields, bool completed)
    : CDiaryEvent(fields, nullptr), completed_(completed) {}

QString CTask::PriorityName(int priority) {
    // The five name ids must stay consecutive with Normal in the middle, since the priority is
    // used as an offset from -2 to 2.
    return LoadString(StringId::PriorityNormal + std::clamp<int>(priority, Highest, Lowest));
}

int CTask::DaysOverdue(TimeValue today) const {
    if (!HasDueDate() || completed_ || today == kNoDate)
        return 0;
    // Widened to 64 bits so that a future due date gives a negative difference. Only whole days
    // count: due at midnight on the 10th, a task is 0 days overdue at 18:00 that day and 3 at
    // midnight on the 13th.
    const qint64 days = (qint64(today) - start_) / kSecondsPerDay;
    return days > 0 ? static_cast<int>(days) : 0;
}

QString CTask::StatusSuffix(TimeValue today, DueToday due) const {
    const int overdue = DaysOverdue(today);
    const int priority = ShownPriority(priority_);
    // Priority -2 and three days overdue give " (Highest Priority, 3 days overdue)". A completed
    // task counts as 0 days overdue, so it can show its priority but no lateness.
    if (overdue > 0 && priority != Normal)
        return QStringLiteral(" (%1, %2 %3)").arg(PriorityName(priority)).arg(overdue).arg(DaysWord(overdue));
    if (overdue > 0)
        return QStringLiteral(" (%1 %2)").arg(overdue).arg(DaysWord(overdue));
    // Due today is no longer far off: said in words, as overdue is.
    if (due == DueToday::Marked && !completed_ && HasDueDate() && DateOf(start_) == DateOf(today)) {
        const QString words = LoadString(StringId::DueToday);
        return priority != Normal ? QStringLiteral(" (%1, %2)").arg(PriorityName(priority), words)
                                  : QStringLiteral(" (%1)").arg(words);
    }
    if (priority != Normal)
        return QStringLiteral(" (") + PriorityName(priority) + u')';
    return {};
}

DayLineText CTask::DayLine(TimeValue today, DueToday due) const {
    DayLineText line;
    line.endsInTab = HasDueDate();
    if (HasDueDate())
        line.text = FormatDate(start_, kDateFormAbbreviated) + QStringLiteral("\t ");
    line.text += description_ + StatusSuffix(DateOf(today), due);
    return line;
}

DayLineText CTask::GetDayText(TimeValue day) const {
    return DayLine(day, DueToday::Unmarked);
}

QString CTask::CopyAsText() const {
    QString text;
    // The date stands on a line of its own, as an event's does.
    if (HasDueDate())
        text = FormatDate(start_, kDateFormLong) + u'\n';
    text += description_ + StatusSuffix(Today()) + u'\n';
    return WithCarriageReturns(text);
}

bool CTask::IsSameAs(const CDiaryEvent& other) const {
    return CDiaryEvent::IsSameAs(other) && completed_ == static_cast<const CTask&>(other).completed_;
}

int CTask::CompareEnd(const CDiaryEvent& other) const {
    if (other.Kind() != ItemKind::Task)
        return CDiaryEvent::CompareEnd(other);
    const auto* task = static_cast<const CTask*>(&other);
    // Settled before the dates are compared, so that "no date" never takes part in the comparison
    // as if it were a time.
    if (HasDueDate() != task->HasDueDate())
        return HasDueDate() ? -1 : 1;
    if (HasDueDate()) {
        const int byEnd = CDiaryEvent::CompareEnd(other);
        if (byEnd != 0)
            return byEnd;
    }
    // Compares the stored values, not the limited ones: priorities 2 and 5 are shown alike but
    // still sort in that order.
    if (priority_ != task->priority_)
        return priority_ < task->priority_ ? -1 : 1;
    return 0;
}

std::unique_ptr<CTask> CTask::FromText(const QString& text) {
    if (text.isEmpty())
        return nullptr;
    DiaryEventFields fields;
    fields.description = text;
    return std::make_unique<CTask>(fields, false);
}

std::unique_ptr<CTask> CTask::FromDiaryEvent(const CDiaryEvent& event) {
    DiaryEventFields fields;
    fields.description = event.Description();
    // Only the first day is taken, so the task is due at midnight whatever time the event starts.
    fields.date = DateOf(event.Start());
    return std::make_unique<CTask>(fields, false);
}

std::unique_ptr<CDiaryEvent> CTask::ToDiaryEvent(TimeValue date) const {
    // Priority and completed mark have no place in a plain event and are lost here.
    DiaryEventFields fields;
    fields.description = description_;
    fields.date = HasDueDate() ? DateOf(start_) : DateOf(date);
    return std::make_unique<CDiaryEvent>(fields, nullptr);
}

void CTask::Serialize(CArchive& ar) {
    CDiaryEvent::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteByte(kTaskFixedLength);
        ar.WriteSignedByte(priority_);
        ar.WriteByte(completed_ ? kFlagCompleted : 0);
        return;
    }
    // The length byte counts what follows it. A longer block, say 5, yields its first two bytes
    // and has the other 3 skipped; a shorter one is skipped whole, leaving priority and mark
    // unchanged, so reading resumes at the right place either way.
    const quint8 length = ar.ReadByte();
    if (length >= kTaskFixedLength) {
        priority_ = ar.ReadSignedByte();
        completed_ = (ar.ReadByte() & kFlagCompleted) != 0;
        ar.Skip(length - kTaskFixedLength);
    } else {
        ar.Skip(length);
    }
}
