// Record changes as undoable steps make them: applied twice they restore the store with the very same
// objects, records held aside are in no reminder queue, and the document tells its history of saves,
// opens and changes no step records.
#include "data/address.h"
#include "data/import_result.h"
#include "data/record_change.h"
#include "data/reminder.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/interval.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The due time, 08:55 on the given day of June 1996, is passed in directly and not worked out from
// the five minutes, since the event itself has no start time.
std::unique_ptr<CDiaryEvent> EventWithReminder(const QString& description, int day) {
    DiaryEventFields fields;
    fields.description = description;
    fields.date = MakeTime(day, 6, 1996);
    auto reminder = std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 5), QString(),
                                                MakeTime(day, 6, 1996, 8, 55));
    return std::make_unique<CDiaryEvent>(fields, std::move(reminder));
}

std::unique_ptr<CTask> Task(const QString& description) {
    DiaryEventFields fields;
    fields.description = description;
    return std::make_unique<CTask>(fields, false);
}

TEST(RecordChange, DeletingAndRestoringKeepsTheSameRecordAndQueuesItsReminderOnlyWhileStored) {
    CTessarineDoc doc;
    CItem* dentist = doc.Diary().Insert(EventWithReminder("Dentist", 3));
    // This pointer is used after the event has left the diary. That works because the change owns
    // the event meanwhile and hands back the same object, reminder included.
    const CReminder* reminder = static_cast<CDiaryEvent*>(dentist)->Reminder();
    ASSERT_TRUE(doc.Reminders().Contains(reminder));

    RecordChange change;
    // A null replacement makes the swap a plain deletion.
    change.Swap(doc.Diary(), dentist, nullptr);
    RecordChange::Result done = change.Apply(doc);
    EXPECT_TRUE(doc.Diary().empty());
    EXPECT_FALSE(doc.Reminders().Contains(reminder)) << "a record held by a step is in no queue";
    EXPECT_EQ(done.gone, dentist);
    EXPECT_EQ(done.shown, nullptr);
    EXPECT_EQ(done.from, 0);

    // There is no separate undo call: applying the same change again reverses it, because each
    // Apply leaves in the change what it took out of the store.
    RecordChange::Result undone = change.Apply(doc);
    ASSERT_EQ(doc.Diary().size(), 1);
    EXPECT_EQ(doc.Diary().at(0), dentist) << "the same object comes back";
    EXPECT_EQ(undone.shown, dentist);
    EXPECT_TRUE(doc.Reminders().Contains(reminder));
}

TEST(RecordChange, AReplacementSwapsBothWaysAndTheStoreKeepsItsOrder) {
    CTessarineDoc doc;
    CItem* early = doc.Diary().Insert(EventWithReminder("Early", 3));
    CItem* late = doc.Diary().Insert(EventWithReminder("Late", 20));
    auto moved = EventWithReminder("Moved", 25);
    // Taken before the move below, which leaves the unique_ptr empty.
    CItem* replacement = moved.get();

    RecordChange change;
    change.Swap(doc.Diary(), early, std::move(moved));
    // The diary goes from Late (20), Early (3) to Moved (25), Late (20). The replacement is placed
    // by its own date; putting it in the slot Early left would break the order.
    change.Apply(doc);
    ASSERT_EQ(doc.Diary().size(), 2);
    EXPECT_EQ(doc.Diary().at(0), replacement) << "latest end first";
    EXPECT_EQ(doc.Diary().at(1), late);
    EXPECT_EQ(doc.Reminders().size(), 2);

    change.Apply(doc);
    EXPECT_EQ(doc.Diary().at(0), late);
    EXPECT_EQ(doc.Diary().at(1), early);
    EXPECT_EQ(doc.Reminders().size(), 2);
    // The replacement is back in the change's hands, so its reminder must have left the queue; the
    // two still counted belong to Late and Early.
    EXPECT_FALSE(doc.Reminders().Contains(static_cast<CDiaryEvent*>(replacement)->Reminder()));

    change.Apply(doc);
    EXPECT_EQ(doc.Diary().at(0), replacement) << "redone with the object undone";
}

