#pragma once
// File > Print: prints a section on the system's default printer, or into a PDF file the user names when
// there is no printer. A command target the frame's router asks after the application.
#include "binder/command_router.h"
#include "resources/sections.h"

#include <QString>

#include <functional>

class CTessarineView;
class ItemSelection;
class QPrinter;

// What a print job prints: a section, and the selection on screen when that section is the one shown.
struct PrintChoice {
    SectionId section = SectionId::Diary;
    const ItemSelection* selection = nullptr;
};

// The one place where the job's section is chosen: today the section shown, with its selection.
PrintChoice ChooseSectionToPrint(const CTessarineView& view);

class PrintCommand : public CommandTarget {
public:
    explicit PrintCommand(CTessarineView& view) : m_view(view) {}

    // Asks for the PDF file when there is no printer (`suggested` is a file name); an empty answer cancels.
    // Tests answer instead of a dialog.
    void SetPdfFileDialog(std::function<QString(const QString& suggested)> dialog) {
        m_pdfFileDialog = std::move(dialog);
    }
    // Whether the system has a default printer; tests say none.
    void SetHasPrinter(std::function<bool()> hasPrinter) { m_hasPrinter = std::move(hasPrinter); }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    void Print();

private:
    QString AskPdfFile(const QString& suggested);
    void RunJob(QPrinter& printer, const PrintChoice& choice, const QString& target);

    CTessarineView& m_view;
    std::function<QString(const QString&)> m_pdfFileDialog;
    std::function<bool()> m_hasPrinter;
};
