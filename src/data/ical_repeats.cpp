#include "data/ical_repeats.h"

#include <algorithm>

namespace {

// The first midnight after the planner's calendar.
const TimeValue kRangeEnd = PlusDays(kLatestDate, 1);

// The seconds one step of libical's iterator moves a rule of `freq` on, at the least.
qint64 StepSeconds(icalrecurrencetype_frequency freq) {
    switch (freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    case ICAL_DAILY_RECURRENCE:
        return kSecondsPerDay;
    case ICAL_WEEKLY_RECURRENCE:
        return 7 * kSecondsPerDay;
    case ICAL_MONTHLY_RECURRENCE:
        return 28 * kSecondsPerDay;
    default:
        return 365 * kSecondsPerDay;
    }
}

// A local time `seconds` after `t`, a date when `t` is one.
icaltimetype Later(icaltimetype t, qint64 seconds) {
    return icaltime_from_timet_with_zone(icaltime_as_timet(t) + seconds, t.is_date, nullptr);
}

int UnitOf(icalrecurrencetype_frequency freq) {
    switch (freq) {
    case ICAL_DAILY_RECURRENCE:
        return kUnitDay;
    case ICAL_WEEKLY_RECURRENCE:
        return kUnitWeek;
    case ICAL_MONTHLY_RECURRENCE:
        return kUnitMonth;
    case ICAL_YEARLY_RECURRENCE:
        return kUnitYear;
    default:
        return 0;
    }
}

bool Unset(const short* parts) {
    return parts[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool SameStarts(const CRepeatingEvent& series, const std::vector<TimeValue>& starts) {
    TimeValue t = series.Start();
    for (const TimeValue start : starts) {
        if (t != start)
            return false;
        t = series.NextOccurrence(t);
    }
    return t == kNoDate || t >= kRangeEnd;
}

} // namespace

DiaryEventFields ICalEventFields(const QString& text, TimeValue start, TimeValue end, bool allDay) {
    DiaryEventFields fields;
    fields.description = text;
    fields.date = DateOf(start);
    if (allDay) {
        if (end != kNoDate && end > start && DateOf(end - 1) > fields.date)
            fields.endDate = DateOf(end - 1);
        return fields;
    }
    fields.startTime = TimeOfDay(start);
    if (end != kNoDate && end > start) {
        if (DateOf(end) != fields.date)
            fields.endDate = DateOf(end);
        fields.endTime = TimeOfDay(end);
    }
    return fields;
}

bool ICalRepeats::InCalendar(TimeValue t) {
    return t != kNoDate && t >= kEarliestDate && t < kRangeEnd;
}

ICalRepeats::Occurrences ICalRepeats::Expand(icalcomponent* event, icaltimetype dtstart,
                                             icalproperty* startProp, const QSet<TimeValue>& replaced) {
    Occurrences occ;
    occ.finished = true;
    QSet<TimeValue> excluded = replaced;
    bool anyRule = false;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_RRULE_PROPERTY: {
            Occurrences one;
            const icalrecurrencetype rule = icalproperty_get_rrule(p);
            WalkRule(rule, dtstart, startProp, one);
            if (!icaltime_is_null_time(rule.until))
                occ.untilDay =
                    DateOf(zones_.WallOf(icaltime_is_utc(rule.until) ? nullptr : startProp, rule.until));
            occ.starts.insert(occ.starts.end(), one.starts.begin(), one.starts.end());
            occ.finished = occ.finished && one.finished;
            anyRule = true;
            break;
        }
        case ICAL_EXRULE_PROPERTY: {
            Occurrences one;
            WalkRule(icalproperty_get_exrule(p), dtstart, startProp, one);
            excluded.unite(QSet<TimeValue>(one.starts.begin(), one.starts.end()));
            break;
        }
        case ICAL_RDATE_PROPERTY: {
            CountStep();
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            const TimeValue wall =
                zones_.WallOf(p, icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time);
            if (InCalendar(wall))
                occ.starts.push_back(wall);
            break;
        }
        case ICAL_EXDATE_PROPERTY:
            CountStep();
            excluded.insert(zones_.WallOf(p, icalproperty_get_exdate(p)));
            break;
        default:
            break;
        }
    }
    // The first start always belongs to the series, whether or not its rules produce it.
    if (const TimeValue first = zones_.WallOf(startProp, dtstart); InCalendar(first))
        occ.starts.push_back(first);
    if (!anyRule)
        occ.finished = true;
    std::sort(occ.starts.begin(), occ.starts.end());
    occ.starts.erase(std::unique(occ.starts.begin(), occ.starts.end()), occ.starts.end());
    std::erase_if(occ.starts, [&](TimeValue t) { return excluded.contains(t); });
    return occ;
}

