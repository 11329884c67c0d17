/*
 * Checks whole documents: the sections they are made of, the byte stream they write and read, the
 * reminder check, and saving to and opening from disk. The format tests work mainly on one example
 * stream held as hex: they compare what a document writes with it, or patch, cut and extend it and
 * look at the error that reading gives. Damaged streams in memory go through one helper, which
 * also checks that the document is left empty. Small fakes take the place of the theme content and
 * the alarm display, and the file tests work in a temporary directory.
 */
#include "data/address.h"
#include "data/alarm_presenter.h"
#include "data/diary_content.h"
#include "data/planner_file.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "record_test_support.h"
#include "support/capitals_translator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_records;

namespace {

// The whole stream of a document with the Dentist event and one holiday set. Other tests change it
// in place and so depend on its layout: byte 2 is the low byte of the section count, and the last
// four bytes count the embedded items. An edit here has to keep those positions.
const char* const kWorkedExample =
    "00 00 05 00 08 43 61 6C 65 6E 64 61 72 00 00 05 44 69 61 72 79"
    "01 00 0E 55 6E 69 74 65 64 20 4B 69 6E 67 64 6F 6D 00 00 00 00 00 00 00 00"
    "FF FF 00 00 0B 00 43 44 69 61 72 79 45 76 65 6E 74 00"
    "07 44 65 6E 74 69 73 74 09 01 7C 00 68 0C B8 00 68 0C 00 00"
    "05 54 61 73 6B 73 00 00 00 00 00 00 00 00"
    "09 41 64 64 72 65 73 73 65 73 00 00 00 00 00 00"
    "0B 53 75 70 70 6C 65 6D 65 6E 74 73 00 00 00 00 00 00"
    "00 00 00 00";
// The same document without the event; in the new-document test the holiday set comes from the
// fake content's PrepareNewDocument.
const char* const kNewDocument = "00 00 05 00 08 43 61 6C 65 6E 64 61 72 00 00 05 44 69 61 72 79"
                                 "01 00 0E 55 6E 69 74 65 64 20 4B 69 6E 67 64 6F 6D 00 00 00 00 00 00 00 00"
                                 "00 00 05 54 61 73 6B 73 00 00 00 00 00 00 00 00"
                                 "09 41 64 64 72 65 73 73 65 73 00 00 00 00 00 00"
                                 "0B 53 75 70 70 6C 65 6D 65 6E 74 73 00 00 00 00 00 00"
                                 "00 00 00 00";

// This is the event stored in kWorkedExample, so a change to its text or times must be made in
// both.
DiaryEventFields Dentist() {
    DiaryEventFields f;
    f.description = "Dentist";
    f.date = At(27, 9, 1996);
    f.startTime = MakeSpan(0, 9, 0);
    f.endTime = MakeSpan(0, 10, 0);
    return f;
}

// Stands in for the content layer: picks the default holiday set and records when it was asked.
class FakeDiaryContent : public DiaryContentHooks {
public:
    void AfterNameListsRead(CTessarineDoc& doc) override {
        ++listsRead;
        holidaysSeen = doc.HolidayNames();
        storeSizeSeen = doc.Diary().size();
    }
    void PrepareNewDocument(CTessarineDoc& doc) override {
        if (doc.HolidayNames().isEmpty())
            doc.HolidayNames().append("United Kingdom");
    }
    int listsRead = 0;
    QStringList holidaysSeen;
    // Stays at -1 until the hook runs, which tells a hook that was never called from one that saw
    // an empty diary.
    int storeSizeSeen = -1;
};

// Returns why reading the contents failed. On the way it checks that the error carries the path
// passed in and that the diary and holiday names are empty, so each caller tests these too. When
// nothing is thrown, ADD_FAILURE marks the test as failed but does not leave the function, so a
// cause still has to be returned.
FileError::Cause ReadError(const QByteArray& contents) {
    CTessarineDoc doc(true);
    try {
        doc.ReadContents(contents, "/tmp/damaged.zmt");
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), "/tmp/damaged.zmt");
        EXPECT_EQ(doc.Diary().size(), 0); // a failed read leaves an empty document
        EXPECT_TRUE(doc.HolidayNames().isEmpty());
        return e.GetCause();
    }
    ADD_FAILURE() << "read without error";
    return FileError::Cause::GenericOpen;
}

