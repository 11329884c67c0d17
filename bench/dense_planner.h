#pragma once
// The dense planner of the speed benchmarks, as another program leaves it: written record by record in
// no order of ours (shuffled), not through the document's save. 100,000 diary events over 2017-2026: one
// in a hundred repeats daily without end (about 1,000 events a day at the end of the range), one in ten
// weekly without end, one in twenty spans two to five days; 5,000 tasks and 20,000 addresses. The file is
// kept in the temporary folder (tessarine-dense.zmt) so that whole commands can be timed on it too; it is
// made again when missing.
#include "contents_stream.h"
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_file.h"
#include "data/repeating_event.h"
#include "data/task.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace dense_planner {

inline const TimeValue kFirst = MakeTime(1, 1, 2017);
inline constexpr int kDays = 3652;
inline constexpr int kEvents = 100000;

inline const char* const kWhat[] = {"Standup", "Take pills",   "Lunch",  "Call Mum", "1:1 review", "Gym",
                                    "Piano",   "Water plants", "Budget", "Dentist",  "Trip",       "Course"};

inline std::vector<std::unique_ptr<CItem>> Events(std::mt19937& random) {
    std::uniform_int_distribution<int> day(0, kDays - 1);
    std::uniform_int_distribution<int> quarter(7 * 4, 20 * 4);
    std::uniform_int_distribution<int> what(0, 11);
    std::vector<std::unique_ptr<CItem>> events;
    events.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) {
        DiaryEventFields f;
        f.description = QString::fromUtf8(kWhat[what(random)]) + u' ' + QString::number(i);
        f.date = PlusDays(kFirst, day(random));
        if (i % 20 == 7) {
            f.endDate = PlusDays(f.date, 1 + i % 4);
            events.push_back(std::make_unique<CDiaryEvent>(f, nullptr));
            continue;
        }
        f.startTime = MakeSpan(0, 0, 15 * quarter(random));
        f.endTime = f.startTime + 3600;
        if (i % 100 == 3 || i % 10 == 5)
            events.push_back(std::make_unique<CRepeatingEvent>(
                f, Interval::FromUnit(i % 100 == 3 ? kUnitDay : kUnitWeek, 1), kNoDate, nullptr));
        else
            events.push_back(std::make_unique<CDiaryEvent>(f, nullptr));
    }
    return events;
}

inline std::vector<std::unique_ptr<CItem>> Tasks(std::mt19937& random) {
    std::uniform_int_distribution<int> day(0, kDays - 1);
    std::vector<std::unique_ptr<CItem>> tasks;
    for (int i = 0; i < 5000; ++i) {
        DiaryEventFields f;
        f.description = QStringLiteral("To do %1").arg(i);
        f.date = i % 4 ? PlusDays(kFirst, day(random)) : kNoDate;
        tasks.push_back(std::make_unique<CTask>(f, i % 3 == 0));
    }
    return tasks;
}

inline std::vector<std::unique_ptr<CItem>> Addresses() {
    static const char* const kSurnames[] = {"Abbott",      "Baker",   "Carter",      "de Groot", "Dunn",
                                            "\u00c9luard", "Fischer", "M\u00fcller", "O'Neil",   "Zola"};
    std::vector<std::unique_ptr<CItem>> addresses;
    for (int i = 0; i < 20000; ++i) {
        AddressFields a;
        a.texts[AddressFields::FirstName] = QString::fromUtf8(kWhat[i % 12]);
        a.texts[AddressFields::LastName] = QString::fromUtf8(kSurnames[i % 10]) + QString::number(i);
        a.texts[AddressFields::PostalAddress] =
            QStringLiteral("%1 High Street\r\nLeeds\r\nLS%2 1AA").arg(i).arg(i % 30);
        a.texts[AddressFields::Number1] = QStringLiteral("0113 %1").arg(i);
        a.labels[0] = 1 + i % 6;
        addresses.push_back(std::make_unique<CAddress>(a));
    }
    return addresses;
}

// The records of `items` in the order another program might write them.
inline std::vector<const CItem*> Shuffled(const std::vector<std::unique_ptr<CItem>>& items,
                                          std::mt19937& random) {
    std::vector<const CItem*> order;
    for (const auto& item : items)
        order.push_back(item.get());
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

// The path of the dense planner, made first when it is not there yet.
inline QString PlannerPath() {
    const QString path = QDir::tempPath() + QStringLiteral("/tessarine-dense.zmt");
    if (QFileInfo::exists(path))
        return path;
    std::mt19937 random(2017);
    const auto events = Events(random);
    const auto tasks = Tasks(random);
    const auto addresses = Addresses();
    CTessarineDoc doc(true);
    contents_stream::WritePlanner(
        path, contents_stream::Contents(doc, {{SectionId::Diary, Shuffled(events, random)},
                                              {SectionId::Tasks, Shuffled(tasks, random)},
                                              {SectionId::Addresses, Shuffled(addresses, random)}}));
    return path;
}

// Reads the dense planner into `doc`, as opening it does.
inline void ReadInto(CTessarineDoc& doc) {
    const QString path = PlannerPath();
    doc.ReadContents(PlannerFile::ReadContents(path), path);
}

// The first day of the week the benchmarks look at: near the end of the range, where days are fullest.
inline TimeValue DenseWeek() {
    return PlusDays(kFirst, kDays - 14);
}

} // namespace dense_planner
