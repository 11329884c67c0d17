/*
 * Prints one section into a PDF file without a window and turns the result into an exit code. The
 * options are read first, with a missing file name kept as an error text, then RunPrintPdf checks
 * them, starts the application on the files and prints. Unusable arguments end with 2 before the
 * application is started; what fails later ends with 1.
 */
#include "app/print_pdf.h"

#include "app/command_line.h"
#include "app/render.h"
#include "app/tessarine_app.h"
#include "data/archive_error.h"
#include "printing/print_job.h"
#include "resources/strings.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include <memory>

PrintPdfOptions PrintPdfOptionsFrom(const CommandLine& line) {
    PrintPdfOptions options;
    options.output = line.Value(QStringLiteral("print-pdf"));
    options.section = line.Value(QStringLiteral("section"));
    options.files = line.Files();
    // Only recorded here; RunPrintPdf reports it and returns 2.
    if (options.output.isEmpty())
        options.error = QCoreApplication::translate("CommandLine", "--print-pdf needs a file name");
    return options;
}

int RunPrintPdf(CTessarineApp& app, const PrintPdfOptions& options) {
    if (!options.error.isEmpty()) {
        ReportOnStandardError(options.error);
        return 2;
    }
    // No name means the default section, while a name that matches none leaves this empty and ends
    // the run below.
    const std::optional<SectionId> section =
        options.section.isEmpty() ? std::optional(DatedSection()) : SectionByName(options.section);
    if (!section) {
        ReportOnStandardError(
            QCoreApplication::translate("CommandLine", "no section is called %1").arg(options.section));
        return 2;
    }
    // Set up before InitInstance, so that messages from opening the file are reported as well.
    const std::shared_ptr<bool> reported = ReportMessagesOnStandardError();
    app.SetCommandLineMode(true);
    if (!app.InitInstance(options.files))
        return 1;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFileName(options.output);
    PrintOutcome outcome = PrintOutcome::Failed;
    try {
        outcome = PrintSection(printer, *app.Document(), *section, nullptr);
    } catch (const FileError& e) {
        ReportOnStandardError(MessageFor(e, false));
        return 1;
    } catch (const std::exception& e) {
        ReportOnStandardError(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    switch (outcome) {
    case PrintOutcome::Printed:
        // Even with the PDF printed, the code is 1 when the flag from
        // ReportMessagesOnStandardError is set.
        return *reported ? 1 : 0;
    case PrintOutcome::EmptyRange:
        ReportOnStandardError(LoadString(StringId::PrintRangeEmpty));
        return 1;
    case PrintOutcome::Failed:
        // Goes on to the message after the switch.
        break;
    }
    ReportOnStandardError(QCoreApplication::translate("CommandLine", "cannot write %1").arg(options.output));
    return 1;
}

int RunPrintPdfMode(const CommandLine& line) {
    CTessarineApp app;
    return RunPrintPdf(app, PrintPdfOptionsFrom(line));
}
