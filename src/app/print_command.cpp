/*
 * Turns the print, preview and page setup commands into dialogs and print jobs on one shared
 * printer, made at first use. Printing and previewing both end in a PrintChoice, which PrintChosen
 * checks for content before it finds out where the output goes and hands over to RunJob. Whether
 * the printer's format is PDF decides between a file job and a paper job. The print and preview
 * work runs inside ReportingFailures, so a standard exception there ends in a message box.
 */
#include "app/print_command.h"

#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "content/wait_cursor.h"
#include "data/archive_error.h"
#include "data/tessarine_doc.h"
#include "printing/print_job.h"
#include "printing/print_preview.h"
#include "printing/print_section_dialog.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// What the Print dialog chose, once it ended with "Print".
std::optional<PrintChoice> ChoiceOf(CTessarineView& view, const CPrintSectionDialog& dialog) {
    // Any other way of ending the dialog gives no choice, which Print and Preview take as a
    // cancel.
    if (dialog.result() != CPrintSectionDialog::kPrintResult)
        return std::nullopt;
    // The selection is a pointer into the view's page pair, not a copy, so a choice has to be used
    // while that pair still stands. It stays null when another section was chosen.
    PrintChoice choice;
    choice.section = dialog.SelectedSection();
    // The selection belongs to the section on screen only.
    if (const PagePair* pair = view.Pair(); pair && choice.section == view.CurrentSection())
        choice.selection = &pair->Selection();
    return choice;
}

} // namespace

std::optional<PrintChoice> ChooseSectionToPrint(CTessarineView& view, QPrinter& printer,
                                                const PrintDialogRunner& run) {
    CPrintSectionDialog dialog(PrintContextOf(view, &printer), &view);
    // exec() stores its result in the dialog, but a runner only returns one. Setting it here lets
    // ChoiceOf read result() in both cases.
    dialog.setResult(run ? run(dialog) : dialog.exec());
    return ChoiceOf(view, dialog);
}

PrintCommand::PrintCommand(CTessarineView& view) : view_(view) {}

PrintCommand::~PrintCommand() = default;

// The question about a default printer is asked once, on the first call; the answer of hasPrinter_
// has no effect after that, so it must be set before anything prints. Later calls return the same
// object with whatever the dialogs have changed on it.
QPrinter& PrintCommand::Printer() {
    if (!printer_) {
        const bool hasPrinter = hasPrinter_ ? hasPrinter_() : CTessarineApp::HasDefaultPrinter();
        if (hasPrinter) {
            printer_ = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        } else {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            // PrintChosen and RunJob look at this format later to tell a file job from one on
            // paper.
            printer_->setOutputFormat(QPrinter::PdfFormat);
        }
    }
    return *printer_;
}

// True means that the id was one of these three, not that something was printed: it is also the
// answer after a cancel or without a document.
bool PrintCommand::OnCommand(int id) {
    if (id == Cmd::Print)
        Print();
    else if (id == Cmd::PrintPreview)
        Preview();
    else if (id == Cmd::PrintSetup)
        PrintSetup();
    else
        return false;
    return true;
}

bool PrintCommand::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::Print && id != Cmd::PrintPreview && id != Cmd::PrintSetup)
        return false;
    // Enabled even without a document, since Print and Preview then return without doing anything.
    state.enabled = true;
    return true;
}

void PrintCommand::PrintSetup() {
    QPageSetupDialog dialog(&Printer(), &view_);
    dialog.exec();
}

// An empty string means that the user cancelled; value(0) gives the same for an empty list of
// files.
QString PrintCommand::AskPdfFile(const QString& suggested) {
    if (pdfFileDialog_)
        return pdfFileDialog_(suggested);
    QFileDialog dialog(&view_, LoadString(StringId::PrintToPdf), StartFolder(QString()),
                       LoadString(StringId::PdfFiles));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the name typed has no suffix: "plan" becomes "plan.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    dialog.setSidebarUrls(SidebarPlaces(dialog.sidebarUrls(), {}));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void PrintCommand::Print() {
    if (!view_.Document())
        return;
    // Printer() is called inside the work, so an exception while the printer is being made is
    // reported too.
    ReportingFailures([this] {
        if (const std::optional<PrintChoice> choice = ChooseSectionToPrint(view_, Printer(), runPrintDialog_))
            PrintChosen(*choice);
    });
}

