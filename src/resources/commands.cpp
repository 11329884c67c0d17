#include "resources/commands.h"

#include "resources/strings.h"

#include <algorithm>
#include <array>

namespace {

using R = UpdateRule;

// Kept in number order: FindCommand searches it by halves.
constexpr std::array kCommands{
    CommandInfo{Cmd::Escape, "Cancel", "Cancel", "", "", R::Always, "Leaves the active object\nCancel"},
    CommandInfo{Cmd::Import, "Import", "&Import...", "", "document-import", R::Always,
                "Imports information into the current file\nImport"},
    CommandInfo{Cmd::Export, "Export", "&Export...", "", "document-export", R::Always,
                "Exports information from the current file\nExport"},
    CommandInfo{Cmd::Delete, "Delete", "&Delete", "Del", "edit-delete", R::Enabled,
                "Deletes the selected item\nDelete"},
    CommandInfo{Cmd::Properties, "Properties", "P&roperties...", "Alt+Return", "document-properties",
                R::Enabled, "Shows the properties of the selected item\nProperties"},
    CommandInfo{Cmd::InsertDiaryEvent, "Insert Diary Event", "&Diary Event...", "Ctrl+D", "appointment-new",
                R::Always, "Inserts a new diary event\nInsert Diary Event"},
    CommandInfo{Cmd::InsertTask, "Insert Task", "&Task...", "Ctrl+T", "task-new", R::Always,
                "Inserts a new task\nInsert Task"},
    CommandInfo{Cmd::InsertAddress, "Insert Address", "&Address...", "Ctrl+A", "contact-new", R::Always,
                "Inserts a new address\nInsert Address"},
    CommandInfo{Cmd::GoToDate, "Go to Date", "&Go to Date...", "Ctrl+J", "go-jump", R::Always,
                "Turns the diary to a chosen date\nGo to Date"},
    CommandInfo{Cmd::Today, "Today", "&Today", "Ctrl+Home", "go-home", R::Always,
                "Turns the diary to today\nToday"},
    CommandInfo{Cmd::ShowCalendar, "Calendar", "&Calendar", "", "x-office-calendar", R::Checked,
                "Shows or hides the month calendar\nCalendar"},
    CommandInfo{Cmd::HelpIndex, "Help Index", "Help &Index", "", "help-contents", R::Always,
                "Opens the help\nHelp"},
    CommandInfo{Cmd::GoToSupplement, "Go to Supplement", "Go to &Supplement...", "Ctrl+M", "go-jump",
                R::Enabled, "Turns to a chosen supplement\nGo to Supplement"},
    CommandInfo{Cmd::DayPerPage, "Day per Page", "&Day per Page", "", "view-calendar-day", R::Radio,
                "Shows one day on each page\nDay per Page"},
    CommandInfo{Cmd::WorkingWeekToView, "Working Week to View", "&Working Week to View", "",
                "view-calendar-workweek", R::Radio, "Shows the working week across both pages\nWorking Week"},
    CommandInfo{Cmd::WeekToView, "Week to View", "Wee&k to View", "", "view-calendar-week", R::Radio,
                "Shows a week across both pages\nWeek to View"},
    CommandInfo{Cmd::WeekPerPage, "Week per Page", "Week &per Page", "", "view-calendar-month", R::Radio,
                "Shows a week on each page\nWeek per Page"},
    CommandInfo{Cmd::RibbonBar, "Ribbon Bar", "&Ribbon Bar", "", "", R::Checked,
                "Shows or hides the ribbon bar\nRibbon Bar"},
    CommandInfo{Cmd::FullAddress, "Full Address", "Full &Address", "", "view-list-details", R::Radio,
                "Shows every address in full\nFull Address"},
    CommandInfo{Cmd::CompactAddress, "Compact Address", "&Compact Address", "", "view-list-compact", R::Radio,
                "Shows addresses compactly\nCompact Address"},
    CommandInfo{Cmd::TelephoneList, "Telephone List", "&Telephone List", "", "call-start", R::Radio,
                "Shows names and telephone numbers\nTelephone List"},
    CommandInfo{Cmd::NextSupplement, "Next Supplement", "Ne&xt Supplement", "", "go-last", R::Enabled,
                "Turns to the start of the next Supplement\nNext Supplement"},
    CommandInfo{Cmd::PreviousSupplement, "Previous Supplement", "Pre&vious Supplement", "", "go-first",
                R::Enabled, "Turns to the start of the previous Supplement\nPrevious Supplement"},
    CommandInfo{Cmd::InsertDiaryTheme, "Insert Diary Theme", "Di&ary Theme...", "", "", R::Always,
                "Chooses diary themes and national holidays\nDiary Theme"},
    CommandInfo{Cmd::InsertSupplements, "Insert Supplements", "&Supplements...", "", "", R::Always,
                "Chooses the supplements in the binder\nInsert Supplements"},
    CommandInfo{Cmd::ShowHideCheckboxes, "Show/Hide Checkboxes", "Show/Hide Chec&kboxes", "",
                "checkbox-checked", R::Checked, "Shows or hides the address checkboxes\nCheckboxes"},
    CommandInfo{Cmd::HelpTopics, "Help Topics", "&Help Topics", "", "help-contents", R::Always,
                "Lists the help topics\nHelp Topics"},
    CommandInfo{Cmd::FortuneCookies, "Fortune Cookies", "&Fortune Cookies...", "", "", R::Always,
                "Shows a fortune cookie\nFortune Cookies"},
    CommandInfo{Cmd::ShowEvents, "Show Events", "Show &Events", "", "", R::Removed,
                "Marks the days that have diary events\nShow Events"},
    CommandInfo{Cmd::HideEvents, "Hide Events", "Hide &Events", "", "", R::Removed,
                "Stops marking the days that have diary events\nHide Events"},
    CommandInfo{Cmd::WhatsThis, "What's This?", "&What's This?", "", "", R::Always,
                "Explains the item under the pointer\nWhat's This?"},
    CommandInfo{Cmd::SetReminder, "Set Reminder", "Set &Reminder...", "", "alarm-symbolic", R::Removed,
                "Sets a reminder for the selected event\nSet Reminder"},
    CommandInfo{Cmd::MakeRepeating, "Make Repeating", "Make R&epeating...", "", "view-refresh", R::Removed,
                "Makes the selected event repeat\nMake Repeating"},
    CommandInfo{Cmd::ThisMonth, "This Month", "&This Month", "", "go-home", R::Always,
                "Turns the calendar to this month\nThis Month"},
    CommandInfo{Cmd::MarkCompleted, "Mark as Completed", "&Mark as Completed", "", "", R::Removed,
                "Marks the task as completed\nMark as Completed"},
    CommandInfo{Cmd::MarkAddress, "Mark Address", "&Mark Address", "", "", R::Removed,
                "Marks the address for printing\nMark Address"},
    CommandInfo{Cmd::HideCalendar, "Hide Calendar", "&Hide Calendar", "", "", R::Always,
                "Hides the month calendar\nHide Calendar"},
    CommandInfo{Cmd::ShowCheckboxes, "Show Checkboxes", "&Show Checkboxes", "", "", R::Removed,
                "Shows the address checkboxes\nShow Checkboxes"},
    CommandInfo{Cmd::HideCheckboxes, "Hide Checkboxes", "&Hide Checkboxes", "", "", R::Removed,
                "Hides the address checkboxes\nHide Checkboxes"},
    CommandInfo{Cmd::ShowHideEvents, "Show/Hide Events", "Show/Hide &Events", "", "view-calendar-tasks",
                R::Checked, "Marks the days that have diary events\nShow/Hide Events"},
    CommandInfo{Cmd::NextSection, "Next Section", "Next Section", "Tab", "", R::Always,
                "Turns to the next section\nNext Section"},
    CommandInfo{Cmd::PreviousSection, "Previous Section", "Previous Section", "Shift+Tab", "", R::Always,
                "Turns to the previous section\nPrevious Section"},
    CommandInfo{Cmd::NextPage, "Next Page", "&Next Page", "PgDown", "go-next", R::Enabled,
                "Turns to the next page\nNext Page"},
    CommandInfo{Cmd::PreviousPage, "Previous Page", "&Previous Page", "PgUp", "go-previous", R::Enabled,
                "Turns to the previous page\nPrevious Page"},
    CommandInfo{Cmd::FirstPage, "First Page", "&First Page", "Home", "go-first", R::Always,
                "Turns to the first page of the section\nFirst Page"},
    CommandInfo{Cmd::LastPage, "Last Page", "&Last Page", "End", "go-last", R::Always,
                "Turns to the last page of the section\nLast Page"},
    CommandInfo{Cmd::CalendarInsertDiaryEvent, "Insert Diary Event", "Insert &Diary Event...", "",
                "appointment-new", R::Always, "Inserts a diary event on the chosen day\nInsert Diary Event"},
    CommandInfo{Cmd::HideCompletedTasks, "Hide Completed Tasks", "&Hide Completed Tasks", "", "", R::Checked,
                "Shows only the tasks still to be done\nHide Completed Tasks"},
    CommandInfo{Cmd::SortTasksByPriority, "Sort by Priority", "Sort by &Priority", "", "", R::Checked,
                "Lists the tasks by priority before their due dates\nSort by Priority"},
    CommandInfo{Cmd::ZoomIn, "Zoom In", "Zoom &In", "Ctrl++", "zoom-in", R::Enabled,
                "Shows the binder larger\nZoom In"},
    CommandInfo{Cmd::ZoomOut, "Zoom Out", "Zoom &Out", "Ctrl+-", "zoom-out", R::Enabled,
                "Shows the binder smaller\nZoom Out"},
    CommandInfo{Cmd::ActualSize, "Actual Size", "&Actual Size", "Ctrl+0", "zoom-original", R::Enabled,
                "Shows the binder at its own size\nActual Size"},
    CommandInfo{Cmd::HighContrast, "High Contrast", "&High Contrast", "", "", R::Checked,
                "Shows the binder in the desktop's text and background colours\nHigh Contrast"},
    CommandInfo{Cmd::RevertToBackup, "Revert to Backup", "Revert to &Backup...", "", "document-revert",
                R::Enabled, "Returns the planner to a version kept when it was saved\nRevert to Backup"},
    CommandInfo{Cmd::FileNew, "New", "&New", "Ctrl+N", "document-new", R::Always,
                "Creates a new planner\nNew"},
    CommandInfo{Cmd::FileOpen, "Open", "&Open...", "Ctrl+O", "document-open", R::Always,
                "Opens a planner file\nOpen"},
    CommandInfo{Cmd::FileClose, "Close", "&Close", "", "", R::Always, "Closes the planner\nClose"},
    CommandInfo{Cmd::FileSave, "Save", "&Save", "Ctrl+S", "document-save", R::Always,
                "Saves the planner\nSave"},
    CommandInfo{Cmd::FileSaveAs, "Save As", "Save &As...", "", "document-save-as", R::Always,
                "Saves the planner under a new name\nSave As"},
    CommandInfo{Cmd::PrintSetup, "Print Setup", "P&rint Setup...", "", "document-page-setup", R::Enabled,
                "Chooses the printer and its options\nPrint Setup"},
    CommandInfo{Cmd::Print, "Print", "&Print...", "Ctrl+P", "document-print", R::Enabled,
                "Prints a section of the planner\nPrint"},
    CommandInfo{Cmd::PrintPreview, "Print Preview", "Print Pre&view", "", "document-print-preview",
                R::Enabled, "Shows the printed pages\nPrint Preview"},
    CommandInfo{Cmd::RecentFile1, "Recent File 1", "", "", "", R::Always, "Opens this planner\nRecent File"},
    CommandInfo{Cmd::RecentFile1 + 1, "Recent File 2", "", "", "", R::Always,
                "Opens this planner\nRecent File"},
    CommandInfo{Cmd::RecentFile1 + 2, "Recent File 3", "", "", "", R::Always,
                "Opens this planner\nRecent File"},
    CommandInfo{Cmd::RecentFile1 + 3, "Recent File 4", "", "", "", R::Always,
                "Opens this planner\nRecent File"},
    CommandInfo{Cmd::Copy, "Copy", "&Copy", "Ctrl+C", "edit-copy", R::Enabled,
                "Copies the selected item to the Clipboard\nCopy"},
    CommandInfo{Cmd::Cut, "Cut", "Cu&t", "Ctrl+X", "edit-cut", R::Enabled,
                "Moves the selected item to the Clipboard\nCut"},
    CommandInfo{Cmd::Find, "Find", "&Find...", "Ctrl+F", "edit-find", R::Always,
                "Finds diary events, tasks and addresses by a word in them\nFind"},
    CommandInfo{Cmd::Paste, "Paste", "&Paste", "Ctrl+V", "edit-paste", R::Enabled,
                "Inserts the Clipboard's contents\nPaste"},
    CommandInfo{Cmd::FindNext, "Find Next", "Find &Next", "F3", "", R::Always,
                "Turns to the next record the last search found\nFind Next"},
    CommandInfo{Cmd::Undo, "Undo", "&Undo", "Ctrl+Z", "edit-undo", R::Enabled,
                "Undoes the last change\nUndo"},
    CommandInfo{Cmd::Redo, "Redo", "&Redo", "Ctrl+Y", "edit-redo", R::Enabled,
                "Does again the change last undone\nRedo"},
    CommandInfo{Cmd::About, "About Tessarine", "&About Tessarine...", "", "help-about", R::Always,
                "Shows the program's name and version\nAbout"},
    CommandInfo{Cmd::Exit, "Exit", "E&xit", "Ctrl+Q", "application-exit", R::Always,
                "Quits the program\nExit"},
    CommandInfo{Cmd::ContextHelp, "What's This?", "&What's This?", "Shift+F1", "help-whatsthis", R::Always,
                "Explains the next item you click\nWhat's This?"},
    CommandInfo{Cmd::Help, "Help", "&Help", "F1", "help-contents", R::Always, "Opens the help\nHelp"},
    CommandInfo{Cmd::NewObject, "New Object", "Insert &New Object...", "", "insert-object", R::Enabled,
                "Inserts an embedded object\nNew Object"},
    CommandInfo{Cmd::ViewToolbar, "Toolbar", "&Toolbar", "", "", R::Checked,
                "Shows or hides the toolbar\nToolbar"},
    CommandInfo{Cmd::ViewStatusBar, "Status Bar", "&Status Bar", "", "", R::Checked,
                "Shows or hides the status bar\nStatus Bar"},
    CommandInfo{Cmd::ClearReminder, "Clear Reminder", "Clear &Reminder", "", "", R::Removed,
                "Clears the reminder of the selected event\nClear Reminder"},
    CommandInfo{Cmd::ClearRepeating, "Clear Repeating", "Clear R&epeating", "", "", R::Removed,
                "Stops the selected event repeating\nClear Repeating"},
    CommandInfo{Cmd::MarkUncompleted, "Mark as Uncompleted", "Mark as &Uncompleted", "", "", R::Removed,
                "Marks the task as not completed\nMark as Uncompleted"},
    CommandInfo{Cmd::UnmarkAddress, "Unmark Address", "&Unmark Address", "", "", R::Removed,
                "Removes the address's print mark\nUnmark Address"},
};

QString PromptPart(int id, int part) {
    QString text = LoadString(id);
    if (text.isEmpty()) {
        const CommandInfo* info = FindCommand(id);
        if (!info)
            return {};
        text = QString::fromUtf8(info->prompt);
    }
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    if (part == 0)
        return newline < 0 ? text : text.left(newline);
    return newline < 0 ? QString() : text.mid(newline + 1);
}

} // namespace

std::span<const CommandInfo> AllCommands() {
    return kCommands;
}

const CommandInfo* FindCommand(int id) {
    const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), id,
                                     [](const CommandInfo& c, int value) { return c.id < value; });
    return it != kCommands.end() && it->id == id ? &*it : nullptr;
}

QString CommandText(int id) {
    const CommandInfo* info = FindCommand(id);
    return info ? QString::fromUtf8(info->text) : QString();
}

QString CommandPrompt(int id) {
    return PromptPart(id, 0);
}

QString CommandToolTip(int id) {
    QString tip = PromptPart(id, 1);
    return tip.isEmpty() ? PlainCommandText(id) : tip;
}

QString PlainCommandText(int id) {
    QString text = CommandText(id);
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}
