/*
 * Turns a help number into the text of a "What's This?" pop-up and shows it. A request enters at
 * WinHelp, which either opens the help topics or passes the number to HelpTextFor; that asks
 * FindHelpText, which tries toolbar buttons, then the two static tables, then plain command
 * numbers, and puts the application title where nothing fits. The text then goes to ShowPopup,
 * which hands it to a replaceable function kept in Popup or, when none is set, to Qt's own pop-up.
 * That function is the only state that changes here, and requests work without it being set first.
 */
#include "dialogs/help.h"

#include "dialogs/help_window.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QCoreApplication>
#include <QWhatsThis>

#include <array>
#include <optional>
#include <span>

namespace {

// One row of the two help tables. It is a plain aggregate of a number and a pointer, which is what
// lets the tables be constexpr and need no set-up at start. The arrays deduce both their element
// type and their length from the rows, so each row has to be spelled HelpName{...} and a new one
// needs no count changed. The order of the rows matters only if two of them share an id, as the
// search stops at the first.
struct HelpName {
    // Compared for equality and nothing else, so ids may have gaps and stand in any order. They
    // share one range of numbers with the commands: a row whose id equals a plain command number
    // hides that command's own help, because the tables are asked first. Check a new id against
    // the command numbers as well as against the other rows.
    int id;
    // The source text, not yet what the user reads: QT_TRANSLATE_NOOP only marks the literal for
    // Qt's translation tools and leaves it unchanged. The wording is itself the key of the
    // translation, so even a small edit separates a text from its existing translations. Long
    // texts are written as adjacent literals that the compiler joins with nothing between, so each
    // break between words needs its own space: "section and " followed by "turn pages" would read
    // "section andturn pages" without it. The literals last as long as the program, so nobody
    // frees the pointer.
    const char* text;
};

// The parts of the window that have help ids of their own. Each says what the part is, what the mouse
// does there and which keys work on it, so that a "What's This?" answers the user's next question too.
constexpr std::array kHelpNames{
    HelpName{HelpId::MainToolbar,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Toolbar: buttons for the commands you use most. Click a button to run its command; rest "
                 "the pointer on it to see its name, and the status bar says what it does. Right-click the "
                 "bar to show or hide the toolbar, the ribbon bar, the status bar and the calendar.")},
    HelpName{HelpId::RibbonBar,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Ribbon bar: the buttons of the section open in the binder; they change when you open "
                 "another section. Click a button to run its command. Right-click the bar to show or hide "
                 "the bars.")},
    HelpName{HelpId::Calendar,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Calendar: months at a glance, on the Calendar pages and in the strip at the right of "
                 "the window. Click a day to open the diary at it; double-click a day to add an event "
                 "on it. Right-click a day for a menu to add an event there or go to a date. Turn the "
                 "pages with the page corners, Page Up and Page Down.")},
    HelpName{HelpId::StatusBar,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Status bar: while you point at a menu item or a button it says what the command does. "
                 "The pane at the right shows today's date; double-click it to go to a date (Ctrl+J). "
                 "Right-click the bar to show or hide the bars.")},
    HelpName{HelpId::PageCorner,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Page corner: click it to turn the page, forwards on a right page and back on a left "
                 "page. Page Down and Page Up do the same from the keyboard.")},
    HelpName{HelpId::View,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Binder: your planner, shown as a ring binder. Click a coloured tab to open a section and "
                 "turn pages with the page corners. Keys: Tab and Shift+Tab open the next or previous "
                 "section, Page Down and Page Up turn pages, Home and End go to the first and last page, "
                 "Insert adds a new item to the open section. Right-click an empty part of the window (or "
                 "press Shift+F10) to show or hide the bars.")},
    HelpName{HelpId::CalendarTab,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Calendar tab: click it to open the Calendar section. Right-click it for the section's "
                 "menu. Tab and Shift+Tab move from section to section.")},
    HelpName{HelpId::DiaryTab,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Diary tab: click it to open the diary. Right-click it for the section's menu. Ctrl+Home "
                 "turns the diary to today.")},
    HelpName{HelpId::DiaryPage,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Diary page: your days, each with its events. Click a day to select it; the arrow keys "
                 "move the selection from day to day and across to the facing page, turning the page at "
                 "its edge. Press Insert or Ctrl+D to add an event on the selected day. Right-click a day "
                 "for a menu to add or paste an event, go to a date or choose how "
                 "many days a page shows.")},
    HelpName{HelpId::EventLine,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Diary event: click it to select it; double-click it (or press Alt+Enter) to change it "
                 "in the Diary Event Properties window. Right-click it for a menu to cut, copy or delete "
                 "it, set a reminder or make it repeat; Delete removes the selected event.")},
    HelpName{HelpId::TasksTab,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Tasks tab: click it to open the Tasks section. Right-click it for the section's menu. "
                 "Tab and Shift+Tab move from section to section.")},
    HelpName{HelpId::TasksPage,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Tasks pages: the Tasks section of your binder. Turn its pages with the page corners, "
                 "Page Up and Page Down. Right-click a page for its menu.")},
    HelpName{HelpId::TaskLine,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Task: click it to select it; double-click it (or press Alt+Enter) to change it. Click its "
                 "box to tick it off as done, or right-click it for a menu to cut, copy, delete or mark "
                 "it.")},
    HelpName{HelpId::AddressesTab,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Addresses tab: click it to open the Addresses section. Right-click it for the section's "
                 "menu. Tab and Shift+Tab move from section to section.")},
    HelpName{HelpId::AddressesPage,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Addresses pages: the Addresses section of your binder. Turn its pages with the page "
                 "corners, Page Up and Page Down. Right-click a page for its menu.")},
    HelpName{
        HelpId::AddressIndex,
        QT_TRANSLATE_NOOP(
            "Help",
            "Letter tabs: click a letter to turn to the addresses filed under it. Names with an accented "
            "letter are filed under its plain letter; * holds the names that begin with a digit, a sign "
            "or a letter of another alphabet.")},
    HelpName{HelpId::AddressLine,
             QT_TRANSLATE_NOOP(
                 "Help", "Address: click it to select it; double-click it (or press Alt+Enter) to change it. "
                         "Right-click it for more.")},
    HelpName{HelpId::SupplementsTab,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Supplements tab: click it to open your supplements, the reference pages kept at the back "
                 "of the binder. Right-click it for the section's menu.")},
    HelpName{HelpId::SupplementsPage,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Supplements pages: the reference pages you chose to keep in your binder. Turn them with "
                 "the page corners, Page Up and Page Down; Ctrl+M goes straight to a supplement. "
                 "Right-click a page to go to a supplement or to choose which supplements the binder "
                 "holds.")},
    HelpName{HelpId::CalendarPage,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Calendar page: a page of months. Click a day to open the diary at it; double-click a day "
                 "to add an event on it. Right-click for a menu to turn to this month, add an event or "
                 "show the days that have events in bold.")},
    HelpName{HelpId::WindowMenu, QT_TRANSLATE_NOOP("Help", "Window menu: close, save or print the planner.")},
    HelpName{HelpId::ThemeEventLine,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Diary theme entry: a day from a diary theme or a country's holidays that you added to "
                 "the diary. It is shown in grey and is not one of your own events. Right-click it to "
                 "copy it or to add diary themes.")},
};

