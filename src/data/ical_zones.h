#pragma once
// The clock of a calendar file's times: each time read in the zone its TZID names (the file's own
// VTIMEZONE, libical's zone of that name, or the system's) and turned into the planner's wall clock.
#include "datetime/time_value.h"

#include <QTimeZone>

#include "data/ical_library.h"

class ICalZones {
public:
    explicit ICalZones(const QTimeZone& wall) : wall_(wall) {}

    // The calendar whose VTIMEZONEs the TZIDs name.
    void SetCalendar(icalcomponent* calendar) { calendar_ = calendar; }
    // The wall clock of `t` as the property `prop` (none for a UTC time) gives it; kNoDate when it has none.
    TimeValue WallOf(icalproperty* prop, icaltimetype t);
    // A UTC time as the local time of the zone that `prop` names, the planner's own for floating times,
    // so that it compares with the property's local times as the instant it names.
    icaltimetype LocalOf(icalproperty* prop, icaltimetype utc);
    // Times read in a zone that neither the file nor the system defines, read as wall-clock times.
    int UnknownZones() const { return unknown_; }

private:
    struct Zone {
        icaltimezone* ical = nullptr;
        QTimeZone qt;
        bool named = false; // a TZID was given
    };
    Zone ZoneOf(icalproperty* prop);

    QTimeZone wall_;
    icalcomponent* calendar_ = nullptr;
    int unknown_ = 0;
};
