// The whole open path on real files: compound or flat, through the archive into a document. The same files
// seed the fuzz targets; run with TESSARINE_WRITE_SEEDS=1 to write them into fuzz/corpus/.
#include "data/address.h"
#include "data/csv_exchange.h"
#include "data/diary_event.h"
#include "data/planner_file.h"
#include "data/reminder.h"
#include "data/repeating_event.h"
#include "data/section_interface.h"
#include "data/supplement.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "platform/compound_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One diary event, Dentist, 27 September 1996 09:00 to 10:00, timed, with the holiday set "United Kingdom".
const char* const kWorkedExampleHex = "0000"
                                      "0500"
                                      "0843616c656e646172"
                                      "0000"
                                      "054469617279"
                                      "01000e556e69746564204b696e67646f6d"
                                      "0000"
                                      "0000"
                                      "00000000"
                                      "ffff00000b004344696172794576656e74"
                                      "00"
                                      "0744656e74697374"
                                      "0901"
                                      "7c00680c"
                                      "b800680c"
                                      "0000"
                                      "055461736b730000000000000000"
                                      "09416464726573736573000000000000"
                                      "0b537570706c656d656e7473000000000000"
                                      "00000000";

QByteArray WorkedExample() {
    return QByteArray::fromHex(kWorkedExampleHex);
}

// A document with a record of every kind: an event with a reminder, a repeating event, a task, an address
// with text outside Windows-1252, and a supplement.
QByteArray EveryRecord() {
    CTessarineDoc doc(true);
    DiaryEventFields f;
    f.description = "Dentist";
    f.date = MakeTime(27, 9, 1996);
    f.startTime = MakeSpan(0, 9, 0);
    f.endTime = MakeSpan(0, 10, 0);
    auto reminder =
        std::make_unique<CReminder>(Interval::FromUnit(kUnitHour, 1), "Chime", MakeTime(27, 9, 1996, 8));
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(f, std::move(reminder)));
    f.description = QString::fromUtf8("Choir \u266b");
    f.date = MakeTime(6, 9, 1996);
    f.startTime = MakeSpan(0, 19, 30);
    f.endTime = kNoTime;
    doc.Diary().Insert(std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(kUnitWeek, 1),
                                                         MakeTime(20, 12, 1996), nullptr));
    DiaryEventFields t;
    t.description = "Pay bills";
    t.date = MakeTime(26, 9, 1996);
    t.priority = CTask::High;
    doc.Tasks().Insert(std::make_unique<CTask>(t, false));
    AddressFields a;
    a.texts[AddressFields::FirstName] = "John";
    a.texts[AddressFields::LastName] = QString::fromUtf8("Sm\u00efth \u4e2d");
    a.texts[AddressFields::Number1] = "0113 000";
    a.labels[0] = 1;
    a.marked = true;
    doc.Addresses().Insert(std::make_unique<CAddress>(a));
    doc.Supplements().Insert(
        std::make_unique<CSupplement>(nullptr, "/share/Supplements/Travel/Time Zones.Sup"));
    doc.HolidayNames() = QStringList{"United Kingdom"};
    doc.ThemeNames() = QStringList{"Moon Phases"};
    return doc.WriteContents();
}

// Events written oldest first, the reverse of the diary's order, where placing records one at a time takes
// quadratic time: as many as fit in the largest input the fuzzer takes (1 MiB), 14 bytes each.
constexpr int kManyEvents = 74000;

QByteArray ManyEventsOldestFirst() {
    CArchive records = CArchive::ForStoring();
    for (int i = 0; i < kManyEvents; ++i) {
        DiaryEventFields f;
        const TimeValue start = MakeTime(1, 1, 1990) + i * 600;
        f.date = DateOf(start);
        f.startTime = TimeOfDay(start);
        f.endTime = f.startTime + 300;
        const CDiaryEvent event(f, nullptr);
        records.WriteObject(&event);
    }
    // Spliced into an empty document's Diary store, before its end marker: no object precedes them.
    QByteArray contents = CTessarineDoc(true).WriteContents();
    const QByteArray diary = QByteArray::fromHex("054469617279"
                                                 "0000"
                                                 "0000"
                                                 "0000"
                                                 "00000000");
    const qsizetype at = contents.indexOf(diary);
    EXPECT_GE(at, 0);
    contents.insert(at + diary.size(), records.TakeBytes());
    return contents;
}

QByteArray Compound(const QByteArray& contents) {
    std::string file;
    EXPECT_TRUE(CompoundFile::WriteContents(contents.toStdString(), file));
    return QByteArray::fromStdString(file);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    out.write(bytes);
}

TEST(PlannerFileOpenPath, TheWorkedExampleOpensFromCompoundAndFlatFiles) {
    QTemporaryDir dir;
    for (const QByteArray& file : {Compound(WorkedExample()), WorkedExample()}) {
        const QString path = dir.filePath("example.zmt");
        WriteFile(path, file);
        CTessarineDoc doc(true);
        doc.Open(path);
        ASSERT_EQ(doc.Diary().size(), 1);
        const CDiaryEvent* event = doc.Diary().EventAt(0);
        EXPECT_EQ(event->Description(), "Dentist");
        EXPECT_EQ(event->Start(), MakeTime(27, 9, 1996, 9));
        EXPECT_EQ(event->End(), MakeTime(27, 9, 1996, 10));
        EXPECT_EQ(doc.HolidayNames(), QStringList{"United Kingdom"});
        // Saving writes the same stream, now always in a compound file.
        doc.Save();
        doc.Close();
        EXPECT_EQ(PlannerFile::ReadContents(path).toHex(), WorkedExample().toHex());
    }
}