// The controls of the dialogs and property sheets.
constexpr std::array kControlHelp{
    HelpName{HelpId::DiaryEventTabs,
             QT_TRANSLATE_NOOP("Help",
                               "Diary event properties: the details of the event, its reminder and how "
                               "it repeats. Click a tab to see its page; Ctrl+Tab and Ctrl+Shift+Tab "
                               "move from page to page.")},
    HelpName{HelpId::SheetOk,
             QT_TRANSLATE_NOOP("Help", "Saves your changes and closes the window. Enter does the same.")},
    HelpName{HelpId::SheetCancel,
             QT_TRANSLATE_NOOP("Help", "Closes the window without saving what you changed since the last "
                                       "\"Add Another\". Esc does the same.")},
    HelpName{
        HelpId::SheetAddAnother,
        QT_TRANSLATE_NOOP("Help", "Saves this item and clears the window, ready for the next new item.")},
    HelpName{HelpId::EventStartDate,
             QT_TRANSLATE_NOOP("Help",
                               "The day the event starts. Type a date such as \"27 Sep\", \"fri\" or "
                               "\"tom\"; Ctrl+comma and Ctrl+full stop step it a day back or on (with "
                               "Shift, a month).")},
    HelpName{HelpId::EventStartTime,
             QT_TRANSLATE_NOOP("Help",
                               "The time the event starts, such as \"9:30\" or \"3pm\"; leave it empty "
                               "for an event without a time.")},
    HelpName{HelpId::EventEndDate,
             QT_TRANSLATE_NOOP("Help",
                               "The day an event that spans several days ends; leave it empty for an event "
                               "of one day. It takes the same dates and keys as the start date.")},
    HelpName{HelpId::EventEndTime,
             QT_TRANSLATE_NOOP("Help",
                               "The time the event ends: a time such as \"11:00\", or a length such as "
                               "\"2 hours\".")},
    HelpName{HelpId::EventDescription,
             QT_TRANSLATE_NOOP("Help", "What the event is. Enter saves the event; Ctrl+Enter starts a new "
                                       "line.")},
    HelpName{HelpId::ReminderOff, QT_TRANSLATE_NOOP("Help", "Click it for an event without a reminder.")},
    HelpName{HelpId::ReminderOn,
             QT_TRANSLATE_NOOP("Help",
                               "Click it to have an alarm remind you of the event; then choose how long "
                               "before the event it goes off.")},
    HelpName{HelpId::ReminderAdvance,
             QT_TRANSLATE_NOOP("Help",
                               "How long before the event the alarm goes off: type a number or use "
                               "the arrows (or the Up and Down keys), then choose the unit. Reminders "
                               "counted in days, weeks or months go off at midnight starting that "
                               "day.")},
    HelpName{HelpId::ReminderSound,
             QT_TRANSLATE_NOOP("Help", "The sound played with the alarm, from the planner's Sounds folder.")},
    HelpName{HelpId::ReminderTest, QT_TRANSLATE_NOOP("Help", "Click it to hear the chosen sound.")},
    HelpName{HelpId::ReminderPreview,
             QT_TRANSLATE_NOOP("Help", "When the alarm will go off, worked out from the event and the "
                                       "choices above; it changes as you change them.")},
    HelpName{HelpId::RepeatOff, QT_TRANSLATE_NOOP("Help", "Click it for an event that happens once.")},
    HelpName{HelpId::RepeatOn,
             QT_TRANSLATE_NOOP("Help",
                               "Click it for an event that happens again and again; then choose how often.")},
    HelpName{HelpId::RepeatInterval,
             QT_TRANSLATE_NOOP("Help", "How often the event repeats: type a number or use the arrows (or the "
                                       "Up and Down keys), then choose the unit.")},
    HelpName{HelpId::RepeatUntil,
             QT_TRANSLATE_NOOP("Help",
                               "The last day the event may repeat on; leave it empty to repeat for ever.")},
    HelpName{HelpId::RepeatPreview,
             QT_TRANSLATE_NOOP("Help",
                               "The first dates the event falls on, worked out from your choices; they "
                               "change as you change them.")},
    HelpName{HelpId::AddressTabs,
             QT_TRANSLATE_NOOP("Help",
                               "Address properties: everything written about one person or company in "
                               "your address book. Hold Shift as you open an address to get the other "
                               "size of page.")},
    HelpName{HelpId::AddressSmallShowAs,
             QT_TRANSLATE_NOOP("Help", "Says whether the name beside it is a person's or a company's. The "
                                       "Up and Down keys in the name change it too.")},
    HelpName{HelpId::AddressSmallName,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "The person's first and last name, or the company's name. Words get their capitals as you "
                 "type; the last word is the last name.")},
    HelpName{HelpId::AddressShowAs,
             QT_TRANSLATE_NOOP("Help",
                               "Whether the address book files this address under the person or under "
                               "the company. You can choose only when both are filled in.")},
    HelpName{HelpId::AddressName,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "The person's first and last name. Words get their capitals as you type; "
                 "the last word is the last name, with a van, de or bin before it, and a single word after a "
                 "title is too.")},
    HelpName{HelpId::AddressPostal,
             QT_TRANSLATE_NOOP("Help",
                               "The postal address, a line for each line of the envelope. Enter starts "
                               "a new line; words get their capitals and postcodes their upper case.")},
    HelpName{HelpId::AddressNotes,
             QT_TRANSLATE_NOOP("Help",
                               "Anything else worth keeping about this address. Enter starts a new line.")},
    HelpName{HelpId::AddressLabel,
             QT_TRANSLATE_NOOP("Help",
                               "What kind of number stands beside it: telephone, fax, home, work, mobile "
                               "or e-mail. Choose (none) for a number without a label.")},
    HelpName{HelpId::AddressNumber,
             QT_TRANSLATE_NOOP("Help",
                               "A telephone number or an e-mail address. The Up and Down keys change the "
                               "label in the list before it.")},
    HelpName{HelpId::AddressTitle,
             QT_TRANSLATE_NOOP("Help",
                               "How the person is addressed, such as Mr or Ms. Choose one or type your "
                               "own; leave it empty for none.")},
    HelpName{
        HelpId::AddressCompany,
        QT_TRANSLATE_NOOP("Help", "The company the person works for, or the company this address is for.")},
    HelpName{HelpId::AddressPosition,
             QT_TRANSLATE_NOOP("Help", "The person's job at the company, such as \"Sales Manager\".")},
    HelpName{
        HelpId::AddressMarked,
        QT_TRANSLATE_NOOP("Help", "Marks the address, so that you can print only the marked addresses.")},
    HelpName{
        HelpId::AddressCapitals,
        QT_TRANSLATE_NOOP(
            "Help",
            "Gives words their capitals as you type a name, company, position or address. A word you type "
            "with a capital of your own, or with a sign in it such as c/o, is left as it is, and words such "
            "as van, de or of stay in lower case inside a name. Clear the box to type every letter as it "
            "should stay; the choice is kept for the next time.")},
    HelpName{HelpId::GoToDateField,
             QT_TRANSLATE_NOOP("Help",
                               "The date to turn the diary to, such as \"27 Sep 1996\", \"fri\" or "
                               "\"tom\". Ctrl+comma and Ctrl+full stop step it a day back or on (with "
                               "Shift, a month). Enter goes there.")},
    HelpName{HelpId::GoToDateButton,
             QT_TRANSLATE_NOOP("Help", "Turns the diary to the date and closes the window.")},
    HelpName{HelpId::DialogCancel,
             QT_TRANSLATE_NOOP("Help", "Closes the window without doing anything. Esc does the same.")},
    HelpName{HelpId::TaskTabs,
             QT_TRANSLATE_NOOP("Help",
                               "Task properties: what the task is, when it is due, how much it matters and "
                               "whether it is done.")},
    HelpName{HelpId::TaskDescription,
             QT_TRANSLATE_NOOP("Help", "What there is to do. Enter saves the task; Ctrl+Enter starts a new "
                                       "line.")},
    HelpName{HelpId::TaskDueDate,
             QT_TRANSLATE_NOOP("Help", "The day the task should be done by, such as \"27 Sep 1996\" or \"2 "
                                       "weeks\"; leave it empty for a task with no date. Undated tasks come "
                                       "after the dated ones.")},
    HelpName{HelpId::TaskPriority,
             QT_TRANSLATE_NOOP("Help",
                               "How much the task matters. Tasks due on the same day are listed from the "
                               "highest priority down.")},
    HelpName{HelpId::TaskCompleted,
             QT_TRANSLATE_NOOP("Help", "Tick it once the task is done. A done task is never overdue.")},
    HelpName{HelpId::GoToSupplementTree,
             QT_TRANSLATE_NOOP(
                 "Help", "The supplements in this planner, by group. Click one to choose it, or "
                         "double-click it to turn to it at once; a group stands for its first supplement.")},
    HelpName{HelpId::GoToSupplementButton,
             QT_TRANSLATE_NOOP("Help", "Turns to the chosen supplement and closes the window.")},
    HelpName{HelpId::InsertSupplementsAvailable,
             QT_TRANSLATE_NOOP("Help",
                               "Every supplement found in the Supplements folder, by group. Double-click "
                               "a supplement, or choose it and click Add, to add it to those in use.")},
    HelpName{HelpId::InsertSupplementsInUse,
             QT_TRANSLATE_NOOP("Help", "The supplements this planner will show, by group. Choose one "
                                       "and click Remove to take it out.")},
    HelpName{HelpId::InsertSupplementsAdd,
             QT_TRANSLATE_NOOP("Help", "Adds the chosen supplement, or a whole group, to those in use.")},
    HelpName{HelpId::InsertSupplementsRemove,
             QT_TRANSLATE_NOOP("Help", "Takes the chosen supplement or group out of those in use.")},
    HelpName{HelpId::InsertSupplementsRemoveAll,
             QT_TRANSLATE_NOOP("Help", "Takes every supplement out of those in use.")},
    HelpName{HelpId::InsertSupplementsOk,
             QT_TRANSLATE_NOOP("Help", "Keeps the supplements in use as listed, shows them in the binder "
                                       "and closes the window.")},
    HelpName{
        HelpId::InsertDiaryThemeList,
        QT_TRANSLATE_NOOP(
            "Help",
            "The diary themes found in the Diary Themes folder. Choose the one to lay over your diary, or "
            "(none) for no theme; double-click a theme to take it and close the window.")},
    HelpName{HelpId::InsertDiaryThemeHolidays,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "The national holidays shown in your diary, from the sets in the National Holidays folder; "
                 "(none) shows no holidays. New planners start with the set chosen here.")},
    HelpName{HelpId::InsertDiaryThemeOk,
             QT_TRANSLATE_NOOP("Help", "Shows the chosen theme and holidays in grey in your diary and closes "
                                       "the window. They are never saved with your own events.")},
    HelpName{
        HelpId::PrintSectionList,
        QT_TRANSLATE_NOOP(
            "Help",
            "The sections of your planner. Click the one to print; its print range appears beside the list. "
            "You cannot choose another section while the range shown is not valid.")},
    HelpName{HelpId::PrintPreview,
             QT_TRANSLATE_NOOP("Help",
                               "Shows the sheets that will be printed, in a window of their own, before "
                               "anything goes to the printer.")},
    HelpName{HelpId::PrintLayout,
             QT_TRANSLATE_NOOP("Help",
                               "Chooses the page format, the font size and the style the chosen section "
                               "is printed in, with a picture of a printed sheet.")},
    HelpName{HelpId::PrintPrinter,
             QT_TRANSLATE_NOOP("Help", "Chooses the printer, or a PDF file, that the printing goes to.")},
    HelpName{HelpId::PrintPrint,
             QT_TRANSLATE_NOOP(
                 "Help", "Prints the chosen section and range and closes the window. Enter does the same.")},
    HelpName{
        HelpId::PrintClose,
        QT_TRANSLATE_NOOP(
            "Help",
            "Keeps the section and range you chose for next time and closes the window without printing.")},
    HelpName{HelpId::PrintRangeBox,
             QT_TRANSLATE_NOOP(
                 "Help", "What part of the chosen section is printed. Each section keeps its own choice.")},
    HelpName{HelpId::DiarySelectedDay,
             QT_TRANSLATE_NOOP("Help", "Prints the day selected in the diary, and nothing else.")},
    HelpName{HelpId::DiaryFrom,
             QT_TRANSLATE_NOOP(
                 "Help", "Prints a run of days from the date beside it, for as long as you choose below.")},
    HelpName{HelpId::DiaryFromDate,
             QT_TRANSLATE_NOOP("Help",
                               "The first day to print, such as \"27 Sep\", \"fri\" or \"tom\". In the "
                               "five and seven day styles it moves back to the Monday of its week.")},
    HelpName{HelpId::DiaryCount,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "How many days, weeks or months to print, from 1 to 100: type a number or use the arrows.")},
    HelpName{HelpId::DiaryUnit,
             QT_TRANSLATE_NOOP("Help",
                               "Whether the count is of days, weeks or months. The five and seven day "
                               "styles always print whole weeks.")},
    HelpName{
        HelpId::DiaryThemes,
        QT_TRANSLATE_NOOP("Help", "Prints the diary theme entries and holidays along with your own events.")},
    HelpName{HelpId::CalendarThisYear,
             QT_TRANSLATE_NOOP("Help", "Prints the twelve months of this year, January to December.")},
    HelpName{
        HelpId::CalendarFrom,
        QT_TRANSLATE_NOOP(
            "Help", "Prints a run of months from the month beside it, for as long as you choose below.")},
    HelpName{HelpId::CalendarFromDate,
             QT_TRANSLATE_NOOP("Help", "A day in the first month to print, such as \"Sep 1996\"; printing "
                                       "starts at the first of that month.")},
    HelpName{
        HelpId::CalendarCount,
        QT_TRANSLATE_NOOP(
            "Help", "How many months or years to print, from 1 to 100: type a number or use the arrows.")},
    HelpName{HelpId::CalendarUnit, QT_TRANSLATE_NOOP("Help", "Whether the count is of months or years.")},
    HelpName{HelpId::CalendarThemes,
             QT_TRANSLATE_NOOP("Help",
                               "Shows the days of diary theme entries and holidays on the printed months.")},
    HelpName{HelpId::TasksAll, QT_TRANSLATE_NOOP("Help", "Prints every task.")},
    HelpName{HelpId::TasksUncompleted, QT_TRANSLATE_NOOP("Help", "Prints the tasks that are not yet done.")},
    HelpName{HelpId::TasksCompleted, QT_TRANSLATE_NOOP("Help", "Prints the tasks that are done.")},
    HelpName{HelpId::TasksOverdue,
             QT_TRANSLATE_NOOP("Help", "Prints the tasks that are not done and whose day has passed.")},
    HelpName{HelpId::AddressesAll, QT_TRANSLATE_NOOP("Help", "Prints every address.")},
    HelpName{HelpId::AddressesMarked,
             QT_TRANSLATE_NOOP("Help", "Prints the addresses you marked in their properties.")},
    HelpName{HelpId::AddressesUnmarked,
             QT_TRANSLATE_NOOP("Help", "Prints the addresses that are not marked.")},
    HelpName{HelpId::AddressesSelected,
             QT_TRANSLATE_NOOP("Help", "Prints the address selected in the address book, and nothing else. "
                                       "Next time the choice goes back to the one before.")},
    HelpName{HelpId::SupplementsAll, QT_TRANSLATE_NOOP("Help", "Prints every supplement in this planner.")},
    HelpName{HelpId::SupplementsOne,
             QT_TRANSLATE_NOOP("Help",
                               "Prints only the supplement, or the whole group, chosen in the list below.")},
    HelpName{HelpId::SupplementsList,
             QT_TRANSLATE_NOOP("Help", "The supplements in this planner, by group. Click a supplement to "
                                       "print it alone, or a group to print all its supplements.")},
    HelpName{
        HelpId::LayoutPageFormat,
        QT_TRANSLATE_NOOP(
            "Help",
            "The paper planner the pages are cut out for, or Full page to print each page on a whole sheet. "
            "As many planner pages as fit go on each sheet, each with a cutting line round it.")},
    HelpName{HelpId::LayoutFontSize, QT_TRANSLATE_NOOP("Help", "How large the printed text is.")},
    HelpName{HelpId::LayoutStyle,
             QT_TRANSLATE_NOOP("Help", "How the section's pages are laid out on paper.")},
    HelpName{HelpId::LayoutWide,
             QT_TRANSLATE_NOOP("Help", "Turns the planner page on its side, its long side across. Only for a "
                                       "planner format, not for Full page.")},
    HelpName{HelpId::LayoutSeparateLists,
             QT_TRANSLATE_NOOP("Help", "Starts the addresses of each letter on a page of their own.")},
    HelpName{HelpId::LayoutPageNumbers,
             QT_TRANSLATE_NOOP("Help", "Prints the page's number and the day it is printed at the right of "
                                       "the footer line of every page.")},
    HelpName{HelpId::LayoutContinueDays,
             QT_TRANSLATE_NOOP("Help", "When a day has more entries than its box holds, prints the same days "
                                       "again on a further page with the entries that did not fit.")},
    HelpName{HelpId::LayoutPicture,
             QT_TRANSLATE_NOOP("Help",
                               "A printed sheet as it will come out with the choices beside it, drawn "
                               "on the paper of your printer.")},
    HelpName{HelpId::LayoutOk, QT_TRANSLATE_NOOP("Help", "Keeps the layout and closes the window.")},
    HelpName{HelpId::LayoutCancel,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Puts the layout back as it was when the window opened and closes it. Esc does the same.")},
    HelpName{HelpId::PreviewNext, QT_TRANSLATE_NOOP("Help", "Shows the next sheet.")},
    HelpName{HelpId::PreviewFirst,
             QT_TRANSLATE_NOOP("Help", "Goes back to the first sheet, worked out afresh from the range.")},
    HelpName{HelpId::PreviewZoomIn, QT_TRANSLATE_NOOP("Help", "Shows the sheet larger.")},
    HelpName{HelpId::PreviewZoomOut,
             QT_TRANSLATE_NOOP("Help", "Shows the sheet smaller, back to the whole sheet.")},
    HelpName{HelpId::PreviewPrint,
             QT_TRANSLATE_NOOP(
                 "Help",
                 "Prints what is shown, without asking again, and closes the preview and the Print window.")},
    HelpName{HelpId::PreviewClose,
             QT_TRANSLATE_NOOP("Help", "Closes the preview and goes back to the Print window.")},
    HelpName{HelpId::PreviewSheets,
             QT_TRANSLATE_NOOP("Help",
                               "The sheets as they will be printed. Resize the window to see them larger.")},
    HelpName{HelpId::PrinterList,
             QT_TRANSLATE_NOOP("Help", "The printers of this computer, and Print to PDF file to write the "
                                       "sheets into a PDF file instead.")},
    HelpName{HelpId::PrinterFile,
             QT_TRANSLATE_NOOP("Help",
                               "The PDF file the sheets are written to when Print to PDF file is chosen.")},
    HelpName{HelpId::PrinterBrowse, QT_TRANSLATE_NOOP("Help", "Chooses the PDF file to write.")},
    HelpName{HelpId::PrinterDetails,
             QT_TRANSLATE_NOOP("Help", "What the system says about the chosen printer: its state, its kind, "
                                       "where it is and its description.")},
    HelpName{HelpId::PrinterOk,
             QT_TRANSLATE_NOOP("Help", "Prints on the chosen printer from now on and closes the window.")},
    HelpName{HelpId::FindText,
             QT_TRANSLATE_NOOP("Help",
                               "Type a word or a few letters of the diary event, task or address you are "
                               "looking for, then press Enter. Capitals and accents do not matter: "
                               "\"cafe\" finds \"Café\".")},
    HelpName{HelpId::FindThemeEntries,
             QT_TRANSLATE_NOOP("Help", "Tick it to search the diary theme and national holiday entries shown "
                                       "in grey too; otherwise only your own events are searched.")},
    HelpName{
        HelpId::FindButton,
        QT_TRANSLATE_NOOP("Help", "Lists every diary event, task and address that holds the text typed.")},
    HelpName{HelpId::FindResults,
             QT_TRANSLATE_NOOP("Help",
                               "The records found: their section, their date or name, and the line that "
                               "holds the text. Double-click one, or select it and press Enter, to turn "
                               "the binder to it. F3 later goes on to the next one.")},
    HelpName{HelpId::FindGoTo,
             QT_TRANSLATE_NOOP("Help",
                               "Turns the binder to the selected record, selects it and closes the window.")},
    HelpName{HelpId::BackupList,
             QT_TRANSLATE_NOOP("Help",
                               "The versions of your planner kept each time you saved it, newest first, "
                               "with the time each was saved. Choose the one to go back to.")},
    HelpName{HelpId::BackupRevert,
             QT_TRANSLATE_NOOP("Help", "Opens the chosen version in place of the planner shown. Nothing is "
                                       "written until you save; then the version you replace is kept as a "
                                       "backup too.")},
};

