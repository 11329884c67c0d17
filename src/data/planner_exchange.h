#pragma once
// The planner's exchange with other programs beyond the address CSV: iCalendar files for the diary and
// the tasks, vCard files for the addresses. Reading gives records that the document adds in one step;
// writing produces the whole file and saves it atomically.
#include "data/import_result.h"

#include <QString>

#include <atomic>

class CTessarineDoc;
class QTextStream;

// The kinds of outside file, known by their extensions.
enum class ExchangeFormat { Other, ICalendar, VCard3, VCard4 };
// The import format of `path` (a .vcf reads as any vCard version); Other for anything else.
ExchangeFormat ImportFormatOf(const QString& path);

// Reads the iCalendar, vCard or address CSV file at `path`, with times in the system's zone; a calendar
// stops early when `cancelled` (when given) asks it to. Throws FileError (ImportDamage for a damaged
// calendar or card file, a cancelled calendar, and a file of another kind), giving nothing of a file it
// cannot read to its end.
ImportResult ReadImportFile(const QString& path, const std::atomic_bool* cancelled = nullptr);
// The message for a failed import: ImportDamage's own, else the file error's.
QString ImportFailureMessage(const FileError& e);

// Writes the diary and tasks (ICalendar) or the addresses (VCard3, VCard4) of `doc` to `path`. The
// records without a UID are given one (the document is then modified). Throws FileError
// (saving causes).
void ExportPlannerFile(CTessarineDoc& doc, const QString& path, ExchangeFormat format);

// The command "--import FILE [PLANNER]": reads FILE into the planner file PLANNER (made when it does not
// exist) and saves it, then writes the summary to `out`, or a message to `err`. Returns the exit code.
int RunImport(const QString& file, const QString& planner, QTextStream& out, QTextStream& err);

// The command "--export FILE [PLANNER]": writes the diary and tasks (FILE.ics) or the addresses (FILE.vcf,
// FILE.csv) of the planner file as File > Export does, reading the planner without locking or changing
// it; a message goes to `err`. Returns the exit code.
int RunExport(const QString& file, const QString& planner, QTextStream& err, CTessarineDoc* into = nullptr);