TEST(PlannerFileOpenPath, EveryRecordSurvivesSaveAndOpen) {
    QTemporaryDir dir;
    const QByteArray contents = EveryRecord();
    const QString path = dir.filePath("every.zmt");
    WriteFile(path, Compound(contents));
    CTessarineDoc doc(true);
    doc.Open(path);
    EXPECT_EQ(doc.Diary().size(), 2);
    EXPECT_EQ(doc.Tasks().size(), 1);
    ASSERT_EQ(doc.Addresses().size(), 1);
    EXPECT_EQ(doc.Addresses().AddressAt(0)->Text(AddressFields::LastName),
              QString::fromUtf8("Sm\u00efth \u4e2d"));
    EXPECT_EQ(doc.Supplements().size(), 1);
    // A supplement made without its group takes the group of its folder when read; from then on the
    // stream is stable.
    const QByteArray saved = doc.WriteContents();
    EXPECT_EQ(saved.size(), contents.size() + 6);
    CTessarineDoc again(true);
    again.ReadContents(saved);
    EXPECT_EQ(again.WriteContents().toHex(' ').toStdString(), saved.toHex(' ').toStdString());
}

// Seeds of the targets that take records pasted alone, a planner with an agenda range before it, and a
// planner file behind a first byte that chooses the kind of file.
void WriteOtherSeeds(const QByteArray& everyRecord) {
    const QString corpus = QStringLiteral(TESSARINE_SOURCE_DIR "/fuzz/corpus/");
    for (const char* target : {"data_clipboard", "data_agenda", "data_planner_file"})
        QDir().mkpath(corpus + target);
    CTessarineDoc doc(true);
    doc.ReadContents(everyRecord);
    int n = 0;
    for (const SectionTraits& section : AllSectionTraits()) {
        if (const ItemStore* store = doc.StoreOfSection(section.id)) {
            for (const auto& item : *store) {
                CArchive ar = CArchive::ForStoring();
                ar.WriteObject(item.get());
                WriteFile(corpus + QStringLiteral("data_clipboard/%1_%2").arg(item->ClassName()).arg(n++),
                          ar.TakeBytes());
            }
        }
    }
    // From 1 September 1996 (6088 days after 1 January 1980) for 30 days; today is 20 September 1996.
    WriteFile(corpus + "data_agenda/september_1996", QByteArray::fromHex("c8171e00db17") + everyRecord);
    for (char kind = 0; kind < 7; ++kind)
        WriteFile(corpus + QStringLiteral("data_planner_file/kind_%1").arg(int(kind)),
                  QByteArray(1, kind) + Compound(WorkedExample()));
}

// The committed seeds keep opening (or failing cleanly); with TESSARINE_WRITE_SEEDS they are rewritten.
TEST(PlannerFileOpenPath, FuzzSeeds) {
    const QDir open(QStringLiteral(TESSARINE_SOURCE_DIR "/fuzz/corpus/data_open"));
    const QDir csv(QStringLiteral(TESSARINE_SOURCE_DIR "/fuzz/corpus/data_csv"));
    if (qEnvironmentVariableIsSet("TESSARINE_WRITE_SEEDS")) {
        QDir().mkpath(open.path());
        QDir().mkpath(csv.path());
        WriteFile(open.filePath("worked_example.zmt"), Compound(WorkedExample()));
        WriteFile(open.filePath("worked_example_flat.zmt"), WorkedExample());
        WriteFile(open.filePath("every_record.zmt"), Compound(EveryRecord()));
        WriteFile(open.filePath("every_record_flat.zmt"), EveryRecord());
        WriteFile(open.filePath("many_events_oldest_first_flat.zmt"), ManyEventsOldestFirst());
        WriteOtherSeeds(EveryRecord());
        CTessarineDoc doc(true);
        doc.ReadContents(EveryRecord());
        WriteFile(csv.filePath("export.csv"), AddressesToCsv(doc.Addresses()));
        WriteFile(csv.filePath("semicolons.csv"), "Type;FirstName;LastName;Company\r\nName;Ann;Lee;Acme\r\n");
        WriteFile(csv.filePath("tabs.csv"), "Company\tNotes\tLabel\tNumber\nAcme\tx\tTel\t01\n");
        WriteFile(csv.filePath("quoted_lf.csv"), "'Company','Notes'\n'A','line\nbreak ''x'''\n");
        const QString unicode = QString::fromUtf8("\"Company\",\"Notes\"\r\n\"Caf\u00e9\",\"\u20ac\"\r\n");
        WriteFile(csv.filePath("utf16le.csv"),
                  QByteArray("\xff\xfe", 2) +
                      QByteArray(reinterpret_cast<const char*>(unicode.utf16()), unicode.size() * 2));
    }
    const QStringList seeds = open.entryList(QDir::Files);
    EXPECT_GE(seeds.size(), 4);
    for (const QString& name : seeds) {
        CTessarineDoc doc(true);
        EXPECT_NO_THROW(doc.ReadContents(PlannerFile::ReadContents(open.filePath(name))))
            << name.toStdString();
        if (name.startsWith("many_events")) {
            EXPECT_EQ(doc.Diary().size(), kManyEvents);
        }
    }
    EXPECT_GE(csv.entryList(QDir::Files).size(), 4);
}

} // namespace