TEST(DocumentTest, SectionsInTheirFixedOrder) {
    CTessarineDoc doc;
    // The rows stand in the order of SectionAt, and the loop runs to kSectionCount, so a new
    // section needs a row here at its place. The Calendar has no item store, so its pointer is
    // null.
    struct Case {
        const char* name;
        SectionColour colour;
        int help;
        ItemStore* store;
    } const cases[] = {
        {"Calendar", {0, 255, 255}, 135, nullptr},
        {"Diary", {0, 0, 200}, 134, &doc.Diary()},
        {"Tasks", {224, 0, 0}, 132, &doc.Tasks()},
        {"Addresses", {255, 255, 0}, 133, &doc.Addresses()},
        {"Supplements", {0, 144, 0}, 137, &doc.Supplements()},
    };
    for (int i = 0; i < kSectionCount; ++i) {
        const PlannerSectionData* section = doc.GetSection(SectionAt(i));
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->Id(), SectionAt(i));
        EXPECT_EQ(section->Name(), cases[i].name);
        EXPECT_EQ(section->TabColour(), cases[i].colour);
        EXPECT_EQ(section->HelpContext(), cases[i].help);
        EXPECT_EQ(section->Store(), cases[i].store);
    }
}

TEST(DocumentTest, FactoryMakesTheSections) {
    struct Marked : PlainSection {
        using PlainSection::PlainSection;
        void DeleteContents() override {
            ++*cleared;
            PlainSection::DeleteContents();
        }
        // The factory sets this before it hands the section over, and DeleteContents uses it
        // without a null check. The counter it points to is declared before the document and so
        // outlives it.
        int* cleared = nullptr;
    };
    int cleared = 0;
    std::vector<SectionId> made;
    CTessarineDoc doc(false, [&](CTessarineDoc& d, SectionId id) {
        made.push_back(id);
        auto section = std::make_unique<Marked>(d, id);
        section->cleared = &cleared;
        return section;
    });
    EXPECT_EQ(made, std::vector<SectionId>({SectionId::Calendar, SectionId::Diary, SectionId::Tasks,
                                            SectionId::Addresses, SectionId::Supplements}));
    doc.DeleteContents();
    EXPECT_EQ(cleared, 5);
}

TEST(DocumentFormatTest, WorkedExampleWrittenAndRead) {
    CTessarineDoc doc(true);
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    doc.HolidayNames() = {"United Kingdom"};
    EXPECT_EQ(ToHex(doc.WriteContents()), ToHex(Hex(kWorkedExample)));

    CTessarineDoc read(true);
    read.ReadContents(Hex(kWorkedExample));
    ASSERT_EQ(read.Diary().size(), 1);
    EXPECT_TRUE(read.Diary().EventAt(0)->IsSameAs(*doc.Diary().EventAt(0)));
    EXPECT_EQ(read.HolidayNames(), QStringList{"United Kingdom"});
    EXPECT_TRUE(read.ThemeNames().isEmpty());
    EXPECT_EQ(ToHex(read.WriteContents()), ToHex(Hex(kWorkedExample)));
}

// A planner written in one language opens in every other: the file keeps the sections' English names.
TEST(DocumentFormatTest, SectionNamesAreTheSameInEveryLanguage) {
    CTessarineDoc doc(true);
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    doc.HolidayNames() = {"United Kingdom"};
    QByteArray capitalised = Hex(kWorkedExample);
    for (const char* name : {"Calendar", "Diary", "Tasks", "Addresses", "Supplements"}) {
        // The length byte in front keeps the replacement to the section names: Diary is matched
        // only after the byte 5, so the same letters inside CDiaryEvent stay as they are. Capitals
        // do not change the lengths, so the stream keeps its structure.
        const QByteArray english = char(qstrlen(name)) + QByteArray(name); // with its length
        capitalised.replace(english, english.toUpper());
    }
    {
        const CapitalsTranslator translated;
        ASSERT_EQ(doc.GetSection(SectionId::Calendar)->Name(), "CALENDAR");
        EXPECT_EQ(ToHex(doc.WriteContents()), ToHex(Hex(kWorkedExample)));
        CTessarineDoc read(true);
        read.ReadContents(Hex(kWorkedExample));
        EXPECT_EQ(read.Diary().size(), 1);
        // What a build that wrote the names translated left behind still opens in that language.
        CTessarineDoc earlier(true);
        earlier.ReadContents(capitalised);
        EXPECT_EQ(earlier.Diary().size(), 1);
    }
    // The translator went out of scope with the block above, so the capital names now match
    // neither the English names nor the current ones.
    EXPECT_EQ(ReadError(capitalised), FileError::Cause::BadIndex);
}