// Finds the row of an id by walking both tables from the start, since they are not sorted. The
// pointer returned leads into a static table, so it stays valid for the whole run and the caller
// must not delete it. Null means that no row has the id. The search knows nothing of commands or
// of the toolbar offset; FindHelpText deals with those before and after calling it.
const HelpName* FindHelpName(int helpId) {
    // The arrays differ in length and are therefore different types, which one loop could not walk
    // directly. Seen as spans of const HelpName they have the same type, and a further table can
    // join by being added to this list. A span holds only a pointer and a length, so no row is
    // copied, and the address returned from the inner loop is that of the row in the array, not of
    // anything in the temporary list. The window's table comes first and would win if an id stood
    // in both.
    for (const auto& table : {std::span<const HelpName>(kHelpNames), std::span<const HelpName>(kControlHelp)})
        for (const HelpName& name : table)
            if (name.id == helpId)
                return &name;
    // Finding no row is an ordinary outcome, not an error: FindHelpText takes null as the sign to
    // try the same number as a command.
    return nullptr;
}

// A command's help: its name and what it does.
QString CommandHelp(int command) {
    // Both calls in FindHelpText come after FindCommand has recognised the number, and a new
    // caller should keep to that order. The result is put together on each call rather than
    // stored. If the plain text were "Print" and the prompt "Prints the planner", the pop-up would
    // read "Print: Prints the planner". The colon and space are fixed here and are not part of a
    // translatable text, so they are the same in every language.
    return PlainCommandText(command) + QStringLiteral(": ") + CommandPrompt(command);
}

