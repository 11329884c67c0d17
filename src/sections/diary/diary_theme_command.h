#pragma once
// Insert Diary Theme: turns the view to the Diary, runs the Insert Diary Theme dialog on the document's
// holiday and theme names and, when they changed, merges the chosen files in place of the old theme
// entries. A command target the frame's router asks after the view, so the command works from any
// section; Properties on a theme entry comes here as well.
#include "binder/command_router.h"

#include <functional>

class CInsertDiaryThemeDialog;
class CTessarineView;

// Runs the dialog and returns how it ended; tests answer it themselves. Empty: the dialog runs modally.
using DiaryThemeDialogRunner = std::function<int(CInsertDiaryThemeDialog&)>;
void SetDiaryThemeDialogRunner(DiaryThemeDialogRunner runner);

// The whole command on `view`: true when the theme or the holiday set changed.
bool InsertDiaryTheme(CTessarineView& view);
// Loads the theme entries of the document `view` shows again, quietly (the calendars subscribed to have
// changed); the Diary stays at its date.
void ReloadDiaryThemes(CTessarineView& view);

class DiaryThemeCommand : public CommandTarget {
public:
    explicit DiaryThemeCommand(CTessarineView& view) : view_(view) {}

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    CTessarineView& view_;
};
