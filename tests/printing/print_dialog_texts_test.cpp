// The printing windows show their own texts through the translation: the Print window with each
// section's range, the layout, printer and preview windows.
#include "print_dialog_fixture.h"
#include "printing/print_layout_dialog.h"
#include "printing/print_preview.h"
#include "printing/printer_dialog.h"
#include "support/translation_marks.h"

#include <functional>

namespace {

class PrintDialogTexts : public PrintDialogFixture {
protected:
    MarkingTranslator translator_;
};

TEST_F(PrintDialogTexts, EveryPrintingWindowShowsItsOwnTextsTranslated) {
    for (const SectionId section : {SectionId::Calendar, SectionId::Diary, SectionId::Tasks,
                                    SectionId::Addresses, SectionId::Supplements}) {
        SCOPED_TRACE(IndexOf(section));
        view_.SwitchToSection(section);
        ExpectAllMarked(OpenPrintDialog().get());
        CPrintLayoutDialog layout(*view_.SectionObject(section), nullptr, &printer_);
        ExpectAllMarked(&layout);
    }
    CTessarinePrinterDialog printer(printer_);
    ExpectAllMarked(&printer);
    CPrintPreviewFrame preview(doc_, SectionId::Tasks, nullptr, printer_, nullptr);
    ExpectAllMarked(&preview);
}

} // namespace
