// Calendars as other programs write them, each beside the diary it must give: tests/fixtures/compat/
// holds NAME.ics and NAME.ics.expected. The expected file names the planner's zone and a span of days,
// then lists each day's diary lines, the tasks and the import summary. Where libical can expand a rule
// on its own, its starts must be the importer's.
#include "data/icalendar.h"

#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "datetime/clock.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

const QString kCorpus = QStringLiteral(TESSARINE_FIXTURES "/compat");

// ASSERT cannot be used in a function that returns a value, so a file that does not open is
// recorded by EXPECT and read as an empty array. For a missing expected file the test then stops
// at its check for two header lines, because an empty text splits into a single line.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Reads the form DayName writes, such as 2027-01-04, so days in the expected file and in the
// listing are spelled alike.
TimeValue DayFrom(const QString& text) {
    const QDate d = QDate::fromString(text, Qt::ISODate);
    return MakeTime(d.day(), d.month(), d.year());
}

QString DayName(TimeValue day) {
    return QDate(YearOf(day), MonthOf(day), DayOf(day)).toString(Qt::ISODate);
}

// The expected file has one entry a line, so breaks inside a record's text must go: "a\r\nb"
// becomes "a | b". Only the pair is replaced; a lone line feed would stay and split the entry.
QString OneLine(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" | ")).replace(u'\t', QStringLiteral("  "));
}

// What the diary shows on each day from `first` to `last`, the tasks, then the summary.
QString Listing(const ImportResult& result, TimeValue first, TimeValue last, const QString& file) {
    QStringList lines;
    // `last` is listed too. A day is the half-open span from its midnight to the next, so an event
    // over several days is listed on each of them.
    for (TimeValue day = first; day <= last; day = PlusDays(day, 1)) {
        QStringList shown;
        for (const auto& item : result.diary) {
            const auto& event = static_cast<const CDiaryEvent&>(*item);
            if (!event.OccursBetween(day, PlusDays(day, 1)))
                continue;
            shown << DayName(day) + u' ' + OneLine(event.GetDayText(day).text);
        }
        // The lines of one day begin with the same date, so the sort goes by text and the order of
        // the importer's records does not matter. The tasks below are not sorted, so their order
        // is compared as well.
        shown.sort();
        lines << shown;
    }
    for (const auto& item : result.tasks) {
        const auto& task = static_cast<const CTask&>(*item);
        lines << QStringLiteral("task ") +
                     (task.HasDueDate() ? DayName(task.DueDate()) : QStringLiteral("-")) + u' ' +
                     OneLine(task.Description());
    }
    lines << result.Summary(file);
    return lines.join(u'\n') + u'\n';
}

// The starts libical itself gives for each event with a rule of its own (no exceptions, no replaced
// occurrences) in a zone it knows, in the planner's zone, from `first` up to `end`.
std::map<QByteArray, std::set<TimeValue>> LibicalStarts(const QByteArray& bytes, const QTimeZone& zone,
                                                        TimeValue first, TimeValue end) {
    std::map<QByteArray, std::set<TimeValue>> out;
    icalcomponent* root = icalparser_parse_string(bytes.constData());
    if (!root)
        return out;
    icaltimezone* wall = icaltimezone_get_builtin_timezone(zone.id().constData());
    // A replaced occurrence is a second VEVENT with the same UID and may stand before or after its
    // series, so the UIDs are gathered in a pass of their own before any rule is followed.
    std::set<QByteArray> changed;
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
        if (icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY) && icalcomponent_get_uid(c))
            changed.insert(icalcomponent_get_uid(c));
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        icalproperty* rule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY);
        icalproperty* start = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
        const char* uid = icalcomponent_get_uid(c);
        // The bare rule would still give the starts that EXDATE removes and miss those that RDATE
        // adds, so such events cannot be compared this way.
        if (!rule || !start || !uid || changed.contains(uid) ||
            icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY) ||
            icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY))
            continue;
        icaltimetype dtstart = icalproperty_get_dtstart(start);
        if (icalparameter* tzid = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER)) {
            // The zone is looked up in the file itself. A VTIMEZONE without STANDARD or DAYLIGHT
            // parts carries no offsets to convert with, so its events are passed over.
            icaltimezone* own = icalcomponent_get_timezone(root, icalparameter_get_tzid(tzid));
            if (!own ||
                !icalcomponent_get_first_component(icaltimezone_get_component(own), ICAL_ANY_COMPONENT))
                continue;
            dtstart.zone = own;
        } else if (!icaltime_is_utc(dtstart) && !dtstart.is_date) {
            continue;
        }
        // The entry is made before any start is found, so a rule with no start in the span still
        // demands that the importer has none there either.
        std::set<TimeValue>& starts = out[uid];
        icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rule), dtstart);
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
             t = icalrecur_iterator_next(it)) {
            // A date names the same day in every zone; a time is moved to the planner's wall clock
            // first. Seconds are dropped, as MakeTime is given minutes at the finest.
            const icaltimetype local = t.is_date ? t : icaltime_convert_to_zone(t, wall);
            const TimeValue s = MakeTime(local.day, local.month, local.year, local.hour, local.minute);
            // A rule without an end would go on giving starts far beyond the span, so the walk
            // stops at the first one past it.
            if (s >= end)
                break;
            if (s >= first)
                starts.insert(s);
        }
        icalrecur_iterator_free(it);
    }
    icalcomponent_free(root);
    return out;
}

