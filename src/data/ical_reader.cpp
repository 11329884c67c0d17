#include "data/ical_reader.h"

#include "data/diary_event.h"
#include "data/ical_repeats.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "datetime/clock.h"
#include "resources/strings.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace {

// Properties that keep a program's bookkeeping rather than anything the user wrote.
const QSet<QByteArray> kBookkeeping = {"UID",    "DTSTAMP", "CREATED", "LAST-MODIFIED", "SEQUENCE",
                                       "TRANSP", "VERSION", "PRODID",  "CALSCALE",      "METHOD"};

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

QString Text(const char* utf8) {
    return utf8 ? WithCarriageReturns(QString::fromUtf8(utf8)) : QString();
}

QByteArray PropertyName(icalproperty* prop) {
    return QByteArray(icalproperty_get_property_name(prop));
}

// Calendars nest a few levels deep (a calendar, an event, an alarm); libical walks and frees its tree by
// recursion, so a file nested deeper than any calendar is refused before it is parsed.
constexpr int kMaxNesting = 16;

bool NestsTooDeep(const QByteArray& bytes) {
    int depth = 0;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        const auto line = QByteArrayView(bytes).sliced(pos, end - pos);
        if (line.size() >= 6 && qstrnicmp(line.data(), "BEGIN:", 6) == 0 && ++depth > kMaxNesting)
            return true;
        if (line.size() >= 4 && qstrnicmp(line.data(), "END:", 4) == 0)
            depth = std::max(0, depth - 1);
        pos = end + 1;
    }
    return false;
}

