#include "data/address.h"
#include "data/address_store.h"
#include "data/event_stores.h"
#include "data/reminder_queue.h"
#include "data/repeating_event.h"
#include "data/supplement_store.h"
#include "data/task.h"
#include "record_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

using namespace testing_records;

namespace {

// The text also becomes the reminder's sound, so the order of the queue can be read back by name.
// The due time is given outright and has no tie to the five-minute interval.
std::unique_ptr<CDiaryEvent> Event(const char* text, TimeValue end, TimeValue due = kNoDate) {
    DiaryEventFields f;
    f.description = text;
    f.date = DateOf(end);
    // A minute past midnight for each event, so that events of one day differ only in their end.
    // An end at midnight is passed as no end time.
    f.startTime = 0 + 60;
    f.endTime = TimeOfDay(end) ? TimeOfDay(end) : kNoTime;
    auto event = std::make_unique<CDiaryEvent>(f, nullptr);
    if (due != kNoDate)
        event->SetReminder(std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 5), text, due));
    return event;
}

// The cast is unchecked, so this is only for stores that hold nothing but diary events.
QStringList Descriptions(const ItemStore& store) {
    QStringList out;
    for (const auto& item : store)
        out << static_cast<const CDiaryEvent&>(*item).Description();
    return out;
}

QStringList QueueOrder(const ReminderQueue& queue) {
    QStringList out;
    for (int i = 0; i < queue.size(); ++i)
        out << queue.at(i)->Sound();
    return out;
}

class DiaryStoreTest : public ::testing::Test {
protected:
    DiaryStoreTest() { store_.SetReminderQueue(&queue_); }
    ReminderQueue queue_;
    DiaryStore store_;
};

TEST_F(DiaryStoreTest, LatestEndFirstNewestAmongEqualsLast) {
    struct Insertion {
        const char* name;
        int endHour;
    } const insertions[] = {{"a", 10}, {"b", 12}, {"c", 10}, {"d", 8}, {"e", 12}, {"f", 11}, {"g", 8}};
    for (const Insertion& i : insertions)
        store_.Insert(Event(i.name, At(1, 10, 1996, i.endHour)));
    EXPECT_EQ(Descriptions(store_), QStringList({"b", "e", "f", "a", "c", "d", "g"}));
}

TEST_F(DiaryStoreTest, RefusesOtherClasses) {
    DiaryEventFields f;
    f.date = At(1, 10, 1996);
    EXPECT_EQ(store_.Insert(std::make_unique<CTask>(f, false)), nullptr);
    EXPECT_NE(store_.Insert(
                  std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(kUnitDay, 1), kNoDate, nullptr)),
              nullptr);
    EXPECT_EQ(store_.size(), 1);
}

// Each store takes its own section's records and refuses every other kind, whether one at a time or
// many at once.
TEST(StoreKindsTest, EachStoreTakesOnlyItsOwnRecords) {
    DiaryEventFields f;
    f.date = At(1, 10, 1996);
    using Make = std::function<std::unique_ptr<CItem>()>;
    const std::pair<const char*, Make> records[] = {
        {"event", [&] { return std::make_unique<CDiaryEvent>(f, nullptr); }},
        {"series",
         [&] {
             return std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(kUnitDay, 1), kNoDate, nullptr);
         }},
        {"task", [&] { return std::make_unique<CTask>(f, false); }},
        {"reminder",
         [] { return std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 5), "", kNoDate); }},
        {"address", [] { return std::make_unique<CAddress>(AddressFields{}); }},
        {"supplement", [] { return std::make_unique<CSupplement>(); }},
    };
    DiaryStore diary;
    TaskStore tasks;
    AddressStore addresses;
    SupplementStore supplements;
    const struct {
        ItemStore* store;
        QStringList takes;
    } stores[] = {{&diary, {"event", "series"}},
                  {&tasks, {"task"}},
                  {&addresses, {"address"}},
                  {&supplements, {"supplement"}}};
    for (const auto& s : stores) {
        QStringList took;
        for (const auto& [name, make] : records) {
            if (s.store->Insert(make()))
                took << name;
            std::vector<std::unique_ptr<CItem>> many;
            many.push_back(make());
            if (!s.store->InsertAll(std::move(many)).empty())
                took << name;
        }
        QStringList twice;
        for (const QString& name : s.takes)
            twice << name << name;
        EXPECT_EQ(took, twice);
    }
}

