#pragma once
// The planner's commands. Every menu item, toolbar button, accelerator and context-menu choice is a
// command number; this table is the one place that says what each number is called, what its menu item
// reads, which shortcut it shows, which theme icon its button uses and how its state is updated.
#include <QString>

#include <span>

namespace Cmd {

inline constexpr int Escape = 32768; // leaves an in-place object
inline constexpr int Import = 32771;
inline constexpr int Export = 32772;
inline constexpr int Delete = 32773;
inline constexpr int Properties = 32775;
inline constexpr int InsertDiaryEvent = 32776;
inline constexpr int InsertTask = 32777;
inline constexpr int InsertAddress = 32778;
inline constexpr int GoToDate = 32780;
inline constexpr int Today = 32783;
inline constexpr int ShowCalendar = 32802;
inline constexpr int HelpIndex = 32810;
inline constexpr int GoToSupplement = 32834;
inline constexpr int DayPerPage = 32838;
inline constexpr int WorkingWeekToView = 32839;
inline constexpr int WeekToView = 32840;
inline constexpr int WeekPerPage = 32841;
inline constexpr int RibbonBar = 32844;
inline constexpr int FullAddress = 32846;
inline constexpr int CompactAddress = 32847;
inline constexpr int TelephoneList = 32848;
inline constexpr int NextSupplement = 32851;
inline constexpr int PreviousSupplement = 32852;
inline constexpr int InsertDiaryTheme = 32888;
inline constexpr int InsertSupplements = 32889;
inline constexpr int ShowHideCheckboxes = 32890;
inline constexpr int HelpTopics = 32891;
inline constexpr int FortuneCookies = 32893;
inline constexpr int ShowEvents = 32899;
inline constexpr int HideEvents = 32900;
inline constexpr int WhatsThis = 32904; // the context menus' "What's This?" on a recorded target
inline constexpr int SetReminder = 32905;
inline constexpr int MakeRepeating = 32906;
inline constexpr int ThisMonth = 32908;
inline constexpr int MarkCompleted = 32913;
inline constexpr int MarkAddress = 32915;
inline constexpr int HideCalendar = 32916;
inline constexpr int ShowCheckboxes = 32917;
inline constexpr int HideCheckboxes = 32918;
inline constexpr int ShowHideEvents = 32921;
inline constexpr int NextSection = 32925;
inline constexpr int PreviousSection = 32926;
inline constexpr int NextPage = 32927;
inline constexpr int PreviousPage = 32928;
inline constexpr int FirstPage = 32930;
inline constexpr int LastPage = 32931;
inline constexpr int CalendarInsertDiaryEvent = 32937;
inline constexpr int HideCompletedTasks = 32960;
inline constexpr int SortTasksByPriority = 32961;
inline constexpr int Accounts = 32980;
inline constexpr int SyncNow = 32981;
inline constexpr int ZoomIn = 32990;
inline constexpr int ZoomOut = 32991;
inline constexpr int ActualSize = 32992;
inline constexpr int HighContrast = 32993;
inline constexpr int Subscriptions = 32994;
inline constexpr int RevertToBackup = 33010;

inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int PrintSetup = 57606;
inline constexpr int Print = 57607;
inline constexpr int PrintPreview = 57609;
inline constexpr int RecentFile1 = 57616; // the four recent files are 57616..57619
inline constexpr int RecentFileCount = 4;
inline constexpr int Cut = 57635;
inline constexpr int Copy = 57634;
inline constexpr int Find = 57636;
inline constexpr int Paste = 57637;
inline constexpr int FindNext = 57639;
inline constexpr int Undo = 57643;
inline constexpr int Redo = 57644;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int ContextHelp = 57669; // enters What's This? mode
inline constexpr int Help = 57670;        // F1
inline constexpr int NewObject = 57856;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

inline constexpr int ClearReminder = 61460;
inline constexpr int ClearRepeating = 61461;
inline constexpr int MarkUncompleted = 61462;
inline constexpr int UnmarkAddress = 61463;

} // namespace Cmd

// How a command's user-interface state follows the program's state.
enum class UpdateRule {
    Always,  // always enabled
    Enabled, // enabled or greyed
    Checked, // enabled and carries a check mark when on
    Radio,   // one of a group; the current one carries a radio mark
    Removed, // removed from a popup menu where it does not apply
};

struct CommandInfo {
    int id;
    const char* name;     // the name used in code and help ("Insert Diary Event")
    const char* text;     // menu text with its mnemonic, without the shortcut
    const char* shortcut; // the shortcut shown beside the menu text, as a key sequence ("Ctrl+D"), or ""
    const char* icon;     // freedesktop theme icon name for a toolbar button, or ""
    UpdateRule rule;
    const char* prompt; // status-bar prompt, then "\n" and the tool tip
};

// Every command, in number order.
std::span<const CommandInfo> AllCommands();

// The command with that number, or nullptr.
const CommandInfo* FindCommand(int id);

// The name of a command, as the undo steps and the help call it (empty for an unknown one).
QString CommandName(int id);

// The menu text of a command (empty for an unknown one).
QString CommandText(int id);

// The status-bar prompt and the tool tip: the numbered text of the same number when the string table
// has one, else this table's.
QString CommandPrompt(int id);
QString CommandToolTip(int id);

// The menu text without "&" and a trailing "..." (for help pop-ups and tool tips).
QString PlainCommandText(int id);
