#pragma once
// Help requests. Every context help of the planner is shown as a pop-up beside the item it explains; the
// pop-up's text comes from the help id: a command's id plus 0x10000 names the command, the planner's own
// ids name the part of the window they belong to.
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace HelpCommand {
inline constexpr int Contents = 3; // the help file's contents and index
inline constexpr int ContextPopup = 8;
} // namespace HelpCommand

// The help numbers of dialog controls: each names a topic with a text of its own.
namespace HelpId {
inline constexpr int DiaryEventTabs = 65810;
inline constexpr int TaskTabs = 65811;
inline constexpr int AddressTabs = 65812;
inline constexpr int SheetOk = 66001;
inline constexpr int SheetCancel = 66002;
inline constexpr int SheetAddAnother = 66003;
inline constexpr int EventStartDate = 66010;
inline constexpr int EventStartTime = 66011;
inline constexpr int EventEndDate = 66012;
inline constexpr int EventEndTime = 66013;
inline constexpr int EventDescription = 66014;
inline constexpr int ReminderOff = 66020;
inline constexpr int ReminderOn = 66021;
inline constexpr int ReminderAdvance = 66022;
inline constexpr int ReminderSound = 66023;
inline constexpr int ReminderTest = 66024;
inline constexpr int ReminderPreview = 66025;
inline constexpr int RepeatOff = 66030;
inline constexpr int RepeatOn = 66031;
inline constexpr int RepeatInterval = 66032;
inline constexpr int RepeatUntil = 66033;
inline constexpr int RepeatPreview = 66034;
inline constexpr int GoToDateField = 66040;
inline constexpr int GoToDateButton = 66041;
inline constexpr int DialogCancel = 66042;
inline constexpr int TaskDescription = 66060;
inline constexpr int TaskDueDate = 66061;
inline constexpr int TaskPriority = 66062;
inline constexpr int TaskCompleted = 66063;
inline constexpr int AddressSmallShowAs = 66220;
inline constexpr int AddressSmallName = 66221;
inline constexpr int AddressShowAs = 66222;
inline constexpr int AddressName = 66223;
inline constexpr int AddressPostal = 66224;
inline constexpr int AddressNotes = 66225;
inline constexpr int AddressLabel = 66226;
inline constexpr int AddressNumber = 66227;
inline constexpr int AddressTitle = 66228;
inline constexpr int AddressCompany = 66229;
inline constexpr int AddressPosition = 66230;
inline constexpr int AddressMarked = 66231;
inline constexpr int GoToSupplementTree = 66250;
inline constexpr int GoToSupplementButton = 66251;
inline constexpr int InsertSupplementsAvailable = 66252;
inline constexpr int InsertSupplementsInUse = 66253;
inline constexpr int InsertSupplementsAdd = 66254;
inline constexpr int InsertSupplementsRemove = 66255;
inline constexpr int InsertSupplementsRemoveAll = 66256;
inline constexpr int InsertSupplementsOk = 66257;
inline constexpr int InsertDiaryThemeList = 66424;
inline constexpr int InsertDiaryThemeHolidays = 66425;
inline constexpr int InsertDiaryThemeOk = 66426;
inline constexpr int PrintSectionList = 66500;
inline constexpr int PrintPreview = 66501;
inline constexpr int PrintLayout = 66502;
inline constexpr int PrintPrinter = 66503;
inline constexpr int PrintPrint = 66504;
inline constexpr int PrintClose = 66505;
inline constexpr int PrintRangeBox = 66506;
inline constexpr int DiarySelectedDay = 66510;
inline constexpr int DiaryFrom = 66511;
inline constexpr int DiaryFromDate = 66512;
inline constexpr int DiaryCount = 66513;
inline constexpr int DiaryUnit = 66514;
inline constexpr int DiaryThemes = 66515;
inline constexpr int CalendarThisYear = 66520;
inline constexpr int CalendarFrom = 66521;
inline constexpr int CalendarFromDate = 66522;
inline constexpr int CalendarCount = 66523;
inline constexpr int CalendarUnit = 66524;
inline constexpr int CalendarThemes = 66525;
inline constexpr int TasksAll = 66530;
inline constexpr int TasksUncompleted = 66531;
inline constexpr int TasksCompleted = 66532;
inline constexpr int TasksOverdue = 66533;
inline constexpr int AddressesAll = 66540;
inline constexpr int AddressesMarked = 66541;
inline constexpr int AddressesUnmarked = 66542;
inline constexpr int AddressesSelected = 66543;
inline constexpr int SupplementsAll = 66550;
inline constexpr int SupplementsOne = 66551;
inline constexpr int SupplementsList = 66552;
inline constexpr int LayoutPageFormat = 66560;
inline constexpr int LayoutFontSize = 66561;
inline constexpr int LayoutStyle = 66562;
inline constexpr int LayoutWide = 66563;
inline constexpr int LayoutSeparateLists = 66564;
inline constexpr int LayoutPicture = 66565;
inline constexpr int LayoutOk = 66566;
inline constexpr int LayoutCancel = 66567;
inline constexpr int PreviewNext = 66570;
inline constexpr int PreviewFirst = 66571;
inline constexpr int PreviewZoomIn = 66572;
inline constexpr int PreviewZoomOut = 66573;
inline constexpr int PreviewPrint = 66574;
inline constexpr int PreviewClose = 66575;
inline constexpr int PreviewSheets = 66576;
inline constexpr int PrinterList = 66580;
inline constexpr int PrinterFile = 66581;
inline constexpr int PrinterBrowse = 66582;
inline constexpr int PrinterDetails = 66583;
inline constexpr int PrinterOk = 66584;
} // namespace HelpId

// The text written for a help id: a part of the window, a dialog's control or a command; none for an id
// nobody wrote a text for.
std::optional<QString> FindHelpText(int helpId);
// The text shown for a help id: its own text, or the program's name when it has none.
QString HelpTextFor(int helpId);

// The program's help call: a context request is shown as a pop-up at `screen`; a request for the
// contents opens the Help Topics window.
void WinHelp(int data, int command, QPoint screen = {});

// Replaces how pop-ups are shown (tests read the text instead). An empty function restores the real one.
void SetHelpPopupForTesting(std::function<void(const QString& text, QPoint screen)> popup);
