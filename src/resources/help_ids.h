#pragma once
// The planner's help ids: one name for each part of the window and each dialog control that explains
// itself. The help texts and every element, control and table that has help refer to these names.

namespace HelpId {

// The parts of the window.
inline constexpr int MainToolbar = 65780;
inline constexpr int RibbonBar = 65781;
inline constexpr int Calendar = 65782; // the Calendar's pages as a whole and the calendar strip
inline constexpr int StatusBar = 65783;
inline constexpr int PageCorner = 65784;
inline constexpr int View = 65785; // the binder, and anything without a help id of its own
inline constexpr int CalendarTab = 65786;
inline constexpr int DiaryTab = 65787;
inline constexpr int DiaryPage = 65788;
inline constexpr int EventLine = 65789;
inline constexpr int TasksTab = 65790;
inline constexpr int TasksPage = 65791;
inline constexpr int TaskLine = 65792;
inline constexpr int AddressesTab = 65793;
inline constexpr int AddressesPage = 65794;
inline constexpr int AddressLine = 65795;
inline constexpr int SupplementsTab = 65796;
inline constexpr int SupplementsPage = 65797;
inline constexpr int CalendarPage = 65798;
inline constexpr int WindowMenu = 65808;
inline constexpr int ThemeEventLine = 65809;
inline constexpr int CommandBase = 0x10000; // plus a command's id: the help of that command

// The controls of the dialogs: each names a topic with a text of its own.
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