// The importer's starts of the records made from the event `uid`, from `first` up to `end`.
std::set<TimeValue> ImportedStarts(const ImportResult& result, const QByteArray& uid, TimeValue first,
                                   TimeValue end) {
    std::set<TimeValue> starts;
    for (const auto& item : result.diary) {
        // One event can become several records, whose UIDs then continue after a slash. The slash
        // in the comparison keeps event "1" from claiming the records of event "10".
        if (item->Uid() != uid && !item->Uid().startsWith(uid + '/'))
            continue;
        const auto& event = static_cast<const CDiaryEvent&>(*item);
        const auto* series = dynamic_cast<const CRepeatingEvent*>(&event);
        // A single event gives its one start and ends the loop; a series is followed until
        // NextOccurrence has no more or `end` is reached.
        for (TimeValue s = event.Start(); s != kNoDate && s < end;
             s = series ? series->NextOccurrence(s) : kNoDate)
            if (s >= first)
                starts.insert(s);
    }
    return starts;
}

TEST(ICalendarCompatTest, EachProgramsFileGivesTheDiaryBesideIt) {
    const ScopedTestClock clock(MakeTime(20, 12, 2026, 12, 0));
    const QStringList files = QDir(kCorpus).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
    // Without a lower bound, a wrong or empty directory would run no comparison and still pass.
    ASSERT_GE(files.size(), 6);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = kCorpus + u'/' + name;
        QStringList expected = QString::fromUtf8(Bytes(path + QStringLiteral(".expected"))).split(u'\n');
        ASSERT_GE(expected.size(), 2);
        // The first line is a word and the zone's name, the second a word and the first and last
        // day. Both are taken off the list, so what remains is exactly the text Listing must give.
        const QTimeZone zone(expected.takeFirst().section(u' ', 1).toLatin1());
        const QStringList days = expected.takeFirst().split(u' ');
        ASSERT_TRUE(zone.isValid());
        ASSERT_EQ(days.size(), 3);
        const TimeValue first = DayFrom(days[1]);
        const TimeValue last = DayFrom(days[2]);

        const QByteArray bytes = Bytes(path);
        const ImportResult result = ReadICalendar(bytes, zone, path);
        EXPECT_EQ(Listing(result, first, last, path).toStdString(), expected.join(u'\n').toStdString());

        // `last` belongs to the span, while both functions below stop before `end`, hence the day
        // after.
        const TimeValue end = PlusDays(last, 1);
        for (const auto& [uid, starts] : LibicalStarts(bytes, zone, first, end)) {
            SCOPED_TRACE(uid.toStdString());
            EXPECT_EQ(ImportedStarts(result, uid, first, end), starts);
        }
    }
}

} // namespace
