/*
 * Chooses a reader or writer by file extension and runs the command-line import and export on top
 * of them. An import is read completely into a result before the planner is opened, then applied
 * to the document as one change and saved. An export loads the planner's contents without a lock
 * and writes them out in the chosen format. Both commands return 0 on success, 1 when a file
 * cannot be read or written, and 2 when the arguments cannot be used.
 */
#include "data/planner_exchange.h"

#include "data/csv_exchange.h"
#include "data/file_reading.h"
#include "data/icalendar.h"
#include "data/planner_file.h"
#include "data/terminal_text.h"
#include "data/tessarine_doc.h"
#include "data/vcard.h"
#include "resources/strings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimeZone>

#include <memory>

ExchangeFormat ImportFormatOf(const QString& path) {
    // Only the last extension counts, in any case: "team.old.VCF" gives VCard3. VCard4 is never
    // returned, so version 4 is written only for a caller that asks for it by name.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ics") || suffix == QLatin1String("ical"))
        return ExchangeFormat::ICalendar;
    if (suffix == QLatin1String("vcf") || suffix == QLatin1String("vcard"))
        return ExchangeFormat::VCard3;
    return ExchangeFormat::Other;
}

ImportResult ReadImportFile(const QString& path, const std::atomic_bool* cancelled) {
    switch (ImportFormatOf(path)) {
    case ExchangeFormat::ICalendar: {
        // The size limit applies while reading, before any parsing starts.
        const std::string bytes = ReadWholeFile(path, kMaxCalendarFileSize);
        return ReadICalendar(QByteArray::fromStdString(bytes), QTimeZone::systemTimeZone(), path, cancelled);
    }
    case ExchangeFormat::VCard3:
    case ExchangeFormat::VCard4: {
        const std::string bytes = ReadWholeFile(path, kMaxVCardFileSize);
        return ReadVCards(QByteArray::fromStdString(bytes), path);
    }
    case ExchangeFormat::Other:
        break;
    }
    // The address text files File > Import reads.
    static const QStringList addressSuffixes = {"csv", "asc", "txt", "sc2"};
    // Refused by extension alone, before the file is opened.
    if (!addressSuffixes.contains(QFileInfo(path).suffix().toLower()))
        throw ImportDamage(LoadString(StringId::UnknownExchangeFile), path);
    return ReadAddressFile(path);
}

QString ImportFailureMessage(const FileError& e) {
    // ImportDamage derives from FileError, so callers can catch the base by reference and still
    // get the more specific message here.
    if (const auto* damage = dynamic_cast<const ImportDamage*>(&e))
        return damage->Message();
    return MessageFor(e, false);
}

void ExportPlannerFile(CTessarineDoc& doc, const QString& path, ExchangeFormat format) {
    switch (format) {
    // The document is marked modified before the file is written, so newly given UIDs still count
    // as unsaved changes if the write throws.
    case ExchangeFormat::ICalendar:
        // A record keeps the UID it is first exported with, so that the file's entries stay its own.
        if (GiveUids(doc.Diary(), doc.Tasks()))
            doc.SetModifiedFlag();
        WriteExchangeFile(WriteICalendar(doc.Diary(), doc.Tasks(), QTimeZone::systemTimeZone()), path);
        return;
    case ExchangeFormat::VCard3:
    case ExchangeFormat::VCard4:
        if (GiveUids(doc.Addresses()))
            doc.SetModifiedFlag();
        WriteExchangeFile(WriteVCards(doc.Addresses(),
                                      format == ExchangeFormat::VCard4 ? VCardVersion::V4 : VCardVersion::V3),
                          path);
        return;
    case ExchangeFormat::Other:
        break;
    }
    ExportAddresses(doc.Addresses(), path);
}

int RunImport(const QString& file, const QString& planner, QTextStream& out, QTextStream& err) {
    if (file.isEmpty() || planner.isEmpty()) {
        ReportError(
            err, QCoreApplication::translate(
                     "CommandLine", "--import needs the file to import and the planner file to import into"));
        return 2;
    }
    ImportResult result;
    try {
        // Done before the planner is touched: a file that fails to read leaves it as it was, and
        // creates none.
        result = ReadImportFile(file);
    } catch (const FileError& e) {
        err << TerminalText(ImportFailureMessage(e)) << '\n';
        return 1;
    }
    CTessarineDoc doc;
    // Past the open a failure is the save's; a planner open elsewhere is refused for the save to come.
    bool saving = false;
    try {
        if (QFileInfo::exists(planner)) {
            // The open takes the planner's lock, which is held through the save, so no other copy
            // of the program can write in between.
            doc.Open(planner);
            saving = true;
            doc.ImportChange(result).Apply(doc);
            doc.Save();
        } else {
            // There is no planner to open here, so any failure is reported as one of saving.
            saving = true;
            doc.ImportChange(result).Apply(doc);
            doc.SaveAs(planner);
        }
    } catch (ImportDamage& e) {
        // The planner is being worked on by now, but the damage lies in the imported file, so the
        // message must name that one. This handler has to stand before the one for FileError, its
        // base, which would otherwise catch it.
        e.SetPath(file);
        err << TerminalText(e.Message()) << '\n';
        return 1;
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, saving || e.GetCause() == FileError::Cause::SharingViolation))
            << '\n';
        return 1;
    }
    out << TerminalText(result.Summary(file)) << '\n';
    return 0;
}

int RunExport(const QString& file, const QString& planner, QTextStream& err, CTessarineDoc* into) {
    if (file.isEmpty() || planner.isEmpty()) {
        ReportError(
            err, QCoreApplication::translate(
                     "CommandLine", "--export needs the file to write and the planner file to export from"));
        return 2;
    }
    // Written beside the planner by renaming, an export over the planner file would replace it.
    if (QFileInfo(file).absoluteFilePath() == QFileInfo(planner).absoluteFilePath() ||
        (QFileInfo::exists(file) &&
         QFileInfo(file).canonicalFilePath() == QFileInfo(planner).canonicalFilePath())) {
        // Comparing canonical paths also catches a link to the planner. It is tried only when the
        // target exists, because a missing file has an empty canonical path and would match a
        // missing planner.
        ReportError(err, QCoreApplication::translate("CommandLine",
                                                     "--export would write over the planner file it reads"));
        return 2;
    }
    // Narrower than the import list: "sc2" can be read but not written.
    static const QStringList addressSuffixes = {"csv", "asc", "txt"};
    const ExchangeFormat format = ImportFormatOf(file);
    if (format == ExchangeFormat::Other && !addressSuffixes.contains(QFileInfo(file).suffix().toLower())) {
        ReportError(err,
                    QCoreApplication::translate(
                        "CommandLine",
                        "--export writes an iCalendar (.ics), vCard (.vcf) or address text (.csv) file"));
        return 2;
    }
    // Read as the agenda reads it: no lock, so a running copy of the program may keep the file open.
    std::unique_ptr<CTessarineDoc> own;
    // A document passed in is filled and stays the caller's; otherwise `own` keeps a temporary one
    // alive until the function returns.
    CTessarineDoc& doc = into ? *into : *(own = std::make_unique<CTessarineDoc>(true));
    try {
        doc.ReadContents(PlannerFile::ReadContents(planner), planner);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, false)) << '\n';
        return 1;
    }
    // Kept apart from the read above so that the message speaks of saving, not opening. UIDs given
    // during the export stay in `doc`, as the planner file is not written back.
    try {
        ExportPlannerFile(doc, file, format);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, true)) << '\n';
        return 1;
    }
    return 0;
}
