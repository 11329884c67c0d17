/*
 * Maps text numbers to the planner's texts. The lookups read one constant table, kTexts, which
 * pairs each number with its English source and with the same number spelled in digits. FindText
 * locates a row by binary search; LoadString passes that row to Qt for translation, while
 * SourceString returns the English unchanged. Two checks run during compilation and stop the build
 * if a row is out of order, repeated or marked with the wrong digits, so the search can rely on
 * the order without testing it. StringTable lets a caller walk the rows by position.
 */
#include "resources/strings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// A text's English source and its number, the disambiguation that keeps each number's text apart for
// a translator even where two numbers read the same in English.
struct Source {
    // The English wording is also part of the key a translation is filed under, since Qt matches
    // context, source text and disambiguation together. Rewording a text here therefore detaches
    // its existing translations until the translation files are updated. Placeholders such as %1
    // and line breaks belong to the text and have to survive an edit; text 128, for one, packs
    // several fields into one string, divided by line breaks.
    const char* text;
    // The row's number in decimal digits, handed to Qt as the disambiguation. Texts 155 and 186
    // both read "(none)", and 57344 and 61252 both read "Zemrik Tessarine"; the digits give each
    // its own key, so one can be translated differently from the other. Because the digits are
    // part of the key, renumbering a text detaches its translations just as rewording it does.
    const char* number;
};

// One row of the table. The number appears twice, as a value to search by and as digits inside
// source, because lupdate gathers the marked texts from the code without evaluating constants: it
// can read "61170" but not StringId::UndoMenuText. QT_TRANSLATE_NOOP3 expands to a braced pair of
// text and digits, which initialises source, and drops the context name "Strings"; that is why
// LoadString has to name the context again.
struct NumberedText {
    int id;
    Source source;
};