TEST_F(DiaryStoreTest, RemindersFollowTheirEventsIntoAndOutOfTheQueue) {
    store_.Insert(Event("late", At(3, 10, 1996, 10), At(3, 10, 1996, 9)));
    CItem* early = store_.Insert(Event("early", At(2, 10, 1996, 10), At(2, 10, 1996, 9)));
    store_.Insert(Event("none", At(4, 10, 1996, 10)));
    store_.Insert(Event("tie", At(1, 10, 1996, 10), At(3, 10, 1996, 9)));
    EXPECT_EQ(QueueOrder(queue_), QStringList({"early", "late", "tie"}));

    EXPECT_TRUE(store_.Remove(early));
    EXPECT_EQ(QueueOrder(queue_), QStringList({"late", "tie"}));
    // Replacing a record requeues the new record's reminder only.
    CItem* late = store_.at(store_.IndexOf(store_.at(1)));
    CItem* replacement = store_.Replace(late, Event("moved", At(5, 10, 1996, 10), At(1, 10, 1996, 9)));
    EXPECT_EQ(store_.IndexOf(replacement), 0);
    EXPECT_EQ(QueueOrder(queue_), QStringList({"moved", "tie"}));

    auto taken = store_.Take(replacement);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(QueueOrder(queue_), QStringList({"tie"}));
    store_.Clear();
    EXPECT_TRUE(queue_.empty());
    EXPECT_TRUE(store_.empty());
}

TEST_F(DiaryStoreTest, BulkInsertSortsOnceAndKeepsHeldRecordsFirst) {
    store_.Insert(Event("held", At(5, 10, 1996, 10)));
    std::vector<std::unique_ptr<CItem>> batch;
    for (int day = 1; day <= 9; day += 2)
        batch.push_back(
            Event(QByteArray::number(day).constData(), At(day, 10, 1996, 10), At(day, 10, 1996, 9)));
    batch.push_back(Event("same", At(5, 10, 1996, 10)));
    store_.InsertAll(std::move(batch));
    EXPECT_EQ(Descriptions(store_), QStringList({"9", "7", "held", "5", "same", "3", "1"}));
    EXPECT_EQ(QueueOrder(queue_), QStringList({"1", "3", "5", "7", "9"}));
}

// Records written by another program in any order read into the order inserting them one by one gives:
// store order, equal ends in file order, reminders due together in file order, after any held records.
TEST_F(DiaryStoreTest, ReadingRecordsInAnyOrderGivesTheOrderOfInsertingThemOneByOne) {
    struct Record {
        const char* name;
        int endDay;
        int dueDay; // 0: no reminder
    };
    const std::vector<std::vector<Record>> files = {
        {{"a", 9, 1}, {"b", 7, 2}, {"c", 7, 2}, {"d", 3, 0}, {"e", 1, 2}},
        {{"e", 1, 2}, {"d", 3, 0}, {"c", 7, 2}, {"b", 7, 2}, {"a", 9, 1}},
        {{"c", 7, 2}, {"e", 1, 2}, {"a", 9, 1}, {"d", 3, 0}, {"b", 7, 2}},
        // Oldest first with no two ends equal: the whole file is turned round.
        {{"e", 1, 2}, {"d", 3, 0}, {"b", 7, 2}, {"a", 9, 1}},
    };
    for (const auto& file : files) {
        ReminderQueue expectedQueue;
        DiaryStore expected;
        expected.SetReminderQueue(&expectedQueue);
        ReminderQueue readQueue;
        DiaryStore read;
        read.SetReminderQueue(&readQueue);
        for (DiaryStore* held : {&expected, &read})
            held->Insert(Event("held", At(7, 10, 1996, 10), At(2, 10, 1996, 9)));

        CArchive out = CArchive::ForStoring();
        out.WriteReservedWide();
        out.WriteReservedWide();
        for (const Record& r : file) {
            const TimeValue due = r.dueDay ? At(r.dueDay, 10, 1996, 9) : kNoDate;
            out.WriteObject(Event(r.name, At(r.endDay, 10, 1996, 10), due).get());
            expected.Insert(Event(r.name, At(r.endDay, 10, 1996, 10), due));
        }
        out.WriteObject(nullptr);
        CArchive in = CArchive::ForLoading(out.TakeBytes());
        RegisterPlannerClasses(in);
        read.Serialize(in);

        EXPECT_EQ(Descriptions(read), Descriptions(expected));
        EXPECT_EQ(QueueOrder(readQueue), QueueOrder(expectedQueue));
        read.Clear();
        expected.Clear();
    }
}

