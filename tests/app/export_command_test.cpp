// "--export" as the user runs it: the built program writes the planner's calendar, cards or address text
// while another copy holds the planner open, leaves the planner file as it was, and reports what it cannot
// do on standard error with a non-zero exit.
#include "app/program_run.h"
#include "data/address.h"
#include "data/address_store.h"
#include "data/planner_exchange.h"
#include "data/tessarine_doc.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One value that tries two rules of the CSV export at once: it begins with "=", and it holds
// quotes and a comma that must not break up the field.
const QString kPayload = QStringLiteral("=HYPERLINK(\"http://evil.example\",\"Click\")");

// Each test starts with a finished planner file that no document holds open, and runs the program
// on it as a separate process.
class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        planner_ = dir_.filePath("planner.zmt");
        CTessarineDoc doc;
        doc.OnNewDocument();
        // Gives the planner something for the calendar format to write; the address below serves
        // the other two.
        ImportResult calendar =
            ReadImportFile(QStringLiteral(TESSARINE_FIXTURES "/exchange/calendar_program.ics"));
        doc.ImportChange(calendar).Apply(doc);
        AddressFields f;
        f.texts[AddressFields::FirstName] = QString::fromUtf8("Zoë");
        f.texts[AddressFields::LastName] = kPayload;
        // Three lines in the French order, street, postcode with town, country, which the vCard
        // export has to take apart.
        f.texts[AddressFields::PostalAddress] = "18 rue Ordener\r\n75018 Paris\r\nFrance";
        doc.Addresses().Insert(std::make_unique<CAddress>(f));
        doc.SaveAs(planner_);
        // Closed here so that the fixture's own document does not keep the planner's lock during
        // the tests.
        doc.Close();
    }

    // A file that cannot be opened reads as empty, so a missing export fails the comparison with
    // its expected start.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ProgramResult Run(const QStringList& arguments) const { return RunProgram(QDir(dir_.path()), arguments); }

    QTemporaryDir dir_;
    QString planner_;
};

TEST_F(ExportCommandTest, WritesEachFormatWhileThePlannerIsOpenElsewhereAndLeavesItAsItWas) {
    const QByteArray before = Read(planner_);
    // The time is compared besides the bytes, because writing the same contents again would leave
    // the bytes equal.
    const QDateTime modified = QFileInfo(planner_).lastModified();
    CTessarineDoc open; // a running copy holds the planner's lock
    open.Open(planner_);
    // Each row gives the first bytes of its format; for CSV that is the UTF-8 byte order mark and
    // then the first quoted heading.
    const struct {
        const char* file;
        QByteArray expected;
    } rows[] = {
        {"out.csv", "\xEF\xBB\xBF\"Type\","},
        {"out.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\n"},
        {"out.ics", "BEGIN:VCALENDAR\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString out = dir_.filePath(QString::fromLatin1(row.file));
        const ProgramResult result = Run({"--export", out, planner_});
        // The exit code and the error text mean something only for a program that ran to its end.
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        EXPECT_TRUE(Read(out).startsWith(row.expected)) << Read(out).left(200).toStdString();
    }
    // The opening line alone would also fit a calendar without events.
    EXPECT_TRUE(Read(dir_.filePath("out.ics")).contains("BEGIN:VEVENT"));
    // A spreadsheet opening the export sees text, not a formula.
    const QString csv = QString::fromUtf8(Read(dir_.filePath("out.csv")));
    // The "=" gets an apostrophe before it, and each quote inside the value is doubled, so "Click"
    // in quotes becomes ""Click"" within the quoted field.
    EXPECT_TRUE(csv.contains("\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"Click\"\")\""))
        << csv.toStdString();
    // The seven parts of ADR are post office box, extension, street, town, region, postcode and
    // country. "75018 Paris" is split over the fourth and sixth, and the first two and the region
    // stay empty.
    EXPECT_TRUE(Read(dir_.filePath("out.vcf")).contains("ADR:;;18 rue Ordener;Paris;;75018;France\r\n"));
    EXPECT_EQ(Read(planner_), before);
    EXPECT_EQ(QFileInfo(planner_).lastModified(), modified);
}

TEST_F(ExportCommandTest, WhatCannotBeDoneIsReportedWithANonZeroExit) {
    const QByteArray before = Read(planner_);
    // Exit code 2 goes with a command that is refused as given, 1 with files that cannot be read
    // or written. The texts are fragments, so the wording around them may change.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* says;
    } rows[] = {
        {"no file", {"--export"}, 2, "--export takes the file to write"},
        {"an unknown kind of file", {"--export", dir_.filePath("out.pdf"), planner_}, 2, "--export writes"},
        {"over the planner itself", {"--export", planner_, planner_}, 2, "write over the planner file"},
        {"a planner that is not there",
         {"--export", dir_.filePath("a.csv"), dir_.filePath("none.zmt")},
         1,
         "none.zmt"},
        {"a folder that is not there", {"--export", dir_.filePath("no/a.vcf"), planner_}, 1, "a.vcf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramResult result = Run(row.arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, row.exitCode);
        EXPECT_TRUE(result.err.contains(QLatin1String(row.says))) << result.err.toStdString();
    }
    // The planner to export was missing, and no empty export may be left behind in its name.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("a.csv")));
    EXPECT_EQ(Read(planner_), before);
}

} // namespace