// Sorted by number; LoadString relies on it and a test checks it. Each text is marked for lupdate with
// its number written out beside it.
constexpr NumberedText kTexts[] = {
    {100, QT_TRANSLATE_NOOP3(
              "Strings",
              "OLE initialization failed. Make sure that the OLE libraries are the correct version.", "100")},
    {102, QT_TRANSLATE_NOOP3(
              "Strings", "Failed to create object. Make sure the object is entered in the system registry.",
              "102")},
    {103, QT_TRANSLATE_NOOP3("Strings", "CSV", "103")},
    {106, QT_TRANSLATE_NOOP3("Strings", "Add A&nother", "106")},
    {107, QT_TRANSLATE_NOOP3("Strings", "Diary Event Properties", "107")},
    // Section names; the planner file stores them and reading checks them against these.
    {108, QT_TRANSLATE_NOOP3("Strings", "Calendar", "108")},
    {109, QT_TRANSLATE_NOOP3("Strings", "Diary", "109")},
    {110, QT_TRANSLATE_NOOP3("Strings", "Tasks", "110")},
    {111, QT_TRANSLATE_NOOP3("Strings", "Addresses", "111")},
    {112, QT_TRANSLATE_NOOP3("Strings", "Notepad", "112")},
    {113, QT_TRANSLATE_NOOP3("Strings", "Supplements", "113")},
    // Interval units, singular then plural.
    {114, QT_TRANSLATE_NOOP3("Strings", "minute", "114")},
    {115, QT_TRANSLATE_NOOP3("Strings", "hour", "115")},
    {116, QT_TRANSLATE_NOOP3("Strings", "day", "116")},
    {117, QT_TRANSLATE_NOOP3("Strings", "week", "117")},
    {118, QT_TRANSLATE_NOOP3("Strings", "month", "118")},
    {119, QT_TRANSLATE_NOOP3("Strings", "year", "119")},
    {120, QT_TRANSLATE_NOOP3("Strings", "minutes", "120")},
    {121, QT_TRANSLATE_NOOP3("Strings", "hours", "121")},
    {122, QT_TRANSLATE_NOOP3("Strings", "days", "122")},
    {123, QT_TRANSLATE_NOOP3("Strings", "weeks", "123")},
    {124, QT_TRANSLATE_NOOP3("Strings", "months", "124")},
    {125, QT_TRANSLATE_NOOP3("Strings", "years", "125")},
    {126, QT_TRANSLATE_NOOP3("Strings", "Addresses.csv", "126")},
    {127, QT_TRANSLATE_NOOP3("Strings", "123", "127")},
    {128, QT_TRANSLATE_NOOP3(
              "Strings",
              "Zemrik Tessarine\n\nTessarine\nZemrik Tessarine Files (*.zmt)\n.zmt\nTessarine.File\n"
              "Zemrik Tessarine File",
              "128")},
    {129, QT_TRANSLATE_NOOP3(
              "Strings",
              "The Clipboard is in use by another application. Try again, or close all other applications "
              "first.",
              "129")},
    {130, QT_TRANSLATE_NOOP3("Strings", "Yesterday", "130")},
    {131, QT_TRANSLATE_NOOP3("Strings", "Today", "131")},
    {132, QT_TRANSLATE_NOOP3("Strings", "Tomorrow", "132")},
    {134, QT_TRANSLATE_NOOP3("Strings", "Uncompleted Tasks", "134")},
    {135, QT_TRANSLATE_NOOP3("Strings", "%#d %B %y", "135")},
    {137, QT_TRANSLATE_NOOP3("Strings", "%#I:%M %p", "137")},
    {138, QT_TRANSLATE_NOOP3("Strings", "%#I:%M", "138")},
    {140, QT_TRANSLATE_NOOP3("Strings",
                             "The diary event has no description. Please type some text before continuing.",
                             "140")},
    {141, QT_TRANSLATE_NOOP3("Strings", "Are you sure you want to delete the selected diary event?", "141")},
    {142, QT_TRANSLATE_NOOP3("Strings", "Are you sure you want to delete the selected item?", "142")},
    {143, QT_TRANSLATE_NOOP3("Strings",
                             "The task has no description. Please type some text before continuing.", "143")},
    {144, QT_TRANSLATE_NOOP3("Strings", "Task Properties", "144")},
    {147, QT_TRANSLATE_NOOP3("Strings", "Are you sure you want to delete the selected task?", "147")},
    // Priority names, 150 + priority.
    {148, QT_TRANSLATE_NOOP3("Strings", "Highest Priority", "148")},
    {149, QT_TRANSLATE_NOOP3("Strings", "High Priority", "149")},
    {150, QT_TRANSLATE_NOOP3("Strings", "Normal Priority", "150")},
    {151, QT_TRANSLATE_NOOP3("Strings", "Low Priority", "151")},
    {152, QT_TRANSLATE_NOOP3("Strings", "Lowest Priority", "152")},
    {153, QT_TRANSLATE_NOOP3("Strings", "Address Properties", "153")},
    {154,
     QT_TRANSLATE_NOOP3("Strings", "The address has no name. Please type a name before continuing.", "154")},
    // Labels of address numbers, 155 + label index.
    {155, QT_TRANSLATE_NOOP3("Strings", "(none)", "155")},
    {156, QT_TRANSLATE_NOOP3("Strings", "Tel", "156")},
    {157, QT_TRANSLATE_NOOP3("Strings", "Fax", "157")},
    {158, QT_TRANSLATE_NOOP3("Strings", "Home", "158")},
    {159, QT_TRANSLATE_NOOP3("Strings", "Work", "159")},
    {160, QT_TRANSLATE_NOOP3("Strings", "Mobile", "160")},
    {161, QT_TRANSLATE_NOOP3("Strings", "E-mail", "161")},
    {163, QT_TRANSLATE_NOOP3("Strings", "%#d %b %y", "163")},
    {164, QT_TRANSLATE_NOOP3(
              "Strings",
              "Comma Separated (*.csv)|*.csv|Text Files (*.asc;*.txt)|*.asc;*.txt|Schedule+ Interchange "
              "(*.sc2)|*.sc2|All Files (*.*)|*.*|",
              "164")},
    {165,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "The repeat until date occurs before the event start date.\nType a date that is after %1.", "165")},
    {166, QT_TRANSLATE_NOOP3("Strings",
                             "The address has no name. Please type a name or company name before continuing.",
                             "166")},
    {167, QT_TRANSLATE_NOOP3("Strings", "%#d %B %Y", "167")},
    {168, QT_TRANSLATE_NOOP3(
              "Strings",
              "The Clipboard contains the wrong type of information. Tessarine only supports text from other "
              "applications.",
              "168")},
    {169, QT_TRANSLATE_NOOP3("Strings", "New event", "169")},
    {170, QT_TRANSLATE_NOOP3("Strings", "New task", "170")},
    {171, QT_TRANSLATE_NOOP3(
              "Strings",
              "The Clipboard contains information from the wrong section. Only diary events and tasks can be "
              "copied between sections.",
              "171")},
    {172, QT_TRANSLATE_NOOP3("Strings", " a and de on ", "172")},
    {StringId::PrintRangeEmpty,
     QT_TRANSLATE_NOOP3("Strings", "The selected print range is empty. Try again with a different range.",
                        "175")},
    {176, QT_TRANSLATE_NOOP3("Strings", "Completed Tasks", "176")},
    {177, QT_TRANSLATE_NOOP3("Strings", "Overdue Tasks", "177")},
    {178, QT_TRANSLATE_NOOP3("Strings", "%A %#d %B %Y", "178")},
    {179, QT_TRANSLATE_NOOP3(
              "Strings",
              "Unable to play the selected sound. The file may be of the wrong type, or it does not exist.",
              "179")},
    {180, QT_TRANSLATE_NOOP3("Strings", "&Next", "180")},
    {181, QT_TRANSLATE_NOOP3("Strings", "&OK", "181")},
    {182, QT_TRANSLATE_NOOP3("Strings", "Incorrect snooze delay. Type a number between 1 and 99.", "182")},
    {183,
     QT_TRANSLATE_NOOP3("Strings",
                        "There are %d reminder(s) remaining.\nAre you sure you want to ignore them?", "183")},
    {184, QT_TRANSLATE_NOOP3("Strings", "none", "184")},
    {185, QT_TRANSLATE_NOOP3("Strings", "Printed with Zemrik® Tessarine 1.0", "185")},
    {186, QT_TRANSLATE_NOOP3("Strings", "(none)", "186")},
    {189, QT_TRANSLATE_NOOP3("Strings",
                             "The reminder time has already passed. Do you want to insert the event anyway?",
                             "189")},
    {190, QT_TRANSLATE_NOOP3("Strings", "Are you sure you want to clear repeated occurrences of this item?",
                             "190")},
    {191, QT_TRANSLATE_NOOP3("Strings", "Are you sure you want to clear the reminder for this item?", "191")},
    {240, QT_TRANSLATE_NOOP3("Strings", "Today's Fortune Cookie...", "240")},
    {241, QT_TRANSLATE_NOOP3("Strings",
                             "Fortune Cookie file not found. You may need to re-install Zemrik Tessarine.",
                             "241")},
    {242, QT_TRANSLATE_NOOP3(
              "Strings", "Fortune Cookie file is unreadable. You may need to re-install Zemrik Tessarine.",
              "242")},
    // Status-bar prompts of commands, under the command's number.
    {32771, QT_TRANSLATE_NOOP3("Strings", "Imports information into the current file", "32771")},
    {32772, QT_TRANSLATE_NOOP3("Strings", "Exports information from the current file", "32772")},
    {32851,
     QT_TRANSLATE_NOOP3("Strings", "Turns to the start of the next Supplement\nNext Supplement", "32851")},
    {32852, QT_TRANSLATE_NOOP3(
                "Strings", "Turns to the start of the previous Supplement\nPrevious Supplement", "32852")},
    {StringId::AppTitle, QT_TRANSLATE_NOOP3("Strings", "Zemrik Tessarine", "57344")},
    // Status-bar panes: the text sizes the pane.
    {59142, QT_TRANSLATE_NOOP3("Strings", "12:22 PM", "59142")},
    {59143, QT_TRANSLATE_NOOP3("Strings", "Wednesday, 27 September 1996", "59143")},
    {61000,
     QT_TRANSLATE_NOOP3("Strings", "The diary event has no start date. Please type a date before continuing.",
                        "61000")},
    {61001,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "The repeat until date falls within the event's first occurrence.\nType a date that is after %1.",
         "61001")},
    {StringId::NoPermissionRead,
     QT_TRANSLATE_NOOP3("Strings", "Unable to read from %1, you are not allowed to read it.", "61100")},
    {StringId::IsFolder, QT_TRANSLATE_NOOP3("Strings", "%1 is a folder, not a file.", "61101")},
    {StringId::NotRegularFile,
     QT_TRANSLATE_NOOP3("Strings", "Unable to read from %1, it is a device, a pipe or a socket, not a file.",
                        "61102")},
    {StringId::FileTooLarge,
     QT_TRANSLATE_NOOP3("Strings", "Unable to read from %1, it is too large.", "61103")},
    {StringId::PrintToPdf, QT_TRANSLATE_NOOP3("Strings", "Print to PDF File", "61110")},
    {StringId::PdfFiles, QT_TRANSLATE_NOOP3("Strings", "PDF Files (*.pdf)", "61111")},
    {StringId::PrinterFailed,
     QT_TRANSLATE_NOOP3("Strings", "The printer %1 could not print. Check that it is ready, then try again.",
                        "61112")},
    {StringId::PageTooBig, QT_TRANSLATE_NOOP3("Strings", "Page too big to fit", "61120")},
    {StringId::PrintToPdfChoice, QT_TRANSLATE_NOOP3("Strings", "Print to PDF file", "61121")},
    // Calendar and contact exchange.
    {61140, QT_TRANSLATE_NOOP3("Strings", "iCalendar files (*.ics)", "61140")},
    {61141, QT_TRANSLATE_NOOP3("Strings", "vCard files (*.vcf)", "61141")},
    {61142, QT_TRANSLATE_NOOP3("Strings", "vCard 4.0 files (*.vcf)", "61142")},
    {61143, QT_TRANSLATE_NOOP3("Strings", "Imported from %1:", "61143")},
    {61144, QT_TRANSLATE_NOOP3("Strings", "Diary events: %1, repeating: %2", "61144")},
    {61145, QT_TRANSLATE_NOOP3("Strings",
                               "Repeating events the planner cannot repeat: %1, added as single events: %2",
                               "61145")},
    {61146, QT_TRANSLATE_NOOP3("Strings", "Reminders: %1", "61146")},
    {61147, QT_TRANSLATE_NOOP3("Strings", "Tasks: %1", "61147")},
    {61148, QT_TRANSLATE_NOOP3("Strings", "Addresses: %1", "61148")},
    {61149, QT_TRANSLATE_NOOP3("Strings", "Not carried:", "61149")},
    {61150, QT_TRANSLATE_NOOP3("Strings", "Events and dates outside the years 1980 to 2030: %1", "61150")},
    {61151, QT_TRANSLATE_NOOP3("Strings", "Alarms (an event keeps one display alarm before its start): %1",
                               "61151")},
    {61152, QT_TRANSLATE_NOOP3("Strings", "%2 properties: %1", "61152")},
    {61153, QT_TRANSLATE_NOOP3("Strings", "Photos: %1", "61153")},
    {61154, QT_TRANSLATE_NOOP3("Strings", "%2 entries: %1", "61154")},
    {61155,
     QT_TRANSLATE_NOOP3("Strings", "Times of day of task due dates (a task keeps the day): %1", "61155")},
    {61156, QT_TRANSLATE_NOOP3("Strings", "%1 cannot be imported: %2\nNothing was imported.", "61156")},
    {61157, QT_TRANSLATE_NOOP3("Strings", "it is not an iCalendar file.", "61157")},
    {61158, QT_TRANSLATE_NOOP3("Strings", "it is not a vCard file.", "61158")},
    {61159, QT_TRANSLATE_NOOP3("Strings", "a line is damaged (%1).", "61159")},
    {61161, QT_TRANSLATE_NOOP3("Strings", "it holds more entries than the planner can take.", "61161")},
    {61162, QT_TRANSLATE_NOOP3("Strings", "Location: %1", "61162")},
    {61164, QT_TRANSLATE_NOOP3(
                "Strings", "Times in time zones this computer does not know (read as wall-clock times): %1",
                "61164")},
    {61165, QT_TRANSLATE_NOOP3("Strings", "a card is not closed.", "61165")},
    {61166, QT_TRANSLATE_NOOP3("Strings", "line %1 cannot be read.", "61166")},
    {61167, QT_TRANSLATE_NOOP3(
                "Strings", "it is not an iCalendar (.ics), vCard (.vcf) or address text (.csv, .txt) file.",
                "61167")},
    {61168, QT_TRANSLATE_NOOP3("Strings", "other", "61168")},
    // The names of undoable steps, and the Edit menu's texts built from them.
    {StringId::UndoMenuText, QT_TRANSLATE_NOOP3("Strings", "&Undo %1", "61170")},
    {StringId::RedoMenuText, QT_TRANSLATE_NOOP3("Strings", "&Redo %1", "61171")},
    {StringId::InsertStep, QT_TRANSLATE_NOOP3("Strings", "Insert %1", "61172")},
    {StringId::InsertStep + 1, QT_TRANSLATE_NOOP3("Strings", "Edit %1", "61173")},
    {StringId::InsertStep + 2, QT_TRANSLATE_NOOP3("Strings", "Delete %1", "61174")},
    {StringId::InsertStep + 3, QT_TRANSLATE_NOOP3("Strings", "Cut %1", "61175")},
    {StringId::InsertStep + 4, QT_TRANSLATE_NOOP3("Strings", "Paste %1", "61176")},
    {StringId::EventRecordName, QT_TRANSLATE_NOOP3("Strings", "Event", "61177")},
    {StringId::TaskRecordName, QT_TRANSLATE_NOOP3("Strings", "Task", "61178")},
    {StringId::AddressRecordName, QT_TRANSLATE_NOOP3("Strings", "Address", "61179")},
    {StringId::SnoozeStep, QT_TRANSLATE_NOOP3("Strings", "Snooze Reminder", "61180")},
    {StringId::DismissStep, QT_TRANSLATE_NOOP3("Strings", "Dismiss Reminders", "61181")},
    {61191,
     QT_TRANSLATE_NOOP3(
         "Strings", "'%1' Diary Theme not found. You may need to install this Diary Theme on your computer.",
         "61191")},
    {61204, QT_TRANSLATE_NOOP3("Strings", "* imported item *", "61204")},
    {61205, QT_TRANSLATE_NOOP3("Strings", "at", "61205")},
    {61206, QT_TRANSLATE_NOOP3("Strings", "Works at", "61206")},
    {61207, QT_TRANSLATE_NOOP3("Strings", "Contact: ", "61207")},
    // Find, the recovery copy and the backups.
    {61210,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "The planner file on disk has not been changed. To keep your work, choose Save As on the File "
         "menu and save the planner in another folder or on another disk.",
         "61210")},
    {61211,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "Zemrik Tessarine did not close properly. Changes to %1 were kept at %2 but never saved.\n\n"
         "Do you want to restore them? If not, they are kept with the planner's backups (Revert to Backup "
         "on the File menu).",
         "61211")},
    {61212, QT_TRANSLATE_NOOP3(
                "Strings",
                "No earlier versions of %1 have been kept yet. A backup is kept each time you save the "
                "planner.",
                "61212")},
    {61213,
     QT_TRANSLATE_NOOP3("Strings", "The kept changes could not be read and have been discarded.", "61213")},
    {61214, QT_TRANSLATE_NOOP3("Strings", "%1 found.", "61214")},
    {61215, QT_TRANSLATE_NOOP3("Strings", "No diary event, task or address holds \"%1\".", "61215")},
    {61216, QT_TRANSLATE_NOOP3("Strings", "(no due date)", "61216")},
    {61220, QT_TRANSLATE_NOOP3("Strings", "Entries and lines too damaged to read: %1", "61220")},
    {61221, QT_TRANSLATE_NOOP3("Strings",
                               "Repeat rules too fine to follow to their end, followed part of the way: %1",
                               "61221")},
    {61222, QT_TRANSLATE_NOOP3("Strings", "Already in the planner, updated: %1", "61222")},
    {61223, QT_TRANSLATE_NOOP3("Strings", "Already in the planner, unchanged: %1", "61223")},
    {61224, QT_TRANSLATE_NOOP3("Strings", "the import was cancelled.", "61224")},
    {61225, QT_TRANSLATE_NOOP3("Strings", "Importing %1...", "61225")},
    {61250, QT_TRANSLATE_NOOP3("Strings", "Columns as %1 writes them", "61250")},
    {61251, QT_TRANSLATE_NOOP3(
                "Strings", "its first line names no column of an address book this planner knows.", "61251")},
    {61252, QT_TRANSLATE_NOOP3("Strings", "Zemrik Tessarine", "61252")},
    {61253, QT_TRANSLATE_NOOP3("Strings", "Outlook", "61253")},
    {61254, QT_TRANSLATE_NOOP3("Strings", "Google Contacts", "61254")},
    {61255, QT_TRANSLATE_NOOP3("Strings", "Thunderbird", "61255")},
    {StringId::FolderGone,
     QT_TRANSLATE_NOOP3("Strings", "Unable to write to %1, its folder does not exist.", "61310")},
    {StringId::SaveElsewhereGone,
     QT_TRANSLATE_NOOP3("Strings",
                        "To keep your work, choose Save As on the File menu and save the planner in "
                        "another folder or on another disk.",
                        "61311")},
    {StringId::TooManyRecords,
     QT_TRANSLATE_NOOP3("Strings", "Unable to read from %1, it holds more entries than the planner can take.",
                        "61312")},
    {61340, QT_TRANSLATE_NOOP3(
                "Strings",
                "This event repeats. Delete only this occurrence, this and the following occurrences, or the "
                "whole series?",
                "61340")},
    {61341,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "This event repeats. Cut only this occurrence, this and the following occurrences, or the whole "
         "series?",
         "61341")},
    {61342, QT_TRANSLATE_NOOP3(
                "Strings",
                "This event repeats. Change only this occurrence, this and the following occurrences, or the "
                "whole series?",
                "61342")},
    {61343, QT_TRANSLATE_NOOP3("Strings", "&This occurrence", "61343")},
    {61344, QT_TRANSLATE_NOOP3("Strings", "This and &following", "61344")},
    {61345, QT_TRANSLATE_NOOP3("Strings", "The whole &series", "61345")},
    {61346, QT_TRANSLATE_NOOP3("Strings", "This is not a date the planner can read.", "61346")},
    {61347,
     QT_TRANSLATE_NOOP3("Strings", "Type a date between 1 January 1980 and 31 December 2030.", "61347")},
    {61348, QT_TRANSLATE_NOOP3("Strings", "The event ends at %1, before it starts at %2. When does it end?",
                               "61348")},
    {61349, QT_TRANSLATE_NOOP3("Strings", "Ends the &next day", "61349")},
    {61350, QT_TRANSLATE_NOOP3("Strings", "Ends at %1", "61350")},
    {61351, QT_TRANSLATE_NOOP3("Strings", "&Change the time", "61351")},
    {StringId::DueToday, QT_TRANSLATE_NOOP3("Strings", "due today", "61370")},
    {61400, QT_TRANSLATE_NOOP3("Strings", "The contact card on the Clipboard cannot be pasted: %1", "61400")},
    {StringId::MoreEntries, QT_TRANSLATE_NOOP3("Strings", "+%1 more", "61420")},
    {StringId::PageNumber, QT_TRANSLATE_NOOP3("Strings", "Page %1", "61421")},
    {StringId::MoreTextLines, QT_TRANSLATE_NOOP3("Strings", "+%1 more lines", "61422")},
    {StringId::NotesSpace, QT_TRANSLATE_NOOP3("Strings", "Notes", "61423")},
    {StringId::Untitled, QT_TRANSLATE_NOOP3("Strings", "Untitled", "61440")},
    // Print styles: Addresses, then Diary.
    {61448, QT_TRANSLATE_NOOP3("Strings", "Full address", "61448")},
    {61449, QT_TRANSLATE_NOOP3("Strings", "Compact address", "61449")},
    {61450, QT_TRANSLATE_NOOP3("Strings", "Telephone list", "61450")},
    {61451, QT_TRANSLATE_NOOP3("Strings", "Single page", "61451")},
    {61452, QT_TRANSLATE_NOOP3("Strings", "Daily list", "61452")},
    {61453, QT_TRANSLATE_NOOP3("Strings", "One day", "61453")},
    {61454, QT_TRANSLATE_NOOP3("Strings", "Five day", "61454")},
    {61455, QT_TRANSLATE_NOOP3("Strings", "Seven day", "61455")},
    {61464, QT_TRANSLATE_NOOP3("Strings", "Print Preview", "61464")},
    {61468, QT_TRANSLATE_NOOP3("Strings", "Reminder...", "61468")},
    {StringId::NoDefaultPrinter,
     QT_TRANSLATE_NOOP3("Strings",
                        "No default printer selected. Please add a printer to your system and try again.",
                        "61471")},
    {StringId::AwayReminders, QT_TRANSLATE_NOOP3("Strings", "%1 reminders while you were away", "61500")},
    {StringId::SnoozeFor, QT_TRANSLATE_NOOP3("Strings", "Snooze %1 %2", "61501")},
    {StringId::DismissAction, QT_TRANSLATE_NOOP3("Strings", "Dismiss", "61502")},
    {StringId::OpenAction, QT_TRANSLATE_NOOP3("Strings", "Open", "61503")},
    {StringId::AndMore, QT_TRANSLATE_NOOP3("Strings", "and %1 more", "61504")},
    {StringId::TrayOpen, QT_TRANSLATE_NOOP3("Strings", "&Open Tessarine", "61505")},
    {StringId::TrayNewEvent, QT_TRANSLATE_NOOP3("Strings", "&New Event", "61506")},
    {StringId::TrayAgenda, QT_TRANSLATE_NOOP3("Strings", "Today's &Agenda", "61507")},
    {StringId::TraySnoozeAll, QT_TRANSLATE_NOOP3("Strings", "&Snooze All", "61508")},
    {StringId::TrayQuit, QT_TRANSLATE_NOOP3("Strings", "&Quit", "61509")},
    {StringId::TrayStartWithDesktop, QT_TRANSLATE_NOOP3("Strings", "Start with the &Desktop", "61510")},
    {StringId::AskKeepRunning,
     QT_TRANSLATE_NOOP3("Strings",
                        "Keep Tessarine running when its window is closed, so that reminders still ring?",
                        "61511")},
    {StringId::KeptRunningNoTray,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "Tessarine keeps running, so that reminders still ring. To get its window back, start Tessarine "
         "again.",
         "61512")},
    {StringId::NothingToday, QT_TRANSLATE_NOOP3("Strings", "Nothing planned today", "61513")},
    {StringId::TrayToolTip, QT_TRANSLATE_NOOP3("Strings", "Zemrik Tessarine: next reminder %1", "61514")},
    // What the binder tells a screen reader beyond the names it draws.
    {StringId::SectionTabs, QT_TRANSLATE_NOOP3("Strings", "Sections", "61540")},
    {StringId::TodayNote, QT_TRANSLATE_NOOP3("Strings", "today", "61541")},
    {StringId::OverdueNote, QT_TRANSLATE_NOOP3("Strings", "overdue", "61542")},
    {StringId::ReminderNote, QT_TRANSLATE_NOOP3("Strings", "has a reminder", "61543")},
    {StringId::EventsNote, QT_TRANSLATE_NOOP3("Strings", "has events", "61544")},
    {StringId::CompletedNote, QT_TRANSLATE_NOOP3("Strings", "completed", "61545")},
    {StringId::MonthCalendar, QT_TRANSLATE_NOOP3("Strings", "Month calendar", "61546")},
    {StringId::MarkedNote, QT_TRANSLATE_NOOP3("Strings", "marked", "61547")},
    {StringId::SyncConflictCopy,
     QT_TRANSLATE_NOOP3("Strings", "%1 (this planner's version: both sides changed it)", "61570")},
    {StringId::SyncSummary,
     QT_TRANSLATE_NOOP3("Strings",
                        "Sent %1 new, %2 changed, %3 deleted; received %4 new, %5 changed, %6 deleted.",
                        "61571")},
    {StringId::SyncBothKept,
     QT_TRANSLATE_NOOP3("Strings", "Changed on both sides, both versions kept: %1", "61572")},
    {StringId::SyncStaysHere,
     QT_TRANSLATE_NOOP3("Strings",
                        "The server's copy holds more than the planner can: your change stays here only: %1",
                        "61573")},
    {StringId::SyncListedEmpty,
     QT_TRANSLATE_NOOP3("Strings", "The server listed the calendar as empty: nothing was deleted here.",
                        "61574")},
    {StringId::SyncAnotherEntry,
     QT_TRANSLATE_NOOP3("Strings", "The server holds another entry where %1 belongs. Nothing was changed.",
                        "61575")},
    {StringId::SyncKeepsChanging,
     QT_TRANSLATE_NOOP3("Strings", "The server keeps changing the entry %1. Sync again later.", "61576")},
    {StringId::SyncUnreadable,
     QT_TRANSLATE_NOOP3("Strings",
                        "The server's answer cannot be read (%1). Nothing was changed; try again later.",
                        "61577")},
    {StringId::SyncRefused401,
     QT_TRANSLATE_NOOP3("Strings",
                        "The server refused the user name or password (401). Check them and try again.",
                        "61578")},
    {StringId::SyncRefused403,
     QT_TRANSLATE_NOOP3(
         "Strings",
         "The server does not let this account do that (403). Check the account's rights on the server.",
         "61579")},
    {StringId::SyncRefused404,
     QT_TRANSLATE_NOOP3("Strings", "The server has no collection at this address (404). Check the address.",
                        "61580")},
    {StringId::SyncRefused412,
     QT_TRANSLATE_NOOP3("Strings", "Another program changed the entry at the same time (412). Sync again.",
                        "61581")},
    {StringId::SyncRefused507,
     QT_TRANSLATE_NOOP3("Strings",
                        "The server has no room left (507). Free space on the server, then sync again.",
                        "61582")},
    {StringId::SyncServerFailed,
     QT_TRANSLATE_NOOP3("Strings", "The server failed (%1). Nothing was changed; try again later.", "61583")},
    {StringId::SyncRefused, QT_TRANSLATE_NOOP3("Strings", "The server refused the request (%1).", "61584")},
    {StringId::SyncUnreachable, QT_TRANSLATE_NOOP3("Strings",
                                                   "The server cannot be reached: %1. Nothing was changed; "
                                                   "check the address and the network, then try again.",
                                                   "61585")},
    {StringId::SyncEntryMissing,
     QT_TRANSLATE_NOOP3(
         "Strings", "The server did not give the entry %1. Nothing was changed; try again later.", "61586")},
    {StringId::SyncHttpsOnly,
     QT_TRANSLATE_NOOP3("Strings", "the server's address must use https (plain http only on this machine)",
                        "61587")},
    {StringId::SyncTooLarge, QT_TRANSLATE_NOOP3("Strings", "the server's answer is too large", "61588")},
    {StringId::SyncTimeout, QT_TRANSLATE_NOOP3("Strings", "the server did not answer in time", "61589")},
    {StringId::SyncOtherServer,
     QT_TRANSLATE_NOOP3("Strings",
                        "The server sends the account to another server (%1); enter that address instead.",
                        "61590")},
    {StringId::SyncRedirects, QT_TRANSLATE_NOOP3("Strings", "The server redirects too often.", "61591")},
    {StringId::SyncNoAccount, QT_TRANSLATE_NOOP3("Strings",
                                                 "The server shows no account at this address. Enter the "
                                                 "address of the account's calendar or of the server's root.",
                                                 "61592")},
    {StringId::SyncCollections, QT_TRANSLATE_NOOP3("Strings", "The account has these collections:", "61593")},
    {StringId::SyncCutShort, QT_TRANSLATE_NOOP3("Strings", "the server's answer was cut short", "61594")},
    {StringId::FailedToOpenDoc, QT_TRANSLATE_NOOP3("Strings", "Failed to open document.", "61697")},
    {StringId::FailedToSaveDoc, QT_TRANSLATE_NOOP3("Strings", "Failed to save document.", "61698")},
    {StringId::AskToSave, QT_TRANSLATE_NOOP3("Strings", "Save changes to %1?", "61699")},
    {StringId::CommandFailed, QT_TRANSLATE_NOOP3("Strings", "Command failed.", "61705")},
    {StringId::ParseInt, QT_TRANSLATE_NOOP3("Strings", "Please enter an integer.", "61712")},
    {StringId::ParseIntRange,
     QT_TRANSLATE_NOOP3("Strings", "Please enter an integer between %1 and %2.", "61714")},
    {StringId::UnexpectedFileFormat, QT_TRANSLATE_NOOP3("Strings", "Unexpected file format.", "61824")},
    {StringId::FileNotFound,
     QT_TRANSLATE_NOOP3("Strings",
                        "%1\nCannot find this file.\nPlease verify that the correct path and file name "
                        "are given.",
                        "61825")},
    {StringId::DiskFull, QT_TRANSLATE_NOOP3("Strings", "Destination disk drive is full.", "61826")},
    {StringId::AccessDeniedRead,
     QT_TRANSLATE_NOOP3("Strings", "Unable to read from %1, it is opened by someone else.", "61827")},
    {StringId::AccessDeniedWrite,
     QT_TRANSLATE_NOOP3("Strings", "Unable to write to %1, it is read-only or opened by someone else.",
                        "61828")},
    {StringId::ReadError,
     QT_TRANSLATE_NOOP3("Strings", "An unexpected error occurred while reading %1.", "61829")},
    {StringId::WriteError,
     QT_TRANSLATE_NOOP3("Strings", "An unexpected error occurred while writing %1.", "61830")},
    {StringId::WeekNumberEntry, QT_TRANSLATE_NOOP3("Strings", "Week %1", "62000")},
    {StringId::SyncConflictCard,
     QT_TRANSLATE_NOOP3("Strings", "This planner's version: both sides changed it.", "62200")},
    {StringId::SyncNeedsUrl,
     QT_TRANSLATE_NOOP3("Strings", "--sync needs the collection's URL and a planner file; see --help",
                        "62201")},
    {StringId::SyncNeedsHttps,
     QT_TRANSLATE_NOOP3("Strings", "--sync needs an https URL (plain http only to this machine): %1",
                        "62202")},
    {StringId::SyncNoCollection,
     QT_TRANSLATE_NOOP3("Strings", "There is no calendar or address book at %1.", "62203")},
    {StringId::DavDocumentType,
     QT_TRANSLATE_NOOP3("Strings", "the answer declares a document type", "62204")},
    {StringId::DavValueTooLong, QT_TRANSLATE_NOOP3("Strings", "a value is too long", "62205")},
    {StringId::DavCutShort, QT_TRANSLATE_NOOP3("Strings", "the answer was cut short", "62206")},
    {StringId::DavNotWellFormed,
     QT_TRANSLATE_NOOP3("Strings", "the answer is not well-formed XML: %1", "62207")},
    {StringId::DavNotMultistatus,
     QT_TRANSLATE_NOOP3("Strings", "the answer is not a WebDAV multistatus", "62208")},
    {StringId::DavNestsTooDeep, QT_TRANSLATE_NOOP3("Strings", "the answer nests too deep", "62209")},
    {StringId::DavTooManyResources,
     QT_TRANSLATE_NOOP3("Strings", "the answer lists too many resources", "62210")},
    {StringId::DavTooLarge, QT_TRANSLATE_NOOP3("Strings", "the answer is too large", "62211")},
    {StringId::NoKeyring,
     QT_TRANSLATE_NOOP3("Strings",
                        "The desktop's keyring (Secret Service) did not answer (%1), so the password was not "
                        "kept. Start the keyring, for example GNOME Keyring, and try again; the planner "
                        "never keeps passwords anywhere else.",
                        "62300")},
    {StringId::KeyringRefused,
     QT_TRANSLATE_NOOP3("Strings",
                        "The desktop's keyring refused the password. Unlock the keyring and try again.",
                        "62301")},
    {StringId::AccountFound,
     QT_TRANSLATE_NOOP3("Strings", "The server answers: %1 calendars and %2 address books.", "62302")},
    {StringId::SyncNeedsFile,
     QT_TRANSLATE_NOOP3("Strings",
                        "Save the planner before syncing it: a sync keeps what it knows beside the planner "
                        "file.",
                        "62303")},
    {StringId::SyncNoAccounts,
     QT_TRANSLATE_NOOP3("Strings",
                        "No account has a calendar or address book chosen. Choose one in File > Accounts.",
                        "62304")},
    {StringId::Syncing, QT_TRANSLATE_NOOP3("Strings", "Syncing...", "62305")},
    {StringId::LastSynced, QT_TRANSLATE_NOOP3("Strings", "Synced at %1", "62306")},
    {StringId::SyncFailedWith, QT_TRANSLATE_NOOP3("Strings", "Sync with %1 failed: %2", "62307")},
};

