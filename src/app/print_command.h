#pragma once
// File > Print: the Print dialog chooses the section and its range, then the section is printed on the
// printer chosen last (the system's default printer at first), or into a PDF file the user names when there
// is no printer. File > Print Preview shows the section on screen over its stored range, and its "&Print"
// prints it. File > Print Setup sets that printer's paper. A command target the frame's router asks after
// the application.
#include "binder/command_router.h"
#include "resources/sections.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CPrintPreviewFrame;
class CPrintSectionDialog;
class CTessarineView;
class ItemSelection;
class QPrinter;

// What a print job prints: a section, and the selection on screen when that section is the one shown.
struct PrintChoice {
    SectionId section = DatedSection();
    const ItemSelection* selection = nullptr;
};

// Runs the Print dialog and returns its result; tests answer the dialog instead.
using PrintDialogRunner = std::function<int(CPrintSectionDialog&)>;
using PreviewRunner = std::function<int(CPrintPreviewFrame&)>;

// The one place where the job's section is chosen: the Print dialog over the section shown, printing on
// `printer`. None when the dialog ended without "Print".
std::optional<PrintChoice> ChooseSectionToPrint(CTessarineView& view, QPrinter& printer,
                                                const PrintDialogRunner& run = {});

class PrintCommand : public CommandTarget {
public:
    explicit PrintCommand(CTessarineView& view);
    ~PrintCommand() override;

    // Asks for the PDF file when there is no printer (`suggested` is a file name); an empty answer cancels.
    // Tests answer instead of a dialog.
    void SetPdfFileDialog(std::function<QString(const QString& suggested)> dialog) {
        pdfFileDialog_ = std::move(dialog);
    }
    // Whether the system has a default printer; tests say none.
    void SetHasPrinter(std::function<bool()> hasPrinter) { hasPrinter_ = std::move(hasPrinter); }
    void SetPrintDialog(PrintDialogRunner run) { runPrintDialog_ = std::move(run); }
    void SetPreviewWindow(PreviewRunner run) { runPreview_ = std::move(run); }

    // The printer of every job in this run: the default printer, or a PDF printer when there is none, until
    // the Print dialog's "Printer..." chooses another.
    QPrinter& Printer();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    void Print();
    void Preview();

private:
    // Prints the choice on the printer, or into a PDF file asked for when the printer is one.
    void PrintChosen(const PrintChoice& choice);
    // Runs `work`, saying what went wrong when it throws.
    void ReportingFailures(const std::function<void()>& work);
    QString AskPdfFile(const QString& suggested);
    void RunJob(QPrinter& printer, const PrintChoice& choice, const QString& target);
    void PrintSetup();

    CTessarineView& view_;
    std::function<QString(const QString&)> pdfFileDialog_;
    std::function<bool()> hasPrinter_;
    PrintDialogRunner runPrintDialog_;
    PreviewRunner runPreview_;
    std::unique_ptr<QPrinter> printer_;
};
