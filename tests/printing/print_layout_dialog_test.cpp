// The Print Layout dialog on real sections: its controls per section, the settings kept current while it is
// open and put back by Cancel, and the miniature drawn on the printer's paper.
#include "print_dialog_fixture.h"

#include "binder/page_formats.h"
#include "dialogs/help.h"
#include "printing/fake_print_section.h"
#include "printing/print_layout_dialog.h"
#include "support/capitals_translator.h"
#include "support/help_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPageSize>

namespace {

// Treats the layout window as an editor that works directly on the settings of its section: a
// changed control can be read back at once through ReadPrintLayout, reject restores what was
// stored and accept lets the changes stand. The miniature follows the same settings together with
// the paper of the printer passed in. Real sections from the view serve where the controls differ
// by section, and a FakePrintSection where only its name or its sheets matter.
class PrintLayoutDialogTest : public PrintDialogFixture {
protected:
    std::unique_ptr<CPrintLayoutDialog> Open(SectionId section, const QPrinter* on) {
        auto dialog = std::make_unique<CPrintLayoutDialog>(*view_.SectionObject(section), nullptr, on);
        Show(*dialog);
        return dialog;
    }
};

// What the window should offer for one section. The style count also settles visibility: with 0
// the list is expected to be both empty and hidden.
struct SectionControls {
    SectionId section;
    const char* caption;
    int styles; // 0: no style list
    bool separateLists;
};

TEST_F(PrintLayoutDialogTest, ControlsFollowTheSection) {
    const SectionControls cases[] = {
        {SectionId::Diary, "Print Layout - Diary", 4, false},
        {SectionId::Addresses, "Print Layout - Addresses", 4, true},
        {SectionId::Tasks, "Print Layout - Tasks", 0, false},
        {SectionId::Calendar, "Print Layout - Calendar", 0, false},
        {SectionId::Supplements, "Print Layout - Supplements", 0, false},
    };
    for (const SectionControls& c : cases) {
        SCOPED_TRACE(c.caption);
        auto dialog = Open(c.section, &printer_);
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        EXPECT_EQ(dialog->PageFormatList()->count(), kPageFormatCount);
        EXPECT_EQ(dialog->PageFormatList()->itemText(1),
                  QString::fromUtf8("Standard Filofax (6 ¾\" x 3 ¾\")"));
        EXPECT_EQ(dialog->FontSizeList()->currentText(), "Medium");
        EXPECT_EQ(dialog->StyleList()->isVisible(), c.styles > 0);
        EXPECT_EQ(dialog->StyleList()->count(), c.styles);
        EXPECT_EQ(dialog->SeparateListsBox()->isVisible(), c.separateLists);
        EXPECT_EQ(dialog->ContinueDaysBox()->isVisible(), c.section == SectionId::Diary);
        EXPECT_TRUE(dialog->PageNumbersBox()->isVisible()) << "every section numbers its pages";
        EXPECT_FALSE(dialog->WideBox()->isEnabled()) << "Full page has no wide format";
    }
    auto diary = Open(SectionId::Diary, &printer_);
    // The Diary has four styles, so index 3 is its last.
    EXPECT_EQ(diary->StyleList()->itemText(3), "Seven day");
}

TEST_F(PrintLayoutDialogTest, SettingsKeptCurrentWhileOpenAndPutBackByCancel) {
    const QString key = QStringLiteral("Diary");
    // Neither dialog below touches the font size, so 2 must still read back as FontSize::Large
    // after one has been cancelled and the other accepted.
    Settings::WriteInt(Settings::kFontSize, key, 2);
    // Taken before the dialog opens and compared byte by byte after Cancel. A key that the dialog
    // added and only set back to its default would still show as a difference.
    const QByteArray before = SettingsFile();
    auto dialog = Open(SectionId::Diary, &printer_);
    // The list's index is itself the stored format number, so entry 1 reads back as pageFormat 1.
    // Unlike entry 0 it has a wide version, which turns the box on.
    dialog->PageFormatList()->setCurrentIndex(1);
    EXPECT_TRUE(dialog->WideBox()->isEnabled());
    dialog->WideBox()->setChecked(true);
    EXPECT_EQ(ReadPrintLayout(key).pageFormat, 1) << "the miniature is composed from the settings";
    EXPECT_TRUE(ReadPrintLayout(key).wide);
    // Back to Full page: the wide format is greyed out but keeps its value.
    dialog->PageFormatList()->setCurrentIndex(0);
    EXPECT_FALSE(dialog->WideBox()->isEnabled());
    EXPECT_TRUE(ReadPrintLayout(key).wide);
    dialog->PageNumbersBox()->setChecked(true);
    EXPECT_TRUE(ReadPrintLayout(key).pageNumbers);
    dialog->ContinueDaysBox()->setChecked(true);
    EXPECT_TRUE(ReadPrintLayout(key).continueDays);
    dialog->reject();
    EXPECT_EQ(SettingsFile(), before);

    // The same kind of changes again, this time ended by accept, which must leave them in the
    // settings.
    auto kept = Open(SectionId::Diary, &printer_);
    kept->PageFormatList()->setCurrentIndex(4);
    kept->PageNumbersBox()->setChecked(true);
    kept->accept();
    EXPECT_TRUE(ReadPrintLayout(key).pageNumbers);
    EXPECT_EQ(ReadPrintLayout(key).pageFormat, 4);
    EXPECT_EQ(ReadPrintLayout(key).fontSize, FontSize::Large);
}

// The settings keep a section's English name, so that its layout stays when the language changes.
TEST_F(PrintLayoutDialogTest, TheSettingsKeyIsTheSameInEveryLanguage) {
    // Has to be in force before the section is asked for its name. The assertion on "TASKS" shows
    // that the translation works; without it the key check below would prove nothing.
    const CapitalsTranslator translated;
    FakePrintSection section(SectionId::Tasks);
    ASSERT_EQ(section.Name(), "TASKS");
    CPrintLayoutDialog dialog(section, nullptr, &printer_);
    dialog.PageNumbersBox()->setChecked(true);
    dialog.accept();
    // Both spellings are read, because a layout stored under the translated name would be lost as
    // soon as the language changed.
    EXPECT_TRUE(ReadPrintLayout(QStringLiteral("Tasks")).pageNumbers);
    EXPECT_FALSE(ReadPrintLayout(QStringLiteral("TASKS")).pageNumbers);
}

TEST_F(PrintLayoutDialogTest, MiniatureShowsThePrintedSheetOrSaysThePageIsTooBig) {
    FakePrintSection section(SectionId::Tasks);
    CPrintLayoutDialog dialog(section, nullptr, &printer_);
    Show(dialog);
    EXPECT_TRUE(dialog.Area().fromPrinter);
    EXPECT_FALSE(dialog.PageTooBig());
    EXPECT_EQ(dialog.Miniature().size(), dialog.Picture()->contentsRect().size());
    // Kept as a value of its own, so that the picture drawn after the change of format can be
    // compared with it.
    const QImage fullPage = dialog.Miniature();
    dialog.PageFormatList()->setCurrentIndex(2);
    EXPECT_FALSE(dialog.PageTooBig());
    EXPECT_NE(dialog.Miniature(), fullPage) << "the planner pages are drawn with their cutting lines";

    // The Deskfax page is larger than an A6 sheet either way round.
    QPrinter small(QPrinter::HighResolution);
    small.setOutputFormat(QPrinter::PdfFormat);
    small.setPageSize(QPageSize(QPageSize::A6));
    // A second dialog on the same section but with A6 paper. It is never shown: the verdict on the
    // page size follows the chosen format without a visible window.
    CPrintLayoutDialog tooBig(section, nullptr, &small);
    tooBig.PageFormatList()->setCurrentIndex(3);
    EXPECT_TRUE(tooBig.PageTooBig());
    tooBig.reject();
}

TEST_F(PrintLayoutDialogTest, WithoutAPrinterTheSheetIsA4) {
    // With no printer the geometry falls back to the same 595 x 841 points that a PDF on A4 gives,
    // and fromPrinter records that no printer was asked.
    const PrinterGeometry area = PrinterGeometryOf(nullptr);
    EXPECT_FALSE(area.fromPrinter);
    EXPECT_EQ(area.points, QSize(595, 841));
    auto dialog = Open(SectionId::Diary, nullptr);
    // The fallback paper is enough to compose a picture, so the window stays useful with no
    // printer at hand.
    EXPECT_FALSE(dialog->Miniature().isNull());
}

TEST_F(PrintLayoutDialogTest, EveryControlHasAHelpText) {
    // The Addresses are the section whose window shows both the style list and the box for
    // separate lists.
    auto dialog = Open(SectionId::Addresses, &printer_);
    ExpectHelpForNumberedControls(*dialog);
}

} // namespace
