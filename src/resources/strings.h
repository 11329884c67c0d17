#pragma once
// The planner's numbered texts: messages, questions, captions, names, date and time patterns. Every text
// the user sees that has a number is looked up here by that number, so the numbers stay the single key.
//
// Every text the user sees goes through Qt's translation, QCoreApplication::translate, so that a
// translation loaded with a QTranslator replaces it and lupdate finds each one in the sources:
// - a numbered text is written here once, marked QT_TRANSLATE_NOOP3("Strings", text, "number"), and
//   read with LoadString(number); the number is its disambiguation, so each number keeps its own
//   translation;
// - the command table (context "Commands"), the menus ("Menus") and the help pop-ups ("Help") mark their
//   texts with QT_TRANSLATE_NOOP and translate them where they are read;
// - a widget's own label, button, caption or list entry is written with tr() in its class (context: the
//   class name).
// - the command line's --help lines and messages are written with QCoreApplication::translate (context
//   "CommandLine"); the program's name, the options and their values' names stay as they are typed.
// Text from users and files is shown as it is and never goes through translation.
#include <QString>

// The text numbered `id`, translated, or an empty string when no text has that number.
QString LoadString(int id);
// The same text as written here, in English, whatever translation is loaded: for names typed on the
// command line, which scripts spell the same in every language.
QString SourceString(int id);

namespace StringTable {
// The numbers in the table, in ascending order: IdAt(0) to IdAt(Count() - 1); -1 outside that.
int Count();
int IdAt(int index);
} // namespace StringTable