// Tells whether each row's number is greater than the one before it. Comparing neighbours is
// enough, because less-than carries over: 100 < 102 and 102 < 103 settle 100 < 103. The function
// is constexpr so that the static_assert below can run it. Rows written with StringId constants
// are checked by their values, so changing a constant without moving its row to the new place is
// caught too.
constexpr bool StrictlyIncreasing() {
    // Starts at 1 because each pass looks back at row i - 1; from 0 the unsigned index would wrap
    // round and point outside the table. The upper bound comes from the array itself, so rows can
    // be added without keeping a separate count up to date.
    for (std::size_t i = 1; i < std::size(kTexts); ++i) {
        // The comparison is >= and not > so that a repeated number fails as well as a misplaced
        // one: rows 109, 110, 110 pass the first pair and fail the second. If two rows could share
        // a number, FindText would reach the first of them and the other would never be shown.
        if (kTexts[i - 1].id >= kTexts[i].id)
            return false;
    }
    // Reached when no pair failed. A table of a single row gets here without one comparison, which
    // is right, as one row is in order by itself.
    return true;
}
// A new row goes where its number puts it, not beside texts of a similar kind: a text 187 would
// belong between 186 and 189. A misplaced row stops the build here. Without this check
// std::lower_bound would run on unsorted rows and could miss texts that are in the table, and
// LoadString would answer with an empty string and no other sign of trouble.
static_assert(StrictlyIncreasing(), "the string table must stay sorted by number, each number once");

