#pragma once
// The planner's menus, accelerators and toolbars as tables of command numbers. The user-interface code
// builds its menu bar, popup menus and toolbars from these, so a menu's contents live in one place.
#include <QString>

#include <span>
#include <vector>

namespace MenuId {

inline constexpr int MainMenu = 128;
inline constexpr int EventLine = 216;       // a stored diary event's line
inline constexpr int DiaryPage = 217;       // diary pages and their day boxes
inline constexpr int StandardView = 221;    // the View menu of sections without layouts
inline constexpr int CalendarStrip = 224;   // the on-screen calendar
inline constexpr int AddressesView = 225;   // the View menu while the Addresses are shown
inline constexpr int Bars = 226;            // frame, bars and binder background
inline constexpr int FirstTab = 227;        // tab menus: 227 + the section's place in the binder
inline constexpr int SupplementsPair = 231; // also the Supplements tab
inline constexpr int WindowButton = 232;
inline constexpr int CalendarPage = 233;
inline constexpr int TasksPage = 234;
inline constexpr int TaskLine = 235;
inline constexpr int AddressesPair = 236;
inline constexpr int AddressLine = 237;
inline constexpr int ThemeEventLine = 238; // a diary theme or national holiday event's line
inline constexpr int DiaryView = 239;
inline constexpr int CalendarView = 240;
inline constexpr int TasksView = 241;

} // namespace MenuId

namespace ToolbarId {

inline constexpr int Main = 128;
inline constexpr int Diary = 133; // also the ribbon bar's buttons at start
inline constexpr int Calendar = 218;
inline constexpr int Tasks = 219;
inline constexpr int Addresses = 179;
inline constexpr int Supplements = 102;

} // namespace ToolbarId

struct MenuItem {
    // A command number; 0 is a separator; kPopup opens `items` under `text`; kRecentFiles stands for
    // the recent-file list, which the menu builder fills in.
    static constexpr int kPopup = -1;
    static constexpr int kRecentFiles = -2;
    int command = 0;
    const char* text = nullptr; // nullptr: the command's own menu text
    std::vector<MenuItem> items;
};

struct MenuResource {
    int id;
    std::vector<MenuItem> items; // for a popup menu resource: its items; for the menu bar: its popups
};

// The menu resource with that number, or nullptr.
const MenuResource* FindMenu(int id);

// What a menu item reads: its own text, or its command's menu text.
QString MenuItemText(const MenuItem& item);

// Every menu resource number, ascending.
std::vector<int> MenuIds();

struct Accelerator {
    const char* keys; // a key sequence in portable text form ("Ctrl+D", "Shift+Tab", ".")
    int command;
};

// The main window's accelerators. A command may have several.
std::span<const Accelerator> Accelerators();

// The buttons of a toolbar resource as command numbers, 0 for a separator; empty for an unknown id.
std::span<const int> FindToolbar(int id);

// Every toolbar resource number.
std::vector<int> ToolbarIds();
