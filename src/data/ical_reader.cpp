/*
 * Turns the bytes of an iCalendar file into diary events and tasks, and counts what could not be
 * carried over. ReadICalendar prepares and checks the text, has libical parse it and hands the
 * tree to CalendarReader. The reader goes through each calendar twice: first to note replaced
 * occurrences and the latest version of each entry, then to convert the entries. EntryDamage costs
 * one entry and is counted; ImportDamage, thrown on cancelling or when a limit is passed, ends the
 * whole import.
 */
#include "data/icalendar.h"

#include "data/diary_event.h"
#include "data/ical_input.h"
#include "data/ical_library.h"
#include "data/ical_repeats.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "datetime/clock.h"
#include "resources/strings.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

// Properties that keep a program's bookkeeping rather than anything the user wrote.
// libical's X-LIC-ERROR stands for a line it left out: an empty value, or a damaged line counted apart.
const QSet<QByteArray> kBookkeeping = {"UID",      "DTSTAMP", "CREATED",    "LAST-MODIFIED",
                                       "SEQUENCE", "TRANSP",  "VERSION",    "PRODID",
                                       "CALSCALE", "METHOD",  "X-LIC-ERROR"};

// A null pointer, which libical returns for an absent property, reads as an empty string.
QString Text(const char* utf8) {
    return utf8 ? WithCarriageReturns(TextAsWritten(utf8)) : QString();
}

// The name is copied at once because libical hands it out in a temporary buffer that its later
// calls reuse.
QByteArray PropertyName(icalproperty* prop) {
    return QByteArray(icalproperty_get_property_name(prop));
}

// The interval of a reminder due `offset` seconds before a start `timeOfDay` seconds after midnight:
// reminders in days and weeks fall on a midnight, so they are chosen only when they land exactly.
bool ReminderInterval(qint64 offset, TimeSpan timeOfDay, Interval& interval) {
    // A negative offset is an alarm after the start. The upper bound of 10980 days also keeps the
    // minute count below within an int, at about 15.8 million.
    if (offset < 0 || offset % 60 != 0 || offset > qint64(366) * 30 * kSecondsPerDay)
        return false;
    if (offset == 0) {
        interval = Interval::FromUnit(kUnitMinute, 0);
        return true;
    }
    // With a 09:00 start, an alarm 33 hours before gives 118800 - 32400 = 86400, exactly one day
    // before midnight, so it becomes 1 day. An alarm 24 hours before leaves 54000, which is no
    // whole day, and becomes 24 hours instead.
    const qint64 beforeMidnight = offset - timeOfDay;
    if (beforeMidnight > 0 && beforeMidnight % kSecondsPerDay == 0) {
        // Whole weeks are preferred to days: 14 days become 2 weeks, while 10 days stay 10 days.
        const qint64 days = beforeMidnight / kSecondsPerDay;
        interval = days % 7 == 0 ? Interval::FromUnit(kUnitWeek, int(days / 7))
                                 : Interval::FromUnit(kUnitDay, int(days));
        return true;
    }
    // 7200 seconds become 2 hours; 5400 are no whole number of hours and become 90 minutes.
    interval = offset % 3600 == 0 ? Interval::FromUnit(kUnitHour, int(offset / 3600))
                                  : Interval::FromUnit(kUnitMinute, int(offset / 60));
    return true;
}

// An entry that cannot be read: it is left out and counted, and the rest of the file is read.
struct EntryDamage {};

// The later of two versions of one entry by SEQUENCE, then LAST-MODIFIED, then DTSTAMP.
bool IsLaterVersion(icalcomponent* a, icalcomponent* b) {
    // A missing stamp counts as 0, so a version without one ranks before a version stamped after
    // 1970.
    const auto stamp = [](icalcomponent* c, icalproperty_kind kind) {
        icalproperty* p = icalcomponent_get_first_property(c, kind);
        return p ? qint64(icaltime_as_timet(icalvalue_get_datetime(icalproperty_get_value(p)))) : qint64(0);
    };
    const auto key = [&](icalcomponent* c) {
        return std::tuple(icalcomponent_get_sequence(c), stamp(c, ICAL_LASTMODIFIED_PROPERTY),
                          stamp(c, ICAL_DTSTAMP_PROPERTY));
    };
    // Tuples compare from the left, so a higher SEQUENCE wins whatever the stamps say. Equal keys
    // give false, which makes the first of two equal versions in the file the one that is kept.
    return key(a) > key(b);
}