TEST_F(DiaryStoreTest, TransientRecordsAreNotWritten) {
    store_.Insert(Event("kept", At(2, 10, 1996, 10)));
    auto theme = Event("theme", At(3, 10, 1996, 10));
    theme->SetTransient(true);
    store_.Insert(std::move(theme));
    CArchive ar = CArchive::ForStoring();
    store_.Serialize(ar);
    const QByteArray bytes = ar.TakeBytes();
    EXPECT_TRUE(bytes.contains("kept"));
    EXPECT_FALSE(bytes.contains("theme"));
    EXPECT_TRUE(bytes.startsWith(Hex("00 00 00 00 FF FF")));
    EXPECT_TRUE(bytes.endsWith(Hex("00 00")));
}

// Theme entries go, with their reminders; the user's own events stay in their order and keep theirs.
TEST_F(DiaryStoreTest, RemovingThemeEntriesKeepsTheUsersOwnInOrder) {
    struct Entry {
        const char* name;
        int day;
        bool transient;
        bool reminder;
    } const entries[] = {{"own 1", 1, false, true},   {"moon", 2, true, true},   {"own 2", 3, false, false},
                         {"holiday", 4, true, false}, {"own 3", 5, false, true}, {"season", 6, true, false}};
    for (const Entry& e : entries) {
        auto event = Event(e.name, At(e.day, 10, 1996, 10), e.reminder ? At(e.day, 10, 1996, 9) : kNoDate);
        event->SetTransient(e.transient);
        store_.Insert(std::move(event));
    }
    ASSERT_EQ(queue_.size(), 3);

    store_.RemoveThemeEntries();
    EXPECT_EQ(Descriptions(store_), (QStringList{"own 3", "own 2", "own 1"}));
    EXPECT_EQ(QueueOrder(queue_), (QStringList{"own 1", "own 3"}));

    store_.RemoveThemeEntries(); // nothing left to remove
    EXPECT_EQ(store_.size(), 3);
}

