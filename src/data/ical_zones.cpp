#include "data/ical_zones.h"

#include <QDateTime>

#include <algorithm>

namespace {

// A VTIMEZONE without a standard or daylight part gives every time the offset 0: it defines no zone.
bool DefinesZone(icaltimezone* zone) {
    icalcomponent* comp = icaltimezone_get_component(zone);
    return comp && (icalcomponent_get_first_component(comp, ICAL_XSTANDARD_COMPONENT) ||
                    icalcomponent_get_first_component(comp, ICAL_XDAYLIGHT_COMPONENT));
}

icaltimetype Fields(const QDateTime& t) {
    icaltimetype out = icaltime_null_time();
    out.year = t.date().year();
    out.month = t.date().month();
    out.day = t.date().day();
    out.hour = t.time().hour();
    out.minute = t.time().minute();
    out.second = t.time().second();
    return out;
}

} // namespace

ICalZones::Zone ICalZones::ZoneOf(icalproperty* prop) {
    Zone zone;
    icalparameter* param = prop ? icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER) : nullptr;
    const char* tzid = param ? icalparameter_get_tzid(param) : nullptr;
    if (!tzid)
        return zone;
    zone.named = true;
    if (icaltimezone* own = calendar_ ? icalcomponent_get_timezone(calendar_, tzid) : nullptr;
        own && DefinesZone(own)) {
        zone.ical = own;
        return zone;
    }
    if ((zone.ical = icaltimezone_get_builtin_timezone(tzid)))
        return zone;
    // Programs on Windows name their zones as Windows does ("W. Europe Standard Time"). QTimeZone takes
    // an empty name for UTC: an empty TZID names no zone.
    const QByteArray id(tzid);
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
    if (!id.isEmpty())
        zone.qt = QTimeZone(id);
    if (!zone.qt.isValid() && !iana.isEmpty())
        zone.qt = QTimeZone(iana);
    return zone;
}

TimeValue ICalZones::WallOf(icalproperty* prop, icaltimetype t) {
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return kNoDate;
    if (t.is_date)
        return MakeTime(t.day, t.month, t.year);
    const QDate day(t.year, t.month, t.day);
    const QTime time(t.hour, t.minute, std::min(t.second, 59));
    if (!day.isValid() || !time.isValid())
        return kNoDate;
    QDateTime instant;
    const Zone zone = icaltime_is_utc(t) ? Zone{} : ZoneOf(prop);
    if (icaltime_is_utc(t)) {
        instant = QDateTime(day, time, QTimeZone::utc());
    } else if (zone.ical) {
        icaltimetype zoned = t;
        zoned.zone = zone.ical;
        instant = QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(zoned, zone.ical)),
                                                QTimeZone::utc());
    } else if (zone.qt.isValid()) {
        instant = QDateTime(day, time, zone.qt);
    } else {
        // A floating time is wall-clock time wherever the user is; so, as the best that can be done, is a
        // time in a zone nobody knows.
        if (zone.named)
            ++unknown_;
        return MakeTime(t.day, t.month, t.year, t.hour, t.minute, t.second);
    }
    const QDateTime wall = instant.toTimeZone(wall_);
    if (!wall.isValid())
        return kNoDate;
    return MakeTime(wall.date().day(), wall.date().month(), wall.date().year(), wall.time().hour(),
                    wall.time().minute(), wall.time().second());
}

icaltimetype ICalZones::LocalOf(icalproperty* prop, icaltimetype utc) {
    const Zone zone = ZoneOf(prop);
    if (zone.ical) {
        icaltimetype local = icaltime_convert_to_zone(utc, zone.ical);
        local.zone = nullptr;
        return local;
    }
    const QDateTime instant(QDate(utc.year, utc.month, utc.day),
                            QTime(utc.hour, utc.minute, std::min(utc.second, 59)), QTimeZone::utc());
    if (!instant.isValid())
        return utc;
    return Fields(instant.toTimeZone(zone.qt.isValid() ? zone.qt : wall_));
}
