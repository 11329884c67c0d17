#include "sections/diary/diary_theme_command.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "content/diary_themes.h"
#include "data/tessarine_doc.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "platform/data_paths.h"
#include "resources/commands.h"
#include "sections/diary/diary_pair.h"

#include <QUndoCommand>

namespace {

// A function-local static is made on first use, so a runner can be set at any time, even during
// start-up.
DiaryThemeDialogRunner& Runner() {
    static DiaryThemeDialogRunner runner;
    return runner;
}

// Merges the theme and holiday files the document names in place of the old entries, and rebuilds the
// pages before any message (none without `parent`), so that nothing draws an entry that has gone.
void ReloadThemes(CTessarineDoc& document, DiaryPair* pair, QWidget* parent) {
    document.Diary().RemoveThemeEntries();
    QStringList problems;
    LoadThemes(document, parent ? &problems : nullptr);
    if (pair)
        pair->SetLayout(pair->GetLayout() + kFirstLayoutCommand);
    for (const QString& problem : problems)
        ShowMessage(parent, MessageRequest{problem, {}, QMessageBox::Warning, QMessageBox::Ok});
}

// The Diary pair shown, with no theme entry selected: the entries are about to go.
DiaryPair* DiaryPairLeavingThemeEntries(PagePair* shown) {
    auto* pair = dynamic_cast<DiaryPair*>(shown);
    if (pair)
        pair->Select(DiarySelection(nullptr, pair->CurrentSelection().Date()));
    return pair;
}

// The choice of holiday set and diary themes as an undoable step: the names chosen and the names in use
// change places, doing and undoing alike, and the entries are loaded again.
class DiaryThemeStep : public QUndoCommand {
public:
    DiaryThemeStep(CTessarineView& view, QStringList holidays, QStringList themes)
        : QUndoCommand(CommandActionName(Cmd::InsertDiaryTheme)), view_(view), holidays_(std::move(holidays)),
          themes_(std::move(themes)) {}

    void redo() override { Exchange(); }
    void undo() override { Exchange(); }

private:
    void Exchange() {
        CTessarineDoc* document = view_.Document();
        if (!document)
            return;
        DiaryPair* pair = DiaryPairLeavingThemeEntries(view_.History().PairFor(SectionId::Diary));
        document->HolidayNames().swap(holidays_);
        document->ThemeNames().swap(themes_);
        ReloadThemes(*document, pair, &view_);
    }

    CTessarineView& view_;
    QStringList holidays_;
    QStringList themes_;
};

} // namespace

void SetDiaryThemeDialogRunner(DiaryThemeDialogRunner runner) {
    Runner() = std::move(runner);
}

bool InsertDiaryTheme(CTessarineView& view) {
    CTessarineDoc* document = view.Document();
    if (!document)
        return false;
    if (view.CurrentSection() != SectionId::Diary)
        view.SwitchToSection(SectionId::Diary);
    DiaryPairLeavingThemeEntries(view.Pair());

    CInsertDiaryThemeDialog dialog(document->HolidayNames(), document->ThemeNames(),
                                   ResolveDataPath(DataKind::NationalHolidays),
                                   ResolveDataPath(DataKind::DiaryThemes), &view);
    const int result = Runner() ? Runner()(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return false;
    view.History().Push(std::make_unique<DiaryThemeStep>(view, dialog.Holidays(), dialog.Themes()));
    return true;
}

void ReloadDiaryThemes(CTessarineView& view) {
    if (CTessarineDoc* document = view.Document())
        ReloadThemes(*document, DiaryPairLeavingThemeEntries(view.History().PairFor(SectionId::Diary)),
                     nullptr);
}

bool DiaryThemeCommand::OnCommand(int id) {
    if (id != Cmd::InsertDiaryTheme)
        return false;
    InsertDiaryTheme(view_);
    return true;
}

bool DiaryThemeCommand::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::InsertDiaryTheme)
        return false;
    state.enabled = view_.Document() != nullptr;
    return true;
}
