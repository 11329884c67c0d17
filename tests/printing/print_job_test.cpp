// A print job on a real QPrinter writing a PDF file: one sheet per page, the paper turned when that holds
// more pages, and no file at all for an empty range.
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "printing/fake_print_section.h"
#include "printing/print_job.h"
#include "support/pdf_tools.h"
#include "support/print_settings_reset.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs PrintSection against a document whose sections are FakePrintSection objects, so that the
// number of pages is set directly through rangeEnd and the pages drawn can be counted in printed.
// Layout choices reach the job through the settings stored under the section's name, and the
// outcome is read from the returned PrintOutcome, the printer's orientation and the PDF in a
// temporary folder.
constexpr int kStandardFilofax = 1;
constexpr int kDayTimerPocket = 5;

class PrintJobTest : public ::testing::Test {
protected:
    // The factory makes each section a FakePrintSection, which is what lets Section() use a
    // static_cast. Layout settings left under the section's key are removed so that a test starts
    // from the defaults.
    PrintJobTest()
        : document_(false, [](CTessarineDoc& doc, SectionId id) {
              return std::make_unique<FakePrintSection>(doc, id);
          }) {
        document_.OnNewDocument();
        key_ = Section().Name();
        RemovePrintSettings(key_, PrintLayoutKeys());
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageOrientation(QPageLayout::Portrait);
        printer_.setOutputFileName(pdf_);
    }
    FakePrintSection& Section() {
        return *static_cast<FakePrintSection*>(document_.GetSection(SectionId::Tasks));
    }

    // Declared before pdf_, whose initializer takes its path from this folder.
    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath("out.pdf");
    CTessarineDoc document_;
    QString key_;
    QPrinter printer_{QPrinter::HighResolution};
};

TEST_F(PrintJobTest, EachSheetIsAPageAndThePaperTurnsWhenThatHoldsMore) {
    // The sheets are the pages divided by what the better way round holds, rounded up. Seven
    // Day-Timer pages at three to a turned sheet make 3 + 3 + 1, so three sheets, where upright
    // paper would need four. Seven wide Filofax pages need three sheets upright but four turned,
    // so the paper stays as it is.
    struct Case {
        const char* name;
        int format;
        bool wide;
        int pagesInRange, sheets;
        bool landscape;
    } const cases[] = {
        // A4 is 595 x 841 points: 2 Day-Timer pages upright, 3 turned; 2 Standard Filofax pages upright, 3
        // turned; 3 wide Standard Filofax pages upright, 2 turned.
        {"Day-Timer Pocket", kDayTimerPocket, false, 7, 3, true},
        {"Standard Filofax", kStandardFilofax, false, 5, 2, true},
        {"Standard Filofax wide", kStandardFilofax, true, 7, 3, false},
        {"Full page", 0, false, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::WriteInt(Settings::kPageFormat, key_, c.format);
        Settings::WriteInt(Settings::kWidePageFormat, key_, c.wide ? 1 : 0);
        // A job can leave the printer turned, as the orientation check below expects, so each case
        // starts upright again.
        printer_.setPageOrientation(QPageLayout::Portrait);
        Section().rangeEnd = c.pagesInRange;
        // Emptied so that the count below covers the pages of this case alone.
        Section().printed.clear();
        ASSERT_EQ(PrintSection(printer_, document_, SectionId::Tasks, nullptr), PrintOutcome::Printed);
        EXPECT_EQ(int(Section().printed.size()), c.pagesInRange);
        const PdfInfo info = ReadPdfInfo(pdf_);
        EXPECT_EQ(info.pages, c.sheets);
        const QSizeF a4 = c.landscape ? QSizeF(841.89, 595.276) : QSizeF(595.276, 841.89);
        EXPECT_NEAR(info.pageSize.width(), a4.width(), 0.5);
        EXPECT_NEAR(info.pageSize.height(), a4.height(), 0.5);
        EXPECT_EQ(printer_.pageLayout().orientation() == QPageLayout::Landscape, c.landscape);
        const QString text = ReadPdfText(pdf_);
        // The line belongs to a planner page and not to a sheet: seven pages on three sheets carry
        // it seven times.
        EXPECT_EQ(text.count(QString::fromUtf8("Printed with Zemrik\u00AE Tessarine 1.0")), c.pagesInRange)
            << text.toStdString();
    }
}

TEST_F(PrintJobTest, ThePrintableAreaIsTheWholePaperOfAPdfInPoints) {
    UsePrintableArea(printer_);
    // The height is 841 and not the 842 that rounding 841.89 would give.
    EXPECT_EQ(PrintableArea(printer_), Rect(0, 0, 595, 841));
}

TEST_F(PrintJobTest, AnEmptyRangeStartsNoJob) {
    Section().rangeEnd = 0;
    // An empty range has an outcome of its own, apart from Failed. The folder is new for each
    // test, so a PDF found there could only come from this call.
    EXPECT_EQ(PrintSection(printer_, document_, SectionId::Tasks, nullptr), PrintOutcome::EmptyRange);
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenFailsTheJob) {
    // The subfolder does not exist, so the file cannot be created. The range below holds one page,
    // or the job would end as EmptyRange before this mattered.
    printer_.setOutputFileName(dir_.filePath("no such folder/out.pdf"));
    Section().rangeEnd = 1;
    EXPECT_EQ(PrintSection(printer_, document_, SectionId::Tasks, nullptr), PrintOutcome::Failed);
}

} // namespace
