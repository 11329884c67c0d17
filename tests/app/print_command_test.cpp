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

    class Page : public BinderPage {
    public:
        Page() : BinderPage(QColor(128, 0, 128), true) {}
        void FillForPrint(DrawContext&, PagePosition& position, const PagePosition&) override {
            ++::PlaceOf(position).index;
        }
    };

    bool GetPrintRange(const QString&, PagePosition& first, PagePosition& end,
                       const ItemSelection*) override {
        ::PlaceOf(first) = {0, 0};
        ::PlaceOf(end) = {pages, 0};
        return pages > 0;
    }
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                int) override {
        auto page = std::make_unique<Page>();
        PreparePrintPage(key, *page, context, rect);
        return page;
    }

    static inline int pages = 0;
};

class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        PrintingSupplements::pages = 2;
        app.SetSectionFactory([made = MakeSectionFactory()](CTessarineDoc& doc, SectionId id) {
            if (id == SectionId::Supplements)
                return std::unique_ptr<PlannerSectionData>(std::make_unique<PrintingSupplements>(doc, id));
            return made(doc, id);
        });
        ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
        app.View()->SwitchToSection(SectionId::Supplements);
        app.Printing()->SetHasPrinter([] { return false; });
        app.Printing()->SetPdfFileDialog([this](const QString& suggested) {
            asked << suggested;
            return answer;
        });
        app.Printing()->SetPrintDialog([this](CPrintSectionDialog& dialog) {
            ++dialogs;
            (print ? dialog.PrintButton() : dialog.CloseButton())->click();
            return dialog.result();
        });
    }

    MessageRecorder recorder;
    QTemporaryDir dir;
    QStringList asked;
    int dialogs = 0;
    bool print = true; // the Print dialog's answer
    QString answer = dir.filePath("Supplements.pdf");
    CTessarineApp app;
};

TEST_F(PrintCommandTest, WithoutAPrinterTheSectionShownGoesIntoThePdfFileNamed) {
    EXPECT_TRUE(app.Frame()->Router().Update(Cmd::Print).enabled);
    ASSERT_TRUE(app.Frame()->Router().Execute(Cmd::Print));
    EXPECT_TRUE(recorder.Texts().isEmpty()) << recorder.Texts().join('\n').toStdString();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(asked, QStringList{"Supplements.pdf"});
    // Full page: one page a sheet.
    EXPECT_EQ(ReadPdfInfo(answer).pages, 2);
    EXPECT_EQ(ReadPdfText(answer).count(LoadString(185)), 2);
}

TEST_F(PrintCommandTest, TheDialogChoosesTheSectionAndOnlyTheSectionShownHasItsSelection) {
    QPrinter printer;
    const auto shown = ChooseSectionToPrint(*app.View(), printer, [](CPrintSectionDialog& dialog) {
        dialog.PrintButton()->click();
        return dialog.result();
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->section, SectionId::Supplements);
    EXPECT_EQ(shown->selection, &app.View()->Pair()->Selection());

    const auto other = ChooseSectionToPrint(*app.View(), printer, [](CPrintSectionDialog& dialog) {
        dialog.SectionList()->setCurrentRow(IndexOf(SectionId::Tasks));
        dialog.PrintButton()->click();
        return dialog.result();
    });
    ASSERT_TRUE(other);
    EXPECT_EQ(other->section, SectionId::Tasks);
    EXPECT_EQ(other->selection, nullptr);
}

TEST_F(PrintCommandTest, CloseInTheDialogPrintsNothing) {
    print = false;
    ASSERT_TRUE(app.Frame()->Router().Execute(Cmd::Print));
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(recorder.Texts().isEmpty());
    EXPECT_FALSE(QFile::exists(answer));
}

TEST_F(PrintCommandTest, PrintSetupIsOffered) {
    EXPECT_TRUE(app.Frame()->Router().Update(Cmd::PrintSetup).enabled);
    EXPECT_FALSE(app.Frame()->Router().Update(Cmd::PrintPreview).enabled)
        << "the preview is the Print dialog's";
}

TEST_F(PrintCommandTest, NothingToPrintOrNowhereToPrintItIsSaidAndWritesNothing) {
    struct Case {
        const char* name;
        int pages;
        QString answer;
        QString message;
        bool asked;
    } const cases[] = {
        {"an empty range", 0, dir.filePath("a.pdf"), LoadString(StringId::PrintRangeEmpty), false},
        {"no file named", 2, QString(), LoadString(StringId::NoDefaultPrinter), true},
        {"a file that cannot be written", 2, dir.filePath("missing/a.pdf"),
         LoadString(StringId::WriteError).arg(dir.filePath("missing/a.pdf")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintingSupplements::pages = c.pages;
        answer = c.answer;
        recorder.requests.clear();
        asked.clear();
        ASSERT_TRUE(app.Frame()->Router().Execute(Cmd::Print));
        EXPECT_EQ(recorder.Texts(), QStringList{c.message});
        EXPECT_EQ(!asked.isEmpty(), c.asked);
        EXPECT_FALSE(!c.answer.isEmpty() && QFile::exists(c.answer));
    }
}

} // namespace
