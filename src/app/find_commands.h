#pragma once
// Edit > Find and Find Next, which work from any section: Find runs the Find dialog and turns the binder
// to the record chosen; Find Next searches again for the same text and turns to the record after the one
// shown last, going round from the last to the first. A command target the frame's router asks after the
// view.
#include "binder/command_router.h"
#include "data/planner_search.h"

#include <QString>

#include <functional>

class CFindDialog;
class CTessarineView;

class FindCommands : public CommandTarget {
public:
    explicit FindCommands(CTessarineView& view) : view_(view) {}

    // Runs the dialog (modal by default) and gives its result code; tests answer it instead.
    void SetDialogRunner(std::function<int(CFindDialog&)> run) { run_ = std::move(run); }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    const QString& LastQuery() const { return query_; }

private:
    void Find();
    void FindNext();
    void Show(const FindHit& hit);

    CTessarineView& view_;
    std::function<int(CFindDialog&)> run_;
    QString query_;
    FindOptions options_;
    int shown_ = -1; // the place in the results of the record shown last
};
