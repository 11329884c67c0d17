// File > Print through the real window: the Print dialog chooses the section, which is printed into a PDF
// file the user names when the system has no printer; it says why when there is nothing to print or nowhere
// to print it.
#include "app/main_frame.h"
#include "app/print_command.h"
#include "app/tessarine_app.h"
#include "binder/binder_page.h"
#include "binder/page_formats.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "printing/print_preview.h"
#include "printing/print_section_dialog.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "sections/section_factory.h"
#include "sections/supplements/supplements_section.h"
#include "support/message_recorder.h"
#include "support/pdf_tools.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The Supplements with printed pages of their own: one page per number of the range [0, pages).
class PrintingSupplements : public SupplementsSection {
public:
    using SupplementsSection::SupplementsSection;

    // Filling a page draws nothing here; it only moves the position on by one, which tells the
    // caller where the next page starts. With pages at 2 the position goes 0, 1, 2 and meets the
    // end of the range after two pages.
    class Page : public BinderPage {
    public:
        Page() : BinderPage(QColor(128, 0, 128), PairSide::Right) {}
        void FillForPrint(DrawContext&, PagePosition& position, const PagePosition&) override {
            ++::SupplementPlaceOf(position).index;
        }
    };

    // Writes a half-open range through the two out parameters, so pages = 2 gives 0 up to but not
    // including 2. The key and the selection are ignored.
    bool GetPrintRange(const QString&, PagePosition& first, PagePosition& end,
                       const ItemSelection*) override {
        ::SupplementPlaceOf(first) = {0, 0};
        ::SupplementPlaceOf(end) = {pages, 0};
        // False marks the range as empty; the last test sets pages to 0 to get the PrintRangeEmpty
        // message before any file name is asked for.
        return pages > 0;
    }
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag) override {
        auto page = std::make_unique<Page>();
        PreparePrintPage(key, *page, context, rect);
        return page;
    }

    // Static because the factory makes the section inside the application, where a test has no
    // pointer to it. The value outlives a test, so SetUp puts it back to 2.
    static inline int pages = 0;
};

// Runs the whole application with its dialogs answered by callbacks, so a command returns without
// waiting for a user. The callbacks read print_ and answer_ when called, so a test can change the
// answer after SetUp.
class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        PrintingSupplements::pages = 2;
        // The stock factory is kept in the closure and still makes every section but Supplements.
        // The replacement goes in before InitInstance.
        app_.SetSectionFactory([made = MakeSectionFactory()](CTessarineDoc& doc, SectionId id) {
            if (id == SectionId::Supplements)
                return std::unique_ptr<PlannerSectionData>(std::make_unique<PrintingSupplements>(doc, id));
            return made(doc, id);
        });
        ASSERT_TRUE(app_.InitInstance({}, QSize(1024, 768)));
        app_.View()->SwitchToSection(SectionId::Supplements);
        app_.Printing()->SetHasPrinter([] { return false; });
        app_.Printing()->SetPdfFileDialog([this](const QString& suggested) {
            asked_ << suggested;
            return answer_;
        });
        // Clicking the dialog's own button goes through its real handling of Print or Close, and
        // result() then reports the outcome as after a user's click.
        app_.Printing()->SetPrintDialog([this](CPrintSectionDialog& dialog) {
            ++dialogs_;
            (print_ ? dialog.PrintButton() : dialog.CloseButton())->click();
            return dialog.result();
        });
    }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
    QStringList asked_;
    int dialogs_ = 0;
    bool print_ = true; // the Print dialog's answer
    // Built from dir_, so it must stay declared below it.
    QString answer_ = dir_.filePath("Supplements.pdf");
    // Declared last and so destroyed first, while the members its callbacks reach through this are
    // still alive.
    CTessarineApp app_;
};

TEST_F(PrintCommandTest, WithoutAPrinterTheSectionShownGoesIntoThePdfFileNamed) {
    EXPECT_TRUE(app_.Frame()->Router().Update(Cmd::Print).enabled);
    ASSERT_TRUE(app_.Frame()->Router().Execute(Cmd::Print));
    EXPECT_TRUE(recorder_.Texts().isEmpty()) << recorder_.Texts().join('\n').toStdString();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(asked_, QStringList{"Supplements.pdf"});
    // Full page: one page a sheet.
    EXPECT_EQ(ReadPdfInfo(answer_).pages, 2);
    EXPECT_EQ(ReadPdfText(answer_).count(LoadString(185)), 2);
}

