/*
 * Lets the user choose holidays and themes, then swaps the Diary's old theme entries for the
 * chosen ones. The menu command and Properties on a theme entry both end in InsertDiaryTheme. Its
 * order matters: the view turns to the Diary before its pair is fetched, the selected event is let
 * go before entries are removed, and the pages are rebuilt before problems are reported.
 */
#include "sections/diary/diary_theme_command.h"

#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "content/diary_themes.h"
#include "data/tessarine_doc.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "platform/data_paths.h"
#include "resources/commands.h"
#include "sections/diary/diary_pair.h"

namespace {

// A function-local static is made on first use, so a runner can be set at any time, even during
// start-up.
DiaryThemeDialogRunner& Runner() {
    static DiaryThemeDialogRunner runner;
    return runner;
}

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
    // The selected event may be a theme entry that is about to go.
    auto* pair = dynamic_cast<DiaryPair*>(view.Pair());
    // This happens before the dialog, so cancelling also leaves the day selected without an event.
    if (pair)
        pair->Select(DiarySelection(nullptr, pair->CurrentSelection().Date()));

    CInsertDiaryThemeDialog dialog(document->HolidayNames(), document->ThemeNames(),
                                   ResolveDataPath(DataKind::NationalHolidays),
                                   ResolveDataPath(DataKind::DiaryThemes), &view);
    const int result = Runner() ? Runner()(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return false;
    document->SetModifiedFlag(true);
    // Old entries go first; after LoadThemes this call would take the new ones as well.
    document->Diary().RemoveThemeEntries();
    QStringList problems;
    LoadThemes(*document, &problems);
    // The pages are rebuilt before any message, so that nothing draws an entry that has gone.
    if (pair)
        pair->SetLayout(pair->GetLayout() + kFirstLayoutCommand);
    for (const QString& problem : problems)
        ShowMessage(&view, MessageRequest{problem, {}, QMessageBox::Warning, QMessageBox::Ok});
    return true;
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