// Gives access to the one function that can stand in for Qt's pop-up. It returns a reference
// because the same call serves both sides: SetHelpPopupForTesting assigns through it and ShowPopup
// reads through it. Returned by value, the assignment would change a temporary copy and the next
// request would still see the old function.
std::function<void(const QString&, QPoint)>& Popup() {
    // Being local and static, it is made on the first call and then kept until the program ends,
    // so it is ready even if that call comes while other static objects are still being set up. It
    // starts empty. An empty std::function tests as false, and calling it would throw
    // std::bad_function_call, so it has to be tested before each use.
    static std::function<void(const QString&, QPoint)> popup;
    return popup;
}

// The last step of every pop-up request. The point is in screen coordinates, because that is what
// QWhatsThis::showText takes; a caller that has a position inside a widget has to map it to the
// screen first. The text is passed on as it is, so it must already be translated and complete.
// Nothing is returned, and the caller cannot tell which of the two ways was taken.
void ShowPopup(const QString& text, QPoint screen) {
    // A function that has been set replaces Qt's pop-up entirely: it gets the text and the point,
    // and this code then shows nothing itself. The two ways take their arguments in opposite
    // order, text first for the function and point first for QWhatsThis.
    if (Popup())
        Popup()(text, screen);
    else
        QWhatsThis::showText(screen, text);
}

} // namespace