// Tells whether a text is the decimal spelling of id. It reads the characters by hand so that it
// can run during compilation, where NumbersWrittenOut calls it for each row. The text must not be
// null and must end in a zero character, which string literals such as those in kTexts do.
constexpr bool SpellsNumber(const char* digits, int id) {
    int value = 0;
    // Moves the function's own copy of the pointer along, so the row's pointer stays where it was,
    // and stops at the zero character that closes the literal. That character is tested before the
    // digit check, which would otherwise refuse it and with it each correct number.
    for (; *digits != '\0'; ++digits) {
        // Anything but a plain digit fails the whole text, so a stray space or a constant's name
        // typed in place of its number is refused and not skipped over. A minus sign is refused as
        // well, so no row can carry a negative number, and that leaves -1 free as IdAt's answer
        // for a position without a row.
        if (*digits < '0' || *digits > '9')
            return false;
        // Moves the digits read so far one decimal place up and adds the new one; subtracting '0'
        // turns the character into its value, as C++ guarantees that '0' to '9' follow one
        // another. For "61170" the value goes 6, 61, 611, 6117, 61170. Digits too many for an int
        // would overflow, which is not allowed in a constant expression, so in the static_assert
        // that is a compile error and not a chance match.
        value = value * 10 + (*digits - '0');
    }
    // Compared only after the last digit, so a number that merely begins the same way does not
    // count: "6117" ends at 6117 and fails against 61170.
    return value == id;
}