TEST(RecordChange, MarksAreSetInPlaceAndTakenBack) {
    CTessarineDoc doc;
    CItem* task = doc.Tasks().Insert(Task("Renew"));
    CItem* address = doc.Addresses().Insert(std::make_unique<CAddress>());
    struct Case {
        const char* name;
        CItem* record;
        RecordMark mark;
        // Reads the flag from the stored record itself, so the test sees what Apply did to the
        // object and not what the change reports.
        std::function<bool()> value;
    } const cases[] = {
        {"completed", task, RecordMark::Completed,
         [task] { return static_cast<CTask*>(task)->IsCompleted(); }},
        {"marked", address, RecordMark::Marked,
         [address] { return static_cast<CAddress*>(address)->IsMarked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordChange change;
        // Marking moves no record in or out, which is why the result sets marksOnly and the task
        // is still the same object at index 0 at the end.
        change.Mark(*c.record, c.mark, true);
        const RecordChange::Result done = change.Apply(doc);
        EXPECT_TRUE(c.value());
        EXPECT_TRUE(done.marksOnly);
        EXPECT_EQ(done.shown, c.record);
        change.Apply(doc);
        EXPECT_FALSE(c.value());
    }
    EXPECT_EQ(doc.Tasks().at(0), task);
}

TEST(RecordChange, AnImportBecomesOneChangeOfTheRecordsItAdded) {
    CTessarineDoc doc;
    CItem* kept = doc.Tasks().Insert(Task("Kept"));
    ImportResult imported;
    for (const char* name : {"One", "Two", "Three"})
        imported.tasks.push_back(Task(name));

    RecordChange change = doc.ImportChange(imported);
    ASSERT_EQ(doc.Tasks().size(), 1) << "nothing goes in until the change is applied";
    change.Apply(doc);
    EXPECT_EQ(doc.Tasks().size(), 4);
    // Takes out exactly the three imported tasks and leaves the one that was there before, so an
    // import is undone in one step.
    change.Apply(doc);
    ASSERT_EQ(doc.Tasks().size(), 1);
    EXPECT_EQ(doc.Tasks().at(0), kept);

    // An import that brought nothing gives an empty change, which a caller can recognise before
    // making a step of it.
    ImportResult none;
    EXPECT_TRUE(doc.ImportChange(none).IsEmpty());
}

TEST(RecordChange, TakeAllTakesManyRecordsInStoreOrderAndPassesByOthers) {
    CTessarineDoc doc;
    std::vector<CItem*> tasks;
    for (const char* name : {"A", "B", "C", "D"})
        tasks.push_back(doc.Tasks().Insert(Task(name)));
    // Lives on the stack and was never inserted. TakeAll must pass it by: handing it out in a
    // unique_ptr would delete an object that was not allocated with new.
    CTask stranger;
    // Asked for as D, B, stranger; handed over as B, D, the order they had in the store, with
    // ownership passing to the caller.
    ItemStore::Items taken = doc.Tasks().TakeAll({tasks[3], tasks[1], &stranger});
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].get(), tasks[1]);
    EXPECT_EQ(taken[1].get(), tasks[3]);
    ASSERT_EQ(doc.Tasks().size(), 2);
    EXPECT_EQ(doc.Tasks().at(0), tasks[0]);
    EXPECT_EQ(doc.Tasks().at(1), tasks[2]);
}

TEST(RecordChange, ASupplementListChangesPlacesWithItsGroups) {
    SupplementStore store;
    // The store owns the group and the supplement only refers to it, so the two have to travel
    // together or the supplement would be left pointing at a group held elsewhere.
    SupplementGroup* group = store.AdoptGroup(std::make_unique<SupplementGroup>());
    store.Insert(std::make_unique<CSupplement>(group, QStringLiteral("/s/Travel/Packing.Sup")));
    // Exchange puts the given contents in and returns the former ones. Giving it empty contents
    // therefore empties the store, and giving it the result puts all of it back.
    SupplementStore::Contents other = store.Exchange({});
    EXPECT_TRUE(store.empty());
    EXPECT_TRUE(store.Groups().empty());
    ASSERT_EQ(other.items.size(), 1u);
    other = store.Exchange(std::move(other));
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store.SupplementAt(0)->Group(), group) << "the shared group came back with it";
    EXPECT_TRUE(other.items.empty());
}

} // namespace