std::unique_ptr<CRepeatingEvent> ICalRepeats::CountedSeries(const icalrecurrencetype& rule,
                                                            icalproperty* startProp, icaltimetype dtstart,
                                                            TimeValue start, const QString& text,
                                                            qint64 duration, bool allDay) {
    if ((rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE) || rule.interval < 1 ||
        rule.count != 0 || !icaltime_is_null_time(rule.until) || rule.rscale)
        return nullptr;
    for (const short* parts : {rule.by_second, rule.by_minute, rule.by_hour, rule.by_day, rule.by_month_day,
                               rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos})
        if (!Unset(parts))
            return nullptr;
    // A time in a zone moves on the wall clock where that zone and the wall's change their offsets apart.
    if (!dtstart.is_date &&
        (icaltime_is_utc(dtstart) || icalproperty_get_first_parameter(startProp, ICAL_TZID_PARAMETER)))
        return nullptr;
    const Interval every = Interval::FromUnit(UnitOf(rule.freq), rule.interval);
    // One start alone is an event of its own, as a walk would find it.
    if (!InCalendar(start) ||
        !InCalendar(PlusDays(start, rule.interval * (rule.freq == ICAL_WEEKLY_RECURRENCE ? 7 : 1))))
        return nullptr;
    return std::make_unique<CRepeatingEvent>(
        ICalEventFields(text, start, AddSpan(start, TimeSpan(duration)), allDay), every, kNoDate, nullptr);
}

std::unique_ptr<CRepeatingEvent> ICalRepeats::AsSeries(const icalrecurrencetype& rule, const Occurrences& occ,
                                                       const QString& text, qint64 duration, bool allDay) {
    const int unit = UnitOf(rule.freq);
    if (unit == 0 || rule.interval < 1 || occ.starts.size() < 2)
        return nullptr;
    // The rule's own last day when it gives the same starts (it says what the user chose), else the
    // day of the last start.
    for (const TimeValue until :
         {occ.finished ? occ.untilDay : kNoDate, occ.finished ? DateOf(occ.starts.back()) : kNoDate}) {
        if (occ.finished && until == kNoDate)
            continue;
        const TimeValue first = occ.starts.front();
        auto series = std::make_unique<CRepeatingEvent>(
            ICalEventFields(text, first, AddSpan(first, TimeSpan(duration)), allDay),
            Interval::FromUnit(unit, rule.interval), until, nullptr);
        if (SameStarts(*series, occ.starts))
            return series;
    }
    return nullptr;
}

void ICalRepeats::WalkRule(icalrecurrencetype rule, icaltimetype dtstart, icalproperty* startProp,
                           Occurrences& out) {
    // libical compares UNTIL with the rule's local times: a UTC one becomes the local time it names.
    if (!icaltime_is_utc(dtstart) && !dtstart.is_date) {
        dtstart.zone = nullptr;
        if (!icaltime_is_null_time(rule.until) && icaltime_is_utc(rule.until))
            rule.until = zones_.LocalOf(startProp, rule.until);
    }
    // A series begun long before the calendar starts is joined where the calendar begins.
    icaltimetype from = dtstart;
    const bool join = rule.count == 0 && dtstart.year < kFirstYear;
    if (join) {
        from.year = kFirstYear - 1;
        from.month = 12;
        from.day = 1;
    }
    // The iterator walks on to UNTIL however few starts it finds, so the walk ends where the planner's
    // calendar does (a day later, for the zones), or where the budget of steps does.
    icaltimetype end = icaltime_null_time();
    end.year = kLastYear + 1;
    end.month = 1;
    end.day = 2;
    end.is_date = dtstart.is_date;
    const bool ownUntil = !icaltime_is_null_time(rule.until) && icaltime_compare(rule.until, end) < 0;
    if (ownUntil)
        end = rule.until;
    const qint64 step = StepSeconds(rule.freq) * std::max<qint64>(rule.interval, 1);
    const auto stepsTo = [&](icaltimetype t) {
        return std::max<qint64>(0, qint64(icaltime_as_timet(t)) - icaltime_as_timet(from)) / step + 1;
    };
    const bool budgetEnds = stepsTo(end) > stepsLeft_;
    if (budgetEnds)
        end = Later(from, stepsLeft_ * step);
    rule.until = end;

    ICalIteratorPtr it(icalrecur_iterator_new(rule, dtstart));
    if (!it)
        RefuseRule();
    if (join)
        icalrecur_iterator_set_start(it.get(), from);
    // The steps taken reach the walk's end, or the last start of a rule whose count runs out first.
    icaltimetype reached = from;
    int found = 0;
    while (true) {
        const icaltimetype next = icalrecur_iterator_next(it.get());
        if (icaltime_is_null_time(next)) {
            const bool counted = rule.count > 0 && found >= rule.count;
            out.finished = counted || (ownUntil && !budgetEnds);
            cutShort_ += !counted && budgetEnds ? 1 : 0;
            if (!counted)
                reached = end;
            break;
        }
        ++found;
        reached = next;
        CountStep();
        const TimeValue wall = zones_.WallOf(startProp, next);
        if (wall == kNoDate) {
            if (next.year >= kLastYear)
                break;
            continue;
        }
        if (wall >= kRangeEnd)
            break;
        if (wall >= kEarliestDate)
            out.starts.push_back(wall);
    }
    stepsLeft_ = std::max<qint64>(0, stepsLeft_ - stepsTo(reached));
}