// Tries up to three meanings of the number and returns the text of the first that fits. Take
// 0x10005: it is above 0x10000, so 5 is looked up as a command, and if there is one its help is
// the answer. If there is none, the search goes on with the full number 0x10005, first in the
// tables and then as a command. The comparison is strict, so 0x10000 itself is not taken for a
// button, and the subtraction never asks for command 0 or a negative one.
std::optional<QString> FindHelpText(int helpId) {
    // A toolbar button's id is its command's number plus 0x10000.
    if (helpId > 0x10000 && FindCommand(helpId - 0x10000))
        return CommandHelp(helpId - 0x10000);
    // The translation is looked up here, at the moment of asking, so the text follows whichever
    // translators are installed at that time. The context "Help" has to be the same as in the
    // QT_TRANSLATE_NOOP marks of the tables; with a different one no translation would be found.
    // When there is none, translate() returns the source text, so a row still gives its English
    // wording. The source is read as UTF-8, which matters for a letter such as the é in the help
    // of the search field.
    if (const HelpName* name = FindHelpName(helpId))
        return QCoreApplication::translate("Help", name->text);
    // A command's bare number gets here only if no table row has claimed it, whereas the same
    // command with 0x10000 added is answered before the tables are asked. If a row and a command
    // were both numbered 40, the id 40 would give the row's text and 0x10000 + 40 the command's.
    // Moving this test above the table lookup would let commands hide the rows that share their
    // numbers.
    if (FindCommand(helpId))
        return CommandHelp(helpId);
    // The absence of help is reported rather than filled in, so that a caller can tell an id
    // without help from one with it. An empty string would not do that as clearly, since it could
    // also be the text of an entry.
    return std::nullopt;
}

