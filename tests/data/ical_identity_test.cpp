// The identity of events, tasks and addresses across exchanges: each record keeps the UID it came with or was
// first exported with, in its reserved block; importing a file again adds nothing, and a changed entry
// updates the record that has its UID.
#include "data/icalendar.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/vcard.h"

#include "data/archive_classes.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/planner_exchange.h"
#include "data/record_change.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The test dates in January fall in winter time, when London clocks agree with UTC, so an entry
// given as 180000Z and one given as 180000 in Europe/London both mean 18:00.
const QTimeZone kLondon("Europe/London");

// Wraps entries in a minimal VCALENDAR. A "|" stands for a line end, and the replacement runs over
// the whole text, so no value inside an entry may hold a "|" of its own.
QByteArray Calendar(const QByteArray& entries) {
    QByteArray text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + entries + "END:VCALENDAR\r\n";
    return text.replace("|", "\r\n");
}

// Weekly from 4 January 2027, 18:00 to 19:00. The tests below derive changed versions by replacing
// pieces of this text: "Yoga" with a capital occurs in the summary only, so replacing it leaves
// the lower-case UID alone.
const QByteArray kYoga =
    "BEGIN:VEVENT|UID:yoga@example.com|SEQUENCE:0|DTSTART;TZID=Europe/London:20270104T180000|"
    "DTEND;TZID=Europe/London:20270104T190000|RRULE:FREQ=WEEKLY|SUMMARY:Yoga|END:VEVENT|";
const QByteArray kTask =
    "BEGIN:VTODO|UID:task@example.com|SUMMARY:Call Jo|DUE;VALUE=DATE:20270110|END:VTODO|";

// Descriptions in store order. The cast is unchecked, so pass only a store whose items are all
// CDiaryEvents.
QStringList Descriptions(const ItemStore& store) {
    QStringList out;
    for (const auto& item : store)
        out << static_cast<const CDiaryEvent&>(*item).Description();
    return out;
}

// The clock stands at noon on 20 December 2026, before every date imported here. It is declared
// ahead of the planner so that it is already fixed while doc_ is built and outlives it.
class IdentityTest : public ::testing::Test {
protected:
    // Reads, merges and applies in one go. ReadICalendar knows nothing of the planner, so the
    // updated and unchanged counts can only come from ImportChange, which works on result in
    // place; that is why result is returned after that call. The RecordChange is dropped here, so
    // a test that wants to undo has to keep its own.
    ImportResult Import(const QByteArray& file) {
        ImportResult result = ReadICalendar(file, kLondon, "x.ics");
        doc_.ImportChange(result).Apply(doc_);
        return result;
    }

    ScopedTestClock clock_{MakeTime(20, 12, 2026, 12, 0)};
    CTessarineDoc doc_;
};

TEST_F(IdentityTest, ImportingAFileAgainAddsNothingAndAChangedEntryUpdatesItsRecord) {
    Import(Calendar(kYoga + kTask));
    ASSERT_EQ(doc_.Diary().size(), 1);
    ASSERT_EQ(doc_.Tasks().size(), 1);

    // Both UIDs are in the planner by now with the same content, so the event and the task each
    // count as unchanged: 2 in all.
    const ImportResult again = Import(Calendar(kYoga + kTask));
    EXPECT_EQ(doc_.Diary().size(), 1);
    EXPECT_EQ(doc_.Tasks().size(), 1);
    EXPECT_EQ(again.unchanged, 2);
    EXPECT_TRUE(again.Summary("x.ics").contains("Already in the planner, unchanged: 2"));

    // Moves the event from 18:00-19:00 to 19:00-20:00. The "|RRULE" tail ties the first time
    // replacement to DTEND, so the new start, which is also 20270104T190000, can't be mistaken for
    // the old end.
    QByteArray moved = kYoga;
    moved.replace("SEQUENCE:0", "SEQUENCE:1")
        .replace("20270104T190000|RRULE", "20270104T200000|RRULE")
        .replace("20270104T180000", "20270104T190000")
        .replace("Yoga", "Yoga (new hall)");
    // The task goes in as before beside the changed event, which shows that the two outcomes are
    // counted entry by entry: one updated, one unchanged.
    const ImportResult changed = Import(Calendar(moved + kTask));
    EXPECT_EQ(changed.updated, 1);
    EXPECT_EQ(changed.unchanged, 1);
    ASSERT_EQ(doc_.Diary().size(), 1);
    const auto* yoga = static_cast<const CDiaryEvent*>(doc_.Diary().at(0));
    EXPECT_EQ(yoga->Description(), QStringLiteral("Yoga (new hall)"));
    EXPECT_EQ(yoga->Start(), MakeTime(4, 1, 2027, 19, 0));
    EXPECT_EQ(yoga->Uid(), QByteArray("yoga@example.com"));
}

