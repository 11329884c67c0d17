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
inline constexpr int FindText = 66700;
inline constexpr int FindThemeEntries = 66701;
inline constexpr int FindButton = 66702;
inline constexpr int FindResults = 66703;
inline constexpr int FindGoTo = 66704;
inline constexpr int BackupList = 66710;
inline constexpr int BackupRevert = 66711;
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