// For callers that must have something to show: unlike FindHelpText, it gives a string for any
// number, zero and negative ones included. The price is that the result does not tell whether the
// id was known. Code that has to act differently when there is no help should call FindHelpText
// and test the optional.
QString HelpTextFor(int helpId) {
    // The argument of value_or is evaluated before the call, so the title is loaded on each
    // request, even when help was found and the title is then dropped. A replacement for it should
    // therefore be cheap and have no effects of its own.
    return FindHelpText(helpId).value_or(LoadString(StringId::AppTitle));
}

// Handles a help request from start to finish. What data means depends on the command: for
// Contents it is not looked at, and otherwise it is the number to be explained. The point matters
// only for the pop-up, where it is passed on unchanged. A number without help is not refused: the
// user sees a pop-up with the application's title.
void WinHelp(int data, int command, QPoint screen) {
    // Contents is the one command told apart. Any other value ends in a pop-up, and so would a
    // value newly added to HelpCommand, so a command that should do something else needs a branch
    // of its own before ShowPopup is reached.
    if (command == HelpCommand::Contents) {
        ShowHelpTopics();
        // Without this return a request for the contents would go on to the pop-up as well, with a
        // data value that was not meant as a help number.
        return;
    }
    // Every other request is shown as the pop-up of its context number.
    ShowPopup(HelpTextFor(data), screen);
}

// Diverts all later pop-ups to the given function until the next call; nothing resets it in
// between. Passing an empty function brings Qt's pop-up back, because ShowPopup tests for one.
// Whatever the function captures by reference has to live as long as it is set, so a test should
// reset it before its own locals go away. With a function that adds each text to a list, asking
// WinHelp for an unknown number adds the application's title, while a request for the contents
// adds nothing.
void SetHelpPopupForTesting(std::function<void(const QString&, QPoint)> popup) {
    // The parameter is already the setter's own copy, so moving it hands over its captures without
    // copying them again. The assignment also destroys the function that was set before, together
    // with its captures, so a pop-up function must not call the setter while it is itself running.
    Popup() = std::move(popup);
}
