/*
 * Handles the two find commands against the view's document and returns false for other ids.
 * query_, options_ and shown_ link the two: Find fills them from its dialog, and FindNext reruns
 * the search with them and moves one place on.
 */
#include "app/find_commands.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "data/tessarine_doc.h"
#include "dialogs/find_dialog.h"
#include "resources/commands.h"
#include "resources/strings.h"

bool FindCommands::OnCommand(int id) {
    if (id == Cmd::Find)
        Find();
    else if (id == Cmd::FindNext)
        FindNext();
    else
        return false;
    return true;
}

bool FindCommands::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::Find && id != Cmd::FindNext)
        return false;
    state.enabled = view_.Document() != nullptr;
    return true;
}

void FindCommands::Find() {
    if (!view_.Document())
        return;
    CFindDialog dialog(*view_.Document(), query_, options_, &view_);
    const int result = run_ ? run_(dialog) : dialog.exec();
    // The text is remembered for Find Next even when the dialog is closed without going anywhere.
    query_ = dialog.Query();
    options_ = dialog.Options();
    // A place belongs to one list of results, so it is dropped with the old query; from -1, Find
    // Next begins at the first hit.
    shown_ = -1;
    if (result != QDialog::Accepted || dialog.ChosenIndex() < 0)
        return;
    shown_ = dialog.ChosenIndex();
    Show(dialog.Chosen());
}

void FindCommands::FindNext() {
    if (!view_.Document())
        return;
    if (query_.isEmpty()) {
        Find();
        return;
    }
    // Searched afresh: records may have changed since the last search.
    const std::vector<FindHit> hits = FindInPlanner(*view_.Document(), query_, options_);
    if (hits.empty()) {
        ShowMessage(&view_, MessageRequest{LoadString(StringId::NothingFound).arg(query_),
                                           {},
                                           QMessageBox::Information,
                                           QMessageBox::Ok});
        return;
    }
    // With 3 hits, place 2 goes to 3 % 3 = 0, and -1 goes to 0. The remainder also keeps the place
    // in range when the list has become shorter: 5 with 3 hits gives 0.
    shown_ = (shown_ + 1) % int(hits.size());
    Show(hits[size_t(shown_)]);
}

void FindCommands::Show(const FindHit& hit) {
    view_.ShowItem(hit.section, hit.item);
}
