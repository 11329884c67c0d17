#pragma once
// The repeat rules of an iCalendar event (RRULE, EXRULE, RDATE, EXDATE) turned into the starts they give,
// and into one of the planner's repeating events where its repeat gives the same starts: the part of the
// iCalendar reader that knows the planner's repeat model rather than the file's components.
#include "data/diary_event.h"
#include "data/ical_zones.h"
#include "data/repeating_event.h"

#include <QSet>

#include "data/ical_library.h"

#include <memory>
#include <vector>

// The fields of an event from `start` to `end` (wall clock); an all-day end is the midnight after it.
DiaryEventFields ICalEventFields(const QString& text, TimeValue start, TimeValue end, bool allDay);

// The most steps libical's rule iterator may take for one file, between and past the starts it gives: a
// rule that steps by seconds can walk millions of them to find one start. (Fifty years of a daily rule
// take under twenty thousand, an hourly one half a million.)
inline constexpr qint64 kMaxRuleSteps = 500000;

// The reader lends the rules its budget of occurrences.
class ICalRepeats {
protected:
    explicit ICalRepeats(const QTimeZone& wall) : zones_(wall) {}
    ~ICalRepeats() = default;

    struct Occurrences {
        std::vector<TimeValue> starts; // wall clock, within the planner's calendar, ascending
        bool finished = false;         // the rules end within the calendar
        TimeValue untilDay = kNoDate;  // the day of the rule's UNTIL, when it has one
    };

    // One more occurrence walked; refuses the file once its budget is spent.
    virtual void CountStep() = 0;
    // Refuses a rule libical cannot walk.
    [[noreturn]] virtual void RefuseRule() const = 0;

    static bool InCalendar(TimeValue t);
    // The starts of every rule and extra date of the event, without its excluded dates.
    Occurrences Expand(icalcomponent* event, icaltimetype dtstart, icalproperty* startProp,
                       const QSet<TimeValue>& replaced);
    // The series as one repeating event straight from its rule, where the planner's repeat counts the
    // rule's starts itself: daily or weekly without end and without parts that pick days or times, from a
    // date or a floating time (the wall clock's own) at `start` within the calendar. None otherwise: the
    // rule is then walked. (A walk steps libical's iterator once per start, and endless daily rules would
    // spend a dense calendar's budget.)
    static std::unique_ptr<CRepeatingEvent> CountedSeries(const icalrecurrencetype& rule,
                                                          icalproperty* startProp, icaltimetype dtstart,
                                                          TimeValue start, const QString& text,
                                                          qint64 duration, bool allDay);
    // The series as one repeating event when the planner's repeat gives exactly the rule's starts.
    static std::unique_ptr<CRepeatingEvent> AsSeries(const icalrecurrencetype& rule, const Occurrences& occ,
                                                     const QString& text, qint64 duration, bool allDay);

    ICalZones zones_;
    int cutShort_ = 0; // rules walked only as far as the budget of steps reached

private:
    // Every start of the rule from `dtstart` that falls within the planner's calendar.
    void WalkRule(icalrecurrencetype rule, icaltimetype dtstart, icalproperty* startProp, Occurrences& out);

    qint64 stepsLeft_ = kMaxRuleSteps;
};