// The UID of one occurrence of a series that arrives as single events: the series' with the start.
QByteArray OccurrenceUid(const char* uid, TimeValue start) {
    if (!uid)
        return {};
    // For the UID abc and a start at 09:30 on 5 March 2024 the text passed on is
    // abc/20240305T093000, so occurrences with different starts get different texts.
    const QByteArray stamp = QString::asprintf("/%04d%02d%02dT%02d%02d%02d", YearOf(start), MonthOf(start),
                                               DayOf(start), HourOf(start), MinuteOf(start), SecondOf(start))
                                 .toLatin1();
    return KeptUid(QByteArray(uid) + stamp);
}

// Converts the calendars of one parsed tree, using ICalRepeats for zones and recurrence rules and
// overriding its hooks for refusing a rule and counting a step. The result is held by reference
// and filled as entries are read. The maps of versions and replacements last for one calendar,
// while the step count and the clock run over the whole import.
class CalendarReader : private ICalRepeats {
public:
    CalendarReader(const QTimeZone& zone, const QString& path, ImportResult& result,
                   const std::atomic_bool* cancelled)
        : ICalRepeats(zone), path_(path), result_(result), cancelled_(cancelled) {
        clock_.start();
    }

    void Read(icalcomponent* root) {
        if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
            ReadCalendar(root);
        } else {
            // Several calendars in one file come inside a root of libical's own.
            for (icalcomponent* cal = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); cal;
                 cal = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
                ReadCalendar(cal);
        }
        result_.unknownZones = zones_.UnknownZones();
        result_.cutRules = cutShort_;
    }

