/*
 * Holds the fixed table of the program's commands and answers questions about them by number. The
 * lookups go through one binary search, which relies on the table being in ascending order, and
 * then translate the entry's English text at the moment of the call. Prompts take a longer path: a
 * string resource with the command's number comes first, the table's prompt second, and the result
 * is split at its newline into a status line and a tooltip. The table is constant and nothing is
 * cached, so no call depends on an earlier one.
 */
#include "resources/commands.h"

#include "resources/strings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

using R = UpdateRule;

// Kept in number order: FindCommand searches it by halves.
constexpr std::array kCommands{
    CommandInfo{Cmd::Escape, QT_TRANSLATE_NOOP("Commands", "Cancel"), QT_TRANSLATE_NOOP("Commands", "Cancel"),
                "", "", R::Always, QT_TRANSLATE_NOOP("Commands", "Leaves the active object\nCancel")},
    CommandInfo{Cmd::Import, QT_TRANSLATE_NOOP("Commands", "Import"),
                QT_TRANSLATE_NOOP("Commands", "&Import..."), "", "document-import", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Imports information into the current file\nImport")},
    CommandInfo{Cmd::Export, QT_TRANSLATE_NOOP("Commands", "Export"),
                QT_TRANSLATE_NOOP("Commands", "&Export..."), "", "document-export", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Exports information from the current file\nExport")},
    CommandInfo{Cmd::Delete, QT_TRANSLATE_NOOP("Commands", "Delete"),
                QT_TRANSLATE_NOOP("Commands", "&Delete"), "Del", "edit-delete", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Deletes the selected item\nDelete")},
    CommandInfo{Cmd::Properties, QT_TRANSLATE_NOOP("Commands", "Properties"),
                QT_TRANSLATE_NOOP("Commands", "P&roperties..."), "Alt+Return", "document-properties",
                R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Shows the properties of the selected item\nProperties")},
    CommandInfo{Cmd::InsertDiaryEvent, QT_TRANSLATE_NOOP("Commands", "Insert Diary Event"),
                QT_TRANSLATE_NOOP("Commands", "&Diary Event..."), "Ctrl+D", "appointment-new", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Inserts a new diary event\nInsert Diary Event")},
    CommandInfo{Cmd::InsertTask, QT_TRANSLATE_NOOP("Commands", "Insert Task"),
                QT_TRANSLATE_NOOP("Commands", "&Task..."), "Ctrl+T", "task-new", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Inserts a new task\nInsert Task")},
    CommandInfo{Cmd::InsertAddress, QT_TRANSLATE_NOOP("Commands", "Insert Address"),
                QT_TRANSLATE_NOOP("Commands", "&Address..."), "Ctrl+A", "contact-new", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Inserts a new address\nInsert Address")},
    CommandInfo{Cmd::GoToDate, QT_TRANSLATE_NOOP("Commands", "Go to Date"),
                QT_TRANSLATE_NOOP("Commands", "&Go to Date..."), "Ctrl+J", "go-jump", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns the diary to a chosen date\nGo to Date")},
    CommandInfo{Cmd::Today, QT_TRANSLATE_NOOP("Commands", "Today"), QT_TRANSLATE_NOOP("Commands", "&Today"),
                "Ctrl+Home", "go-home", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns the diary to today\nToday")},
    CommandInfo{Cmd::ShowCalendar, QT_TRANSLATE_NOOP("Commands", "Calendar"),
                QT_TRANSLATE_NOOP("Commands", "&Calendar"), "", "x-office-calendar", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Shows or hides the month calendar\nCalendar")},
    CommandInfo{Cmd::HelpIndex, QT_TRANSLATE_NOOP("Commands", "Help Index"),
                QT_TRANSLATE_NOOP("Commands", "Help &Index"), "", "help-contents", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Opens the help\nHelp")},
    CommandInfo{Cmd::GoToSupplement, QT_TRANSLATE_NOOP("Commands", "Go to Supplement"),
                QT_TRANSLATE_NOOP("Commands", "Go to &Supplement..."), "Ctrl+M", "go-jump", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Turns to a chosen supplement\nGo to Supplement")},
    CommandInfo{Cmd::DayPerPage, QT_TRANSLATE_NOOP("Commands", "Day per Page"),
                QT_TRANSLATE_NOOP("Commands", "&Day per Page"), "", "view-calendar-day", R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows one day on each page\nDay per Page")},
    CommandInfo{Cmd::WorkingWeekToView, QT_TRANSLATE_NOOP("Commands", "Working Week to View"),
                QT_TRANSLATE_NOOP("Commands", "&Working Week to View"), "", "view-calendar-workweek",
                R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows the working week across both pages\nWorking Week")},
    CommandInfo{Cmd::WeekToView, QT_TRANSLATE_NOOP("Commands", "Week to View"),
                QT_TRANSLATE_NOOP("Commands", "Wee&k to View"), "", "view-calendar-week", R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows a week across both pages\nWeek to View")},
    CommandInfo{Cmd::WeekPerPage, QT_TRANSLATE_NOOP("Commands", "Week per Page"),
                QT_TRANSLATE_NOOP("Commands", "Week &per Page"), "", "view-calendar-month", R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows a week on each page\nWeek per Page")},
    CommandInfo{Cmd::RibbonBar, QT_TRANSLATE_NOOP("Commands", "Ribbon Bar"),
                QT_TRANSLATE_NOOP("Commands", "&Ribbon Bar"), "", "", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Shows or hides the ribbon bar\nRibbon Bar")},
    CommandInfo{Cmd::FullAddress, QT_TRANSLATE_NOOP("Commands", "Full Address"),
                QT_TRANSLATE_NOOP("Commands", "Full &Address"), "", "view-list-details", R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows every address in full\nFull Address")},
    CommandInfo{Cmd::CompactAddress, QT_TRANSLATE_NOOP("Commands", "Compact Address"),
                QT_TRANSLATE_NOOP("Commands", "&Compact Address"), "", "view-list-compact", R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows addresses compactly\nCompact Address")},
    CommandInfo{Cmd::TelephoneList, QT_TRANSLATE_NOOP("Commands", "Telephone List"),
                QT_TRANSLATE_NOOP("Commands", "&Telephone List"), "", "call-start", R::Radio,
                QT_TRANSLATE_NOOP("Commands", "Shows names and telephone numbers\nTelephone List")},
    CommandInfo{Cmd::NextSupplement, QT_TRANSLATE_NOOP("Commands", "Next Supplement"),
                QT_TRANSLATE_NOOP("Commands", "Ne&xt Supplement"), "", "go-last", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Turns to the start of the next Supplement\nNext Supplement")},
    CommandInfo{
        Cmd::PreviousSupplement, QT_TRANSLATE_NOOP("Commands", "Previous Supplement"),
        QT_TRANSLATE_NOOP("Commands", "Pre&vious Supplement"), "", "go-first", R::Enabled,
        QT_TRANSLATE_NOOP("Commands", "Turns to the start of the previous Supplement\nPrevious Supplement")},
    CommandInfo{Cmd::InsertDiaryTheme, QT_TRANSLATE_NOOP("Commands", "Insert Diary Theme"),
                QT_TRANSLATE_NOOP("Commands", "Di&ary Theme..."), "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Chooses diary themes and national holidays\nDiary Theme")},
    CommandInfo{Cmd::InsertSupplements, QT_TRANSLATE_NOOP("Commands", "Insert Supplements"),
                QT_TRANSLATE_NOOP("Commands", "&Supplements..."), "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Chooses the supplements in the binder\nInsert Supplements")},
    CommandInfo{Cmd::ShowHideCheckboxes, QT_TRANSLATE_NOOP("Commands", "Show/Hide Checkboxes"),
                QT_TRANSLATE_NOOP("Commands", "Show/Hide Chec&kboxes"), "", "checkbox-checked", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Shows or hides the address checkboxes\nCheckboxes")},
    CommandInfo{Cmd::HelpTopics, QT_TRANSLATE_NOOP("Commands", "Help Topics"),
                QT_TRANSLATE_NOOP("Commands", "&Help Topics"), "", "help-contents", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Lists the help topics\nHelp Topics")},
    CommandInfo{Cmd::FortuneCookies, QT_TRANSLATE_NOOP("Commands", "Fortune Cookies"),
                QT_TRANSLATE_NOOP("Commands", "&Fortune Cookies..."), "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Shows a fortune cookie\nFortune Cookies")},
    CommandInfo{Cmd::ShowEvents, QT_TRANSLATE_NOOP("Commands", "Show Events"),
                QT_TRANSLATE_NOOP("Commands", "Show &Events"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Marks the days that have diary events\nShow Events")},
    CommandInfo{Cmd::HideEvents, QT_TRANSLATE_NOOP("Commands", "Hide Events"),
                QT_TRANSLATE_NOOP("Commands", "Hide &Events"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Stops marking the days that have diary events\nHide Events")},
    CommandInfo{Cmd::WhatsThis, QT_TRANSLATE_NOOP("Commands", "What's This?"),
                QT_TRANSLATE_NOOP("Commands", "&What's This?"), "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Explains the item under the pointer\nWhat's This?")},
    CommandInfo{Cmd::SetReminder, QT_TRANSLATE_NOOP("Commands", "Set Reminder"),
                QT_TRANSLATE_NOOP("Commands", "Set &Reminder..."), "", "alarm-symbolic", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Sets a reminder for the selected event\nSet Reminder")},
    CommandInfo{Cmd::MakeRepeating, QT_TRANSLATE_NOOP("Commands", "Make Repeating"),
                QT_TRANSLATE_NOOP("Commands", "Make R&epeating..."), "", "view-refresh", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Makes the selected event repeat\nMake Repeating")},
    CommandInfo{Cmd::ThisMonth, QT_TRANSLATE_NOOP("Commands", "This Month"),
                QT_TRANSLATE_NOOP("Commands", "&This Month"), "", "go-home", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns the calendar to this month\nThis Month")},
    CommandInfo{Cmd::MarkCompleted, QT_TRANSLATE_NOOP("Commands", "Mark as Completed"),
                QT_TRANSLATE_NOOP("Commands", "&Mark as Completed"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Marks the task as completed\nMark as Completed")},
    CommandInfo{Cmd::MarkAddress, QT_TRANSLATE_NOOP("Commands", "Mark Address"),
                QT_TRANSLATE_NOOP("Commands", "&Mark Address"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Marks the address for printing\nMark Address")},
    CommandInfo{Cmd::HideCalendar, QT_TRANSLATE_NOOP("Commands", "Hide Calendar"),
                QT_TRANSLATE_NOOP("Commands", "&Hide Calendar"), "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Hides the month calendar\nHide Calendar")},
    CommandInfo{Cmd::ShowCheckboxes, QT_TRANSLATE_NOOP("Commands", "Show Checkboxes"),
                QT_TRANSLATE_NOOP("Commands", "&Show Checkboxes"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Shows the address checkboxes\nShow Checkboxes")},
    CommandInfo{Cmd::HideCheckboxes, QT_TRANSLATE_NOOP("Commands", "Hide Checkboxes"),
                QT_TRANSLATE_NOOP("Commands", "&Hide Checkboxes"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Hides the address checkboxes\nHide Checkboxes")},
    CommandInfo{Cmd::ShowHideEvents, QT_TRANSLATE_NOOP("Commands", "Show/Hide Events"),
                QT_TRANSLATE_NOOP("Commands", "Show/Hide &Events"), "", "view-calendar-tasks", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Marks the days that have diary events\nShow/Hide Events")},
    CommandInfo{Cmd::NextSection, QT_TRANSLATE_NOOP("Commands", "Next Section"),
                QT_TRANSLATE_NOOP("Commands", "Next Section"), "Tab", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns to the next section\nNext Section")},
    CommandInfo{Cmd::PreviousSection, QT_TRANSLATE_NOOP("Commands", "Previous Section"),
                QT_TRANSLATE_NOOP("Commands", "Previous Section"), "Shift+Tab", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns to the previous section\nPrevious Section")},
    CommandInfo{Cmd::NextPage, QT_TRANSLATE_NOOP("Commands", "Next Page"),
                QT_TRANSLATE_NOOP("Commands", "&Next Page"), "PgDown", "go-next", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Turns to the next page\nNext Page")},
    CommandInfo{Cmd::PreviousPage, QT_TRANSLATE_NOOP("Commands", "Previous Page"),
                QT_TRANSLATE_NOOP("Commands", "&Previous Page"), "PgUp", "go-previous", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Turns to the previous page\nPrevious Page")},
    CommandInfo{Cmd::FirstPage, QT_TRANSLATE_NOOP("Commands", "First Page"),
                QT_TRANSLATE_NOOP("Commands", "&First Page"), "Home", "go-first", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns to the first page of the section\nFirst Page")},
    CommandInfo{Cmd::LastPage, QT_TRANSLATE_NOOP("Commands", "Last Page"),
                QT_TRANSLATE_NOOP("Commands", "&Last Page"), "End", "go-last", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns to the last page of the section\nLast Page")},
    CommandInfo{Cmd::CalendarInsertDiaryEvent, QT_TRANSLATE_NOOP("Commands", "Insert Diary Event"),
                QT_TRANSLATE_NOOP("Commands", "Insert &Diary Event..."), "", "appointment-new", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Inserts a diary event on the chosen day\nInsert Diary Event")},
    CommandInfo{Cmd::HideCompletedTasks, QT_TRANSLATE_NOOP("Commands", "Hide Completed Tasks"),
                QT_TRANSLATE_NOOP("Commands", "&Hide Completed Tasks"), "", "", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Shows only the tasks still to be done\nHide Completed Tasks")},
    CommandInfo{Cmd::SortTasksByPriority, QT_TRANSLATE_NOOP("Commands", "Sort by Priority"),
                QT_TRANSLATE_NOOP("Commands", "Sort by &Priority"), "", "", R::Checked,
                QT_TRANSLATE_NOOP("Commands",
                                  "Lists the tasks by priority before their due dates\nSort by Priority")},
    CommandInfo{
        Cmd::Accounts, QT_TRANSLATE_NOOP("Commands", "Accounts"),
        QT_TRANSLATE_NOOP("Commands", "Accoun&ts..."), "", "", R::Always,
        QT_TRANSLATE_NOOP("Commands",
                          "Sets up the calendar and address book servers the planner syncs with\nAccounts")},
    CommandInfo{
        Cmd::SyncNow, QT_TRANSLATE_NOOP("Commands", "Sync Now"), QT_TRANSLATE_NOOP("Commands", "S&ync Now"),
        "F5", "view-refresh", R::Enabled,
        QT_TRANSLATE_NOOP("Commands",
                          "Syncs the planner with the accounts' calendars and address books\nSync Now")},
    CommandInfo{Cmd::ZoomIn, QT_TRANSLATE_NOOP("Commands", "Zoom In"),
                QT_TRANSLATE_NOOP("Commands", "Zoom &In"), "Ctrl++", "zoom-in", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Shows the binder larger\nZoom In")},
    CommandInfo{Cmd::ZoomOut, QT_TRANSLATE_NOOP("Commands", "Zoom Out"),
                QT_TRANSLATE_NOOP("Commands", "Zoom &Out"), "Ctrl+-", "zoom-out", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Shows the binder smaller\nZoom Out")},
    CommandInfo{Cmd::ActualSize, QT_TRANSLATE_NOOP("Commands", "Actual Size"),
                QT_TRANSLATE_NOOP("Commands", "&Actual Size"), "Ctrl+0", "zoom-original", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Shows the binder at its own size\nActual Size")},
    CommandInfo{
        Cmd::HighContrast, QT_TRANSLATE_NOOP("Commands", "High Contrast"),
        QT_TRANSLATE_NOOP("Commands", "&High Contrast"), "", "", R::Checked,
        QT_TRANSLATE_NOOP("Commands",
                          "Shows the binder in the desktop's text and background colours\nHigh Contrast")},
    CommandInfo{
        Cmd::Subscriptions, QT_TRANSLATE_NOOP("Commands", "Calendar Subscriptions"),
        QT_TRANSLATE_NOOP("Commands", "Calendar Su&bscriptions..."), "", "", R::Always,
        QT_TRANSLATE_NOOP("Commands",
                          "Shows calendars from the web in the Diary, read only\nCalendar Subscriptions")},
    CommandInfo{Cmd::RevertToBackup, QT_TRANSLATE_NOOP("Commands", "Revert to Backup"),
                QT_TRANSLATE_NOOP("Commands", "Revert to &Backup..."), "", "document-revert", R::Enabled,
                QT_TRANSLATE_NOOP(
                    "Commands", "Returns the planner to a version kept when it was saved\nRevert to Backup")},
    CommandInfo{Cmd::FileNew, QT_TRANSLATE_NOOP("Commands", "New"), QT_TRANSLATE_NOOP("Commands", "&New"),
                "Ctrl+N", "document-new", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Creates a new planner\nNew")},
    CommandInfo{Cmd::FileOpen, QT_TRANSLATE_NOOP("Commands", "Open"),
                QT_TRANSLATE_NOOP("Commands", "&Open..."), "Ctrl+O", "document-open", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Opens a planner file\nOpen")},
    CommandInfo{Cmd::FileClose, QT_TRANSLATE_NOOP("Commands", "Close"),
                QT_TRANSLATE_NOOP("Commands", "&Close"), "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Closes the planner\nClose")},
    CommandInfo{Cmd::FileSave, QT_TRANSLATE_NOOP("Commands", "Save"), QT_TRANSLATE_NOOP("Commands", "&Save"),
                "Ctrl+S", "document-save", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Saves the planner\nSave")},
    CommandInfo{Cmd::FileSaveAs, QT_TRANSLATE_NOOP("Commands", "Save As"),
                QT_TRANSLATE_NOOP("Commands", "Save &As..."), "", "document-save-as", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Saves the planner under a new name\nSave As")},
    CommandInfo{Cmd::PrintSetup, QT_TRANSLATE_NOOP("Commands", "Print Setup"),
                QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."), "", "document-page-setup", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Chooses the printer and its options\nPrint Setup")},
    CommandInfo{Cmd::Print, QT_TRANSLATE_NOOP("Commands", "Print"),
                QT_TRANSLATE_NOOP("Commands", "&Print..."), "Ctrl+P", "document-print", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Prints a section of the planner\nPrint")},
    CommandInfo{Cmd::PrintPreview, QT_TRANSLATE_NOOP("Commands", "Print Preview"),
                QT_TRANSLATE_NOOP("Commands", "Print Pre&view"), "", "document-print-preview", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Shows the printed pages\nPrint Preview")},
    CommandInfo{Cmd::RecentFile1, QT_TRANSLATE_NOOP("Commands", "Recent File 1"), "", "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Opens this planner\nRecent File")},
    CommandInfo{Cmd::RecentFile1 + 1, QT_TRANSLATE_NOOP("Commands", "Recent File 2"), "", "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Opens this planner\nRecent File")},
    CommandInfo{Cmd::RecentFile1 + 2, QT_TRANSLATE_NOOP("Commands", "Recent File 3"), "", "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Opens this planner\nRecent File")},
    CommandInfo{Cmd::RecentFile1 + 3, QT_TRANSLATE_NOOP("Commands", "Recent File 4"), "", "", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Opens this planner\nRecent File")},
    CommandInfo{Cmd::Copy, QT_TRANSLATE_NOOP("Commands", "Copy"), QT_TRANSLATE_NOOP("Commands", "&Copy"),
                "Ctrl+C", "edit-copy", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Copies the selected item to the Clipboard\nCopy")},
    CommandInfo{Cmd::Cut, QT_TRANSLATE_NOOP("Commands", "Cut"), QT_TRANSLATE_NOOP("Commands", "Cu&t"),
                "Ctrl+X", "edit-cut", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Moves the selected item to the Clipboard\nCut")},
    CommandInfo{
        Cmd::Find, QT_TRANSLATE_NOOP("Commands", "Find"), QT_TRANSLATE_NOOP("Commands", "&Find..."), "Ctrl+F",
        "edit-find", R::Always,
        QT_TRANSLATE_NOOP("Commands", "Finds diary events, tasks and addresses by a word in them\nFind")},
    CommandInfo{Cmd::Paste, QT_TRANSLATE_NOOP("Commands", "Paste"), QT_TRANSLATE_NOOP("Commands", "&Paste"),
                "Ctrl+V", "edit-paste", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Inserts the Clipboard's contents\nPaste")},
    CommandInfo{Cmd::FindNext, QT_TRANSLATE_NOOP("Commands", "Find Next"),
                QT_TRANSLATE_NOOP("Commands", "Find &Next"), "F3", "", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Turns to the next record the last search found\nFind Next")},
    CommandInfo{Cmd::Undo, QT_TRANSLATE_NOOP("Commands", "Undo"), QT_TRANSLATE_NOOP("Commands", "&Undo"),
                "Ctrl+Z", "edit-undo", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Undoes the last change\nUndo")},
    CommandInfo{Cmd::Redo, QT_TRANSLATE_NOOP("Commands", "Redo"), QT_TRANSLATE_NOOP("Commands", "&Redo"),
                "Ctrl+Y", "edit-redo", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Does again the change last undone\nRedo")},
    CommandInfo{Cmd::About, QT_TRANSLATE_NOOP("Commands", "About Tessarine"),
                QT_TRANSLATE_NOOP("Commands", "&About Tessarine..."), "", "help-about", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Shows the program's name and version\nAbout")},
    CommandInfo{Cmd::Exit, QT_TRANSLATE_NOOP("Commands", "Exit"), QT_TRANSLATE_NOOP("Commands", "E&xit"),
                "Ctrl+Q", "application-exit", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Quits the program\nExit")},
    CommandInfo{Cmd::ContextHelp, QT_TRANSLATE_NOOP("Commands", "What's This?"),
                QT_TRANSLATE_NOOP("Commands", "&What's This?"), "Shift+F1", "help-whatsthis", R::Always,
                QT_TRANSLATE_NOOP("Commands", "Explains the next item you click\nWhat's This?")},
    CommandInfo{Cmd::Help, QT_TRANSLATE_NOOP("Commands", "Help"), QT_TRANSLATE_NOOP("Commands", "&Help"),
                "F1", "help-contents", R::Always, QT_TRANSLATE_NOOP("Commands", "Opens the help\nHelp")},
    CommandInfo{Cmd::NewObject, QT_TRANSLATE_NOOP("Commands", "New Object"),
                QT_TRANSLATE_NOOP("Commands", "Insert &New Object..."), "", "insert-object", R::Enabled,
                QT_TRANSLATE_NOOP("Commands", "Inserts an embedded object\nNew Object")},
    CommandInfo{Cmd::ViewToolbar, QT_TRANSLATE_NOOP("Commands", "Toolbar"),
                QT_TRANSLATE_NOOP("Commands", "&Toolbar"), "", "", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Shows or hides the toolbar\nToolbar")},
    CommandInfo{Cmd::ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "Status Bar"),
                QT_TRANSLATE_NOOP("Commands", "&Status Bar"), "", "", R::Checked,
                QT_TRANSLATE_NOOP("Commands", "Shows or hides the status bar\nStatus Bar")},
    CommandInfo{Cmd::ClearReminder, QT_TRANSLATE_NOOP("Commands", "Clear Reminder"),
                QT_TRANSLATE_NOOP("Commands", "Clear &Reminder"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Clears the reminder of the selected event\nClear Reminder")},
    CommandInfo{Cmd::ClearRepeating, QT_TRANSLATE_NOOP("Commands", "Clear Repeating"),
                QT_TRANSLATE_NOOP("Commands", "Clear R&epeating"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Stops the selected event repeating\nClear Repeating")},
    CommandInfo{Cmd::MarkUncompleted, QT_TRANSLATE_NOOP("Commands", "Mark as Uncompleted"),
                QT_TRANSLATE_NOOP("Commands", "Mark as &Uncompleted"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Marks the task as not completed\nMark as Uncompleted")},
    CommandInfo{Cmd::UnmarkAddress, QT_TRANSLATE_NOOP("Commands", "Unmark Address"),
                QT_TRANSLATE_NOOP("Commands", "&Unmark Address"), "", "", R::Removed,
                QT_TRANSLATE_NOOP("Commands", "Removes the address's print mark\nUnmark Address")},
};

// Turns a table string into the user's language. The table can hold only plain literals, because
// it is built at compile time and QT_TRANSLATE_NOOP merely marks a string for the translation
// tools. The lookup therefore happens here, on each call, and a translator installed or changed
// while the program runs takes effect the next time a text is asked for.
QString Translated(const char* text) {
    // The context must be the same "Commands" that the table's macros name, since Qt finds a
    // translation by context and source text together. When there is none, Qt gives back the
    // English source, so a command still has a readable text.
    return QCoreApplication::translate("Commands", text);
}

// Gives one half of a command's prompt: part 0 is the sentence before the newline, and any other
// value asks for what follows it. For Cut, the table's "Moves the selected item to the
// Clipboard\nCut" gives the sentence for part 0 and "Cut" for part 1. CommandPrompt and
// CommandToolTip are thin wrappers around this, so both halves come from the same source string.
QString PromptPart(int id, int part) {
    // The string resource is tried before the command table, so a string under the same number
    // overrides the table's prompt. It also lets a number that has a string but no table entry
    // yield a prompt. Its text is used as it comes and is not passed through Translated.
    QString text = LoadString(id);
    // An empty string counts as no string at all, so a resource cannot be used to blank out a
    // prompt: the table's wording would come back.
    if (text.isEmpty()) {
        const CommandInfo* info = FindCommand(id);
        // Neither a string nor a command has this number. The empty result lets callers ask about
        // any number without checking it first.
        if (!info)
            return {};
        // The whole prompt is translated as one string, with its newline. A translation must keep
        // that newline: without it the whole text becomes the status line, and the tooltip falls
        // back to the menu text.
        text = Translated(info->prompt);
    }
    // Finds the first newline, or gives -1 when there is none. Further newlines do not split the
    // text again; they stay in the second part.
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    // A text without a newline is all prompt. Otherwise left(newline) takes exactly the characters
    // before the break: in "Saves the planner\nSave" the newline is at index 17, so the 17
    // characters of "Saves the planner" are returned.
    if (part == 0)
        return newline < 0 ? text : text.left(newline);
    // The 1 steps over the newline itself. In the same example mid(18) gives "Save". A missing
    // newline, or one at the very end, gives an empty string, which CommandToolTip takes as its
    // sign to use the menu text.
    return newline < 0 ? QString() : text.mid(newline + 1);
}

} // namespace

// Lets callers walk the whole table, for example to build something for each command, in ascending
// order of number. The update rules and key sequences are stored for such callers; nothing in the
// functions here acts on them. A new command must be inserted at its place by number, not at the
// end, and its texts marked for translation in the "Commands" context, or the lookups below will
// not serve it properly.
std::span<const CommandInfo> AllCommands() {
    // The span is a view of the constant table and copies nothing. The table lives as long as the
    // program, so the span and pointers to its entries stay valid after the call.
    return kCommands;
}

// Finds a command's entry by number, or gives null when there is none. Callers must test for null
// before reading a field, as the functions below do. The pointer leads into the constant table: it
// stays valid for the life of the program and is never to be deleted.
const CommandInfo* FindCommand(int id) {
    // Gives the first entry whose number is not less than the one sought. The comparison takes an
    // entry on the left and a bare number on the right, the order in which lower_bound calls it,
    // so no dummy entry has to be built for the search. If the entries were out of order the
    // search could turn into the wrong half and miss a command that is in the table.
    const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), id,
                                     [](const CommandInfo& c, int value) { return c.id < value; });
    // The search also stops somewhere when the number is absent. With entries 10, 20 and 30,
    // looking for 25 stops at 30, which the comparison of numbers rejects, and looking for 40
    // stops at the end. The end must be tested first, since it cannot be dereferenced. The &*
    // turns the array's iterator into a plain pointer.
    return it != kCommands.end() && it->id == id ? &*it : nullptr;
}

// Gives the command's own name, translated, or an empty string for an unknown number. The name
// carries no ampersand or trailing dots and can differ from the menu text: the diary theme command
// is named "Insert Diary Theme" but its menu text is "Di&ary Theme...". Names are not unique, as
// the two commands that insert a diary event share one, so a name cannot serve as a key back to
// its command.
QString CommandName(int id) {
    const CommandInfo* info = FindCommand(id);
    return info ? Translated(info->name) : QString();
}

// Gives the translated menu text with its ampersand, which marks the access key, and any trailing
// dots, ready for a menu item. Use PlainCommandText where those marks would show as characters.
QString CommandText(int id) {
    const CommandInfo* info = FindCommand(id);
    // The null test has to come before the look at the text's first character. An entry with an
    // empty text gives an empty string without going to the translator, so a caller cannot tell it
    // from an unknown number by this result alone.
    return info && *info->text != '\0' ? Translated(info->text) : QString();
}

// Gives the longer sentence that describes the command, the part before the newline. It has no
// fallback to the name or menu text, so it can be empty when neither a string nor a table entry
// supplies one.
QString CommandPrompt(int id) {
    return PromptPart(id, 0);
}

// Gives the short text for a button's tooltip. It prefers the part of the prompt after the
// newline, which may be worded differently from the menu: "Working Week" stands there for the
// command whose menu text is "&Working Week to View".
QString CommandToolTip(int id) {
    QString tip = PromptPart(id, 1);
    // Falls back to the menu text when the prompt has no second part, so a missing newline in a
    // string or a translation still leaves a usable tooltip. The plain form is used because the
    // access key's ampersand and the dots belong to menus. For an unknown number without a string,
    // this is empty too.
    return tip.isEmpty() ? PlainCommandText(id) : tip;
}

// Reduces the menu text to bare words, so that "Save &As..." becomes "Save As". CommandToolTip
// uses it as its fallback, and the drawn toolbar icons take their letter from it. Working from the
// translated text keeps the result in step with what the menus show.
QString PlainCommandText(int id) {
    QString text = CommandText(id);
    // The ampersand can stand anywhere in the word, as in "Cu&t" or "E&xit", and a translation may
    // put it before another letter, so it is removed wherever it is and not just at the front. An
    // empty text passes through unchanged.
    text.remove(QLatin1Char('&'));
    // Only three full stops at the very end are cut, and dots elsewhere stay. A translation has to
    // end in the same three characters for them to be dropped; the single ellipsis character does
    // not match. The test also keeps chop from eating the last letters of a text without dots,
    // such as "&Undo".
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}