TEST_F(PrintCommandTest, TheDialogChoosesTheSectionAndOnlyTheSectionShownHasItsSelection) {
    QPrinter printer;
    const auto shown = ChooseSectionToPrint(*app_.View(), printer, [](CPrintSectionDialog& dialog) {
        dialog.PrintButton()->click();
        return dialog.result();
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->section, SectionId::Supplements);
    // Compares addresses: the choice must point at the live selection of the pages on view, not at
    // a copy.
    EXPECT_EQ(shown->selection, &app_.View()->Pair()->Selection());

    const auto other = ChooseSectionToPrint(*app_.View(), printer, [](CPrintSectionDialog& dialog) {
        // The row is the section's index, so the list must hold the sections in that order.
        dialog.SectionList()->setCurrentRow(IndexOf(SectionId::Tasks));
        dialog.PrintButton()->click();
        return dialog.result();
    });
    ASSERT_TRUE(other);
    EXPECT_EQ(other->section, SectionId::Tasks);
    EXPECT_EQ(other->selection, nullptr);
}

TEST_F(PrintCommandTest, CloseInTheDialogPrintsNothing) {
    print_ = false;
    ASSERT_TRUE(app_.Frame()->Router().Execute(Cmd::Print));
    // One dialog shows that the command did run, so the empty results below come from Close and
    // not from a command that did nothing.
    EXPECT_EQ(dialogs_, 1);
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_TRUE(recorder_.Texts().isEmpty());
    EXPECT_FALSE(QFile::exists(answer_));
}

TEST_F(PrintCommandTest, PrintSetupIsOffered) {
    EXPECT_TRUE(app_.Frame()->Router().Update(Cmd::PrintSetup).enabled);
}

TEST_F(PrintCommandTest, PrintPreviewShowsTheSectionShownAndItsPrintButtonPrintsIt) {
    struct Case {
        const char* name;
        bool print;
        int pages; // in the PDF file; 0: none written
    } const cases[] = {{"closed", false, 0}, {"printed from the preview", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(answer_);
        int sheets = 0;
        // Runs during Execute below. If no preview opens, sheets stays 0 and the check for 2
        // fails.
        app_.Printing()->SetPreviewWindow([&](CPrintPreviewFrame& frame) {
            sheets = frame.SheetCount();
            (c.print ? frame.PrintButton() : frame.CloseButton())->click();
            return frame.result();
        });
        EXPECT_TRUE(app_.Frame()->Router().Update(Cmd::PrintPreview).enabled);
        ASSERT_TRUE(app_.Frame()->Router().Execute(Cmd::PrintPreview));
        EXPECT_EQ(sheets, 2);
        EXPECT_EQ(dialogs_, 0) << "the preview prints without asking again";
        EXPECT_TRUE(recorder_.Texts().isEmpty()) << recorder_.Texts().join('\n').toStdString();
        EXPECT_EQ(c.pages > 0 ? ReadPdfInfo(answer_).pages : 0, c.pages);
        EXPECT_EQ(QFile::exists(answer_), c.pages > 0);
    }
}

TEST_F(PrintCommandTest, NothingToPrintOrNowhereToPrintItIsSaidAndWritesNothing) {
    struct Case {
        const char* name;
        int pages;
        QString answer;
        QString message;
        // Whether the command got as far as asking for a file name: an empty range stops it
        // earlier, the other two cases after.
        bool asked;
    } const cases[] = {
        {"an empty range", 0, dir_.filePath("a.pdf"), LoadString(StringId::PrintRangeEmpty), false},
        {"no file named", 2, QString(), LoadString(StringId::NoDefaultPrinter), true},
        {"a file that cannot be written", 2, dir_.filePath("missing/a.pdf"),
         LoadString(StringId::WriteError).arg(dir_.filePath("missing/a.pdf")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintingSupplements::pages = c.pages;
        answer_ = c.answer;
        recorder_.requests.clear();
        asked_.clear();
        ASSERT_TRUE(app_.Frame()->Router().Execute(Cmd::Print));
        EXPECT_EQ(recorder_.Texts(), QStringList{c.message});
        EXPECT_EQ(!asked_.isEmpty(), c.asked);
        EXPECT_FALSE(!c.answer.isEmpty() && QFile::exists(c.answer));
    }
}

} // namespace
