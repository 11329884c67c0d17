#include "app/print_command.h"

#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "content/wait_cursor.h"
#include "data/archive_error.h"
#include "data/tessarine_doc.h"
#include "printing/print_job.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

PrintChoice ChooseSectionToPrint(const CTessarineView& view) {
    PrintChoice choice;
    choice.section = view.CurrentSection();
    if (const PagePair* pair = view.Pair())
        choice.selection = &pair->Selection();
    return choice;
}

bool PrintCommand::OnCommand(int id) {
    if (id != Cmd::Print)
        return false;
    Print();
    return true;
}

bool PrintCommand::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::Print)
        return false;
    state.enabled = true;
    return true;
}

QString PrintCommand::AskPdfFile(const QString& suggested) {
    if (m_pdfFileDialog)
        return m_pdfFileDialog(suggested);
    QFileDialog dialog(&m_view, LoadString(StringId::PrintToPdf), StartFolder(QString()),
                       LoadString(StringId::PdfFiles));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    dialog.setSidebarUrls(SidebarPlaces(dialog.sidebarUrls(), {}));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void PrintCommand::Print() {
    CTessarineDoc* document = m_view.Document();
    if (!document)
        return;
    const PrintChoice choice = ChooseSectionToPrint(m_view);
    try {
        if (!HasSomethingToPrint(*document, choice.section, choice.selection)) {
            ShowMessage(&m_view, StringId::PrintRangeEmpty);
            return;
        }
        const bool hasPrinter = m_hasPrinter ? m_hasPrinter() : CTessarineApp::HasDefaultPrinter();
        if (hasPrinter) {
            QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
            RunJob(printer, choice, printer.printerName());
            return;
        }
        const QString name = LoadString(TraitsOf(choice.section).nameId) + QStringLiteral(".pdf");
        const QString path = AskPdfFile(name);
        if (path.isEmpty()) {
            // Neither a printer nor a file to print into.
            ShowMessage(&m_view, StringId::NoDefaultPrinter);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        RunJob(printer, choice, path);
    } catch (const FileError& e) {
        ShowMessage(&m_view, MessageRequest{MessageFor(e, false), {}, QMessageBox::Warning, QMessageBox::Ok});
    } catch (const std::exception&) {
        ShowMessage(&m_view, StringId::CommandFailed);
    }
}

void PrintCommand::RunJob(QPrinter& printer, const PrintChoice& choice, const QString& target) {
    PrintOutcome outcome;
    {
        WaitCursor wait;
        outcome = PrintSection(printer, *m_view.Document(), choice.section, choice.selection);
    }
    if (outcome == PrintOutcome::EmptyRange) {
        ShowMessage(&m_view, StringId::PrintRangeEmpty);
    } else if (outcome == PrintOutcome::Failed) {
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        ShowMessage(
            &m_view,
            MessageRequest{LoadString(toFile ? StringId::WriteError : StringId::PrinterFailed).arg(target),
                           {},
                           QMessageBox::Warning,
                           QMessageBox::Ok});
    }
}