// Checks that the two forms of the number agree in each row. This is what ties the named constants
// to the digits: the row for StringId::InsertStep + 1 is marked "61173", so the build succeeds
// only while InsertStep is 61172 and the steps after it run from 61173 to 61176. Giving InsertStep
// another value means moving those five rows together and rewriting the digits in each.
constexpr bool NumbersWrittenOut() {
    // Looks at each row by itself, so unlike StrictlyIncreasing it does not depend on the order of
    // the rows. The two checks cover different mistakes, and a row has to pass both.
    for (const NumberedText& entry : kTexts) {
        // One mismatch decides for the whole table. The answer is a plain false that does not name
        // the row, so after a failed build look first at the rows last added or renumbered, and at
        // rows whose StringId constant has changed.
        if (!SpellsNumber(entry.source.number, entry.id))
            return false;
    }
    return true;
}
// Catches a row that was copied and only half changed, say one numbered 61256 whose digits still
// read "61255". Nothing else here would show the slip: the search uses id alone and the English
// would read correctly, but the translation would be filed under the wrong number.
static_assert(NumbersWrittenOut(), "each text's disambiguation must be its own number");

} // namespace

namespace {

// Finds the row for a number, or gives nullptr when the table has none. LoadString and
// SourceString both go through it, so they treat an unknown number alike, and both have to test
// the result before reading the row. The pointer leads into kTexts, which lives as long as the
// program, so it stays valid and is not the caller's to delete.
const NumberedText* FindText(int id) {
    // Yields the first row whose number is not below id, which need not be the row asked for. For
    // 131 that is row 131 itself; for 133, which the table lacks, it is row 134; for 99 it is the
    // first row, 100; above 62307 it is the end of the table. The lambda takes a row first and a
    // bare number second, the order in which std::lower_bound passes them, so no dummy row has to
    // be built to search with.
    const auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                     [](const NumberedText& entry, int key) { return entry.id < key; });
    // The end test has to come first: past the last row there is nothing to read, and || then
    // skips it->id. The second test turns away the neighbour found when a number falls in a gap:
    // asking for 133 stops at row 134, and 134 != 133 gives nullptr. Without it a missing number
    // would show some other text.
    return it == std::end(kTexts) || it->id != id ? nullptr : &*it;
}

} // namespace

