#pragma once
// The repeat rules of an iCalendar event (RRULE, EXRULE, RDATE, EXDATE) turned into the starts they give,
// and into one of the planner's repeating events where its repeat gives the same starts: the part of the
// iCalendar reader that knows the planner's repeat model rather than the file's components.
#include "data/diary_event.h"
#include "data/repeating_event.h"

#include <QSet>

#include <libical/ical.h>

#include <memory>
#include <vector>

// The fields of an event from `start` to `end` (wall clock); an all-day end is the midnight after it.
DiaryEventFields ICalEventFields(const QString& text, TimeValue start, TimeValue end, bool allDay);

// The reader lends the rules the wall clock of its times and its budget of occurrences.
class ICalRepeats {
protected:
    ~ICalRepeats() = default;

    struct Occurrences {
        std::vector<TimeValue> starts; // wall clock, within the planner's calendar, ascending
        bool finished = false;         // the rules end within the calendar
        TimeValue untilDay = kNoDate;  // the day of the rule's UNTIL, when it has one
    };

    // The wall clock of `t` in the zone `prop` names (none for UTC); kNoDate when it has none.
    virtual TimeValue WallOf(icalproperty* prop, icaltimetype t) = 0;
    // One more occurrence walked; refuses the file once its budget is spent.
    virtual void CountStep() = 0;
    // Refuses a rule libical cannot walk.
    [[noreturn]] virtual void RefuseRule() const = 0;

    static bool InCalendar(TimeValue t);
    // The starts of every rule and extra date of the event, without its excluded dates.
    Occurrences Expand(icalcomponent* event, icaltimetype dtstart, icalproperty* startProp,
                       const QSet<TimeValue>& replaced);
    // The series as one repeating event when the planner's repeat gives exactly the rule's starts.
    static std::unique_ptr<CRepeatingEvent> AsSeries(const icalrecurrencetype& rule, const Occurrences& occ,
                                                     const QString& text, qint64 duration, bool allDay);

private:
    // Every start of the rule from `dtstart` that falls within the planner's calendar.
    void WalkRule(const icalrecurrencetype& rule, icaltimetype dtstart, icalproperty* startProp,
                  Occurrences& out);
};
