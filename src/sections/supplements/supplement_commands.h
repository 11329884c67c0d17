#pragma once
// Insert Supplements and Go to Supplement, which work from any section: both turn the binder to the
// Supplements first, run their dialog and show the supplement it leads to. A command target the frame's
// router asks after the view.
#include "binder/command_router.h"

#include <functional>

class CGoToSupplementDialog;
class CInsertSupplementsDialog;
class CTessarineView;
class SupplementsPagePair;
class SupplementsSection;

class SupplementCommands : public CommandTarget {
public:
    explicit SupplementCommands(CTessarineView& view) : view_(view) {}

    // Run the dialogs (modal by default) and give their result code; tests answer them instead.
    void SetInsertDialogRunner(std::function<int(CInsertSupplementsDialog&)> run) {
        runInsert_ = std::move(run);
    }
    void SetGoToDialogRunner(std::function<int(CGoToSupplementDialog&)> run) { runGoTo_ = std::move(run); }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    SupplementsSection* Section() const;
    // The Supplements pair when it is shown.
    SupplementsPagePair* ShownPair() const;
    void InsertSupplements();
    void GoToSupplement();

    CTessarineView& view_;
    std::function<int(CInsertSupplementsDialog&)> runInsert_;
    std::function<int(CGoToSupplementDialog&)> runGoTo_;
};
