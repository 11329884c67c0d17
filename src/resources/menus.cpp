/*
 * Holds the planner's menus, accelerator keys and toolbar rows as fixed tables and hands them out
 * by id. The menus are built once, at the first lookup, into a map that is not changed afterwards;
 * the keys and toolbars are constant arrays. An entry usually carries just a command number and
 * takes its wording from the command table, unless it brings a text of its own. Texts are stored
 * untranslated and go through the translator when they are asked for, so building the menus needs
 * no translator in place.
 */
#include "resources/menus.h"

#include "resources/commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <map>

namespace {

// A default-built MenuItem stands for the separator, so the defaults of MenuItem must keep that
// meaning.
MenuItem Sep() {
    return MenuItem{};
}
// Leaving text out stores nullptr, which MenuItemText() takes as "use the command table's
// wording". A text given here is kept as a bare pointer, so pass a string literal.
MenuItem C(int command, const char* text = nullptr) {
    return MenuItem{command, text, {}};
}
// kPopup takes the place of a command number, and the entries go in the third member. Popups
// therefore nest simply by being listed among another menu's items.
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
    return MenuItem{MenuItem::kPopup, text, std::move(items)};
}

// Shared by StandardView and by the menus that go through WithBars(), so a bar added here reaches
// them all. The Bars menu spells out its own list and has to be changed separately.
std::vector<MenuItem> BarItems() {
    return {C(Cmd::ViewToolbar), C(Cmd::RibbonBar), C(Cmd::ViewStatusBar), C(Cmd::ShowCalendar)};
}

// Appends a separator, the four bar commands, another separator and the four zoom and contrast
// commands: ten entries after the caller's own. CalendarView passes two commands and ends up with
// twelve entries. The first separator is added even for an empty list.
std::vector<MenuItem> WithBars(std::vector<MenuItem> items) {
    items.push_back(Sep());
    // The temporary vector lives until the loop ends, so its items can be moved out rather than
    // copied.
    for (MenuItem& bar : BarItems())
        items.push_back(std::move(bar));
    // The elements of a braced list are const, so each is taken by value and that copy is moved
    // into the menu.
    for (MenuItem zoom : {Sep(), C(Cmd::ZoomIn), C(Cmd::ZoomOut), C(Cmd::ActualSize), C(Cmd::HighContrast)})
        items.push_back(std::move(zoom));
    return items;
}