private:
    // A refused rule costs the one entry being read, since ReadCalendar catches EntryDamage;
    // RefuseTooMany throws past that catch and ends the import.
    [[noreturn]] void RefuseRule() const override { throw EntryDamage(); }
    [[noreturn]] void RefuseTooMany() const {
        throw ImportDamage(LoadString(StringId::TooManyToImport), path_);
    }

    // `used` names the properties the caller handles itself. Anything else the entry holds is
    // counted under its name, so the result can tell what was left out.
    void CountProperties(icalcomponent* comp, const QSet<QByteArray>& used) {
        for (icalproperty* p = icalcomponent_get_first_property(comp, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(comp, ICAL_ANY_PROPERTY)) {
            const QByteArray name = PropertyName(p);
            if (!used.contains(name) && !kBookkeeping.contains(name))
                result_.CountProperty(QString::fromLatin1(name));
        }
    }

    void ReadCalendar(icalcomponent* cal) {
        // The zones are set to this calendar first, because the WallOf calls for its entries
        // depend on them.
        zones_.SetCalendar(cal);
        CountProperties(cal, {});
        // These are the unreadable lines of the calendar itself. Unreadable lines inside an event
        // or to-do are not counted here: they make that entry fail as a whole in the second pass.
        for (icalproperty* p = icalcomponent_get_first_property(cal, ICAL_XLICERROR_PROPERTY); p;
             p = icalcomponent_get_next_property(cal, ICAL_XLICERROR_PROPERTY))
            result_.damaged += IsDamagedLine(p) ? 1 : 0;
        // Occurrences of a series that were changed one by one come as events of their own, naming the
        // occurrence they replace: the series leaves those out. Of several versions of one entry, the
        // latest is read.
        replaced_.clear();
        // Clearing both maps keeps an entry in one calendar from replacing an entry with the same
        // UID in another. The pointers in latest_ are borrowed from the parsed tree.
        latest_.clear();
        for (icalcomponent* c = icalcomponent_get_first_component(cal, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(cal, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            const char* uid = icalcomponent_get_uid(c);
            // A damaged version is kept out of the map so that it cannot displace a readable
            // version of the same entry, even if its SEQUENCE is higher.
            if ((kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT) || !uid ||
                HoldsDamagedLine(c))
                continue;
            CountStep();
            // A changed occurrence shares its series' UID. It is noted by the start it replaces
            // and then skipped, so that it never competes with the series for the latest version.
            if (icalproperty* id = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
                replaced_[QByteArray(uid)].insert(zones_.WallOf(id, icalproperty_get_recurrenceid(id)));
                continue;
            }
            // A key seen for the first time gets a null pointer here, which the test below takes
            // as no version yet.
            icalcomponent*& latest = latest_[VersionKey(c)];
            if (!latest || IsLaterVersion(c, latest))
                latest = c;
        }
        for (icalcomponent* c = icalcomponent_get_first_component(cal, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(cal, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            // Zone definitions serve the entries and are not entries themselves, so they are not
            // counted as left out.
            if (kind == ICAL_VTIMEZONE_COMPONENT)
                continue;
            // Other kinds of component are not read, but are counted by kind.
            if (kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT) {
                ++result_.components[QString::fromLatin1(icalcomponent_kind_to_string(kind))];
                continue;
            }
            // Superseded versions are passed over without being counted.
            if (!IsLatestVersion(c))
                continue;
            CheckCancelled();
            try {
                // Checked before anything is read, so a damaged entry adds nothing but its count
                // to the result.
                if (HoldsDamagedLine(c))
                    throw EntryDamage();
                if (kind == ICAL_VEVENT_COMPONENT)
                    ReadEvent(c);
                else
                    ReadTodo(c);
            } catch (const EntryDamage&) {
                ++result_.damaged;
            }
        }
    }

    // An event and a to-do may have the same UID and still be two entries.
    static QByteArray VersionKey(icalcomponent* c) {
        // Callers check for a UID first. A to-do's key has a line break added, which keeps it
        // apart from an event's.
        return QByteArray(icalcomponent_get_uid(c)) +
               (icalcomponent_isa(c) == ICAL_VTODO_COMPONENT ? "\n" : "");
    }

    bool IsLatestVersion(icalcomponent* c) const {
        // Without a UID there is nothing to compare, and a changed occurrence was never entered in
        // the map; both are read as they stand.
        if (!icalcomponent_get_uid(c) || icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            return true;
        const auto found = latest_.find(VersionKey(c));
        // An entry missing from the map has no readable version, so it is let through to fail and
        // be counted as damaged. If a readable version exists, a damaged one does not match it and
        // is skipped.
        return found == latest_.end() || found.value() == c;
    }

    void CheckCancelled() const {
        // A null flag means that the import cannot be cancelled.
        if (cancelled_ && cancelled_->load())
            throw ImportDamage(LoadString(StringId::ImportCancelled), path_);
    }

    void CountStep() override {
        CheckCancelled();
        // The budget of steps and time is shared by the whole file, so many small series are
        // bounded in the same way as one huge one.
        if (++steps_ > kMaxCalendarOccurrences || clock_.hasExpired(kMaxImportMilliseconds))
            RefuseTooMany();
    }

    // The summary comes first, then a location line and the description, each after a line break
    // and left out when empty. A blank summary gets a standard text, so the entry never starts
    // with an empty line.
    QString EntryText(icalcomponent* comp) {
        QString text = Text(icalcomponent_get_summary(comp));
        if (text.trimmed().isEmpty())
            text = LoadString(StringId::ImportedItem);
        if (const QString location = Text(icalcomponent_get_location(comp)); !location.isEmpty())
            text += QStringLiteral("\r\n") + LoadString(StringId::LocationLine).arg(location);
        // Some programs end every description with a line break (an empty one is only that).
        QString description = Text(icalcomponent_get_description(comp));
        while (description.endsWith(u'\n') || description.endsWith(u'\r'))
            description.chop(1);
        if (!description.isEmpty())
            text += QStringLiteral("\r\n") + description;
        return text;
    }

    // The reminder of the first display alarm due a whole number of minutes before `reference`
    // (`timeOfDay` after midnight of the entry's start day); every other alarm is counted.
    std::unique_ptr<CReminder> ReadAlarms(icalcomponent* comp, TimeSpan timeOfDay, bool relatedToEnd) {
        std::unique_ptr<CReminder> reminder;
        // The loop goes on after a reminder is found, so that the remaining alarms are counted as
        // not carried over.
        for (icalcomponent* alarm = icalcomponent_get_first_component(comp, ICAL_VALARM_COMPONENT); alarm;
             alarm = icalcomponent_get_next_component(comp, ICAL_VALARM_COMPONENT)) {
            icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
            icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            Interval interval;
            bool carried = false;
            if (!reminder && action && trigger && icalproperty_get_action(action) == ICAL_ACTION_DISPLAY) {
                const icaltriggertype value = icalproperty_get_trigger(trigger);
                icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
                const bool toEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
                // A trigger with an absolute time is not carried, nor is one tied to the other end
                // of the entry than the caller asks for. Durations before the reference are
                // negative, hence the sign change: -PT15M is -900 seconds and gives an offset of
                // 900, or 15 minutes.
                carried =
                    icaltime_is_null_time(value.time) && toEnd == relatedToEnd &&
                    ReminderInterval(-qint64(icaldurationtype_as_int(value.duration)), timeOfDay, interval);
            }
            if (carried)
                reminder = std::make_unique<CReminder>(interval, QString(), kNoDate);
            else
                ++result_.alarms;
        }
        return reminder;
    }

    void Add(std::unique_ptr<CDiaryEvent> event, QByteArray uid, std::vector<std::unique_ptr<CItem>>& to) {
        event->SetUid(std::move(uid));
        // The reminder is armed before it is counted, so the count goes by what the event holds
        // afterwards.
        ArmReminder(*event, Now());
        if (event->Reminder())
            ++result_.reminders;
        // The limit applies to the list being filled, so diary entries and tasks are each held to
        // it separately.
        if (std::ssize(to) >= kMaxCalendarOccurrences)
            RefuseTooMany();
        to.push_back(std::move(event));
    }

    // Tries the simplest form first: a single event, then a repeating event made straight from the
    // rule, then one made from the expanded occurrences, and last a separate event for every
    // occurrence. A repeating event is possible only with exactly one RRULE and no other dates or
    // exceptions.
    void ReadEvent(icalcomponent* event) {
        icalproperty* startProp = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        if (!startProp)
            throw EntryDamage();
        const icaltimetype dtstart = icalproperty_get_dtstart(startProp);
        // Dates such as 30 February are refused. A second of 60 is let through because iCalendar
        // allows leap seconds.
        if (!QDate(dtstart.year, dtstart.month, dtstart.day).isValid() || dtstart.hour > 23 ||
            dtstart.minute > 59 || dtstart.second > 60)
            throw EntryDamage();
        const bool allDay = dtstart.is_date != 0;
        const TimeValue start = zones_.WallOf(startProp, dtstart);
        TimeValue end = kNoDate;
        // DTEND takes precedence, and DURATION is looked at only without it. A duration of zero or
        // less gives no end, and a longer one is cut to 3660 days, about 316 million seconds.
        if (icalproperty* endProp = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            end = zones_.WallOf(endProp, icalproperty_get_dtend(endProp));
        } else if (icalproperty* durProp = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const qint64 seconds = icaldurationtype_as_int(icalproperty_get_duration(durProp));
            if (start != kNoDate && seconds > 0)
                end = AddSpan(start, TimeSpan(std::min<qint64>(seconds, qint64(3660) * kSecondsPerDay)));
        }
        // An all-day event without a usable end lasts one day, its end being the midnight after
        // its start.
        if (allDay && (end == kNoDate || end <= start))
            end = start == kNoDate ? kNoDate : PlusDays(start, 1);
        // Zero stands for no end; the expansion below gives its events an end only when this is
        // positive.
        const qint64 duration = end == kNoDate || start == kNoDate ? 0 : qint64(end) - start;
        const QString text = EntryText(event);
        std::unique_ptr<CReminder> reminder = ReadAlarms(event, allDay ? 0 : TimeOfDay(start), false);

        const bool replacement =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        const char* uid = icalcomponent_get_uid(event);
        // The series needs the starts it must leave out; a replacement has none of its own.
        const QSet<TimeValue> replaced =
            uid && !replacement ? replaced_.value(QByteArray(uid)) : QSet<TimeValue>();
        QByteArray keptUid = KeptUid(uid);
        // The UID is built from the occurrence's original start, not the one it was moved to, so
        // it stays the same however often the occurrence is moved.
        if (icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            keptUid = OccurrenceUid(uid, zones_.WallOf(id, icalproperty_get_recurrenceid(id)));
        // Replaced occurrences count like an EXDATE: they rule out a single repeating event and
        // lead to the expansion below.
        int rules = 0, others = replaced.isEmpty() ? 0 : 1;
        icalproperty* ruleProp = nullptr;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
            const icalproperty_kind kind = icalproperty_isa(p);
            if (replacement) {
                // A replaced occurrence is one event, whatever its series' rules.
            } else if (kind == ICAL_RRULE_PROPERTY) {
                // With several rules ruleProp holds the last, but it is used only when there is
                // exactly one.
                ++rules;
                ruleProp = p;
            } else if (kind == ICAL_RDATE_PROPERTY || kind == ICAL_EXDATE_PROPERTY ||
                       kind == ICAL_EXRULE_PROPERTY) {
                ++others;
            }
        }
        CountProperties(event, {"DTSTART", "DTEND", "DURATION", "SUMMARY", "LOCATION", "DESCRIPTION", "RRULE",
                                "RDATE", "EXDATE", "EXRULE", "RECURRENCE-ID"});
        // Only a single event is given up here. A series may start outside the calendar and still
        // have occurrences within it.
        if (start == kNoDate && rules + others == 0) {
            ++result_.outsideCalendar;
            return;
        }
        if (rules + others == 0) {
            if (!InCalendar(start)) {
                ++result_.outsideCalendar;
                return;
            }
            ++result_.events;
            Add(std::make_unique<CDiaryEvent>(ICalEventFields(text, start, end, allDay), std::move(reminder)),
                keptUid, result_.diary);
            return;
        }

        // The reminder is moved into the series, so this may run once at most; both callers return
        // right after it.
        const auto addSeries = [&](std::unique_ptr<CRepeatingEvent> series) {
            series->SetReminder(std::move(reminder));
            ++result_.events;
            ++result_.repeating;
            Add(std::move(series), keptUid, result_.diary);
        };
        // A null result means that the rule could not be taken over this way, and the occurrences
        // are expanded instead.
        if (rules == 1 && others == 0) {
            if (auto series = CountedSeries(icalproperty_get_rrule(ruleProp), startProp, dtstart, start, text,
                                            duration, allDay)) {
                addSeries(std::move(series));
                return;
            }
        }
        const Occurrences occ = Expand(event, dtstart, startProp, replaced);
        // With no occurrence to add, the whole series is counted once as outside the calendar.
        if (occ.starts.empty()) {
            ++result_.outsideCalendar;
            return;
        }
        if (rules == 1 && others == 0) {
            if (auto series = AsSeries(icalproperty_get_rrule(ruleProp), occ, text, duration, allDay)) {
                addSeries(std::move(series));
                return;
            }
        }
        // A series that splits into 9 events adds 1 to expandedSeries and 9 to expandedEvents, and
        // nothing to events. A single remaining occurrence is counted as an ordinary event.
        if (occ.starts.size() > 1) {
            ++result_.expandedSeries;
            result_.expandedEvents += int(occ.starts.size());
        } else {
            ++result_.events;
        }
        // Every event owns its reminder, so each gets a clone. With several occurrences each UID
        // carries its start, as they would otherwise share one.
        for (const TimeValue s : occ.starts) {
            const TimeValue e = duration > 0 ? AddSpan(s, TimeSpan(duration)) : kNoDate;
            Add(std::make_unique<CDiaryEvent>(ICalEventFields(text, s, e, allDay),
                                              reminder ? reminder->CloneReminder() : nullptr),
                occ.starts.size() > 1 ? OccurrenceUid(uid, s) : keptUid, result_.diary);
        }
    }

    void ReadTodo(icalcomponent* todo) {
        DiaryEventFields fields;
        fields.description = EntryText(todo);
        // DUE is preferred to DTSTART. fromDue remembers which was found, because alarms related
        // to the end go with DUE and those related to the start with DTSTART.
        icalproperty* dateProp = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
        const bool fromDue = dateProp != nullptr;
        if (!dateProp)
            dateProp = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY);
        TimeValue when = kNoDate;
        if (dateProp) {
            // DUE and DTSTART hold the same kind of value, so one getter serves for both.
            when = zones_.WallOf(dateProp, icalproperty_get_dtstart(dateProp));
            // Unlike an event, a task with a date outside the calendar is kept, without its date.
            // A time of day is dropped by DateOf below and counted here.
            if (!InCalendar(when)) {
                ++result_.outsideCalendar;
                when = kNoDate;
            } else if (TimeOfDay(when) != 0) {
                ++result_.taskTimes;
            }
        }
        fields.date = when == kNoDate ? kNoDate : DateOf(when);
        if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY))
            fields.priority = PriorityOf(icalproperty_get_priority(p));
        // Any one of the three signs is enough: the status, a COMPLETED property or 100 percent.
        bool completed = icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED ||
                         icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) != nullptr;
        if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_PERCENTCOMPLETE_PROPERTY))
            completed = completed || icalproperty_get_percentcomplete(p) >= 100;
        CountProperties(todo, {"DUE", "DTSTART", "SUMMARY", "LOCATION", "DESCRIPTION", "PRIORITY", "STATUS",
                               "COMPLETED", "PERCENT-COMPLETE"});
        auto task = std::make_unique<CTask>(fields, completed);
        // A task's reminder counts back from midnight of its due day.
        std::unique_ptr<CReminder> reminder =
            ReadAlarms(todo, when == kNoDate ? 0 : TimeOfDay(when), fromDue);
        // Without a due date a reminder has nothing to count back from, so it is dropped and
        // counted with the alarms not carried over.
        if (reminder && task->HasDueDate())
            task->SetReminder(std::move(reminder));
        else if (reminder)
            ++result_.alarms;
        Add(std::move(task), KeptUid(icalcomponent_get_uid(todo)), result_.tasks);
    }

    // iCalendar's 1 (highest) to 9 (lowest), 0 for none, onto the planner's five.
    static qint8 PriorityOf(int priority) {
        // 5 is the middle of the scale and becomes Normal, as do 0 and values out of range. Of the
        // rest, 1 and 2 become Highest, 3 and 4 High, 6 and 7 Low, 8 and 9 Lowest.
        if (priority <= 0 || priority == 5 || priority > 9)
            return CTask::Normal;
        if (priority <= 2)
            return CTask::Highest;
        if (priority <= 4)
            return CTask::High;
        return priority <= 7 ? CTask::Low : CTask::Lowest;
    }

    QString path_;
    ImportResult& result_;
    QHash<QByteArray, QSet<TimeValue>> replaced_; // by UID, the starts of occurrences replaced
    QHash<QByteArray, icalcomponent*> latest_;    // by UID (and kind), the latest version of an entry
    int steps_ = 0;
    QElapsedTimer clock_;
    const std::atomic_bool* cancelled_;
};

} // namespace