// Many addresses placed at once (by collation keys) land where placing them one by one (by comparing names
// in the collator) puts them; names equal but for case keep the order they came in.
TEST(AddressStoreTest, PlacingManyAtOnceGivesTheOrderOfPlacingThemOneByOne) {
    // Mixes what collation treats specially: case variants, accented letters both composed in the
    // same way and against plain ones, an apostrophe, digits and an empty name.
    const char* const names[] = {"smith",       "Smith",       "\u00c5ngstr\u00f6m",
                                 "apple",       "Zoe",         "zoe",
                                 "\u00c9clair", "eclair",      "O'Brien",
                                 "obrien",      "10 Downing",  "",
                                 "SMITH",       "\u00e9clair", "Apple",
                                 "zo\u00eb"};
    AddressStore oneByOne;
    AddressStore atOnce;
    std::vector<std::unique_ptr<CItem>> batch;
    // Numbers each address in its notes. Names that differ only in case are equal for sorting, so
    // this number is what tells which of them came first.
    int tag = 0;
    for (const char* name : names) {
        AddressFields f;
        f.texts[AddressFields::LastName] = QString::fromUtf8(name);
        f.texts[AddressFields::Notes] = QString::number(tag++);
        // Each store takes ownership of what it is given, so the same fields are made into two
        // separate addresses.
        oneByOne.Insert(std::make_unique<CAddress>(f));
        batch.push_back(std::make_unique<CAddress>(f));
    }
    atOnce.InsertAll(std::move(batch));
    ASSERT_EQ(atOnce.size(), oneByOne.size());
    for (int i = 0; i < atOnce.size(); ++i)
        EXPECT_EQ(atOnce.AddressAt(i)->Text(AddressFields::Notes),
                  oneByOne.AddressAt(i)->Text(AddressFields::Notes))
            << i;
}

// The orders a file may hold its records in, as positions in store order: in order, in ordered runs
// (another program's collation), in more runs than are worth merging, reversed with ties, shuffled.
std::vector<std::pair<const char*, std::vector<int>>> FileOrders(int n) {
    std::vector<int> inOrder(size_t(n), 0);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    const auto runs = [&](int count) {
        std::vector<int> order;
        for (int r = 0; r < count; ++r) {
            for (int i = r; i < n; i += count)
                order.push_back(i);
        }
        return order;
    };
    std::vector<int> reversed(inOrder.rbegin(), inOrder.rend());
    std::vector<int> shuffled = inOrder;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    std::vector<int> lastFewLate = inOrder; // a few records moved to the end, as a byte order puts accents
    std::stable_partition(lastFewLate.begin(), lastFewLate.end(), [](int i) { return i % 7 != 3; });
    return {{"in order", inOrder},   {"two runs", runs(2)},      {"three runs", runs(3)},
            {"eight runs", runs(8)}, {"nine runs", runs(9)},     {"reversed", reversed},
            {"shuffled", shuffled},  {"a few late", lastFewLate}};
}

// Reading a file in any of those orders gives the order of inserting its records one by one, records that
// compare equal in the order they came: the same whichever way the store sorts them.
TEST(StoreReadOrderTest, AnyFileOrderGivesTheOrderOfInsertingOneByOne) {
    constexpr int kRecords = 60;
    // Three records to a key, apart only in case or description, so that ties show their order.
    const auto address = [](int i, int tag) -> std::unique_ptr<CItem> {
        AddressFields f;
        const QString name = QStringLiteral("Name %1").arg(i / 3, 2, 10, QChar(u'0'));
        f.texts[AddressFields::LastName] = i % 3 == 1 ? name.toUpper() : name;
        f.texts[AddressFields::Notes] = QString::number(tag);
        return std::make_unique<CAddress>(f);
    };
    const auto event = [](int i, int tag) -> std::unique_ptr<CItem> {
        return Event(QByteArray::number(tag).constData(), At(1, 1, 2000, 10) - (i / 3) * 3600);
    };
    const auto tagOf = [](const CItem& item) {
        if (const auto* a = dynamic_cast<const CAddress*>(&item))
            return a->Text(AddressFields::Notes);
        return static_cast<const CDiaryEvent&>(item).Description();
    };
    const auto check = [&](ItemStore& oneByOne, ItemStore& atOnce, const auto& make) {
        for (const auto& [name, order] : FileOrders(kRecords)) {
            SCOPED_TRACE(name);
            std::vector<std::unique_ptr<CItem>> batch;
            for (size_t tag = 0; tag < order.size(); ++tag) {
                oneByOne.Insert(make(order[tag], int(tag)));
                batch.push_back(make(order[tag], int(tag)));
            }
            atOnce.InsertAll(std::move(batch));
            QStringList expected, read;
            for (int i = 0; i < oneByOne.size(); ++i) {
                expected << tagOf(*oneByOne.at(i));
                read << tagOf(*atOnce.at(i));
            }
            EXPECT_EQ(read, expected);
            oneByOne.Clear();
            atOnce.Clear();
        }
    };
    AddressStore addressesOneByOne, addressesAtOnce;
    check(addressesOneByOne, addressesAtOnce, address);
    DiaryStore diaryOneByOne, diaryAtOnce;
    check(diaryOneByOne, diaryAtOnce, event);
}

