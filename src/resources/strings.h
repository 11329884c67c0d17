#pragma once
// The planner's numbered texts: messages, questions, captions, names, date and time patterns. Every text
// the user sees that has a number is looked up here by that number, so the numbers stay the single key.
#include <QString>

// The text numbered `id`, or an empty string when no text has that number.
QString LoadString(int id);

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

} // namespace StringId