TEST_F(IdentityTest, OfSeveralVersionsOfOneEntryInAFileTheLatestIsRead) {
    // Each version has the same UID and start, so only the stamps can decide between them, and the
    // summary tells which one was read.
    const auto version = [](const char* name, const QByteArray& stamps) {
        return "BEGIN:VEVENT|UID:v@example.com|DTSTART:20270104T180000Z|SUMMARY:" + QByteArray(name) + "|" +
               stamps + "END:VEVENT|";
    };
    // "New" comes first in two rows and last in the other two, so a reader that simply kept the
    // first or the last entry would fail. The rows step down from SEQUENCE to LAST-MODIFIED to
    // DTSTAMP.
    const struct {
        const char* name;
        QByteArray entries;
    } rows[] = {
        {"a later sequence, first", version("New", "SEQUENCE:2|") + version("Old", "SEQUENCE:1|")},
        {"a later sequence, last", version("Old", "SEQUENCE:1|") + version("New", "SEQUENCE:2|")},
        {"the same sequence, modified later", version("New", "LAST-MODIFIED:20270102T100000Z|") +
                                                  version("Old", "LAST-MODIFIED:20270101T100000Z|")},
        {"only stamped",
         version("Old", "DTSTAMP:20270101T100000Z|") + version("New", "DTSTAMP:20270103T100000Z|")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportResult result = ReadICalendar(Calendar(row.entries), kLondon);
        // An ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(result.diary.size(), 1u);
        EXPECT_EQ(static_cast<const CDiaryEvent&>(*result.diary.front()).Description(),
                  QStringLiteral("New"));
    }
    // An event and a to-do are two entries, whatever their UIDs.
    const ImportResult both = ReadICalendar(
        Calendar(version("Event", "SEQUENCE:1|") + "BEGIN:VTODO|UID:v@example.com|SUMMARY:To-do|END:VTODO|"),
        kLondon);
    EXPECT_EQ(both.diary.size(), 1u);
    EXPECT_EQ(both.tasks.size(), 1u);
}

TEST_F(IdentityTest, ASeriesThePlannerCannotRepeatKeepsAnIdentityForEachOccurrence) {
    // Changed occurrences and the single events a series becomes: none is added again.
    const QByteArray file =
        Calendar("BEGIN:VEVENT|UID:s@example.com|DTSTART:20270104T090000Z|RRULE:FREQ=WEEKLY;COUNT=4|"
                 "EXDATE:20270111T090000Z|SUMMARY:Standup|END:VEVENT|"
                 "BEGIN:VEVENT|UID:s@example.com|RECURRENCE-ID:20270118T090000Z|DTSTART:20270118T100000Z|"
                 "SUMMARY:Standup (late)|END:VEVENT|");
    // COUNT=4 gives 4, 11, 18 and 25 January; the EXDATE takes out the 11th and the second VEVENT
    // moves the 18th to 10:00, which leaves three single events.
    const ImportResult first = Import(file);
    ASSERT_EQ(doc_.Diary().size(), 3);
    QSet<QByteArray> uids;
    for (const auto& item : doc_.Diary())
        uids.insert(item->Uid());
    // Each UID is the series' UID, a slash and the occurrence's original start. The late one
    // therefore ends in 090000, from its RECURRENCE-ID, and not in the 10:00 it was moved to. Were
    // two events to share a UID, the set would come out smaller and the comparison fail.
    EXPECT_EQ(uids, (QSet<QByteArray>{"s@example.com/20270104T090000", "s@example.com/20270118T090000",
                                      "s@example.com/20270125T090000"}));
    EXPECT_EQ(Import(file).unchanged, 3);
    EXPECT_EQ(doc_.Diary().size(), 3);
}

TEST_F(IdentityTest, ARecordKeepsItsUidThroughExportSaveAndReopen) {
    Import(Calendar(kYoga));
    // These two are made in the planner and not imported, so they have no UID until the export
    // gives them one.
    doc_.Diary().Insert(
        std::make_unique<CDiaryEvent>(DiaryEventFields{"Typed here", MakeTime(5, 1, 2027)}, nullptr));
    doc_.Tasks().Insert(std::make_unique<CTask>(DiaryEventFields{"Someday"}, false));
    const QByteArray before = doc_.WriteContents();

    QTemporaryDir dir;
    const QString path = dir.filePath("out.ics");
    // Cleared so that a set flag afterwards can come only from the export.
    doc_.SetModifiedFlag(false);
    ExportPlannerFile(doc_, path, ExchangeFormat::ICalendar);
    EXPECT_TRUE(doc_.IsModified()) << "the new UIDs are the planner's to save";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("UID:yoga@example.com"));
    // One imported UID and two newly given.
    EXPECT_EQ(written.count("UID:"), 3);

    CTessarineDoc reopened;
    reopened.ReadContents(doc_.WriteContents());
    // The UIDs given by the export are part of the saved contents, so the bytes differ from those
    // taken before it.
    EXPECT_NE(doc_.WriteContents(), before);
    // The casts bring both stores to one pointer type, which the braced list needs.
    for (const ItemStore* store : {static_cast<const ItemStore*>(&reopened.Diary()),
                                   static_cast<const ItemStore*>(&reopened.Tasks())}) {
        for (const auto& item : *store) {
            EXPECT_TRUE(written.contains("UID:" + item->Uid())) << item->Uid().toStdString();
        }
    }
    // Exported again, every record is written with the same UID.
    EXPECT_FALSE(GiveUids(reopened.Diary(), reopened.Tasks()));
    // GiveUids has just returned false, having found no record without a UID, so this export has
    // only the saved ones to write.
    const QByteArray again = WriteICalendar(reopened.Diary(), reopened.Tasks(), kLondon);
    // Splitting at the line feed leaves any carriage return on the line, so a longer UID that
    // merely begins the same does not match.
    for (const QByteArray& line : written.split('\n')) {
        if (line.startsWith("UID:")) {
            EXPECT_TRUE(again.contains(line)) << line.toStdString();
        }
    }
}