TEST(DocumentFormatTest, NewEmptyDocument) {
    FakeDiaryContent content;
    CTessarineDoc doc;
    doc.SetDiaryContentHooks(&content);
    // The event and the modified flag are set up to be cleared: after OnNewDocument the document
    // must hold just what the hook adds.
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    doc.SetModifiedFlag();
    doc.OnNewDocument();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.Diary().empty());
    EXPECT_EQ(ToHex(doc.WriteContents()), ToHex(Hex(kNewDocument)));
}

TEST(DocumentFormatTest, ThemesLoadAfterTheNameListsAndOnlyInNormalDocuments) {
    for (bool contentDocument : {false, true}) {
        FakeDiaryContent content;
        CTessarineDoc doc(contentDocument);
        doc.SetDiaryContentHooks(&content);
        doc.ReadContents(Hex(kWorkedExample));
        EXPECT_EQ(content.listsRead, contentDocument ? 0 : 1);
        if (!contentDocument) {
            EXPECT_EQ(content.holidaysSeen, QStringList{"United Kingdom"});
            EXPECT_EQ(content.storeSizeSeen, 0); // before the Diary's own items
        }
    }
}

TEST(DocumentFormatTest, EmptyStreamIsAnEmptyDocument) {
    CTessarineDoc doc;
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    // A stream of no bytes is valid and still clears what the document held; a stream of one byte
    // is already an error, as the truncation test shows.
    doc.ReadContents({});
    EXPECT_TRUE(doc.Diary().empty());
}

TEST(DocumentFormatTest, SectionCount) {
    QByteArray three = Hex(kWorkedExample);
    // A count below five is accepted and does not shorten the read; a count of six is refused.
    three[2] = 3;
    CTessarineDoc doc(true);
    doc.ReadContents(three);
    EXPECT_EQ(doc.Diary().size(), 1); // all five sections are still read

    QByteArray six = Hex(kWorkedExample);
    six[2] = 6;
    EXPECT_EQ(ReadError(six), FileError::Cause::BadIndex);
    EXPECT_EQ(MessageFor(FileError(FileError::Cause::BadIndex, "x"), false), "Unexpected file format.");
}

TEST(DocumentFormatTest, DamagedStreams) {
    const QByteArray example = Hex(kWorkedExample);
    auto patched = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = example;
        const qsizetype at = bytes.indexOf(from);
        EXPECT_GE(at, 0);
        bytes.replace(at, from.size(), to);
        return bytes;
    };
    // The changed names keep their length, so the bytes after them still line up and it is the
    // name itself that gets refused. The last row takes out the class and its name and puts a
    // reference to object 2 there, before anything has been given that number.
    struct Case {
        const char* name;
        QByteArray bytes;
        FileError::Cause cause;
    } const cases[] = {
        {"unknown class", patched("CDiaryEvent", "CDiaryEvenX"), FileError::Cause::BadClass},
        {"schema 1", patched(Hex("FF FF 00 00 0B"), Hex("FF FF 01 00 0B")), FileError::Cause::BadSchema},
        {"other section name", patched("Tasks", "Tusks"), FileError::Cause::BadIndex},
        {"reference to an unread object", patched(Hex("FF FF 00 00 0B 00") + "CDiaryEvent", Hex("02 00")),
         FileError::Cause::BadIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadError(c.bytes), c.cause);
    }
}

// The planner never embeds items; a file that claims more than a few is refused, not read item by item.
TEST(DocumentFormatTest, EmbeddedItemsAreReadPastUpToABound) {
    const QByteArray example = Hex(kWorkedExample);
    const QByteArray body = example.left(example.size() - 4);
    const QByteArray item = Hex("FF FF 00 00 12 00") + "CTessarineCntrItem";
    for (const quint32 count : {1u, 256u, 257u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(count);
        QByteArray bytes = body;
        char le[4];
        qToLittleEndian(count, le);
        bytes.append(le, 4);
        // The first item spells out its class and the later ones refer back to it as class 3. At
        // 257 all the items are present, so the refusal must come from the count and not from
        // running out of data. For the largest count, 300 items stand in for over two billion;
        // getting BadIndex and not EndOfFile shows that the count is checked before the items are
        // read through.
        for (quint32 i = 0; i < std::min(count, 300u); ++i)
            bytes += i == 0 ? item : Hex("03 80");
        if (count <= 256) {
            CTessarineDoc doc(true);
            EXPECT_NO_THROW(doc.ReadContents(bytes)) << count;
            EXPECT_EQ(doc.Diary().size(), 1);
        } else {
            EXPECT_EQ(ReadError(bytes), FileError::Cause::BadIndex);
        }
    }
}

TEST(DocumentFormatTest, EveryTruncationOfTheWorkedExampleFails) {
    const QByteArray example = Hex(kWorkedExample);
    // Starts at 1 because an empty stream is valid. Wherever the cut falls, inside a name, a
    // number or an event, the read must report EndOfFile and leave the document empty.
    for (qsizetype n = 1; n < example.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadError(example.left(n)), FileError::Cause::EndOfFile);
    }
}