// Texts in here are wrapped in QT_TRANSLATE_NOOP, which marks them for the translation tools but
// leaves them as they are. The context "Menus" must match the one MenuItemText() translates with,
// or the translation is not found.
std::map<int, MenuResource> BuildMenus() {
    std::map<int, MenuResource> menus;
    // The same id serves as map key and as the resource's own id, so the two cannot disagree.
    // emplace() does not overwrite: if an id is added twice, the first menu stays and the second
    // is dropped silently.
    auto add = [&](int id, std::vector<MenuItem> items) {
        menus.emplace(id, MenuResource{id, std::move(items)});
    };

    // The top level consists of popups, one per menu-bar title. The recent files appear as the
    // single entry kRecentFiles, not as the commands 57616 to 57619, so the code showing the File
    // menu has to recognise that value.
    add(MenuId::MainMenu,
        {Popup(QT_TRANSLATE_NOOP("Menus", "&File"), {C(Cmd::FileNew),
                                                     C(Cmd::FileOpen),
                                                     C(Cmd::FileClose),
                                                     C(Cmd::FileSave),
                                                     C(Cmd::FileSaveAs),
                                                     C(Cmd::RevertToBackup),
                                                     Sep(),
                                                     C(Cmd::Import),
                                                     C(Cmd::Export),
                                                     Sep(),
                                                     C(Cmd::SyncNow),
                                                     C(Cmd::Accounts),
                                                     Sep(),
                                                     C(Cmd::Print),
                                                     C(Cmd::PrintPreview),
                                                     C(Cmd::PrintSetup),
                                                     Sep(),
                                                     C(MenuItem::kRecentFiles),
                                                     Sep(),
                                                     C(Cmd::Exit)}),
         Popup(QT_TRANSLATE_NOOP("Menus", "&Edit"),
               {C(Cmd::Undo), C(Cmd::Redo), Sep(), C(Cmd::Cut), C(Cmd::Copy), C(Cmd::Paste), C(Cmd::Delete),
                Sep(), C(Cmd::Find), C(Cmd::FindNext), Sep(), C(Cmd::Properties)}),
         Popup(QT_TRANSLATE_NOOP("Menus", "&View"), WithBars({})),
         Popup(QT_TRANSLATE_NOOP("Menus", "&Insert"),
               {C(Cmd::InsertDiaryEvent), C(Cmd::InsertTask), C(Cmd::InsertAddress), Sep(),
                C(Cmd::InsertDiaryTheme), C(Cmd::Subscriptions), C(Cmd::InsertSupplements)}),
         Popup(QT_TRANSLATE_NOOP("Menus", "&Locate"),
               {C(Cmd::GoToDate), C(Cmd::Today), Sep(), C(Cmd::NextPage), C(Cmd::PreviousPage), Sep(),
                C(Cmd::GoToSupplement), C(Cmd::NextSupplement), C(Cmd::PreviousSupplement)}),
         Popup(QT_TRANSLATE_NOOP("Menus", "&Help"), {C(Cmd::HelpTopics), C(Cmd::ContextHelp), Sep(),
                                                     C(Cmd::FortuneCookies), Sep(), C(Cmd::About)})});

    // Opposite commands such as SetReminder and ClearReminder are both listed; nothing here
    // chooses between them. The same holds for the completed and marked pairs on the task and
    // address lines.
    add(MenuId::EventLine, {C(Cmd::Cut), C(Cmd::Copy), C(Cmd::Paste), C(Cmd::Delete), Sep(),
                            C(Cmd::SetReminder), C(Cmd::ClearReminder), C(Cmd::MakeRepeating),
                            C(Cmd::ClearRepeating), Sep(), C(Cmd::WhatsThis), C(Cmd::Properties)});
    // The insert command brings its own text here, so its wording and mnemonic can differ from
    // those in the Insert menu while the command number stays the same.
    add(MenuId::DiaryPage,
        {C(Cmd::InsertDiaryEvent, QT_TRANSLATE_NOOP("Menus", "Insert &Diary Event...")), C(Cmd::Paste), Sep(),
         C(Cmd::GoToDate), C(Cmd::Today), Sep(), C(Cmd::DayPerPage), C(Cmd::WorkingWeekToView),
         C(Cmd::WeekToView), C(Cmd::WeekPerPage), Sep(), C(Cmd::WhatsThis)});
    add(MenuId::StandardView, BarItems());
    // The calendar's insert command has a number of its own, 32937 instead of 32776, which keeps
    // it distinct from the diary's InsertDiaryEvent.
    add(MenuId::CalendarStrip, {C(Cmd::CalendarInsertDiaryEvent), C(Cmd::GoToDate), C(Cmd::Today), Sep(),
                                C(Cmd::HideCalendar), Sep(), C(Cmd::WhatsThis)});
    // The view menu has the single command ShowHideCheckboxes, while the AddressesPair context
    // menu lists HideCheckboxes and ShowCheckboxes separately.
    add(MenuId::AddressesView, WithBars({C(Cmd::FullAddress), C(Cmd::CompactAddress), C(Cmd::TelephoneList),
                                         Sep(), C(Cmd::ShowHideCheckboxes)}));
    add(MenuId::Bars, {C(Cmd::ViewToolbar), C(Cmd::RibbonBar), C(Cmd::ViewStatusBar), C(Cmd::ShowCalendar),
                       C(Cmd::WhatsThis)});
    // Tab menus, one per section in section order.
    add(MenuId::FirstTab + 0, {C(Cmd::ThisMonth), C(Cmd::GoToDate), Sep(), C(Cmd::WhatsThis)});
    // The number added to FirstTab is the section's position, so a change in section order means
    // renumbering these entries. The two texts use D and T as mnemonics, because both items would
    // otherwise compete for D.
    add(MenuId::FirstTab + 1, {C(Cmd::InsertDiaryEvent, QT_TRANSLATE_NOOP("Menus", "Insert &Diary Event...")),
                               C(Cmd::Today), C(Cmd::GoToDate), Sep(),
                               C(Cmd::InsertDiaryTheme, QT_TRANSLATE_NOOP("Menus", "Insert Diary &Theme...")),
                               Sep(), C(Cmd::WhatsThis)});
    add(MenuId::FirstTab + 2,
        {C(Cmd::InsertTask, QT_TRANSLATE_NOOP("Menus", "&Insert Task...")), Sep(), C(Cmd::WhatsThis)});
    add(MenuId::FirstTab + 3, {C(Cmd::InsertAddress, QT_TRANSLATE_NOOP("Menus", "&Insert Address...")), Sep(),
                               C(Cmd::Import), C(Cmd::Export), Sep(), C(Cmd::WhatsThis)});
    add(MenuId::SupplementsPair,
        {C(Cmd::GoToSupplement),
         C(Cmd::InsertSupplements, QT_TRANSLATE_NOOP("Menus", "&Insert Supplements...")), C(Cmd::WhatsThis)});
    add(MenuId::WindowButton, {C(Cmd::FileClose), C(Cmd::FileSave), C(Cmd::Print), C(Cmd::WhatsThis)});
    add(MenuId::CalendarPage, {C(Cmd::ThisMonth), C(Cmd::GoToDate), C(Cmd::CalendarInsertDiaryEvent), Sep(),
                               C(Cmd::HideEvents), C(Cmd::ShowEvents), Sep(), C(Cmd::WhatsThis)});
    add(MenuId::TasksPage, {C(Cmd::InsertTask, QT_TRANSLATE_NOOP("Menus", "&Insert Task...")), C(Cmd::Paste),
                            C(Cmd::WhatsThis)});
    add(MenuId::TaskLine,
        {C(Cmd::Cut), C(Cmd::Copy), C(Cmd::Paste), C(Cmd::Delete), Sep(), C(Cmd::MarkUncompleted),
         C(Cmd::MarkCompleted), Sep(), C(Cmd::WhatsThis), C(Cmd::Properties)});
    add(MenuId::AddressesPair,
        {C(Cmd::InsertAddress, QT_TRANSLATE_NOOP("Menus", "&Insert Address...")), C(Cmd::Paste), Sep(),
         C(Cmd::FullAddress), C(Cmd::CompactAddress), C(Cmd::TelephoneList), Sep(), C(Cmd::HideCheckboxes),
         C(Cmd::ShowCheckboxes), Sep(), C(Cmd::WhatsThis)});
    add(MenuId::AddressLine,
        {C(Cmd::Cut), C(Cmd::Copy), C(Cmd::Paste), C(Cmd::Delete), Sep(), C(Cmd::UnmarkAddress),
         C(Cmd::MarkAddress), Sep(), C(Cmd::WhatsThis), C(Cmd::Properties)});
    // No diary event item is listed here, so the theme item can use D as its mnemonic, unlike in
    // the diary's tab menu.
    add(MenuId::ThemeEventLine,
        {C(Cmd::InsertDiaryTheme, QT_TRANSLATE_NOOP("Menus", "Insert &Diary Theme...")), C(Cmd::Copy), Sep(),
         C(Cmd::WhatsThis)});
    add(MenuId::DiaryView,
        WithBars({C(Cmd::DayPerPage), C(Cmd::WorkingWeekToView), C(Cmd::WeekToView), C(Cmd::WeekPerPage)}));
    add(MenuId::CalendarView, WithBars({C(Cmd::ShowEvents), C(Cmd::HideEvents)}));
    add(MenuId::TasksView, WithBars({C(Cmd::HideCompletedTasks), C(Cmd::SortTasksByPriority)}));
    return menus;
}

