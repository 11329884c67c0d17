#include "data/icalendar.h"

#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "resources/strings.h"

#include <QDateTime>

#include "data/ical_library.h"

#include <memory>

namespace {

// How timed entries name their times: in the user's zone by its plain name ("Europe/London", as calendars
// on phones and on the web expect it) with libical's definition of it, in UTC, or as floating wall-clock
// times when the system's zone is one libical does not know.
class Clock {
public:
    explicit Clock(const QTimeZone& zone) : id_(zone.id()) {
        if (zone.isValid() && zone.offsetFromUtc(QDateTime::currentDateTimeUtc()) == 0 &&
            !zone.hasDaylightTime())
            utc_ = true;
        else if (zone.isValid())
            builtin_ = icaltimezone_get_builtin_timezone(id_.constData());
    }

    icalcomponent* ZoneComponent() const {
        if (!builtin_)
            return nullptr;
        icalcomponent* comp = icalcomponent_new_clone(icaltimezone_get_component(builtin_));
        if (icalproperty* tzid = icalcomponent_get_first_property(comp, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, id_.constData());
        return comp;
    }

    static icaltimetype Date(TimeValue t) {
        icaltimetype out = icaltime_null_date();
        out.year = YearOf(t);
        out.month = MonthOf(t);
        out.day = DayOf(t);
        return out;
    }

    // A wall-clock time as the property `kind` (DTSTART, DTEND) of `comp`.
    void SetTime(icalcomponent* comp, icalproperty_kind kind, TimeValue t) const {
        icaltimetype value = Wall(t);
        if (utc_)
            value = icaltime_set_timezone(&value, icaltimezone_get_utc_timezone());
        icalproperty* prop =
            kind == ICAL_DTSTART_PROPERTY ? icalproperty_new_dtstart(value) : icalproperty_new_dtend(value);
        if (builtin_)
            icalproperty_add_parameter(prop, icalparameter_new_tzid(id_.constData()));
        icalcomponent_add_property(comp, prop);
    }

    // A repeat's last day as RRULE's UNTIL: the date for all-day series, else the day's last second,
    // in UTC unless the times are floating.
    icaltimetype Until(TimeValue day, bool allDay) const {
        if (allDay)
            return Date(day);
        icaltimetype value = Wall(PlusDays(day, 1) - 1);
        if (utc_)
            return icaltime_set_timezone(&value, icaltimezone_get_utc_timezone());
        if (!builtin_)
            return value;
        value.zone = builtin_;
        return icaltime_convert_to_zone(value, icaltimezone_get_utc_timezone());
    }

private:
    static icaltimetype Wall(TimeValue t) {
        icaltimetype out = icaltime_null_time();
        out.year = YearOf(t);
        out.month = MonthOf(t);
        out.day = DayOf(t);
        out.hour = HourOf(t);
        out.minute = MinuteOf(t);
        out.second = SecondOf(t);
        return out;
    }

    QByteArray id_;
    bool utc_ = false;
    icaltimezone* builtin_ = nullptr;
};

icalrecurrencetype_frequency FrequencyOf(const Interval& interval) {
    switch (interval.unit) {
    case kUnitHour:
        return ICAL_HOURLY_RECURRENCE;
    case kUnitDay:
        return ICAL_DAILY_RECURRENCE;
    case kUnitWeek:
        return ICAL_WEEKLY_RECURRENCE;
    case kUnitMonth:
        return ICAL_MONTHLY_RECURRENCE;
    case kUnitYear:
        return ICAL_YEARLY_RECURRENCE;
    default:
        return ICAL_MINUTELY_RECURRENCE;
    }
}

void AddText(icalcomponent* comp, const QString& text) {
    // The first line is the summary every program lists; a location line as an import writes it is the
    // location; the rest is the description.
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = plain.split(u'\n');
    const QByteArray summary = lines.takeFirst().toUtf8();
    icalcomponent_add_property(comp, icalproperty_new_summary(summary.constData()));
    // The line may have been written by an import under another language than today's.
    for (const QString& locationLine :
         {LoadString(StringId::LocationLine), SourceString(StringId::LocationLine)}) {
        const QString prefix = locationLine.left(locationLine.indexOf(QStringLiteral("%1")));
        if (!lines.isEmpty() && lines.front().startsWith(prefix) && lines.front().size() > prefix.size()) {
            const QByteArray location = lines.takeFirst().mid(prefix.size()).toUtf8();
            icalcomponent_add_property(comp, icalproperty_new_location(location.constData()));
            break;
        }
    }
    if (!lines.isEmpty()) {
        const QByteArray rest = lines.join(u'\n').toUtf8();
        icalcomponent_add_property(comp, icalproperty_new_description(rest.constData()));
    }
}

void AddIdentity(icalcomponent* comp, const CItem& item) {
    const QByteArray uid = item.Uid().isEmpty() ? NewUid() : item.Uid();
    icalcomponent_add_property(comp, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(
        comp, icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
}

// A display alarm due as the reminder is, counted back from `start` (or from a to-do's due date).
void AddAlarm(icalcomponent* comp, const CReminder& reminder, TimeValue start, const QString& text,
              bool relatedToEnd) {
    const TimeValue due = CReminder::DueFor(start, reminder.GetInterval());
    if (due == kNoDate)
        return;
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    const QByteArray description = text.section(u'\r', 0, 0).section(u'\n', 0, 0).toUtf8();
    icalcomponent_add_property(alarm, icalproperty_new_description(description.constData()));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(int(qint64(due) - start));
    icalproperty* prop = icalproperty_new_trigger(trigger);
    if (relatedToEnd)
        icalproperty_add_parameter(prop, icalparameter_new_related(ICAL_RELATED_END));
    icalcomponent_add_property(alarm, prop);
    icalcomponent_add_component(comp, alarm);
}

// A series from a day that some months lack falls on the last day of those months: the days from the
// 28th up to its own, of which each month takes the last it has.
void LastDayOfShortMonths(icalrecurrencetype& rule, TimeValue start) {
    const int day = DayOf(start);
    const bool leapDay = rule.freq == ICAL_YEARLY_RECURRENCE && MonthOf(start) == 2 && day == 29;
    if (!(rule.freq == ICAL_MONTHLY_RECURRENCE && day > 28) && !leapDay)
        return;
    for (int d = 28; d <= day; ++d)
        rule.by_month_day[d - 28] = short(d);
    rule.by_set_pos[0] = -1;
    if (leapDay)
        rule.by_month[0] = 2;
}

icalcomponent* EventComponent(const CDiaryEvent& event, const Clock& clock) {
    icalcomponent* comp = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    AddIdentity(comp, event);
    const bool allDay = !event.IsTimed();
    const TimeValue start = event.Start();
    // One occurrence's end: a repeating event's in-memory end is its last occurrence's.
    const auto* series = dynamic_cast<const CRepeatingEvent*>(&event);
    const TimeValue end = series ? AddSpan(start, series->Duration()) : event.End();
    if (allDay) {
        icalcomponent_set_dtstart(comp, clock.Date(start));
        // An all-day end is the midnight after the last day.
        const TimeValue last = end > start ? DateOf(end - 1) : DateOf(start);
        icalcomponent_set_dtend(comp, clock.Date(PlusDays(std::max(last, DateOf(start)), 1)));
    } else {
        clock.SetTime(comp, ICAL_DTSTART_PROPERTY, start);
        if (end > start)
            clock.SetTime(comp, ICAL_DTEND_PROPERTY, end);
    }
    AddText(comp, event.Description());
    if (series) {
        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        const Interval& interval = series->RepeatInterval();
        rule.freq = FrequencyOf(interval);
        rule.interval = short(interval.unit >= kUnitMinute && interval.unit <= kUnitYear ? interval.count
                                                                                         : interval.amount);
        if (series->RepeatUntil() != kNoDate)
            rule.until = clock.Until(series->RepeatUntil(), allDay);
        LastDayOfShortMonths(rule, start);
        icalcomponent_add_property(comp, icalproperty_new_rrule(rule));
    }
    if (const CReminder* reminder = event.Reminder())
        AddAlarm(comp, *reminder, start, event.Description(), false);
    return comp;
}

// iCalendar's priorities: 1 highest, 5 medium, 9 lowest; a Normal task leaves it unset.
int IcalPriority(int priority) {
    switch (priority) {
    case CTask::Highest:
        return 1;
    case CTask::High:
        return 3;
    case CTask::Low:
        return 7;
    case CTask::Lowest:
        return 9;
    default:
        return 0;
    }
}

icalcomponent* TodoComponent(const CTask& task, const Clock& clock) {
    icalcomponent* comp = icalcomponent_new(ICAL_VTODO_COMPONENT);
    AddIdentity(comp, task);
    AddText(comp, task.Description());
    if (task.HasDueDate())
        icalcomponent_add_property(comp, icalproperty_new_due(clock.Date(task.DueDate())));
    if (const int priority = IcalPriority(task.Priority()); priority != 0)
        icalcomponent_add_property(comp, icalproperty_new_priority(priority));
    icalcomponent_add_property(
        comp, icalproperty_new_status(task.IsCompleted() ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    if (const CReminder* reminder = task.Reminder(); reminder && task.HasDueDate())
        AddAlarm(comp, *reminder, task.DueDate(), task.Description(), true);
    return comp;
}

} // namespace

bool GiveUids(DiaryStore& diary, TaskStore& tasks) {
    bool given = false;
    for (ItemStore* store : {static_cast<ItemStore*>(&diary), static_cast<ItemStore*>(&tasks)}) {
        for (const auto& item : *store) {
            const auto* event = dynamic_cast<const CDiaryEvent*>(item.get());
            if (item->Uid().isEmpty() && !(event && event->IsTransient())) {
                item->SetUid(NewUid());
                given = true;
            }
        }
    }
    return given;
}

QByteArray WriteICalendar(const DiaryStore& diary, const TaskStore& tasks, const QTimeZone& zone) {
    std::vector<const CDiaryEvent*> records;
    records.reserve(size_t(diary.size() + tasks.size()));
    for (int i = 0; i < diary.size(); ++i)
        records.push_back(diary.EventAt(i));
    for (int i = 0; i < tasks.size(); ++i)
        records.push_back(tasks.TaskAt(i));
    return WriteICalendar(records, zone);
}

QByteArray WriteICalendar(const std::vector<const CDiaryEvent*>& records, const QTimeZone& zone) {
    icalerror_set_errors_are_fatal(0);
    const Clock clock(zone);
    ICalComponentPtr cal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal.get(),
                               icalproperty_new_prodid("-//Zemrik International//Zemrik Tessarine//EN"));
    icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
    if (icalcomponent* vtimezone = clock.ZoneComponent())
        icalcomponent_add_component(cal.get(), vtimezone);
    for (const CDiaryEvent* record : records) {
        if (const auto* task = dynamic_cast<const CTask*>(record))
            icalcomponent_add_component(cal.get(), TodoComponent(*task, clock));
        else if (!record->IsTransient() && record->Start() != kNoDate)
            icalcomponent_add_component(cal.get(), EventComponent(*record, clock));
    }
    return ICalText(cal.get());
}