TEST_F(IdentityTest, TheUidIsTheRecordsReservedBlockAndEmptyWithoutOne) {
    CDiaryEvent event(DiaryEventFields{"Dentist", MakeTime(27, 9, 1996)}, nullptr);
    const auto written = [](CDiaryEvent& e) {
        CArchive out = CArchive::ForStoring();
        e.Serialize(out);
        return out.TakeBytes();
    };
    // 00 is the length of the empty block, 07 that of "Dentist".
    EXPECT_TRUE(written(event).startsWith(QByteArray::fromHex("0007") + "Dentist"));
    event.SetUid("ab@x");
    const QByteArray bytes = written(event);
    // With a UID, the block is its length, 04, and the four bytes of "ab@x"; the description
    // follows as before.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("04") + "ab@x" + QByteArray::fromHex("07") + "Dentist"));
    CArchive in = CArchive::ForLoading(bytes);
    CDiaryEvent back;
    back.Serialize(in);
    EXPECT_EQ(back.Uid(), QByteArray("ab@x"));
    EXPECT_EQ(back.Description(), QStringLiteral("Dentist"));
    // A UID longer than the block holds is written as none rather than cut.
    event.SetUid(QByteArray(300, 'u'));
    // The same two bytes as for an event that never had a UID; a cut one would begin with a length
    // other than 00.
    EXPECT_TRUE(written(event).startsWith(QByteArray::fromHex("0007")));
}

TEST_F(IdentityTest, AnImportThatUpdatesIsOneStepThatTakesTheOldRecordsBack) {
    Import(Calendar(kYoga));
    // Kept only to compare addresses after the undo: the change has to hold on to the record it
    // takes out, as a copy put back would fail the last check.
    CItem* original = doc_.Diary().at(0);
    QByteArray moved = kYoga;
    // SEQUENCE stays 0, so different content under a known UID is enough for an update.
    moved.replace("Yoga", "Pilates");
    ImportResult result = ReadICalendar(Calendar(moved), kLondon);
    RecordChange change = doc_.ImportChange(result);
    EXPECT_EQ(Descriptions(doc_.Diary()), QStringList{"Yoga"}) << "as it was until the change is applied";
    change.Apply(doc_);
    EXPECT_EQ(Descriptions(doc_.Diary()), QStringList{"Pilates"});
    // Apply works both ways: the first call puts the import in, the second on the same object
    // takes it out again.
    change.Apply(doc_);
    EXPECT_EQ(Descriptions(doc_.Diary()), QStringList{"Yoga"});
    EXPECT_EQ(doc_.Diary().at(0), original);
}

QByteArray Cards(const QByteArray& cards) {
    QByteArray text = cards;
    return text.replace("|", "\r\n");
}

// The name fills both the family part of N and FN. An empty uid writes no UID line; a null one
// must not be passed, as its first character is read.
QByteArray Card(const char* name, const char* uid) {
    QByteArray card = "BEGIN:VCARD|VERSION:3.0|N:" + QByteArray(name) + ";;;;|FN:" + name + "|";
    if (*uid)
        card += "UID:" + QByteArray(uid) + "|";
    return card + "END:VCARD|";
}