// The local static is built on the first call, whatever the order in which other globals are
// initialised, and C++ guarantees that concurrent first calls build it once. Being const
// afterwards, it lets FindMenu() hand out pointers into it.
const std::map<int, MenuResource>& Menus() {
    static const std::map<int, MenuResource> menus = BuildMenus();
    return menus;
}

// Several keys may lead to one command, as Ctrl+C and Ctrl+Ins both do for Copy. The shortcut
// shown beside a menu text is a separate field in the command table, so changing a key here means
// changing it there too.
constexpr std::array kAccelerators{
    Accelerator{"Ctrl+N", Cmd::FileNew},
    Accelerator{"Ctrl+O", Cmd::FileOpen},
    Accelerator{"Ctrl+S", Cmd::FileSave},
    Accelerator{"Ctrl+P", Cmd::Print},
    Accelerator{"Ctrl+Q", Cmd::Exit},
    Accelerator{"Ctrl+C", Cmd::Copy},
    Accelerator{"Ctrl+Ins", Cmd::Copy},
    Accelerator{"Ctrl+X", Cmd::Cut},
    Accelerator{"Shift+Del", Cmd::Cut},
    Accelerator{"Ctrl+V", Cmd::Paste},
    Accelerator{"Shift+Ins", Cmd::Paste},
    Accelerator{"Del", Cmd::Delete},
    Accelerator{"Ctrl+Z", Cmd::Undo},
    Accelerator{"Ctrl+Y", Cmd::Redo},
    Accelerator{"Ctrl+Shift+Z", Cmd::Redo},
    Accelerator{"Alt+Return", Cmd::Properties},
    Accelerator{"Alt+Enter", Cmd::Properties},
    Accelerator{"Ctrl+D", Cmd::InsertDiaryEvent},
    Accelerator{"Ctrl+T", Cmd::InsertTask},
    Accelerator{"Ctrl+A", Cmd::InsertAddress},
    Accelerator{"Ctrl+Shift+A", Cmd::InsertAddress}, // Shift held: the other size of address sheet
    Accelerator{"Ctrl+F", Cmd::Find},
    Accelerator{"F3", Cmd::FindNext},
    Accelerator{"F5", Cmd::SyncNow},
    Accelerator{"Ctrl+J", Cmd::GoToDate},
    Accelerator{"Ctrl+Home", Cmd::Today},
    Accelerator{"Ctrl+M", Cmd::GoToSupplement},
    Accelerator{"Ctrl++", Cmd::ZoomIn},
    Accelerator{"Ctrl+=", Cmd::ZoomIn}, // the plus key's own place, without Shift
    Accelerator{"Ctrl+-", Cmd::ZoomOut},
    Accelerator{"Ctrl+0", Cmd::ActualSize},
    Accelerator{",", Cmd::PreviousPage},
    Accelerator{"PgUp", Cmd::PreviousPage},
    Accelerator{".", Cmd::NextPage},
    Accelerator{"PgDown", Cmd::NextPage},
    Accelerator{"Home", Cmd::FirstPage},
    Accelerator{"End", Cmd::LastPage},
    Accelerator{"Tab", Cmd::NextSection},
    Accelerator{"Ctrl+Tab", Cmd::NextSection},
    Accelerator{"Shift+Tab", Cmd::PreviousSection},
    Accelerator{"Ctrl+Shift+Tab", Cmd::PreviousSection},
    Accelerator{"F1", Cmd::Help},
    Accelerator{"Shift+F1", Cmd::ContextHelp},
    Accelerator{"Esc", Cmd::Escape},
};