// A bare record takes a few bytes on disk and far more in memory: each store reads up to its bound and
// refuses a file past it, keeping none of its records.
TEST(StoreBoundsTest, ReadingPastTheBoundFailsAndKeepsNone) {
    const CDiaryEvent event;
    const CAddress address;
    const CSupplement supplement;
    DiaryStore diary;
    AddressStore addresses;
    SupplementStore supplements;
    const struct {
        ItemStore* store;
        const CObject* record;
        int reservedBlocks;
    } cases[] = {{&diary, &event, 2}, {&addresses, &address, 1}, {&supplements, &supplement, 1}};
    for (const auto& c : cases) {
        for (const int count : {c.store->MaxRecords(), c.store->MaxRecords() + 1}) {
            CArchive out = CArchive::ForStoring();
            for (int i = 0; i < c.reservedBlocks; ++i)
                out.WriteReservedWide();
            for (int i = 0; i < count; ++i)
                out.WriteObject(c.record);
            out.WriteObject(nullptr);
            CArchive in = CArchive::ForLoading(out.TakeBytes());
            RegisterPlannerClasses(in);
            if (count > c.store->MaxRecords()) {
                try {
                    c.store->Serialize(in);
                    ADD_FAILURE() << c.record->ClassName() << " read past its bound";
                } catch (const FileError& e) {
                    // Said as it is: the file is not damaged, only too big for the planner.
                    EXPECT_EQ(e.GetCause(), FileError::Cause::TooManyRecords) << c.record->ClassName();
                    EXPECT_TRUE(MessageFor(e, false).contains("more entries than the planner can take"));
                }
                EXPECT_TRUE(c.store->empty()) << c.record->ClassName();
            } else {
                c.store->Serialize(in);
                EXPECT_EQ(c.store->size(), count) << c.record->ClassName();
                c.store->Clear();
            }
        }
    }
}

TEST(SupplementTest, RecordAndNamesDerivedAfterReading) {
    SupplementStore store;
    SupplementGroup* travel = store.AdoptGroup(SupplementGroup::ForFolder("/data/Supplements/Travel.old"));
    EXPECT_EQ(travel->name, "Travel");
    EXPECT_EQ(travel->iconPath, "/data/Supplements/Travel.old/GROUP.ICO");
    CSupplement london(travel, "/data/Supplements/Travel.old/London.v2.Sup");
    EXPECT_EQ(london.Title(), "London");
    EXPECT_EQ(london.PictureName(), "London.BMP");
    EXPECT_EQ(london.SortKey(), "Travel London");

    // The folder is written with the separator the format expects.
    const QByteArray bytes = Written(london);
    EXPECT_TRUE(bytes.endsWith(Hex("00 06 54 72 61 76 65 6C 06 4C 6F 6E 64 6F 6E") +
                               "\x1c\\data\\Supplements\\Travel.old" +
                               "\x0d"
                               "London.v2.Sup" +
                               Hex("00")));

    // A file written elsewhere: Windows separators, a stale title.
    CArchive win = CArchive::ForStoring();
    win.WriteByte(0);
    win.WriteString("Old");
    win.WriteString("Stale");
    win.WriteString("C:\\Tess\\Supplements\\Sport");
    win.WriteString("Cricket.Sup");
    win.WriteReservedNarrow();
    CArchive in = CArchive::ForLoading(win.TakeBytes());
    CSupplement read;
    read.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(read.GroupName(), "Old");
    CArchive out = CArchive::ForStoring();
    read.Serialize(out);
    // Folder and file name are written back as they were read.
    EXPECT_TRUE(out.TakeBytes().contains("\x19"
                                         "C:\\Tess\\Supplements\\Sport\x0b"
                                         "Cricket.Sup"));
}

