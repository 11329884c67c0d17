/*
 * Fills a document in memory with made-up records that come out the same for the same input, since
 * each of the two fill functions starts its own generator from a fixed seed. Each builds its
 * records in a vector of owning pointers, then hands the whole batch to the store's InsertAll. The
 * draws of one call share a single generator, so adding, removing or reordering one changes the
 * records made after it.
 */
#pragma once
// The large planner of the data benchmarks: 100,000 diary events over 1980-2030 (10,000 of them repeating
// and 20,000 with reminders), 20,000 tasks and 20,000 addresses, the same on every run; and the busier
// diary of the section benchmarks.
#include "data/address.h"
#include "data/diary_event.h"
#include "data/reminder.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"

#include <memory>
#include <random>
#include <vector>

namespace large_planner {

// A 64-bit linear congruential generator; the unsigned multiplication wraps modulo 2^64 by design.
class Random {
public:
    quint32 Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the upper 31 bits, because the low bits of such a generator repeat with
        // short periods.
        return quint32(state_ >> 33);
    }
    // Gives 0 to n - 1; n must be positive, as zero would divide by zero.
    int Below(int n) { return int(Next() % quint32(n)); }

private:
    quint64 state_ = 0x5EED;
};

// Both lists are indexed with a literal 12 below, so a change in length must be made there too.
// The find benchmark searches for "dentist" and "eclair 12", which match text built from these
// entries.
inline const char* const kWords[] = {"Dentist",  "Meeting", "Lunch with", "Call", "Review", "Birthday",
                                     "Train to", "Choir",   "Budget",     "Gym",  "Doctor", "School run"};
inline const char* const kNames[] = {"Smith",  "Jones",   "Brown",  "Taylor", "Wilson",      "Evans",
                                     "Thomas", "Roberts", "Walker", "Wright", "\u00c9clair", "Zhang"};

inline QString Text(Random& r) {
    return QString::fromUtf8(kWords[r.Below(12)]) + u' ' + QString::fromUtf8(kNames[r.Below(12)]) + u' ' +
           QString::number(r.Below(1000));
}

// Leap days are not counted: 51 years give 18,615 days, so the last 13 days of 2030 are never
// drawn.
inline TimeValue RandomDay(Random& r) {
    const int days = (kLastYear - kFirstYear + 1) * 365;
    return AddDays(MakeTime(1, 1, kFirstYear), r.Below(days));
}

// Fills `doc` with the large planner.
inline void MakeLargePlanner(CTessarineDoc& doc) {
    Random r;
    std::vector<std::unique_ptr<CItem>> events;
    events.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        DiaryEventFields f;
        f.description = Text(r);
        f.date = RandomDay(r);
        // Two in three events are timed, starting from 8:00 to 17:45 in quarter hours and lasting
        // one hour.
        if (r.Below(3) != 0) {
            f.startTime = MakeSpan(0, 8 + r.Below(10), 15 * r.Below(4));
            f.endTime = f.startTime + MakeSpan(0, 1, 0);
        }
        std::unique_ptr<CReminder> reminder;
        // Due 900 seconds before the start, or before midnight for an untimed event, which is
        // 23:45 the day before. A repeating event never gets one, since i % 10 == 0 rules out i %
        // 5 == 1.
        if (i % 5 == 1) // 20,000 reminders
            reminder = std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 15), QString(),
                                                   f.date + (f.startTime > 0 ? f.startTime : 0) - 900);
        if (i % 10 == 0) { // 10,000 repeating
            // Relies on the four units from kUnitDay on having consecutive values.
            const int unit = kUnitDay + r.Below(4);
            // Half the series end 30 to 2,029 days after their start; the rest have no end.
            const TimeValue until = r.Below(2) ? AddDays(f.date, 30 + r.Below(2000)) : kNoDate;
            events.push_back(std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(unit, 1 + r.Below(3)),
                                                               until, std::move(reminder)));
        } else {
            events.push_back(std::make_unique<CDiaryEvent>(f, std::move(reminder)));
        }
    }
    doc.Diary().InsertAll(std::move(events));

    std::vector<std::unique_ptr<CItem>> tasks;
    for (int i = 0; i < 20000; ++i) {
        DiaryEventFields f;
        f.description = Text(r);
        // About one task in ten has no date.
        f.date = r.Below(10) ? RandomDay(r) : kNoDate;
        f.priority = qint8(r.Below(5) - 2);
        tasks.push_back(std::make_unique<CTask>(f, r.Below(2) == 0));
    }
    doc.Tasks().InsertAll(std::move(tasks));

    std::vector<std::unique_ptr<CItem>> addresses;
    for (int i = 0; i < 20000; ++i) {
        AddressFields a;
        a.texts[AddressFields::FirstName] = QString::fromUtf8(kWords[r.Below(12)]);
        // The running number keeps last names distinct although only twelve names exist.
        a.texts[AddressFields::LastName] = QString::fromUtf8(kNames[r.Below(12)]) + QString::number(i);
        a.texts[AddressFields::PostalAddress] =
            QStringLiteral("%1 High Street\r\nLeeds\r\nLS%2 1AA").arg(i).arg(i % 30);
        a.texts[AddressFields::Number1] = QStringLiteral("0113 %1").arg(i);
        a.labels[0] = 1 + r.Below(6);
        a.texts[AddressFields::Notes] = Text(r);
        // About a quarter of the addresses are shown by company.
        a.showAs = r.Below(4) ? CAddress::ByName : CAddress::ByCompany;
        a.texts[AddressFields::Company] = Text(r);
        addresses.push_back(std::make_unique<CAddress>(a));
    }
    doc.Addresses().InsertAll(std::move(addresses));
    doc.HolidayNames() = QStringList{"United Kingdom"};
}