// A planner's everyday actions on the main bar; each section's own tools on its ribbon.
constexpr std::array kMainToolbar{Cmd::FileNew,
                                  Cmd::FileOpen,
                                  Cmd::FileSave,
                                  0,
                                  Cmd::Cut,
                                  Cmd::Copy,
                                  Cmd::Paste,
                                  Cmd::Delete,
                                  0,
                                  Cmd::Undo,
                                  Cmd::Redo,
                                  0,
                                  Cmd::Print,
                                  0,
                                  Cmd::InsertDiaryEvent,
                                  Cmd::InsertTask,
                                  Cmd::InsertAddress,
                                  0,
                                  Cmd::PreviousPage,
                                  Cmd::NextPage,
                                  Cmd::Today,
                                  Cmd::GoToDate,
                                  0,
                                  Cmd::ContextHelp};
// As on the main bar, 0 sits between groups of buttons; no command has that number. The array's
// length is deduced, so entries can be added without updating a count.
constexpr std::array kDiaryRibbon{Cmd::DayPerPage,
                                  Cmd::WorkingWeekToView,
                                  Cmd::WeekToView,
                                  Cmd::WeekPerPage,
                                  0,
                                  Cmd::Properties,
                                  Cmd::SetReminder,
                                  Cmd::MakeRepeating,
                                  0,
                                  Cmd::ShowCalendar};
