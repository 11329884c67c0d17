#include "data/series_split.h"

#include "data/repeating_event.h"
#include "datetime/clock.h"

namespace {

// The series' own fields moved to the day of `occurrence`, keeping its times and length in days.
DiaryEventFields FieldsAt(const CRepeatingEvent& series, TimeValue occurrence) {
    DiaryEventFields fields = series.Fields();
    const qint64 shift = qint64(DateOf(occurrence)) - DateOf(series.Start());
    fields.date = DateOf(occurrence);
    if (fields.endDate != kNoDate)
        fields.endDate = TimeValue(qint64(fields.endDate) + shift);
    return fields;
}

std::unique_ptr<CReminder> ReminderOf(const CRepeatingEvent& series) {
    return series.Reminder() ? series.Reminder()->CloneReminder() : nullptr;
}

// A piece alarms for its own occurrences only.
std::unique_ptr<CDiaryEvent> Armed(std::unique_ptr<CDiaryEvent> event) {
    if (event)
        ArmReminder(*event, Now());
    return event;
}

} // namespace

TimeValue OccurrenceOnDay(const CRepeatingEvent& series, TimeValue day) {
    const TimeValue midnight = DateOf(day);
    if (midnight == kNoDate)
        return kNoDate;
    const TimeValue s = series.PreviousOccurrence(PlusDays(midnight, 1) - 1);
    if (s == kNoDate || (s < midnight && qint64(s) + series.Duration() <= midnight))
        return kNoDate;
    return s;
}

std::unique_ptr<CDiaryEvent> OccurrencesBefore(const CRepeatingEvent& series, TimeValue occurrence) {
    if (occurrence == kNoDate || occurrence <= series.Start())
        return nullptr;
    if (series.PreviousOccurrence(occurrence - 1) == series.Start())
        return Armed(series.FirstOccurrenceOnly());
    // The repeat-until day is the day before the occurrence. Reading a file drops a repeat-until day that
    // is not after the first occurrence's end, so a long occurrence takes the last moment of that day.
    const TimeValue firstEnd = AddSpan(series.Start(), series.Duration());
    TimeValue until = PlusDays(DateOf(occurrence), -1);
    if (until <= firstEnd)
        until = DateOf(occurrence) - 1;
    return Armed(std::make_unique<CRepeatingEvent>(series.Fields(), series.RepeatInterval(), until,
                                                   ReminderOf(series)));
}

std::unique_ptr<CDiaryEvent> OccurrencesFrom(const CRepeatingEvent& series, TimeValue occurrence) {
    if (occurrence == kNoDate)
        return nullptr;
    if (series.NextOccurrence(occurrence) == kNoDate)
        return OccurrenceAlone(series, occurrence);
    return Armed(std::make_unique<CRepeatingEvent>(FieldsAt(series, occurrence), series.RepeatInterval(),
                                                   series.RepeatUntil(), ReminderOf(series)));
}

std::unique_ptr<CDiaryEvent> OccurrenceAlone(const CRepeatingEvent& series, TimeValue occurrence) {
    if (occurrence == kNoDate)
        return nullptr;
    return Armed(std::make_unique<CDiaryEvent>(FieldsAt(series, occurrence), ReminderOf(series)));
}

std::vector<std::unique_ptr<CDiaryEvent>> SplitSeries(const CRepeatingEvent& series, TimeValue occurrence,
                                                      OccurrenceScope scope,
                                                      std::unique_ptr<CDiaryEvent> replacement) {
    std::unique_ptr<CDiaryEvent> before = OccurrencesBefore(series, occurrence);
    std::unique_ptr<CDiaryEvent> after =
        scope == OccurrenceScope::This ? OccurrencesFrom(series, series.NextOccurrence(occurrence)) : nullptr;
    // The piece that carries the series on keeps the UID other programs know it by; the rest are new.
    CDiaryEvent* heir = before                           ? before.get()
                        : scope == OccurrenceScope::This ? after.get()
                                                         : replacement.get();
    for (CDiaryEvent* piece : {before.get(), replacement.get(), after.get()})
        if (piece)
            piece->SetUid(piece == heir ? series.Uid() : QByteArray());
    std::vector<std::unique_ptr<CDiaryEvent>> pieces;
    pieces.push_back(std::move(replacement));
    pieces.push_back(std::move(before));
    pieces.push_back(std::move(after));
    std::erase(pieces, nullptr);
    return pieces;
}