// The busy diary of the section benchmarks: 100,000 events over a span of days from `first`, two in three
// of them timed and a tenth repeating, and 2,000 holiday entries, the same on every run.
struct BusyDiary {
    // Has no default, so the caller must set it.
    TimeValue first;
    int firstDay = 0; // the events' days are first + [firstDay, lastDay]
    int lastDay = 0;
    int firstSlot = 0; // start times: slotMinutes * [firstSlot, lastSlot]
    int lastSlot = 0;
    int slotMinutes = 1;
    // Must be set to at least 30, the lower bound of the distribution that draws the length.
    int longestSeries = 0;    // a series ends 30 to longestSeries days after its start...
    bool halfForGood = false; // ...or, for every other series, never
    bool notes = false;       // descriptions of varied length
};

inline void FillBusyDiary(CTessarineDoc& doc, const BusyDiary& shape) {
    // The standard fixes this engine's sequence but not how the distributions use it, so another
    // standard library may give other records.
    std::mt19937 random(1996);
    std::uniform_int_distribution<int> day(shape.firstDay, shape.lastDay);
    std::uniform_int_distribution<int> slot(shape.firstSlot, shape.lastSlot);
    std::uniform_int_distribution<int> unit(kUnitDay, kUnitYear);
    std::uniform_int_distribution<int> count(1, 3);
    std::uniform_int_distribution<int> length(30, shape.longestSeries);
    std::uniform_int_distribution<int> words(1, 12);
    std::vector<std::unique_ptr<CItem>> items;
    for (int i = 0; i < 100000; ++i) {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Event %1").arg(i);
        // Draws only when notes are wanted, so switching them on also changes the days and times
        // that follow.
        if (shape.notes)
            fields.description += QStringLiteral(" with notes").repeated(words(random));
        fields.date = PlusDays(shape.first, day(random));
        if (i % 3 != 0) {
            // Minutes after midnight: slot 37 of 15 minutes is 555, or 9:15.
            const int m = slot(random) * shape.slotMinutes;
            fields.startTime = MakeSpan(0, m / 60, m % 60);
            fields.endTime = fields.startTime + 3600;
        }
        if (i % 10 == 0) {
            // With halfForGood, i = 0, 20, 40 never end, while 10, 30, 50 do.
            const TimeValue until =
                shape.halfForGood && i % 20 == 0 ? kNoDate : PlusDays(fields.date, length(random));
            items.push_back(std::make_unique<CRepeatingEvent>(
                fields, Interval::FromUnit(unit(random), count(random)), until, nullptr));
        } else {
            items.push_back(std::make_unique<CDiaryEvent>(fields, nullptr));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Holiday %1").arg(i);
        fields.date = PlusDays(shape.first, day(random));
        auto holiday = std::make_unique<CDiaryEvent>(fields, nullptr);
        // The transient mark sets holiday entries apart from the events they share the store with.
        holiday->SetTransient(true);
        items.push_back(std::move(holiday));
    }
    doc.Diary().InsertAll(std::move(items));
}

} // namespace large_planner
