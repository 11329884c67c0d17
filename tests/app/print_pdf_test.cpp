// "--print-pdf" through the real program: each section that prints, on Full page and on two planner
// formats, checked in the PDF file it writes (sheet count, paper, the footer of every printed page); and the
// errors, each on standard error with a non-zero exit and no file written.
#include "app/empty_planner.h"
#include "app/program_run.h"
#include "data/address.h"
#include "data/address_store.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/supplement.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"
#include "sections/section_factory.h"
#include "support/pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kSupplements = QStringLiteral(TESSARINE_BINARY_DIR "/share/tessarine/Supplements");
// Each printed page carries this footer once, so counting it in the PDF text gives the number of
// planner pages.
const QString kFooter = QString::fromUtf8("Printed with Zemrik\u00AE Tessarine 1.0");

// A section to print: what its planner holds, a text its printed pages show, and its range.
struct SectionRow {
    const char* section;
    std::function<void(CTessarineDoc&)> fill;
    QString shows;
    QStringList range; // the range settings under the section's print key
};

// Adopts the group first, since the supplement is built on the group pointer the document hands
// back. Travel and Tipping give the path Travel/Tipping.Sup under kSupplements.
void AddSupplement(CTessarineDoc& doc, const QString& group, const QString& title) {
    SupplementGroup* adopted =
        doc.Supplements().AdoptGroup(SupplementGroup::ForFolder(kSupplements + '/' + group));
    doc.Supplements().Insert(
        std::make_unique<CSupplement>(adopted, kSupplements + '/' + group + '/' + title + ".Sup"));
}

const SectionRow kRows[] = {
    {"Supplements",
     [](CTessarineDoc& doc) {
         AddSupplement(doc, "Travel", "Tipping");
         AddSupplement(doc, "Reference", "Roman Numerals");
     },
     "Roman Numerals",
     {"AllButton=1"}},
    {"Diary",
     [](CTessarineDoc& doc) {
         // Seven days with visits at 8, 11, 14 and 17 hours make 28 events. Times are in seconds,
         // so the first runs from 28800 to 30600. Only the last day's events say visit 7, so
         // finding that text shows the print reached the end of the range.
         for (int day = 1; day <= 7; ++day) {
             for (int hour = 8; hour < 18; hour += 3) {
                 DiaryEventFields f;
                 f.description = QStringLiteral("Dentist visit %1").arg(day);
                 f.date = MakeTime(day, 3, 2027);
                 f.startTime = hour * 3600;
                 f.endTime = hour * 3600 + 1800;
                 doc.Diary().Insert(std::make_unique<CDiaryEvent>(f, nullptr));
             }
         }
     },
     "Dentist visit 7",
     {"FromDate=1 March 2027", "ForAmount=7", "ForType=0"}},
    {"Calendar",
     [](CTessarineDoc& doc) {
         DiaryEventFields f;
         f.description = QStringLiteral("Dentist");
         f.date = MakeTime(9, 4, 2027);
         doc.Diary().Insert(std::make_unique<CDiaryEvent>(f, nullptr));
     },
     "April",
     {"FromDate=1 March 2027", "ForAmount=3", "ForType=0"}},
    {"Tasks",
     [](CTessarineDoc& doc) {
         // Forty tasks spread over 1 to 28 March: number 39 falls on the 12th, as 39 % 28 is 11.
         // Looking for the last one made guards against a list cut short.
         for (int i = 0; i < 40; ++i) {
             DiaryEventFields f;
             f.description = QStringLiteral("Task number %1").arg(i);
             f.date = MakeTime(1 + i % 28, 3, 2027);
             doc.Tasks().Insert(std::make_unique<CTask>(f, i % 3 == 0));
         }
     },
     "Task number 39",
     {}},
    {"Addresses",
     [](CTessarineDoc& doc) {
         for (const char* name : {"Ash", "Birch", "Cedar", "Douglas", "Elm", "Fir", "Hazel", "Oak", "Yew"}) {
             AddressFields a;
             a.texts[AddressFields::FirstName] = QStringLiteral("Robin");
             a.texts[AddressFields::LastName] = QString::fromLatin1(name);
             a.texts[AddressFields::PostalAddress] = QStringLiteral("1 Wood Lane\r\nLeeds");
             doc.Addresses().Insert(std::make_unique<CAddress>(a));
         }
     },
     "Hazel",
     {}},
};

// The settings of `row`'s print key: its range and `layout`.
QByteArray PrintSettings(const SectionRow& row, const QString& layout) {
    // Each value becomes a line under the Printing group with the section name and a backslash
    // before it: Tasks with PageFormat=1 gives Tasks\PageFormat=1. The layout comes after the
    // range values.
    QString lines = QStringLiteral("[Printing]\n");
    for (const QString& value : row.range + QStringList(layout))
        lines += QString::fromLatin1(row.section) + '\\' + value + '\n';
    return lines.toUtf8();
}

// Formats and how many pages an A4 sheet holds of them, and which way round.
struct FormatColumn {
    const char* name;
    int format;
    int perSheet;
    bool landscape;
} const kFormats[] = {
    {"Full page", 0, 1, false},
    {"Standard Filofax", 1, 3, true},
    {"Day-Timer Pocket", 5, 3, true},
};

