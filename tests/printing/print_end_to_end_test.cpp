// From the Print dialog to paper: the Diary's days previewed sheet by sheet, then printed into a PDF file
// from the preview without being asked again.
#include "print_dialog_fixture.h"

#include "binder/page_pair.h"
#include "data/diary_event.h"
#include "printing/print_job.h"
#include "printing/print_layout_dialog.h"
#include "printing/print_preview.h"
#include "sections/calendar/calendar_range_panel.h"
#include "sections/diary/diary_range_panel.h"
#include "support/pdf_tools.h"
#include "support/typing.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Takes diary events through the real windows of the printing path and checks the PDF that comes
// out. The events go into the document's diary, and a runner handed to the Print dialog answers
// both the layout window and the preview. The style picked in the layout window and the count
// typed in the range panel decide what the preview counts and what PrintSection later writes, so
// the steps have to stay in this order.
class PrintEndToEndTest : public PrintDialogFixture {
protected:
    void AddEvent(const QString& text, TimeValue date) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = date;
        fields.startTime = MakeSpan(0, 9, 0);
        doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
    }
};

TEST_F(PrintEndToEndTest, PreviewTwoDiarySheetsThenPrintThemIntoAPdfFile) {
    AddEvent(QStringLiteral("Dentist"), MakeTime(10, 6, 2021));
    AddEvent(QStringLiteral("Choir"), MakeTime(11, 6, 2021));
    AddEvent(QStringLiteral("Market"), MakeTime(12, 6, 2021));
    auto dialog = OpenPrintDialog();
    ASSERT_EQ(dialog->SelectedSection(), SectionId::Diary);

    // Filled in by the runner, because the preview can only be reached while the dialog is running
    // it.
    int previewSheets = 0;
    QList<int> shown;
    // One runner serves both windows and tells them apart by type. Whatever is not the layout
    // dialog has to be the preview, since the reference cast throws std::bad_cast for any other
    // type.
    dialog->SetDialogRunner([&](QDialog& opened) {
        if (auto* layout = dynamic_cast<CPrintLayoutDialog*>(&opened)) {
            layout->StyleList()->setCurrentIndex(1); // "One day": a sheet for each day
            layout->accept();
            return layout->result();
        }
        auto& preview = dynamic_cast<CPrintPreviewFrame&>(opened);
        previewSheets = preview.SheetCount();
        shown << preview.CurrentSheet();
        // With two sheets a single step reaches the end, so the sheets recorded are 1 and 2 and
        // Next goes off.
        preview.NextButton()->click();
        shown << preview.CurrentSheet();
        EXPECT_FALSE(preview.NextButton()->isEnabled());
        preview.PrintButton()->click();
        return preview.result();
    });
    dialog->LayoutButton()->click();
    auto* panel = dynamic_cast<CDiaryRangePanel*>(dialog->CurrentPanel());
    // Two days from 10 June take in the 10th and the 11th, which at one day a sheet makes two
    // sheets, and leave out the 12th.
    TypeInto(panel->CountField()->findChild<QLineEdit*>(), QStringLiteral("2"));
    dialog->PreviewButton()->click();
    EXPECT_EQ(previewSheets, 2);
    EXPECT_EQ(shown, (QList<int>{1, 2}));
    EXPECT_EQ(dialog->result(), CPrintSectionDialog::kPrintResult) << "Print in the preview prints";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(recorder_.Texts().isEmpty()) << recorder_.Texts().join(u'|').toStdString();

    // What the Print command then does with the dialog's answer.
    const QString pdf = printer_.outputFileName();
    // The dialog only reports the section and leaves the range in the settings; the job itself is
    // started here on the same printer.
    ASSERT_EQ(PrintSection(printer_, doc_, dialog->SelectedSection(), &view_.Pair()->Selection()),
              PrintOutcome::Printed);
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
    const QString text = ReadPdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Dentist")));
    EXPECT_TRUE(text.contains(QStringLiteral("Choir")));
    EXPECT_FALSE(text.contains(QStringLiteral("Market"))) << "the third day is past the range";
}

} // namespace