// Events are toggled by the single ShowHideEvents here, where the calendar's menus list ShowEvents
// and HideEvents.
constexpr std::array kCalendarRibbon{
    Cmd::ThisMonth,   Cmd::ShowHideEvents, 0, Cmd::CalendarInsertDiaryEvent, Cmd::GoToDate, 0,
    Cmd::ShowCalendar};
constexpr std::array kTasksRibbon{Cmd::InsertTask, Cmd::Properties, Cmd::Delete, 0, Cmd::Print};
constexpr std::array kAddressesRibbon{
    Cmd::FullAddress, Cmd::CompactAddress, Cmd::TelephoneList, 0, Cmd::ShowHideCheckboxes, 0,
    Cmd::Import,      Cmd::Export};
constexpr std::array kSupplementsRibbon{Cmd::PreviousSupplement, Cmd::NextSupplement, Cmd::GoToSupplement};

} // namespace

// Returns nullptr for an id that was not added. Otherwise the pointer leads into the static map
// and stays valid while the program runs, so the caller must not delete it.
const MenuResource* FindMenu(int id) {
    const auto& menus = Menus();
    const auto it = menus.find(id);
    return it == menus.end() ? nullptr : &it->second;
}

// The entry's own text wins. InsertTask reads "&Insert Task..." on the tasks page, but in the
// Insert menu, where it has no text, it falls through to CommandText(). Translating on each call
// lets a later change of language take effect.
QString MenuItemText(const MenuItem& item) {
    return item.text ? QCoreApplication::translate("Menus", item.text) : CommandText(item.command);
}

// The ids come out in ascending order, since the map is sorted by key, and not in the order in
// which BuildMenus() adds them.
std::vector<int> MenuIds() {
    std::vector<int> ids;
    for (const auto& [id, menu] : Menus())
        ids.push_back(id);
    return ids;
}

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const Accelerator> Accelerators() {
    return kAccelerators;
}

// Rows of different lengths share one return type because a span carries its own size. The zeros
// between groups are included, so callers must handle them before looking up a command. An unknown
// id gives an empty span, which no known toolbar does.
std::span<const int> FindToolbar(int id) {
    switch (id) {
    case ToolbarId::Main:
        return kMainToolbar;
    case ToolbarId::Diary:
        return kDiaryRibbon;
    case ToolbarId::Calendar:
        return kCalendarRibbon;
    case ToolbarId::Tasks:
        return kTasksRibbon;
    case ToolbarId::Addresses:
        return kAddressesRibbon;
    case ToolbarId::Supplements:
        return kSupplementsRibbon;
    default:
        return {};
    }
}

// This list is kept by hand: a toolbar added to FindToolbar() must be entered here as well, or
// code that goes through the ids will miss it.
std::vector<int> ToolbarIds() {
    return {ToolbarId::Supplements, ToolbarId::Main,     ToolbarId::Diary,
            ToolbarId::Addresses,   ToolbarId::Calendar, ToolbarId::Tasks};
}