// Each test has its own temporary folder for planners, settings and PDF files, and runs the built
// program on it as a separate process; only the planners are made in this process.
class PrintPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Cuts the file name off the settings path to get its folder, which must exist because
        // opening a file for writing does not create folders.
        ASSERT_TRUE(QDir().mkpath(Settings().section(u'/', 0, -2)));
    }
    QString Settings() const { return ProgramSettingsFile(QDir(dir_.path())); }
    // Replaces the whole file. The Settings group comes first, so bytes must open with a group
    // header of its own, or its lines would count as part of Settings.
    void WriteSettings(const QByteArray& bytes) const {
        QFile file(Settings());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Settings]\nSupplementsPath=" + kSupplements.toUtf8() + "\n" + bytes);
    }
    QByteArray ReadSettings() const {
        QFile file(Settings());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A planner filled as the row says, written by the document itself.
    QString MakePlanner(const SectionRow& row) const {
        CTessarineDoc doc(false, MakeSectionFactory());
        // The new document is set up before the row fills it, then saved and closed before the
        // program, a separate process, opens the file.
        doc.OnNewDocument();
        row.fill(doc);
        const QString path = dir_.filePath(QString::fromLatin1(row.section) + ".zmt");
        doc.SaveAs(path);
        doc.Close();
        return path;
    }
    ProgramResult Run(const QStringList& arguments) const { return RunProgram(QDir(dir_.path()), arguments); }

    QTemporaryDir dir_;
};

TEST_F(PrintPdfTest, EachSectionPrintsOnFullPageAndOnPlannerFormats) {
    for (const SectionRow& row : kRows) {
        SCOPED_TRACE(row.section);
        const QString planner = MakePlanner(row);
        for (const FormatColumn& format : kFormats) {
            SCOPED_TRACE(format.name);
            WriteSettings(PrintSettings(row, QStringLiteral("PageFormat=%1").arg(format.format)));
            // Kept to compare after the run: printing from the command line must leave the user's
            // settings byte for byte as they were.
            const QByteArray settings = ReadSettings();
            const QString pdf = dir_.filePath(QStringLiteral("%1 %2.pdf").arg(row.section, format.name));
            const ProgramResult result = Run({"--print-pdf", pdf, "--section", row.section, planner});
            ASSERT_TRUE(result.finished);
            ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(ReadSettings(), settings);

            const QString text = ReadPdfText(pdf);
            const int printedPages = int(text.count(kFooter));
            EXPECT_GE(printedPages, 1) << text.toStdString();
            EXPECT_TRUE(text.contains(row.shows)) << text.toStdString();
            const PdfInfo info = ReadPdfInfo(pdf);
            // Rounds up so that a part-filled sheet counts: 7 printed pages at 3 a sheet give (7 +
            // 2) / 3 = 3 sheets, and at 1 a sheet 7.
            EXPECT_EQ(info.pages, (printedPages + format.perSheet - 1) / format.perSheet);
            // A4 is 210 by 297 mm, here in points of 1/72 inch; the sides swap for the landscape
            // formats.
            const QSizeF a4 = format.landscape ? QSizeF(841.89, 595.28) : QSizeF(595.28, 841.89);
            EXPECT_NEAR(info.pageSize.width(), a4.width(), 0.5);
            EXPECT_NEAR(info.pageSize.height(), a4.height(), 0.5);
        }
    }
}

// Exit code 2 goes with a command line the program refuses, 1 with a print that failed; the
// message must be on standard error in both cases.
TEST_F(PrintPdfTest, ErrorsAreReportedAndWriteNothing) {
    WriteSettings({});
    const QString empty = WriteEmptyPlanner(dir_.filePath("Empty.zmt"));
    const QString pdf = dir_.filePath("out.pdf");
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString message;
    } const cases[] = {
        {"a missing file", {"--print-pdf", pdf, dir_.filePath("missing.zmt")}, 1, "Cannot find this file."},
        {"an unknown section",
         {"--print-pdf", pdf, "--section", "Journal", empty},
         2,
         "no section is called Journal"},
        {"an empty range",
         {"--print-pdf", pdf, "--section", "Supplements", empty},
         1,
         LoadString(StringId::PrintRangeEmpty)},
        {"no file name", {"--print-pdf"}, 2, "--print-pdf needs a value"},
    };
    const QByteArray settings = ReadSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramResult result = Run(c.arguments);
        EXPECT_EQ(ReadSettings(), settings);
        // RunProgram kills a run after 60 seconds, so an unfinished one may have sat waiting, for
        // instance on a message box no one can answer.
        ASSERT_TRUE(result.finished) << "the print waited";
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(PrintPdfTest, AFileThatCannotBeWrittenIsReported) {
    // The first row is Supplements with pages to print, so the run gets past the empty-range error
    // and fails on the file itself.
    const SectionRow& row = kRows[0];
    WriteSettings(PrintSettings(row, QStringLiteral("PageFormat=0")));
    // The parent folder is never made, so the file cannot be created; the path with its spaces
    // must still come back whole in the message.
    const QString out = dir_.filePath("no such folder/out.pdf");
    const ProgramResult result = Run({"--print-pdf", out, "--section", row.section, MakePlanner(row)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("cannot write " + out)) << result.err.toStdString();
}

} // namespace