// Supplements of one folder share one group, while folders that only look alike in name do not.
// "Sport" and "Sport.old" both give the name "Sport" and sort side by side, yet they remain two
// groups with their own icons, so four paths make three groups.
TEST(SupplementTest, RebuildGroupsSharesNeighboursAndKeepsOrder) {
    SupplementStore store;
    const char* paths[] = {"/s/Sport/Cricket.Sup", "/s/Sport/Rugby.Sup", "/s/Travel/London.Sup",
                           "/s/Sport.old/Tennis.Sup"};
    SupplementStore library; // groups while inserting, as the dialog has them
    for (const char* path : paths) {
        // Adopts a new group for each path, even when the folder repeats, so the sharing checked
        // below has to come from RebuildGroups.
        SupplementGroup* group = library.AdoptGroup(SupplementGroup::ForFolder(CSupplement::FolderOf(path)));
        store.Insert(std::make_unique<CSupplement>(group, path));
    }
    int loaded = 0;
    // The callback runs once for each group that is built, and not once for each supplement.
    store.RebuildGroups([&](SupplementGroup&) { ++loaded; });
    EXPECT_EQ(loaded, 3);
    ASSERT_EQ(store.Groups().size(), 3u);
    EXPECT_EQ(store.SupplementAt(0)->Group(), store.SupplementAt(1)->Group());
    QStringList keys;
    for (int i = 0; i < store.size(); ++i)
        keys << store.SupplementAt(i)->SortKey();
    // Inserted by key: group, then title, case-sensitive.
    EXPECT_EQ(keys, QStringList({"Sport Cricket", "Sport Rugby", "Sport Tennis", "Travel London"}));
    EXPECT_EQ(store.SupplementAt(2)->Group()->iconPath, "/s/Sport.old/GROUP.ICO");
    EXPECT_NE(store.SupplementAt(2)->Group(), store.SupplementAt(1)->Group());
}

// A file whose stored group names disagree with the paths (edited elsewhere, or damaged): after reading,
// the store is in the order of the names derived from the paths, so saving it again changes nothing.
TEST(SupplementTest, ReadingPutsSupplementsInTheOrderOfTheirDerivedNames) {
    SupplementStore written;
    SupplementGroup* first = written.AdoptGroup(std::make_unique<SupplementGroup>());
    first->name = "A stale";
    SupplementGroup* second = written.AdoptGroup(std::make_unique<SupplementGroup>());
    second->name = "B stale";
    written.Insert(std::make_unique<CSupplement>(first, "/s/Zulu/Yak.Sup"));
    written.Insert(std::make_unique<CSupplement>(second, "/s/Alpha/Xylophone.Sup"));
    CArchive out = CArchive::ForStoring();
    written.Serialize(out);

    auto readBack = [](const QByteArray& bytes, SupplementStore& store) {
        CArchive in = CArchive::ForLoading(bytes);
        RegisterPlannerClasses(in);
        store.Serialize(in);
        store.RebuildGroups();
    };
    SupplementStore read;
    readBack(out.TakeBytes(), read);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.SupplementAt(0)->SortKey(), "Alpha Xylophone");
    EXPECT_EQ(read.SupplementAt(1)->SortKey(), "Zulu Yak");

    CArchive again = CArchive::ForStoring();
    read.Serialize(again);
    const QByteArray saved = again.TakeBytes();
    SupplementStore reread;
    readBack(saved, reread);
    CArchive twice = CArchive::ForStoring();
    reread.Serialize(twice);
    EXPECT_EQ(twice.TakeBytes(), saved);
}

} // namespace