TEST(DocumentFormatTest, RecordsOfOtherSectionsAreRefused) {
    // A task record where the Diary's items belong.
    CTessarineDoc doc(true);
    DiaryEventFields f = Dentist();
    doc.Tasks().Insert(std::make_unique<CTask>(f, false));
    QByteArray bytes = doc.WriteContents();
    // Matches the Tasks name and the bytes ahead of its first item; the task's record lies between
    // there and the null reference in front of the Addresses name.
    const QByteArray tasks = Hex("05 54 61 73 6B 73 00 00 00 00 00 00");
    const qsizetype taskAt = bytes.indexOf(tasks);
    const qsizetype end = bytes.indexOf(Hex("00 00 09 41 64 64"));
    const QByteArray record = bytes.mid(taskAt + tasks.size(), end - taskAt - tasks.size());
    bytes.remove(taskAt + tasks.size(), record.size());
    // Puts the record in front of the null reference that closes the Diary's items, so it is read
    // as one of them. The record itself is complete, which leaves its class as the reason for
    // refusing it.
    bytes.insert(bytes.indexOf(Hex("00 00 05 54 61 73 6B 73")), record);
    EXPECT_EQ(ReadError(bytes), FileError::Cause::BadClass);
}

TEST(DocumentFormatTest, LongStringPrefix) {
    CTessarineDoc doc(true);
    DiaryEventFields f = Dentist();
    // 255 is the first length that no longer fits the one-byte prefix: FF marks the longer form,
    // and FF 00 is 255 in two bytes, lowest first. Dentist, by contrast, is written with the
    // single byte 07.
    f.description = QString(255, u'x');
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(f, nullptr));
    const QByteArray bytes = doc.WriteContents();
    EXPECT_TRUE(bytes.contains(Hex("FF FF 00") + QByteArray(255, 'x') + Hex("09")));
    CTessarineDoc read(true);
    read.ReadContents(bytes);
    EXPECT_EQ(read.Diary().EventAt(0)->Description(), f.description);
}

TEST(DocumentFormatTest, EveryRecordTypeRoundTrips) {
    CTessarineDoc doc(true);
    auto remind = [](TimeValue due) {
        return std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 30), "Chime", due);
    };
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), remind(At(27, 9, 1996, 8, 30))));
    DiaryEventFields weekly = Dentist();
    weekly.description = QString::fromUtf8("Chor – ♫ Ωmega");
    weekly.date = At(2, 9, 1996);
    doc.Diary().Insert(std::make_unique<CRepeatingEvent>(weekly, Interval::FromUnit(kUnitWeek, 1),
                                                         At(30, 12, 1996), remind(At(2, 9, 1996, 8, 30))));
    DiaryEventFields task;
    task.description = "Pay bills";
    task.date = At(26, 9, 1996);
    task.priority = CTask::Low;
    auto payBills = std::make_unique<CTask>(task, true);
    payBills->SetReminder(remind(At(25, 9, 1996)));
    doc.Tasks().Insert(std::move(payBills));
    AddressFields a;
    a.texts[AddressFields::LastName] = QString::fromUtf8("Dvořák");
    a.texts[AddressFields::Number1] = "555";
    a.labels[0] = 2;
    doc.Addresses().Insert(std::make_unique<CAddress>(a));
    SupplementGroup* group = doc.Supplements().AdoptGroup(SupplementGroup::ForFolder("/s/Travel"));
    doc.Supplements().Insert(std::make_unique<CSupplement>(group, "/s/Travel/London.Sup"));
    doc.ThemeNames() = {"Moon Phases"};
    const QByteArray bytes = doc.WriteContents();

    CTessarineDoc read(true);
    read.ReadContents(bytes);
    ASSERT_EQ(read.Diary().size(), 2);
    // The series was inserted second but starts on 2 September, before the Dentist on the 27th, so
    // the store gives it first.
    const auto* series = dynamic_cast<const CRepeatingEvent*>(read.Diary().EventAt(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->Description(), weekly.description);
    // Sixteen weeks after Monday 2 September is Monday 23 December, the first occurrence from the
    // 20th on, and it keeps the event's start at 9:00.
    EXPECT_EQ(series->NextOccurrence(At(20, 12, 1996)), At(23, 12, 1996, 9));
    EXPECT_EQ(series->Reminder()->Event(), series);
    EXPECT_TRUE(read.Tasks().TaskAt(0)->IsCompleted());
    EXPECT_EQ(read.Addresses().AddressAt(0)->Text(AddressFields::LastName), QString::fromUtf8("Dvořák"));
    EXPECT_EQ(read.Supplements().SupplementAt(0)->GroupName(), "Travel");
    EXPECT_EQ(read.ThemeNames(), QStringList{"Moon Phases"});
    // Every reminder is queued, earliest first.
    ASSERT_EQ(read.Reminders().size(), 3);
    EXPECT_EQ(read.Reminders().at(0)->Due(), At(2, 9, 1996, 8, 30));
    EXPECT_EQ(read.Reminders().at(2)->Due(), At(27, 9, 1996, 8, 30));
    EXPECT_EQ(ToHex(read.WriteContents()), ToHex(bytes));
    // The items own their reminders, so the queue has to be emptied along with them or it would
    // point at deleted objects.
    read.DeleteContents();
    EXPECT_TRUE(read.Reminders().empty());
}