ImportResult ReadICalendar(const QByteArray& bytes, const QTimeZone& zone, const QString& path,
                           const std::atomic_bool* cancelled) {
    // libical aborts on its errors unless told otherwise; a damaged file is ours to report.
    icalerror_set_errors_are_fatal(0);
    const QByteArray text = PreparedCalendarText(bytes);
    // The parser takes a null-terminated string, so a zero byte would cut the text short
    // unnoticed. The opening line is looked for in the first 64 bytes, whatever its case and after
    // any blanks.
    if (text.contains('\0') || !text.left(64).trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
        throw ImportDamage(LoadString(StringId::NotICalendar), path);
    // This has to come before parsing, since libical's recursion over the tree is what the nesting
    // limit guards. Folded lines are already joined, so each BEGIN is seen whole.
    if (NestsTooDeep(text))
        throw ImportDamage(LoadString(StringId::DamagedLine).arg(QStringLiteral("BEGIN")), path);
    ICalComponentPtr root(icalparser_parse_string(text.constData()));
    // Clears the error that parsing may have left in libical's error state, so that it is not
    // taken for one from a later call.
    icalerror_clear_errno();
    if (!root)
        throw ImportDamage(LoadString(StringId::NotICalendar), path);
    ImportResult result;
    // The reader borrows pointers into the tree and ends with this statement, while root still
    // owns it.
    CalendarReader(zone, path, result, cancelled).Read(root.get());
    return result;
}
