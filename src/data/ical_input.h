#pragma once
// The text of a calendar file made ready for libical's parser, and libical's findings in the tree it
// parsed: the part of reading a calendar that works on lines rather than on components.
#include <QByteArray>
#include <QString>

#include "data/ical_library.h"

// The file's text as libical is to parse it: without a byte-order mark, with folded lines joined, and with
// the blanks that open or close a text value kept from libical, which would trim them.
QByteArray PreparedCalendarText(const QByteArray& bytes);
// A text value as the file wrote it, with the blanks that PreparedCalendarText kept put back.
QString TextAsWritten(const char* utf8);

// Whether the file nests components deeper than any calendar does.
bool NestsTooDeep(const QByteArray& bytes);

// Whether an X-LIC-ERROR line stands for a line libical could not read. A property written with an
// empty value is not damaged: it is an empty value, and libical leaves it out.
bool IsDamagedLine(icalproperty* error);
// Whether `comp` or any component inside it holds a damaged line.
bool HoldsDamagedLine(icalcomponent* comp);