// Addresses read from a file wait packed until they are asked for: whether or not anything looked at them
// in between, they are written back as read, come out in the book's order, and go with the contents.
TEST(DocumentFormatTest, AddressesReadAreWrittenBackAndPlacedWhenAskedFor) {
    CTessarineDoc doc(true);
    std::vector<std::unique_ptr<CItem>> addresses;
    for (const char* name : {"Zola", "\u00c9luard", "Abbott"}) {
        AddressFields a;
        a.texts[AddressFields::LastName] = QString::fromUtf8(name);
        a.texts[AddressFields::Number1] = "555";
        addresses.push_back(std::make_unique<CAddress>(a));
    }
    doc.Addresses().InsertAll(std::move(addresses));
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    const QByteArray bytes = doc.WriteContents();

    CTessarineDoc untouched(true);
    // Nothing asks for an address before the write, so this covers records that are still packed.
    untouched.ReadContents(bytes);
    EXPECT_EQ(untouched.Diary().size(), 1);
    EXPECT_EQ(ToHex(untouched.WriteContents()), ToHex(bytes));

    CTessarineDoc read(true);
    read.ReadContents(bytes);
    QStringList names;
    for (int i = 0; i < read.Addresses().size(); ++i)
        names << read.Addresses().AddressAt(i)->Text(AddressFields::LastName);
    // The names went in as Zola, Éluard, Abbott. É sorts as E, the fifth letter, although its
    // character code lies after Z, so a plain comparison of codes would put it last.
    EXPECT_EQ(names, (QStringList{"Abbott", QString::fromUtf8("\u00c9luard"), "Zola"}));
    EXPECT_EQ(read.Addresses().AddressAt(1)->SortLetter(), 5);
    EXPECT_EQ(read.Addresses().AddressAt(2)->Fields().texts[AddressFields::Number1], "555");
    EXPECT_EQ(ToHex(read.WriteContents()), ToHex(bytes));

    CTessarineDoc emptied(true);
    emptied.ReadContents(bytes);
    emptied.DeleteContents();
    EXPECT_EQ(emptied.Addresses().size(), 0);
}

TEST(DocumentFormatTest, EmbeddedItemsAreReadPast) {
    QByteArray bytes = Hex(kWorkedExample);
    bytes.chop(4);
    // The count is two. The first item brings its class, which becomes number 3 because the
    // CDiaryEvent class and the event itself already took 1 and 2.
    bytes += Hex("02 00 00 00 FF FF 00 00 12 00") + "CTessarineCntrItem" + Hex("03 80"); // class index 3
    CTessarineDoc doc(true);
    doc.ReadContents(bytes);
    EXPECT_EQ(doc.Diary().size(), 1);
}

class FakeAlarm : public AlarmPresenter {
public:
    void ShowReminderAlarm(CTessarineDoc& doc, TimeValue now) override {
        shown.push_back(doc.DueReminder(now));
    }
    std::vector<CReminder*> shown;
};