// The first X-LIC-ERROR that libical left in the tree, or none.
const char* FirstParseError(icalcomponent* comp) {
    if (icalproperty* error = icalcomponent_get_first_property(comp, ICAL_XLICERROR_PROPERTY))
        return icalproperty_get_xlicerror(error);
    for (icalcomponent* child = icalcomponent_get_first_component(comp, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(comp, ICAL_ANY_COMPONENT)) {
        if (const char* found = FirstParseError(child))
            return found;
    }
    return nullptr;
}

// The interval of a reminder due `offset` seconds before a start `timeOfDay` seconds after midnight:
// reminders in days and weeks fall on a midnight, so they are chosen only when they land exactly.
bool ReminderInterval(qint64 offset, TimeSpan timeOfDay, Interval& interval) {
    if (offset < 0 || offset % 60 != 0 || offset > qint64(366) * 30 * kSecondsPerDay)
        return false;
    if (offset == 0) {
        interval = Interval::FromUnit(kUnitMinute, 0);
        return true;
    }
    const qint64 beforeMidnight = offset - timeOfDay;
    if (beforeMidnight > 0 && beforeMidnight % kSecondsPerDay == 0) {
        const qint64 days = beforeMidnight / kSecondsPerDay;
        interval = days % 7 == 0 ? Interval::FromUnit(kUnitWeek, int(days / 7))
                                 : Interval::FromUnit(kUnitDay, int(days));
        return true;
    }
    interval = offset % 3600 == 0 ? Interval::FromUnit(kUnitHour, int(offset / 3600))
                                  : Interval::FromUnit(kUnitMinute, int(offset / 60));
    return true;
}

class CalendarReader : private ICalRepeats {
public:
    CalendarReader(const QTimeZone& zone, const QString& path, ImportResult& result)
        : zone_(zone), path_(path), result_(result) {}

    void Read(icalcomponent* root) {
        if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
            ReadCalendar(root);
            return;
        }
        // Several calendars in one file come inside a root of libical's own.
        for (icalcomponent* cal = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); cal;
             cal = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            ReadCalendar(cal);
    }

private:
    [[noreturn]] void RefuseRule() const override { Damaged(StringId::BadRepeatRule); }
    [[noreturn]] void Damaged(int reason, const QString& detail = {}) const {
        const QString text = LoadString(reason);
        throw ImportDamage(detail.isEmpty() ? text : text.arg(detail), path_);
    }

    void CountProperties(icalcomponent* comp, const QSet<QByteArray>& used) {
        for (icalproperty* p = icalcomponent_get_first_property(comp, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(comp, ICAL_ANY_PROPERTY)) {
            const QByteArray name = PropertyName(p);
            if (!used.contains(name) && !kBookkeeping.contains(name))
                result_.CountProperty(QString::fromLatin1(name));
        }
    }

    void ReadCalendar(icalcomponent* cal) {
        calendar_ = cal;
        CountProperties(cal, {});
        // Occurrences of a series that were changed one by one come as events of their own, naming the
        // occurrence they replace: the series leaves those out.
        replaced_.clear();
        for (icalcomponent* c = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); c;
             c = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
            icalproperty* id = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY);
            const char* uid = icalcomponent_get_uid(c);
            if (id && uid) {
                CountStep();
                replaced_[QByteArray(uid)].insert(WallOf(id, icalproperty_get_recurrenceid(id)));
            }
        }
        for (icalcomponent* c = icalcomponent_get_first_component(cal, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(cal, ICAL_ANY_COMPONENT)) {
            switch (icalcomponent_isa(c)) {
            case ICAL_VEVENT_COMPONENT:
                ReadEvent(c);
                break;
            case ICAL_VTODO_COMPONENT:
                ReadTodo(c);
                break;
            case ICAL_VTIMEZONE_COMPONENT:
                break;
            default:
                ++result_.components[QString::fromLatin1(icalcomponent_kind_to_string(icalcomponent_isa(c)))];
                break;
            }
        }
    }

    // The zone a time names: the file's own VTIMEZONE, libical's zone of that name, or the system's.
    TimeValue WallOf(icalproperty* prop, icaltimetype t) override {
        if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
            return kNoDate;
        if (t.is_date)
            return MakeTime(t.day, t.month, t.year);
        const QDate day(t.year, t.month, t.day);
        const QTime time(t.hour, t.minute, std::min(t.second, 59));
        if (!day.isValid() || !time.isValid())
            return kNoDate;
        QDateTime instant;
        if (icaltime_is_utc(t)) {
            instant = QDateTime(day, time, QTimeZone::utc());
        } else {
            const char* tzid = nullptr;
            if (icalparameter* param =
                    prop ? icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER) : nullptr)
                tzid = icalparameter_get_tzid(param);
            icaltimezone* zone = tzid ? icalcomponent_get_timezone(calendar_, tzid) : nullptr;
            if (tzid && !zone)
                zone = icaltimezone_get_builtin_timezone(tzid);
            if (zone) {
                icaltimetype zoned = t;
                zoned.zone = zone;
                instant = QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(zoned, zone)),
                                                        QTimeZone::utc());
            } else if (tzid && QTimeZone(QByteArray(tzid)).isValid()) {
                instant = QDateTime(day, time, QTimeZone(QByteArray(tzid)));
            } else {
                // A floating time is wall-clock time wherever the user is; so, as the best that can be
                // done, is a time in a zone nobody knows.
                if (tzid)
                    ++result_.unknownZones;
                return MakeTime(t.day, t.month, t.year, t.hour, t.minute, t.second);
            }
        }
        const QDateTime wall = instant.toTimeZone(zone_);
        if (!wall.isValid())
            return kNoDate;
        return MakeTime(wall.date().day(), wall.date().month(), wall.date().year(), wall.time().hour(),
                        wall.time().minute(), wall.time().second());
    }

    void CountStep() override {
        if (++steps_ > kMaxCalendarOccurrences)
            Damaged(StringId::TooManyToImport);
    }

    QString EntryText(icalcomponent* comp) {
        QString text = Text(icalcomponent_get_summary(comp));
        if (text.isEmpty())
            text = LoadString(StringId::ImportedItem);
        if (const QString location = Text(icalcomponent_get_location(comp)); !location.isEmpty())
            text += QStringLiteral("\r\n") + LoadString(StringId::LocationLine).arg(location);
        if (const QString description = Text(icalcomponent_get_description(comp)); !description.isEmpty())
            text += QStringLiteral("\r\n") + description;
        return text;
    }

    // The reminder of the first display alarm due a whole number of minutes before `reference`
    // (`timeOfDay` after midnight of the entry's start day); every other alarm is counted.
    std::unique_ptr<CReminder> ReadAlarms(icalcomponent* comp, TimeSpan timeOfDay, bool relatedToEnd) {
        std::unique_ptr<CReminder> reminder;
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

    void Add(std::unique_ptr<CDiaryEvent> event, std::vector<std::unique_ptr<CItem>>& to) {
        ArmReminder(*event, Now());
        if (event->Reminder())
            ++result_.reminders;
        if (std::ssize(to) >= kMaxCalendarOccurrences)
            Damaged(StringId::TooManyToImport);
        to.push_back(std::move(event));
    }

    void ReadEvent(icalcomponent* event) {
        icalproperty* startProp = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        if (!startProp)
            Damaged(StringId::EventWithoutStart);
        const icaltimetype dtstart = icalproperty_get_dtstart(startProp);
        if (!QDate(dtstart.year, dtstart.month, dtstart.day).isValid() || dtstart.hour > 23 ||
            dtstart.minute > 59 || dtstart.second > 60)
            Damaged(StringId::DamagedLine, QStringLiteral("DTSTART"));
        const bool allDay = dtstart.is_date != 0;
        const TimeValue start = WallOf(startProp, dtstart);
        TimeValue end = kNoDate;
        if (icalproperty* endProp = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            end = WallOf(endProp, icalproperty_get_dtend(endProp));
        } else if (icalproperty* durProp = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const qint64 seconds = icaldurationtype_as_int(icalproperty_get_duration(durProp));
            if (start != kNoDate && seconds > 0)
                end = AddSpan(start, TimeSpan(std::min<qint64>(seconds, qint64(3660) * kSecondsPerDay)));
        }
        if (allDay && (end == kNoDate || end <= start))
            end = start == kNoDate ? kNoDate : PlusDays(start, 1);
        const qint64 duration = end == kNoDate || start == kNoDate ? 0 : qint64(end) - start;
        const QString text = EntryText(event);
        std::unique_ptr<CReminder> reminder = ReadAlarms(event, allDay ? 0 : TimeOfDay(start), false);

        const bool replacement =
            icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
        const char* uid = icalcomponent_get_uid(event);
        const QSet<TimeValue> replaced =
            uid && !replacement ? replaced_.value(QByteArray(uid)) : QSet<TimeValue>();
        int rules = 0, others = replaced.isEmpty() ? 0 : 1;
        icalproperty* ruleProp = nullptr;
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
            const icalproperty_kind kind = icalproperty_isa(p);
            if (replacement) {
                // A replaced occurrence is one event, whatever its series' rules.
            } else if (kind == ICAL_RRULE_PROPERTY) {
                ++rules;
                ruleProp = p;
            } else if (kind == ICAL_RDATE_PROPERTY || kind == ICAL_EXDATE_PROPERTY ||
                       kind == ICAL_EXRULE_PROPERTY) {
                ++others;
            }
        }
        CountProperties(event, {"DTSTART", "DTEND", "DURATION", "SUMMARY", "LOCATION", "DESCRIPTION", "RRULE",
                                "RDATE", "EXDATE", "EXRULE", "RECURRENCE-ID"});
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
                result_.diary);
            return;
        }

        const Occurrences occ = Expand(event, dtstart, startProp, replaced);
        if (occ.starts.empty()) {
            ++result_.outsideCalendar;
            return;
        }
        if (rules == 1 && others == 0) {
            if (auto series = AsSeries(icalproperty_get_rrule(ruleProp), occ, text, duration, allDay)) {
                series->SetReminder(std::move(reminder));
                ++result_.events;
                ++result_.repeating;
                Add(std::move(series), result_.diary);
                return;
            }
        }
        if (occ.starts.size() > 1) {
            ++result_.expandedSeries;
            result_.expandedEvents += int(occ.starts.size());
        } else {
            ++result_.events;
        }
        for (const TimeValue s : occ.starts) {
            const TimeValue e = duration > 0 ? AddSpan(s, TimeSpan(duration)) : kNoDate;
            Add(std::make_unique<CDiaryEvent>(ICalEventFields(text, s, e, allDay),
                                              reminder ? reminder->CloneReminder() : nullptr),
                result_.diary);
        }
    }

    void ReadTodo(icalcomponent* todo) {
        DiaryEventFields fields;
        fields.description = EntryText(todo);
        icalproperty* dateProp = icalcomponent_get_first_property(todo, ICAL_DUE_PROPERTY);
        const bool fromDue = dateProp != nullptr;
        if (!dateProp)
            dateProp = icalcomponent_get_first_property(todo, ICAL_DTSTART_PROPERTY);
        TimeValue when = kNoDate;
        if (dateProp) {
            when = WallOf(dateProp, icalproperty_get_dtstart(dateProp));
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
        if (reminder && task->HasDueDate())
            task->SetReminder(std::move(reminder));
        else if (reminder)
            ++result_.alarms;
        Add(std::move(task), result_.tasks);
    }

    // iCalendar's 1 (highest) to 9 (lowest), 0 for none, onto the planner's five.
    static qint8 PriorityOf(int priority) {
        if (priority <= 0 || priority == 5 || priority > 9)
            return CTask::Normal;
        if (priority <= 2)
            return CTask::Highest;
        if (priority <= 4)
            return CTask::High;
        return priority <= 7 ? CTask::Low : CTask::Lowest;
    }

    QTimeZone zone_;
    QString path_;
    ImportResult& result_;
    icalcomponent* calendar_ = nullptr;
    QHash<QByteArray, QSet<TimeValue>> replaced_; // by UID, the starts of occurrences replaced
    int steps_ = 0;
};

} // namespace

ImportResult ReadICalendar(const QByteArray& bytes, const QTimeZone& zone, const QString& path) {
    // libical aborts on its errors unless told otherwise; a damaged file is ours to report.
    icalerror_set_errors_are_fatal(0);
    const QByteArray head = bytes.left(64).trimmed();
    if (bytes.contains('\0') || !head.toUpper().startsWith("BEGIN:VCALENDAR"))
        throw ImportDamage(LoadString(StringId::NotICalendar), path);
    if (NestsTooDeep(bytes))
        throw ImportDamage(LoadString(StringId::DamagedLine).arg(QStringLiteral("BEGIN")), path);
    Component root(icalparser_parse_string(bytes.constData()));
    icalerror_clear_errno();
    if (!root)
        throw ImportDamage(LoadString(StringId::NotICalendar), path);
    if (const char* error = FirstParseError(root.get()))
        throw ImportDamage(LoadString(StringId::DamagedLine).arg(QString::fromUtf8(error)), path);
    ImportResult result;
    CalendarReader(zone, path, result).Read(root.get());
    return result;
}
