#pragma once
// Every value the planner keeps in its settings, each once: its group, its key, its default and the range a
// number read back is kept within. Code and tests read and write through these entries only. The keys and
// groups are those the planner has always used, so that a user's settings file keeps working.
#include "platform/settings.h"

namespace Settings {

inline constexpr Group kGeneral{u"Settings"};
inline constexpr Group kToolbar{u"Toolbar"};
inline constexpr Group kRecentFileList{u"Recent File List"};
inline constexpr Group kFortuneCookies{u"Fortune Cookies"};
inline constexpr Group kPrinting{u"Printing"};
// "Printing\<section name>": how each section prints.
inline constexpr SectionGroup kSectionPrinting{u"Printing"};

// The window.
inline constexpr TextEntry<Group> kLastUsedFile{kGeneral, u"LastUsedFile"};
inline constexpr BinaryEntry<Group> kFramePlacement{kGeneral, u"TessarineFrameWnd"};
inline constexpr BinaryEntry<Group> kBarState{kToolbar, u"State"};
inline constexpr FlagEntry<Group> kShowRibbonBar{kGeneral, u"ShowRibbonBar", true};
inline constexpr FlagEntry<Group> kShowCalendar{kGeneral, u"ShowCalendar", true};
inline constexpr FlagEntry<Group> kAnimatePages{kGeneral, u"AnimatePages", false};
inline constexpr FlagEntry<Group> kReminderChecking{kGeneral, u"ReminderChecking", true};
inline constexpr IntEntry<Group> kBackupCount{kGeneral, u"BackupCount", 10};
// 1 keeps the planner running in the tray when its window closes, 0 ends it; anything else is not yet asked.
inline constexpr IntEntry<Group> kKeepRunningInTray{kGeneral, u"KeepRunningInTray", -1};

// Read-only calendars subscribed to: their URLs, separated by spaces (which a URL never holds as it is
// written), and how many hours pass between fetches.
inline constexpr Group kSubscriptions{u"Subscriptions"};
inline constexpr TextEntry<Group> kSubscriptionUrls{kSubscriptions, u"Urls"};
inline constexpr IntEntry<Group> kSubscriptionHours{kSubscriptions, u"RefreshHours", 24, 1, 168};

// Recently used planners: "File1", "File2" and on, the latest first.
inline constexpr NumberedTextEntry kRecentFile{kRecentFileList, u"File"};

// Where the shipped data folders are; the default is the program's own data folder.
inline constexpr TextEntry<Group> kSupplementsPath{kGeneral, u"SupplementsPath"};
inline constexpr TextEntry<Group> kFortuneCookiesPath{kFortuneCookies, u"FilePath"};
inline constexpr TextEntry<Group> kDiaryThemePath{kGeneral, u"DiaryThemePath"};
inline constexpr TextEntry<Group> kNationalHolidaysPath{kGeneral, u"NationalHolidaysPath"};
inline constexpr TextEntry<Group> kSoundsPath{kGeneral, u"SoundsPath"};

// Sections.
inline constexpr IntEntry<Group> kDefaultDiaryView{kGeneral, u"DefaultDiaryView",   3, 0,
                                                   4,        OutOfRange::UseDefault};
inline constexpr IntEntry<Group> kDefaultAddressView{kGeneral, u"DefaultAddressView", 1, 0,
                                                     3,        OutOfRange::UseDefault};
inline constexpr FlagEntry<Group> kAddressShowCheckbox{kGeneral, u"AddressShowCheckbox", false};
inline constexpr FlagEntry<Group> kLargeAddressDialog{kGeneral, u"LargeAddressDialog", false};
inline constexpr FlagEntry<Group> kAddressCapitals{kGeneral, u"AddressCapitals", true};
inline constexpr FlagEntry<Group> kHideCompletedTasks{kGeneral, u"HideCompletedTasks", false};
inline constexpr FlagEntry<Group> kTasksByPriority{kGeneral, u"TasksByPriority", false};
inline constexpr FlagEntry<Group> kCalendarShowEvents{kGeneral, u"CalendarShowEvents", true};
// National holiday sets shown by default, joined by the diary themes' separator.
inline constexpr TextEntry<Group> kDefaultNationalHoliday{kGeneral, u"DefaultNationalHoliday",
                                                          u"United Kingdom"};

// Reminders.
inline constexpr IntEntry<Group> kDefaultReminderSound{kGeneral, u"DefaultReminderSound", 0};
inline constexpr IntEntry<Group> kDefaultSnoozeCount{kGeneral, u"DefaultSnoozeCount", 5, 1, 99};
inline constexpr IntEntry<Group> kDefaultSnoozeUnit{kGeneral, u"DefaultSnoozeUnit", 0};

// Fortune cookies: "StartUp" is 0 while a cookie shows at start-up.
inline constexpr IntEntry<Group> kFortuneCookieStartUp{kFortuneCookies, u"StartUp", 0};
inline constexpr IntEntry<Group> kFortuneCookieFilePos{kFortuneCookies, u"FilePos", 0};
inline constexpr TextEntry<Group> kFortuneCookieTimeStamp{kFortuneCookies, u"TimeStamp"};

// Sync: how often and when the window syncs on its own (0 minutes: never on a timer).
inline constexpr IntEntry<Group> kSyncMinutes{kGeneral, u"SyncMinutes", 15, 0, 1440};
inline constexpr FlagEntry<Group> kSyncOnOpen{kGeneral, u"SyncOnOpen", true};
inline constexpr FlagEntry<Group> kSyncOnSave{kGeneral, u"SyncOnSave", true};
// The sync accounts, numbered from 1 ("Sync Account\1"); the passwords are in the desktop's keyring only.
inline constexpr SectionGroup kSyncAccount{u"Sync Account"};
inline constexpr TextEntry<SectionGroup> kAccountUrl{kSyncAccount, u"Url"};
inline constexpr TextEntry<SectionGroup> kAccountUser{kSyncAccount, u"User"};
inline constexpr TextEntry<SectionGroup> kAccountCalendar{kSyncAccount, u"Calendar"};
inline constexpr TextEntry<SectionGroup> kAccountAddressBook{kSyncAccount, u"AddressBook"};

// Printing as a whole.
inline constexpr IntEntry<Group> kPrintSection{kPrinting, u"PrintSection", 0};
inline constexpr BinaryEntry<Group> kPreviewPlacement{kPrinting, u"PreviewFrameWnd"};

// How one section prints: its layout.
inline constexpr IntEntry<SectionGroup> kPageFormat{kSectionPrinting, u"PageFormat", 0};
inline constexpr FlagEntry<SectionGroup> kWidePageFormat{kSectionPrinting, u"WidePageFormat", false};
inline constexpr IntEntry<SectionGroup> kFontSize{kSectionPrinting,      u"FontSize", 1, 0, 2,
                                                  OutOfRange::UseDefault};
inline constexpr IntEntry<SectionGroup> kPrintStyle{kSectionPrinting, u"Style", 0};
inline constexpr FlagEntry<SectionGroup> kSeparateListPages{kSectionPrinting, u"SeparateListPages", false};
inline constexpr FlagEntry<SectionGroup> kPageNumbers{kSectionPrinting, u"PageNumbers", false};
inline constexpr FlagEntry<SectionGroup> kContinueDays{kSectionPrinting, u"ContinueDays", false};

// How one section prints: its range.
inline constexpr FlagEntry<SectionGroup> kPrintSelection{kSectionPrinting, u"PrintSelection", false};
inline constexpr TextEntry<SectionGroup> kFromDate{kSectionPrinting, u"FromDate"};
inline constexpr FlagEntry<SectionGroup> kPrintDiaryThemes{kSectionPrinting, u"PrintDiaryThemes", true};
// The range's count and unit, one pair per section. The Print dialog and the printout read the same values
// with defaults of their own: the dialog shows what it would write, the printout reads what a command-line
// print finds. The Diary counts in days, weeks or months (0 to 2), the Calendar in months or years (0 or 1).
inline constexpr QStringView kForAmountKey = u"ForAmount";
inline constexpr QStringView kForTypeKey = u"ForType";
inline constexpr IntEntry<SectionGroup> kDiaryForAmount{kSectionPrinting, kForAmountKey, 7};
inline constexpr IntEntry<SectionGroup> kDiaryForType{kSectionPrinting, kForTypeKey, 0, 0, 2};
// The printout: a week; an unknown unit counts weeks.
inline constexpr IntEntry<SectionGroup> kDiaryPrintedAmount{kSectionPrinting, kForAmountKey, 1};
inline constexpr IntEntry<SectionGroup> kDiaryPrintedType{kSectionPrinting,      kForTypeKey, 1, 0, 2,
                                                          OutOfRange::UseDefault};
inline constexpr IntEntry<SectionGroup> kCalendarForAmount{kSectionPrinting, kForAmountKey, 12};
inline constexpr IntEntry<SectionGroup> kCalendarForType{kSectionPrinting, kForTypeKey, 0, 0, 1};
// The printout: a year; an unknown unit counts years, and a count of months with none stored is twelve.
inline constexpr IntEntry<SectionGroup> kCalendarPrintedAmount{kSectionPrinting, kForAmountKey, 1};
inline constexpr IntEntry<SectionGroup> kCalendarPrintedType{kSectionPrinting,      kForTypeKey, 1, 0, 1,
                                                             OutOfRange::UseDefault};
inline constexpr FlagEntry<SectionGroup> kThisYearButton{kSectionPrinting, u"ThisYearButton", true};
inline constexpr FlagEntry<SectionGroup> kFromButton{kSectionPrinting, u"FromButton", false};

// All, uncompleted, completed or overdue tasks. The dialog shows a larger number as overdue; the printout
// reads anything outside the four as all tasks.
inline constexpr QStringView kStatusKey = u"Status";
inline constexpr IntEntry<SectionGroup> kTaskStatus{kSectionPrinting, kStatusKey, 0, 0, 3};
inline constexpr IntEntry<SectionGroup> kPrintedTaskStatus{kSectionPrinting,      kStatusKey, 0, 0, 3,
                                                           OutOfRange::UseDefault};
// All, marked or unmarked addresses.
inline constexpr IntEntry<SectionGroup> kAddressType{kSectionPrinting,      u"Type", 0, 0, 2,
                                                     OutOfRange::UseDefault};
// Every supplement, or the one named by group and title. The dialog starts on every supplement; the printout,
// finding no choice stored, prints the named one.
inline constexpr QStringView kAllButtonKey = u"AllButton";
inline constexpr FlagEntry<SectionGroup> kAllButton{kSectionPrinting, kAllButtonKey, true};
inline constexpr FlagEntry<SectionGroup> kPrintedAllButton{kSectionPrinting, kAllButtonKey, false};
inline constexpr FlagEntry<SectionGroup> kSupplementButton{kSectionPrinting, u"SupplementButton", false};
inline constexpr TextEntry<SectionGroup> kSupplement{kSectionPrinting, u"Supplement"};
inline constexpr TextEntry<SectionGroup> kSupplementGroup{kSectionPrinting, u"Group"};

} // namespace Settings
