// The zone each time of a calendar file is read in: the file's own definition, a zone the system knows by
// its name or by its Windows name, or, for a zone no one defines, the wall clock, said in the summary.
#include "data/icalendar.h"

#include "data/diary_event.h"
#include "datetime/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(ICalendarZoneTest, EachTimeIsReadInTheZoneItsTzidNames) {
    const ScopedTestClock clock(MakeTime(20, 12, 2026, 12, 0));
    const QByteArray emptyZone = "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\nEND:VTIMEZONE\r\n";
    const QByteArray fixedZone =
        "BEGIN:VTIMEZONE\r\nTZID:Office\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\n"
        "TZOFFSETFROM:+0300\r\nTZOFFSETTO:+0300\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    const struct {
        const char* name;
        QByteArray tzid;
        QByteArray zones; // the file's VTIMEZONEs
        int hour;         // in London, in summer time
        int unknown;
    } rows[] = {
        {"a zone the system knows", "Europe/Paris", {}, 9, 0},
        {"a Windows name", "\"Romance Standard Time\"", {}, 9, 0},
        {"the file's own zone", "Office", fixedZone, 8, 0},
        {"a definition without observances, of a known name", "Europe/Paris", emptyZone, 9, 0},
        {"a zone no one defines", "\"Customized Time Zone 3\"", {}, 10, 2},
        {"a zone of no name", "\"\"", {}, 10, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + row.zones +
                                "BEGIN:VEVENT\r\nUID:z\r\nDTSTART;TZID=" + row.tzid + ":20270701T100000\r\n" +
                                "DTEND;TZID=" + row.tzid +
                                ":20270701T110000\r\nSUMMARY:Call\r\nEND:VEVENT\r\n" + "END:VCALENDAR\r\n";
        const ImportResult result = ReadICalendar(file, QTimeZone("Europe/London"));
        ASSERT_EQ(result.diary.size(), 1u);
        EXPECT_EQ(static_cast<const CDiaryEvent&>(*result.diary.front()).Start(),
                  MakeTime(1, 7, 2027, row.hour, 0));
        EXPECT_EQ(result.unknownZones, row.unknown);
    }
}

} // namespace
