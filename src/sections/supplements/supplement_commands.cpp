/*
 * Carries out the two supplement commands: one replaces the list in use through an undoable step,
 * the other moves to a chosen supplement. Both note what is being read before the view turns or
 * the list changes, run a dialog, then look the chosen names up in the section to get a place for
 * the pair. Names are carried across rather than indexes or pointers, because an exchange of the
 * list can make those stale.
 */
#include "sections/supplements/supplement_commands.h"

#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "content/supplement_files.h"
#include "data/tessarine_doc.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "resources/commands.h"
#include "sections/supplements/supplements_page.h"
#include "sections/supplements/supplements_pair.h"
#include "sections/supplements/supplements_section.h"

#include <QUndoCommand>

#include <algorithm>

namespace {

// Insert Supplements as an undoable step: the list chosen and the list in use change places, doing and
// undoing alike.
class SupplementsStep : public QUndoCommand {
public:
    SupplementsStep(UndoHistory& history, SupplementStore::Contents chosen)
        : QUndoCommand(CommandActionName(Cmd::InsertSupplements)), history_(history),
          other_(std::move(chosen)) {}

    void redo() override { Exchange(); }
    void undo() override { Exchange(); }

private:
    // One swap serves both directions: the store takes `other_` and gives back what it held, which
    // is kept for the next call. After an undo, `other_` holds the chosen list again.
    void Exchange() {
        CTessarineDoc* document = history_.Document();
        if (!document)
            return;
        // Without a Supplements pair this is null; the list is still exchanged and the refill is
        // left out.
        auto* pair = dynamic_cast<SupplementsPagePair*>(history_.PairFor(SectionId::Supplements));
        other_ = document->Supplements().Exchange(std::move(other_));
        auto* section = dynamic_cast<SupplementsSection*>(document->GetSection(SectionId::Supplements));
        // The pages forget the supplements they showed before anything is drawn.
        if (pair && section) {
            pair->ResetPositions();
            pair->Refill(section->SupplementPlaceOf(QString(), QString()));
        }
    }

    UndoHistory& history_;
    SupplementStore::Contents other_;
};

} // namespace

// The document is checked first, so both commands do nothing, and are disabled, while the view has
// none.
SupplementsSection* SupplementCommands::Section() const {
    return view_.Document() ? dynamic_cast<SupplementsSection*>(view_.SectionObject(SectionId::Supplements))
                            : nullptr;
}

SupplementsPagePair* SupplementCommands::ShownPair() const {
    return view_.CurrentSection() == SectionId::Supplements ? dynamic_cast<SupplementsPagePair*>(view_.Pair())
                                                            : nullptr;
}

bool SupplementCommands::OnCommand(int id) {
    if (id == Cmd::InsertSupplements)
        InsertSupplements();
    else if (id == Cmd::GoToSupplement)
        GoToSupplement();
    else
        return false;
    return true;
}

bool SupplementCommands::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::InsertSupplements && id != Cmd::GoToSupplement)
        return false;
    const SupplementsSection* section = Section();
    // Inserting is possible with an empty list, which is how it gets filled; going to a supplement
    // needs at least one.
    state.enabled = section && (id == Cmd::InsertSupplements || !section->List().empty());
    return true;
}

void SupplementCommands::InsertSupplements() {
    SupplementsSection* section = Section();
    if (!section)
        return;
    // The supplement being read, to come back to when it is still in use.
    const SupplementsPagePair* shown = ShownPair();
    QString group;
    QString title;
    int page = 0;
    // A divider on the right gives the after-the-last place, for which At returns null; the names
    // then stay empty and the page 0.
    if (const CSupplement* reading = shown ? shown->Book().At(shown->RightPlace().index) : nullptr) {
        group = reading->GroupName();
        title = reading->Title();
        page = shown->RightPlace().page;
    }
    // The turn comes before the dialog, so cancelling leaves the binder at the Supplements.
    if (!shown)
        view_.SwitchToSection(SectionId::Supplements);
    CInsertSupplementsDialog dialog(section->List(), SupplementLibrary(), SupplementsSection::Folder(),
                                    &view_);
    const int result = runInsert_ ? runInsert_(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    view_.History().Push(std::make_unique<SupplementsStep>(view_.History(), dialog.TakeChosen()));
    // Asked afresh, because `shown` is null when the command started in another section and the
    // view has turned since.
    SupplementsPagePair* pair = ShownPair();
    bool found = false;
    SupplementPlace place = section->SupplementPlaceOf(group, title, &found);
    // The new layout may have fewer pages: reading page 5 of a supplement that now shows 4 gives
    // page 3. The inner max keeps a count of 0 from yielding -1.
    if (found && pair)
        place.page = std::min(page, std::max(0, pair->Book().ShownPages(place.index) - 1));
    // The step refills at its own default place; this refill brings back the one being read.
    if (pair)
        pair->Refill(place);
}

void SupplementCommands::GoToSupplement() {
    SupplementsSection* section = Section();
    if (!section || section->List().empty())
        return;
    QString group;
    QString title;
    if (const SupplementsPagePair* shown = ShownPair()) {
        // Unlike the insert command, this falls back to the left page's supplement when the right
        // page has none.
        if (const CSupplement* reading = shown->ShownSupplement()) {
            group = reading->GroupName();
            title = reading->Title();
        }
    } else {
        view_.SwitchToSection(SectionId::Supplements);
    }
    CGoToSupplementDialog dialog(section->List(), group, title, &view_);
    const int result = runGoTo_ ? runGoTo_(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    // The list has not changed here, so moving is enough and no Refill is needed.
    if (SupplementsPagePair* pair = ShownPair())
        pair->GoToPlace(section->SupplementPlaceOf(dialog.ChosenGroup(), dialog.ChosenTitle()));
}
