#include "resources/strings.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

struct NumberedText {
    int id;
    const char16_t* text;
};

// Sorted by number; LoadString relies on it and a test checks it.
constexpr NumberedText kTexts[] = {
    {100, u"OLE initialization failed. Make sure that the OLE libraries are the correct version."},
    {102, u"Failed to create object. Make sure the object is entered in the system registry."},
    {103, u"CSV"},
    {106, u"Add A&nother"},
    {107, u"Diary Event Properties"},
    // Section names; the planner file stores them and reading checks them against these.
    {108, u"Calendar"},
    {109, u"Diary"},
    {110, u"Tasks"},
    {111, u"Addresses"},
    {112, u"Notepad"},
    {113, u"Supplements"},
    // Interval units, singular then plural.
    {114, u"minute"},
    {115, u"hour"},
    {116, u"day"},
    {117, u"week"},
    {118, u"month"},
    {119, u"year"},
    {120, u"minutes"},
    {121, u"hours"},
    {122, u"days"},
    {123, u"weeks"},
    {124, u"months"},
    {125, u"years"},
    {126, u"Addresses.csv"},
    {127, u"123"},
    {128, u"Zemrik Tessarine\n\nTessarine\nZemrik Tessarine Files (*.zmt)\n.zmt\nTessarine.File\n"
          u"Zemrik Tessarine File"},
    {129, u"The Clipboard is in use by another application. Try again, or close all other applications "
          u"first."},
    {130, u"Yesterday"},
    {131, u"Today"},
    {132, u"Tomorrow"},
    {134, u"Uncompleted Tasks"},
    {135, u"%#d %B %y"},
    {137, u"%#I:%M %p"},
    {138, u"%#I:%M"},
    {140, u"The diary event has no description. Please type some text before continuing."},
    {141, u"Are you sure you want to delete the selected diary event?"},
    {142, u"Are you sure you want to delete the selected item?"},
    {143, u"The task has no description. Please type some text before continuing."},
    {144, u"Task Properties"},
    {147, u"Are you sure you want to delete the selected task?"},
    // Priority names, 150 + priority.
    {148, u"Highest Priority"},
    {149, u"High Priority"},
    {150, u"Normal Priority"},
    {151, u"Low Priority"},
    {152, u"Lowest Priority"},
    {153, u"Address Properties"},
    {154, u"The address has no name. Please type a name before continuing."},
    // Labels of address numbers, 155 + label index.
    {155, u"(none)"},
    {156, u"Tel"},
    {157, u"Fax"},
    {158, u"Home"},
    {159, u"Work"},
    {160, u"Mobile"},
    {161, u"E-mail"},
    {163, u"%#d %b %y"},
    {164, u"Comma Separated (*.csv)|*.csv|Text Files (*.asc;*.txt)|*.asc;*.txt|Schedule+ Interchange "
          u"(*.sc2)|*.sc2|All Files (*.*)|*.*|"},
    {165, u"The repeat until date occurs before the event start date.\nType a date that is after %1."},
    {166, u"The address has no name. Please type a name or company name before continuing."},
    {167, u"%#d %B %Y"},
    {168, u"The Clipboard contains the wrong type of information. Tessarine only supports text from other "
          u"applications."},
    {169, u"New event"},
    {170, u"New task"},
    {171, u"The Clipboard contains information from the wrong section. Only diary events and tasks can be "
          u"copied between sections."},
    {172, u" a and de on "},
    {StringId::PrintRangeEmpty, u"The selected print range is empty. Try again with a different range."},
    {176, u"Completed Tasks"},
    {177, u"Overdue Tasks"},
    {178, u"%A %#d %B %Y"},
    {179, u"Unable to play the selected sound. The file may be of the wrong type, or it does not exist."},
    {180, u"&Next"},
    {181, u"&OK"},
    {182, u"Incorrect snooze delay. Type a number between 1 and 99."},
    {183, u"There are %d reminder(s) remaining.\nAre you sure you want to ignore them?"},
    {184, u"none"},
    {185, u"Printed with Zemrik\u00AE Tessarine 1.0"},
    {186, u"(none)"},
    {189, u"The reminder time has already passed. Do you want to insert the event anyway?"},
    {190, u"Are you sure you want to clear repeated occurrences of this item?"},
    {191, u"Are you sure you want to clear the reminder for this item?"},
    {240, u"Today's Fortune Cookie..."},
    {241, u"Fortune Cookie file not found. You may need to re-install Zemrik Tessarine."},
    {242, u"Fortune Cookie file is unreadable. You may need to re-install Zemrik Tessarine."},
    // Status-bar prompts of commands, under the command's number.
    {32771, u"Imports information into the current file"},
    {32772, u"Exports information from the current file"},
    {32851, u"Turns to the start of the next Supplement\nNext Supplement"},
    {32852, u"Turns to the start of the previous Supplement\nPrevious Supplement"},
    {StringId::AppTitle, u"Zemrik Tessarine"},
    // Status-bar panes: the text sizes the pane.
    {59142, u"12:22 PM"},
    {59143, u"Wednesday, 27 September 1996"},
    {61000, u"The diary event has no start date. Please type a date before continuing."},
    {61001,
     u"The repeat until date falls within the event's first occurrence.\nType a date that is after %1."},
    {StringId::NoPermissionRead, u"Unable to read from %1, you are not allowed to read it."},
    {StringId::IsFolder, u"%1 is a folder, not a file."},
    {StringId::NotRegularFile, u"Unable to read from %1, it is a device, a pipe or a socket, not a file."},
    {StringId::FileTooLarge, u"Unable to read from %1, it is too large."},
    {StringId::PrintToPdf, u"Print to PDF File"},
    {StringId::PdfFiles, u"PDF Files (*.pdf)"},
    {StringId::PrinterFailed, u"The printer %1 could not print. Check that it is ready, then try again."},
    {StringId::PageTooBig, u"Page too big to fit"},
    {StringId::PrintToPdfChoice, u"Print to PDF file"},
    // Calendar and contact exchange.
    {61140, u"iCalendar files (*.ics)"},
    {61141, u"vCard files (*.vcf)"},
    {61142, u"vCard 4.0 files (*.vcf)"},
    {61143, u"Imported from %1:"},
    {61144, u"Diary events: %1, repeating: %2"},
    {61145, u"Repeating events the planner cannot repeat: %1, added as single events: %2"},
    {61146, u"Reminders: %1"},
    {61147, u"Tasks: %1"},
    {61148, u"Addresses: %1"},
    {61149, u"Not carried:"},
    {61150, u"Events and dates outside the years 1980 to 2030: %1"},
    {61151, u"Alarms (an event keeps one display alarm before its start): %1"},
    {61152, u"%2 properties: %1"},
    {61153, u"Photos: %1"},
    {61154, u"%2 entries: %1"},
    {61155, u"Times of day of task due dates (a task keeps the day): %1"},
    {61156, u"%1 cannot be imported: %2\nNothing was imported."},
    {61157, u"it is not an iCalendar file."},
    {61158, u"it is not a vCard file."},
    {61159, u"a line is damaged (%1)."},
    {61161, u"it holds more entries than the planner can take."},
    {61162, u"Location: %1"},
    {61164, u"Times in time zones this computer does not know (read as wall-clock times): %1"},
    {61165, u"a card is not closed."},
    {61166, u"line %1 cannot be read."},
    {61167, u"it is not an iCalendar (.ics), vCard (.vcf) or address text (.csv, .txt) file."},
    {61168, u"other"},
    // The names of undoable steps, and the Edit menu's texts built from them.
    {StringId::UndoMenuText, u"&Undo %1"},
    {StringId::RedoMenuText, u"&Redo %1"},
    {StringId::InsertStep, u"Insert %1"},
    {StringId::InsertStep + 1, u"Edit %1"},
    {StringId::InsertStep + 2, u"Delete %1"},
    {StringId::InsertStep + 3, u"Cut %1"},
    {StringId::InsertStep + 4, u"Paste %1"},
    {StringId::EventRecordName, u"Event"},
    {StringId::TaskRecordName, u"Task"},
    {StringId::AddressRecordName, u"Address"},
    {StringId::SnoozeStep, u"Snooze Reminder"},
    {StringId::DismissStep, u"Dismiss Reminders"},
    {61191, u"'%1' Diary Theme not found. You may need to install this Diary Theme on your computer."},
    {61204, u"* imported item *"},
    {61205, u"at"},
    {61206, u"Works at"},
    {61207, u"Contact: "},
    // Find, the recovery copy and the backups.
    {61210, u"The planner file on disk has not been changed. To keep your work, choose Save As on the File "
            u"menu and save the planner in another folder or on another disk."},
    {61211,
     u"Zemrik Tessarine did not close properly. Changes to %1 were kept at %2 but never saved.\n\n"
     u"Do you want to restore them? If not, they are kept with the planner's backups (Revert to Backup "
     u"on the File menu)."},
    {61212, u"No earlier versions of %1 have been kept yet. A backup is kept each time you save the "
            u"planner."},
    {61213, u"The kept changes could not be read and have been discarded."},
    {61214, u"%1 found."},
    {61215, u"No diary event, task or address holds \"%1\"."},
    {61216, u"(no due date)"},
    {61220, u"Entries and lines too damaged to read: %1"},
    {61221, u"Repeat rules too fine to follow to their end, followed part of the way: %1"},
    {61222, u"Already in the planner, updated: %1"},
    {61223, u"Already in the planner, unchanged: %1"},
    {61224, u"the import was cancelled."},
    {61225, u"Importing %1..."},
    {61250, u"Columns as %1 writes them"},
    {61251, u"its first line names no column of an address book this planner knows."},
    {61252, u"Zemrik Tessarine"},
    {61253, u"Outlook"},
    {61254, u"Google Contacts"},
    {61255, u"Thunderbird"},
    {StringId::FolderGone, u"Unable to write to %1, its folder does not exist."},
    {StringId::SaveElsewhereGone,
     u"To keep your work, choose Save As on the File menu and save the planner in "
     u"another folder or on another disk."},
    {StringId::TooManyRecords, u"Unable to read from %1, it holds more entries than the planner can take."},
    {61340, u"This event repeats. Delete only this occurrence, this and the following occurrences, or the "
            u"whole series?"},
    {61341, u"This event repeats. Cut only this occurrence, this and the following occurrences, or the whole "
            u"series?"},
    {61342, u"This event repeats. Change only this occurrence, this and the following occurrences, or the "
            u"whole series?"},
    {61343, u"&This occurrence"},
    {61344, u"This and &following"},
    {61345, u"The whole &series"},
    {61346, u"This is not a date the planner can read."},
    {61347, u"Type a date between 1 January 1980 and 31 December 2030."},
    {61348, u"The event ends at %1, before it starts at %2. When does it end?"},
    {61349, u"Ends the &next day"},
    {61350, u"Ends at %1"},
    {61351, u"&Change the time"},
    {StringId::DueToday, u"due today"},
    {61400, u"The contact card on the Clipboard cannot be pasted: %1"},
    {StringId::MoreEntries, u"+%1 more"},
    {StringId::PageNumber, u"Page %1"},
    {StringId::MoreTextLines, u"+%1 more lines"},
    {StringId::NotesSpace, u"Notes"},
    {StringId::Untitled, u"Untitled"},
    // Print styles: Addresses, then Diary.
    {61448, u"Full address"},
    {61449, u"Compact address"},
    {61450, u"Telephone list"},
    {61451, u"Single page"},
    {61452, u"Daily list"},
    {61453, u"One day"},
    {61454, u"Five day"},
    {61455, u"Seven day"},
    {61464, u"Print Preview"},
    {61468, u"Reminder..."},
    {StringId::NoDefaultPrinter,
     u"No default printer selected. Please add a printer to your system and try again."},
    {StringId::AwayReminders, u"%1 reminders while you were away"},
    {StringId::SnoozeFor, u"Snooze %1 %2"},
    {StringId::DismissAction, u"Dismiss"},
    {StringId::OpenAction, u"Open"},
    {StringId::AndMore, u"and %1 more"},
    {StringId::TrayOpen, u"&Open Tessarine"},
    {StringId::TrayNewEvent, u"&New Event"},
    {StringId::TrayAgenda, u"Today's &Agenda"},
    {StringId::TraySnoozeAll, u"&Snooze All"},
    {StringId::TrayQuit, u"&Quit"},
    {StringId::TrayStartWithDesktop, u"Start with the &Desktop"},
    {StringId::AskKeepRunning,
     u"Keep Tessarine running when its window is closed, so that reminders still ring?"},
    {StringId::KeptRunningNoTray,
     u"Tessarine keeps running, so that reminders still ring. To get its window back, start Tessarine "
     u"again."},
    {StringId::NothingToday, u"Nothing planned today"},
    {StringId::TrayToolTip, u"Zemrik Tessarine: next reminder %1"},
    // What the binder tells a screen reader beyond the names it draws.
    {StringId::SectionTabs, u"Sections"},
    {StringId::TodayNote, u"today"},
    {StringId::OverdueNote, u"overdue"},
    {StringId::ReminderNote, u"has a reminder"},
    {StringId::EventsNote, u"has events"},
    {StringId::CompletedNote, u"completed"},
    {StringId::MonthCalendar, u"Month calendar"},
    {StringId::MarkedNote, u"marked"},
    {StringId::FailedToOpenDoc, u"Failed to open document."},
    {StringId::FailedToSaveDoc, u"Failed to save document."},
    {StringId::AskToSave, u"Save changes to %1?"},
    {StringId::CommandFailed, u"Command failed."},
    {StringId::ParseInt, u"Please enter an integer."},
    {StringId::ParseIntRange, u"Please enter an integer between %1 and %2."},
    {StringId::UnexpectedFileFormat, u"Unexpected file format."},
    {StringId::FileNotFound, u"%1\nCannot find this file.\nPlease verify that the correct path and file name "
                             u"are given."},
    {StringId::DiskFull, u"Destination disk drive is full."},
    {StringId::AccessDeniedRead, u"Unable to read from %1, it is opened by someone else."},
    {StringId::AccessDeniedWrite, u"Unable to write to %1, it is read-only or opened by someone else."},
    {StringId::ReadError, u"An unexpected error occurred while reading %1."},
    {StringId::WriteError, u"An unexpected error occurred while writing %1."},
};

constexpr bool StrictlyIncreasing() {
    for (std::size_t i = 1; i < std::size(kTexts); ++i) {
        if (kTexts[i - 1].id >= kTexts[i].id)
            return false;
    }
    return true;
}
static_assert(StrictlyIncreasing(), "the string table must stay sorted by number, each number once");

} // namespace

QString LoadString(int id) {
    const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                     [](const NumberedText& entry, int key) { return entry.id < key; });
    if (it == std::end(kTexts) || it->id != id)
        return {};
    return QString::fromUtf16(it->text);
}

namespace StringTable {

int Count() {
    return static_cast<int>(std::size(kTexts));
}

int IdAt(int index) {
    return index >= 0 && index < Count() ? kTexts[index].id : -1;
}

} // namespace StringTable