// Sorted, so the expected lists do not depend on the order the store keeps.
QStringList Names(const AddressStore& store) {
    QStringList out;
    for (int i = 0; i < store.size(); ++i)
        out << store.AddressAt(i)->Text(AddressFields::LastName);
    out.sort();
    return out;
}

TEST_F(IdentityTest, ImportingCardsAgainAddsNothingAndAChangedCardReplacesItsAddress) {
    // Each row is imported in turn into the same planner.
    const struct {
        const char* name;
        QByteArray file;
        QStringList names;
        int updated, unchanged;
    } rows[] = {
        {"the first import",
         Card("Jones", "jo@x") + Card("Smith", "sam@x") + Card("Nobody", ""),
         {"Jones", "Nobody", "Smith"},
         0,
         0},
        {"the same file, whose card without a UID is new again",
         Card("Jones", "jo@x") + Card("Smith", "sam@x") + Card("Nobody", ""),
         {"Jones", "Nobody", "Nobody", "Smith"},
         0,
         2},
        {"one card changed",
         Card("Jones-Hill", "jo@x") + Card("Smith", "sam@x"),
         {"Jones-Hill", "Nobody", "Nobody", "Smith"},
         1,
         1},
    };
    // The order of the rows matters, since each starts from what the last one left. In the second,
    // Jones and Smith are matched by UID and count as 2 unchanged, while Nobody has nothing to be
    // matched by and is added once more.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImportResult result = ReadVCards(Cards(row.file), "x.vcf");
        doc_.ImportChange(result).Apply(doc_);
        EXPECT_EQ(Names(doc_.Addresses()), row.names);
        EXPECT_EQ(result.updated, row.updated);
        EXPECT_EQ(result.unchanged, row.unchanged);
    }

    // The replacing import is one step, and undoing it brings back the very address it replaced.
    const CAddress* jones = nullptr;
    // Looked up by UID after the loop, because the third row replaced the address that first held
    // it.
    for (int i = 0; i < doc_.Addresses().size(); ++i) {
        if (doc_.Addresses().AddressAt(i)->Uid() == "jo@x")
            jones = doc_.Addresses().AddressAt(i);
    }
    ImportResult renamed = ReadVCards(Cards(Card("Hill", "jo@x")));
    RecordChange change = doc_.ImportChange(renamed);
    change.Apply(doc_);
    EXPECT_EQ(Names(doc_.Addresses()), (QStringList{"Hill", "Nobody", "Nobody", "Smith"}));
    change.Apply(doc_);
    EXPECT_EQ(Names(doc_.Addresses()), (QStringList{"Jones-Hill", "Nobody", "Nobody", "Smith"}));
    EXPECT_NE(doc_.Addresses().IndexOf(jones), -1);
}

TEST_F(IdentityTest, AnExportedAddressKeepsTheUidItIsGivenAndItsFileImportsAsUnchanged) {
    AddressFields fields;
    fields.texts[AddressFields::LastName] = QStringLiteral("Jones");
    doc_.Addresses().Insert(std::make_unique<CAddress>(fields));
    // Without a UID the reserved block is empty, as in planners that never exchanged.
    CArchive out = CArchive::ForStoring();
    doc_.Addresses().AddressAt(0)->Serialize(out);
    // Built from a count and a character because a plain "\0" literal would convert to an empty
    // array, with which everything starts.
    EXPECT_TRUE(out.TakeBytes().startsWith(QByteArray(1, '\0')));

    QTemporaryDir dir;
    const QString path = dir.filePath("out.vcf");
    doc_.SetModifiedFlag(false);
    ExportPlannerFile(doc_, path, ExchangeFormat::VCard4);
    EXPECT_TRUE(doc_.IsModified()) << "the new UID is the planner's to save";
    const QByteArray uid = doc_.Addresses().AddressAt(0)->Uid();
    ASSERT_FALSE(uid.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The line ends on both sides make this match the whole UID line, neither a part of it nor
    // another property.
    EXPECT_TRUE(written.contains("\r\nUID:" + uid + "\r\n"));

    CTessarineDoc reopened;
    reopened.ReadContents(doc_.WriteContents());
    EXPECT_EQ(reopened.Addresses().AddressAt(0)->Uid(), uid);
    EXPECT_FALSE(GiveUids(reopened.Addresses()));
    // The exported card goes into the reopened planner, so both paths have to agree: the UID saved
    // with the planner and the one in the file must match, and the card must read back equal to
    // the stored address to count as unchanged.
    ImportResult again = ReadVCards(written);
    reopened.ImportChange(again).Apply(reopened);
    EXPECT_EQ(again.unchanged, 1);
    EXPECT_EQ(reopened.Addresses().size(), 1);
}

} // namespace