// Gives the text for a number in the language in use. The row is looked up and translated at each
// call and nothing is cached, so a translator installed later affects the next call, while strings
// fetched earlier keep their wording. Where Qt has no translation it returns the English source.
// Placeholders such as %1 come back unfilled, for the caller to replace.
QString LoadString(int id) {
    const NumberedText* entry = FindText(id);
    // The context "Strings" has to be the same as in the table's QT_TRANSLATE_NOOP3 marks; under
    // another name Qt would find no translation and each text would stay English. An unknown
    // number gives a null QString, which also counts as empty. No error is raised, so a caller
    // that may hold a number from outside the table has to test for the empty result itself.
    return entry ? QCoreApplication::translate("Strings", entry->source.text, entry->source.number)
                 : QString();
}

// Gives the English wording without asking Qt's translators, so a number yields the same text
// whatever language is in use. For 108 the result is "Calendar" on each call, where LoadString may
// give a translated name. That suits comparisons that must not depend on the language; text meant
// for the user's eyes goes through LoadString.
QString SourceString(int id) {
    const NumberedText* entry = FindText(id);
    // Decodes as UTF-8 because not all texts are plain ASCII: the ® in text 185 takes two bytes
    // and has to become one character, where a Latin-1 reading would make two of it. An unknown
    // number gives a null QString, as in LoadString.
    return entry ? QString::fromUtf8(entry->source.text) : QString();
}

namespace StringTable {

// The number of rows, and so the first position that IdAt turns down. It says nothing about the
// highest text number: positions run without gaps from 0 to Count() - 1, while the numbers run
// with gaps from 100 to 62307. To visit the whole table, loop over the positions and pass each
// IdAt(i) to LoadString or SourceString; the texts then come in ascending order of number.
int Count() {
    // std::size gives an unsigned size; the cast to int makes the range test in IdAt compare two
    // signed values. The table is far too small for the conversion to lose anything.
    return static_cast<int>(std::size(kTexts));
}

// Gives the text number of the row at a position, or -1 when there is no such row. IdAt(0) is 100,
// IdAt(1) is 102 since the table has no 101, IdAt(Count() - 1) is 62307 and IdAt(Count()) is -1. A
// position is no lasting name for a text, because a row inserted earlier in the table shifts those
// after it; store the number instead.
int IdAt(int index) {
    // Both limits are tested before the table is touched, as only the chosen branch of the
    // conditional is evaluated. A -1 passed on to LoadString ends in an empty string: the search
    // stops at the first row, and 100 != -1 makes FindText return nullptr.
    return index >= 0 && index < Count() ? kTexts[index].id : -1;
}

} // namespace StringTable