void PrintCommand::Preview() {
    CTessarineDoc* document = view_.Document();
    if (!document)
        return;
    ReportingFailures([this] {
        // The Print dialog's own preview of the section shown, over the range its panel fills in (the
        // supplement on screen, say), without the dialog: "Print" there prints as the dialog would.
        CPrintSectionDialog dialog(PrintContextOf(view_, &Printer()), &view_);
        // The runner set for previews answers the preview frame alone; another dialog opened from
        // here, or a preview without a runner, is shown with exec().
        dialog.SetDialogRunner([this](QDialog& shown) {
            auto* frame = dynamic_cast<CPrintPreviewFrame*>(&shown);
            return frame && runPreview_ ? runPreview_(*frame) : shown.exec();
        });
        // Unshown, it still places what it opens (the preview, a message): over the main window.
        dialog.adjustSize();
        // Centre minus half the size gives the top left corner: with the window's centre at (800,
        // 500) and a dialog of 400 by 300, whose own centre is (199, 149), it goes to (601, 351).
        dialog.move(view_.window()->geometry().center() - dialog.rect().center());
        // The dialog itself is never run, so the result that ChoiceOf reads below is the one left
        // on it by what this click opened.
        dialog.PreviewButton()->click();
        if (const std::optional<PrintChoice> choice = ChoiceOf(view_, dialog))
            PrintChosen(*choice);
    });
}

// A FileError has a text of its own through MessageFor; other standard exceptions share one
// general message. Exceptions of other types pass through.
void PrintCommand::ReportingFailures(const std::function<void()>& work) {
    try {
        work();
    } catch (const FileError& e) {
        ShowMessage(&view_, MessageRequest{MessageFor(e, false), {}, QMessageBox::Warning, QMessageBox::Ok});
    } catch (const std::exception&) {
        ShowMessage(&view_, StringId::CommandFailed);
    }
}

// Both callers have made sure of a document. The check for an empty range comes first so that
// nobody is asked for a file name when there is nothing to put into the file.
void PrintCommand::PrintChosen(const PrintChoice& choice) {
    QPrinter& printer = Printer();
    if (!HasSomethingToPrint(*view_.Document(), choice.section, choice.selection)) {
        ShowMessage(&view_, StringId::PrintRangeEmpty);
        return;
    }
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        RunJob(printer, choice, printer.printerName());
        return;
    }
    // A PDF file named in "Printer..." is kept for later jobs; without one the file is asked for each time.
    QString path = printer.outputFileName();
    // Remembered because an asked name is put on the shared printer below: left there, it would
    // pass for one chosen under "Printer..." and the next job would write to it without asking.
    const bool asked = path.isEmpty();
    if (asked) {
        path = AskPdfFile(LoadString(TraitsOf(choice.section).nameId) + QStringLiteral(".pdf"));
        if (path.isEmpty()) {
            // Neither a printer nor a file to print into.
            ShowMessage(&view_, StringId::NoDefaultPrinter);
            return;
        }
        printer.setOutputFileName(path);
    }
    RunJob(printer, choice, path);
    if (asked)
        printer.setOutputFileName(QString());
}

// `target` is used for the failure message alone: the printer's name or the file's path.
void PrintCommand::RunJob(QPrinter& printer, const PrintChoice& choice, const QString& target) {
    PrintOutcome outcome;
    {
        // The job may turn the paper; the printer is kept for later jobs as the user set it.
        const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
        // Lives in the inner block, so it is gone before a message box opens below.
        WaitCursor wait;
        outcome = PrintSection(printer, *view_.Document(), choice.section, choice.selection);
        printer.setPageOrientation(orientation);
    }
    if (outcome == PrintOutcome::EmptyRange) {
        ShowMessage(&view_, StringId::PrintRangeEmpty);
    } else if (outcome == PrintOutcome::Failed) {
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        ShowMessage(
            &view_,
            MessageRequest{LoadString(toFile ? StringId::WriteError : StringId::PrinterFailed).arg(target),
                           {},
                           QMessageBox::Warning,
                           QMessageBox::Ok});
    }
}