TEST(DocumentTest, ReminderCheck) {
    CTessarineDoc doc;
    FakeAlarm alarm;
    doc.SetAlarmPresenter(&alarm);
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(
        Dentist(),
        std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 15), "", At(27, 9, 1996, 8, 45))));
    // The reminder is due at 8:45. One minute earlier nothing is shown and the document stays
    // unmodified; at the exact minute the alarm is shown once and the document counts as modified.
    EXPECT_FALSE(doc.CheckReminders(At(27, 9, 1996, 8, 44)));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.CheckReminders(At(27, 9, 1996, 8, 45)));
    ASSERT_EQ(alarm.shown.size(), 1u);
    EXPECT_EQ(alarm.shown[0], doc.Diary().EventAt(0)->Reminder());
    EXPECT_TRUE(doc.IsModified());
}

class DocumentFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(DocumentFileTest, SaveAsOpenAndFlatFiles) {
    CTessarineDoc doc;
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    doc.SetModifiedFlag();
    doc.SaveAs(Path("plan.zmt"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), Path("plan.zmt"));
    doc.Close();

    CTessarineDoc other;
    other.Open(Path("plan.zmt"));
    EXPECT_EQ(other.Diary().size(), 1);
    other.Close();

    QFile flat(Path("flat.zmt"));
    ASSERT_TRUE(flat.open(QIODevice::WriteOnly));
    // This file holds the bare stream with no container around it, and Open has to accept it as
    // well as the form that SaveAs writes.
    flat.write(Hex(kWorkedExample));
    flat.close();
    other.Open(Path("flat.zmt"));
    EXPECT_EQ(other.Diary().EventAt(0)->Description(), "Dentist");
    other.Save(); // now a compound file with the same stream
    other.Close();
    EXPECT_EQ(ToHex(PlannerFile::ReadContents(Path("flat.zmt"))), ToHex(Hex(kWorkedExample)));
}

TEST_F(DocumentFileTest, FailedOpenLeavesAnEmptyUnnamedDocument) {
    QFile bad(Path("bad.zmt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The first 40 bytes end long before the sections do, so the file can be opened but the read
    // runs out of data. The event the document held before is gone afterwards as well, and the
    // document does not take the failed file's name.
    bad.write(Hex(kWorkedExample).left(40));
    bad.close();
    CTessarineDoc doc;
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    try {
        doc.Open(Path("bad.zmt"));
        FAIL() << "opened";
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetCause(), FileError::Cause::EndOfFile);
        EXPECT_EQ(e.Path(), Path("bad.zmt"));
    }
    EXPECT_TRUE(doc.Diary().empty());
    EXPECT_TRUE(doc.PathName().isEmpty());
    EXPECT_THROW(doc.Open(Path("missing.zmt")), FileError);
    EXPECT_THROW(doc.Save(), FileError); // no name to save under
}

TEST_F(DocumentFileTest, LoadContentFileCopiesDiaryEventsAsTransient) {
    {
        CTessarineDoc theme(true);
        theme.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
        DiaryEventFields f = Dentist();
        f.description = "Full moon";
        theme.Diary().Insert(
            std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(kUnitDay, 29), kNoDate, nullptr));
        theme.SaveAs(Path("Moon.zmt"));
    }
    CTessarineDoc doc;
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Dentist(), nullptr));
    CTessarineDoc reader(true);
    QString message;
    ASSERT_TRUE(reader.LoadContentFile(Path("Moon.zmt"), doc.Diary(), &message));
    ASSERT_EQ(doc.Diary().size(), 3);
    int transient = 0;
    for (int i = 0; i < 3; ++i)
        transient += doc.Diary().EventAt(i)->IsTransient();
    EXPECT_EQ(transient, 2);
    // All three events start at the same moment, and the series comes first among them.
    EXPECT_TRUE(doc.Diary().EventAt(0)->IsRepeating());
    // Theme entries are shown, never written.
    EXPECT_EQ(doc.WriteContents().count("Dentist"), 1);

    // A missing theme is answered with false and a message, where Open throws for a missing file.
    // The message names the path without its extension.
    EXPECT_FALSE(reader.LoadContentFile(Path("Sun.zmt"), doc.Diary(), &message));
    const QString stem = Path("Sun.zmt").left(Path("Sun.zmt").indexOf('.'));
    EXPECT_EQ(message, QString("'%1' Diary Theme not found. You may need to install this Diary Theme on your "
                               "computer.")
                           .arg(stem));
}

} // namespace