namespace StringId {

// Texts the application framework traditionally owns; callers name them instead of repeating the numbers.
inline constexpr int AppTitle = 57344;        // "Zemrik Tessarine"
inline constexpr int Untitled = 61440;        // "Untitled"
inline constexpr int FailedToOpenDoc = 61697; // "Failed to open document."
inline constexpr int FailedToSaveDoc = 61698; // "Failed to save document."
inline constexpr int AskToSave = 61699;       // "Save changes to %1?"
inline constexpr int CommandFailed = 61705;   // "Command failed."
inline constexpr int ParseInt = 61712;        // "Please enter an integer."
inline constexpr int ParseIntRange = 61714;   // "Please enter an integer between %1 and %2."
inline constexpr int UnexpectedFileFormat = 61824;
inline constexpr int FileNotFound = 61825; // "%1\nCannot find this file.\n..."
inline constexpr int DiskFull = 61826;
inline constexpr int AccessDeniedRead = 61827; // "Unable to read from %1, ..."
inline constexpr int AccessDeniedWrite = 61828;
inline constexpr int ReadError = 61829; // "An unexpected error occurred while reading %1."
inline constexpr int WriteError = 61830;

// The planner's own texts that the code names.
inline constexpr int OleInitFailed = 100;
inline constexpr int ExchangeExtension = 103; // "CSV"
inline constexpr int AddAnother = 106;        // "Add A&nother"
inline constexpr int DiaryEventCaption = 107; // "Diary Event Properties"
inline constexpr int UnitMinute = 114;        // "minute", "hour": the time units typed after a time
inline constexpr int UnitHour = 115;
inline constexpr int UnitDay = 116;          // "day" .. "year": UnitDay + 0 .. 3
inline constexpr int ExchangeFileName = 126; // "Addresses.csv"
inline constexpr int OtherGroupHeader = 127; // the letter group after "Z"
// The planner file type's names, one a line; the fourth is the file dialogs' filter "Zemrik Tessarine
// Files (*.zmt)".
inline constexpr int DocumentTypeNames = 128;
inline constexpr int ClipboardBusy = 129;
inline constexpr int Yesterday = 130;
inline constexpr int Today = 131;
inline constexpr int Tomorrow = 132;
inline constexpr int UncompletedTasks = 134;
inline constexpr int DatePatternShort = 135;  // "%#d %B %y"
inline constexpr int TimePatternMarker = 137; // "%#I:%M %p"
inline constexpr int TimePattern = 138;       // "%#I:%M"
inline constexpr int NoEventDescription = 140;
inline constexpr int DeleteItemQuestion = 142;
inline constexpr int NoTaskDescription = 143;
inline constexpr int TaskCaption = 144;    // "Task Properties"
inline constexpr int PriorityNormal = 150; // the five priority names are PriorityNormal + priority
inline constexpr int AddressCaption = 153; // "Address Properties"
inline constexpr int NoAddressName = 154;
inline constexpr int LabelNone = 155; // "(none)", then the number labels: LabelNone + label
inline constexpr int DatePatternAbbreviated = 163;
inline constexpr int ExchangeFilter = 164;
inline constexpr int UntilBeforeStart = 165;
inline constexpr int NoAddressNameOrCompany = 166;
inline constexpr int DatePatternDayMonthYear = 167;
inline constexpr int ClipboardWrongType = 168;
inline constexpr int NewEventText = 169; // "New event"
inline constexpr int NewTaskText = 170;  // "New task"
inline constexpr int ClipboardWrongSection = 171;
inline constexpr int LowerCaseWords = 172; // the words a name keeps in lower case
inline constexpr int CompletedTasks = 176; // the printed Tasks pages' titles, with UncompletedTasks
inline constexpr int OverdueTasks = 177;
inline constexpr int DatePatternLong = 178; // "%A %#d %B %Y"
inline constexpr int CannotPlaySound = 179;
inline constexpr int AlarmNext = 180; // "&Next"
inline constexpr int AlarmOk = 181;   // "&OK"
inline constexpr int IncorrectSnooze = 182;
inline constexpr int RemindersRemaining = 183;
inline constexpr int NoReminderText = 184; // "none"
inline constexpr int PrintFooter = 185;    // "Printed with Zemrik(R) Tessarine 1.0"
inline constexpr int ReminderPassedQuestion = 189;
inline constexpr int ClearRepeatQuestion = 190;
inline constexpr int ClearReminderQuestion = 191;
inline constexpr int FortuneTitle = 240;      // "Today's Fortune Cookie..."
inline constexpr int FortuneNotFound = 241;   // the cookie file cannot be opened
inline constexpr int FortuneUnreadable = 242; // the cookie file cannot be moved in
inline constexpr int NoStartDate = 61000;
inline constexpr int UntilWithinFirst = 61001;
inline constexpr int ThemeNotFound = 61191;
inline constexpr int ImportedItem = 61204; // "* imported item *"
inline constexpr int At = 61205;           // "at"
inline constexpr int WorksAt = 61206;      // "Works at"
inline constexpr int Contact = 61207;      // "Contact: "
inline constexpr int PrintPreviewTitle = 61464;
inline constexpr int AlarmTitle = 61468; // "Reminder..."
// The first line of our version of an entry that a sync found changed here and on the server.
inline constexpr int SyncConflictCopy = 61570;
// What a sync tells the user: what crossed, and why a server's answer stopped it.
inline constexpr int SyncSummary = 61571;
inline constexpr int SyncBothKept = 61572;
inline constexpr int SyncStaysHere = 61573;
inline constexpr int SyncListedEmpty = 61574;
inline constexpr int SyncAnotherEntry = 61575;
inline constexpr int SyncKeepsChanging = 61576;
inline constexpr int SyncUnreadable = 61577;
inline constexpr int SyncRefused401 = 61578;
inline constexpr int SyncRefused403 = 61579;
inline constexpr int SyncRefused404 = 61580;
inline constexpr int SyncRefused412 = 61581;
inline constexpr int SyncRefused507 = 61582;
inline constexpr int SyncServerFailed = 61583;
inline constexpr int SyncRefused = 61584;
inline constexpr int SyncUnreachable = 61585;
inline constexpr int SyncEntryMissing = 61586;
inline constexpr int SyncHttpsOnly = 61587;
inline constexpr int SyncTooLarge = 61588;
inline constexpr int SyncTimeout = 61589;
inline constexpr int SyncOtherServer = 61590;
inline constexpr int SyncRedirects = 61591;
inline constexpr int SyncNoAccount = 61592;
inline constexpr int SyncCollections = 61593;
inline constexpr int SyncCutShort = 61594;
// The note that marks our version of an address a sync found changed here and on the server.
inline constexpr int SyncConflictCard = 62200;
// What "--sync" says when it cannot start.
inline constexpr int SyncNeedsUrl = 62201;
inline constexpr int SyncNeedsHttps = 62202;
inline constexpr int SyncNoCollection = 62203;
// Why a server's WebDAV answer could not be read.
inline constexpr int DavDocumentType = 62204;
inline constexpr int DavValueTooLong = 62205;
inline constexpr int DavCutShort = 62206;
inline constexpr int DavNotWellFormed = 62207;
inline constexpr int DavNotMultistatus = 62208;
inline constexpr int DavNestsTooDeep = 62209;
inline constexpr int DavTooManyResources = 62210;
inline constexpr int DavTooLarge = 62211;

// Reminders while the window is closed: notifications, the tray icon's menu, the first close.
inline constexpr int AwayReminders = 61500; // "%1 reminders while you were away"
inline constexpr int SnoozeFor = 61501;     // "Snooze %1 %2": count and unit
inline constexpr int DismissAction = 61502; // "Dismiss"
inline constexpr int OpenAction = 61503;    // "Open"
inline constexpr int AndMore = 61504;       // "and %1 more"
inline constexpr int TrayOpen = 61505;
inline constexpr int TrayNewEvent = 61506;
inline constexpr int TrayAgenda = 61507;
inline constexpr int TraySnoozeAll = 61508;
inline constexpr int TrayQuit = 61509;
inline constexpr int TrayStartWithDesktop = 61510;
inline constexpr int AskKeepRunning = 61511;    // asked on the first close
inline constexpr int KeptRunningNoTray = 61512; // where the desktop shows no tray
inline constexpr int NothingToday = 61513;
inline constexpr int TrayToolTip = 61514; // "Zemrik Tessarine: next reminder %1"

// Our own messages for files that cannot be read, each naming its true cause.
inline constexpr int NoPermissionRead = 61100; // "Unable to read from %1, you are not allowed to read it."
inline constexpr int IsFolder = 61101;         // "%1 is a folder, not a file."
inline constexpr int NotRegularFile = 61102;   // "Unable to read from %1, it is a device, a pipe or ..."
inline constexpr int FileTooLarge = 61103;     // "Unable to read from %1, it is too large."

// Printing.
inline constexpr int PrintRangeEmpty = 175;    // "The selected print range is empty. ..."
inline constexpr int NoDefaultPrinter = 61471; // "No default printer selected. ..."
inline constexpr int PrintToPdf = 61110;       // the caption of the dialog that asks for a PDF file
inline constexpr int PdfFiles = 61111;         // its filter
inline constexpr int PrinterFailed = 61112;    // "%1 could not print. ..."

// The names of undoable steps and the Edit menu's texts built from them.
inline constexpr int UndoMenuText = 61170;    // "&Undo %1"
inline constexpr int RedoMenuText = 61171;    // "&Redo %1"
inline constexpr int InsertStep = 61172;      // "Insert %1", then Edit, Delete, Cut, Paste: InsertStep + verb
inline constexpr int EventRecordName = 61177; // "Event": what the verbs name in the Diary
inline constexpr int TaskRecordName = 61178;  // "Task"
inline constexpr int AddressRecordName = 61179; // "Address"
inline constexpr int SnoozeStep = 61180;        // "Snooze Reminder"
inline constexpr int DismissStep = 61181;       // "Dismiss Reminders"

// Our own texts of the printing dialogs.
inline constexpr int PageTooBig = 61120;       // "Page too big to fit"
inline constexpr int PrintToPdfChoice = 61121; // "Print to PDF file", the printer list's last entry
inline constexpr int MoreEntries = 61420;      // "+%1 more": the entries a day box has no room for
inline constexpr int PageNumber = 61421;       // "Page %1", on the footer line when asked for
inline constexpr int MoreTextLines = 61422;    // "+%1 more lines": the rows of a text its box cuts off
inline constexpr int NotesSpace = 61423;       // "Notes": the quarter below Sunday in Week to View

// Calendar and contact exchange: the file filters, the lines of an import's summary, the reasons a file is
// refused.
inline constexpr int ICalendarFilter = 61140;
inline constexpr int VCardFilter = 61141;
inline constexpr int VCard4Filter = 61142;
inline constexpr int ImportedFrom = 61143; // "Imported from %1:"
inline constexpr int ImportedEvents = 61144;
inline constexpr int ImportedExpanded = 61145;
inline constexpr int ImportedReminders = 61146;
inline constexpr int ImportedTasks = 61147;
inline constexpr int ImportedAddresses = 61148;
inline constexpr int NotCarried = 61149; // "Not carried:"
inline constexpr int NotCarriedOutside = 61150;
inline constexpr int NotCarriedAlarms = 61151;
inline constexpr int NotCarriedProperties = 61152;
inline constexpr int NotCarriedPhotos = 61153;
inline constexpr int NotCarriedEntries = 61154;
inline constexpr int NotCarriedTaskTimes = 61155;
inline constexpr int CannotImport = 61156; // "%1 cannot be imported: %2\nNothing was imported."
inline constexpr int NotICalendar = 61157;
inline constexpr int NotVCard = 61158;
inline constexpr int DamagedLine = 61159;
inline constexpr int TooManyToImport = 61161;
inline constexpr int LocationLine = 61162; // "Location: %1"
inline constexpr int NotCarriedZones = 61164;
inline constexpr int CardNotClosed = 61165;
inline constexpr int UnreadableLine = 61166;
inline constexpr int UnknownExchangeFile = 61167;
inline constexpr int OtherProperties = 61168; // "other"
inline constexpr int NotCarriedDamaged = 61220;
inline constexpr int NotCarriedCutRules = 61221;
inline constexpr int ImportedUpdated = 61222;
inline constexpr int ImportedUnchanged = 61223;
inline constexpr int ImportCancelled = 61224;
inline constexpr int ImportingFile = 61225; // "Importing %1..."

// Find, the recovery copy and the backups.
inline constexpr int SaveElsewhere = 61210;      // "The planner file on disk has not been changed. ..."
inline constexpr int OfferRecovery = 61211;      // "... Changes to %1 were kept at %2 but never saved. ..."
inline constexpr int NoBackups = 61212;          // "No earlier versions of %1 have been kept yet. ..."
inline constexpr int RecoveryUnreadable = 61213; // "The kept changes could not be read ..."
inline constexpr int FoundCount = 61214;         // "%1 found."
inline constexpr int NothingFound = 61215;       // "No diary event, task or address holds "%1"."
inline constexpr int NoDueDate = 61216;          // "(no due date)"
inline constexpr int DueToday = 61370;           // "due today"

// Saving and opening, where the older messages would say something that did not happen.
inline constexpr int FolderGone = 61310;        // "Unable to write to %1, its folder does not exist."
inline constexpr int SaveElsewhereGone = 61311; // "To keep your work, choose Save As ..." (no file left)
inline constexpr int TooManyRecords = 61312;    // "Unable to read from %1, it holds more entries ..."

// What the binder tells a screen reader beyond the names it draws.
inline constexpr int SectionTabs = 61540;   // "Sections"
inline constexpr int TodayNote = 61541;     // "today"
inline constexpr int OverdueNote = 61542;   // "overdue"
inline constexpr int ReminderNote = 61543;  // "has a reminder"
inline constexpr int EventsNote = 61544;    // "has events"
inline constexpr int CompletedNote = 61545; // "completed"
inline constexpr int MonthCalendar = 61546; // "Month calendar"
inline constexpr int MarkedNote = 61547;    // "marked"
// Address text files of other programs: the summary's line naming the program whose columns a file has,
// the reason a file is refused, the programs.
inline constexpr int CsvColumnsAs = 61250; // "Columns as %1 writes them"
inline constexpr int UnknownCsvHeader = 61251;
inline constexpr int OwnLayout = 61252; // "Zemrik Tessarine"
inline constexpr int OutlookLayout = 61253;
inline constexpr int GoogleLayout = 61254;
inline constexpr int ThunderbirdLayout = 61255;

// Pasting into the Addresses.
inline constexpr int CardNotPasted = 61400; // "The contact card on the Clipboard cannot be pasted: %1"

// One occurrence of a repeating event.
inline constexpr int DeleteOccurrenceQuestion = 61340;
inline constexpr int CutOccurrenceQuestion = 61341;
inline constexpr int ChangeOccurrenceQuestion = 61342;
inline constexpr int ThisOccurrence = 61343;              // "&This occurrence"
inline constexpr int ThisAndFollowingOccurrences = 61344; // "This and &following"
inline constexpr int WholeSeries = 61345;                 // "The whole &series"

// Dates typed that give none.
inline constexpr int UnreadableDate = 61346; // "This is not a date the planner can read."
inline constexpr int DateOutOfRange = 61347; // "Type a date between 1 January 1980 and 31 December 2030."

// An end time typed before the start time of the same day.
inline constexpr int EndBeforeStartQuestion = 61348; // "The event ends at %1, before it starts at %2. ..."
inline constexpr int EndsNextDay = 61349;            // "Ends the &next day"
inline constexpr int EndsInTheEvening = 61350;       // "Ends at %1"
inline constexpr int ChangeEndTime = 61351;          // "&Change the time"

// The Week Numbers theme, numbered as the locale numbers weeks.
inline constexpr int WeekNumberEntry = 62000; // "Week %1"

// Sync accounts and their passwords, and the window's syncs.
inline constexpr int NoKeyring = 62300;
inline constexpr int KeyringRefused = 62301;
inline constexpr int AccountFound = 62302; // "The server answers: %1 calendars and %2 address books."
inline constexpr int SyncNeedsFile = 62303;
inline constexpr int SyncNoAccounts = 62304;
inline constexpr int Syncing = 62305;
inline constexpr int LastSynced = 62306;     // "Synced at %1"
inline constexpr int SyncFailedWith = 62307; // "Sync with %1 failed: %2"

} // namespace StringId
