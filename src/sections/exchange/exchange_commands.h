#pragma once
// The File menu's Import and Export: the exchange of the planner with other programs' files, whichever
// section they fill. Both first turn the view to the Addresses (the planner's exchange has always started
// there), then read or write the file the user picks: comma-separated addresses, an iCalendar file of diary
// events and tasks, or a vCard file of addresses. A command target the frame's router asks after the
// view, so the commands work from any section.
#include "binder/command_router.h"
#include "data/planner_exchange.h"

#include <QString>

#include <functional>

class CTessarineDoc;
class CTessarineView;

class ExchangeCommands : public CommandTarget {
public:
    explicit ExchangeCommands(CTessarineView& view) : view_(view) {}

    // Asks for the exchange file (`save` for Export); tests answer instead of a dialog.
    void SetFileDialog(std::function<QString(bool save, const QString& suggested)> dialog) {
        fileDialog_ = std::move(dialog);
    }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // The file dialog's filters, ";;" between them, for Export (`save`) or Import.
    static QString FileFilters(bool save);

private:
    QString AskFile(bool save);
    void Exchange(bool exporting);
    // Reads an iCalendar, vCard or address text file into the document and tells what it carried.
    void Import(CTessarineDoc& document, const QString& path, ExchangeFormat format);

    CTessarineView& view_;
    std::function<QString(bool, const QString&)> fileDialog_;
    bool vcard4_ = false; // the Export dialog's vCard 4.0 choice
};
