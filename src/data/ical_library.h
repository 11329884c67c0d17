#pragma once
// libical as the iCalendar reader and writer use it: the one place its header is included, and owners
// for what its calls hand over. The rest of the program reaches iCalendar through data/icalendar.h.
#include <QByteArray>

#include <libical/ical.h>

#include <memory>

struct ICalComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
// A component tree owned here; one added to another belongs to that one instead.
using ICalComponentPtr = std::unique_ptr<icalcomponent, ICalComponentFree>;

struct ICalIteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using ICalIteratorPtr = std::unique_ptr<icalrecur_iterator, ICalIteratorFree>;

// The text of a component tree as a file holds it.
inline QByteArray ICalText(icalcomponent* comp) {
    char* text = icalcomponent_as_ical_string_r(comp);
    QByteArray out(text);
    icalmemory_free_buffer(text);
    return out;
}
