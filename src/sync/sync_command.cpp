/*
 * Runs one sync from the command line: it checks the arguments, opens the planner, asks the server
 * what the URL is, and lets the calendar or address book sync change the document and the state in
 * memory. Only SaveSynced writes them to disk, so an earlier failure just drops both. Exit code 2
 * means unusable arguments, 1 a failure later on.
 */
#include "sync/sync_command.h"

#include "data/archive_error.h"
#include "data/terminal_text.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"
#include "sync/address_book_sync.h"
#include "sync/calendar_sync.h"
#include "sync/discovery.h"
#include "sync/sync_state.h"

#include <QFileInfo>
#include <QTextStream>
#include <QTimeZone>

namespace {

// The collections the account at `url` has, for a URL that names none.
QString CollectionsHint(DavTransport& transport, const QUrl& url) {
    std::vector<DavCollection> found;
    QString failure;
    // A failed discovery is not reported: the hint only adds to the error the caller is already
    // printing.
    if (!DiscoverCollections(transport, url, found, failure) || found.empty())
        return {};
    QString hint = QLatin1Char('\n') + LoadString(StringId::SyncCollections);
    for (const DavCollection& c : found)
        hint += QStringLiteral("\n  %1  %2").arg(TerminalLine(c.url.toString()), TerminalLine(c.name));
    return hint;
}

} // namespace

int RunSync(const SyncCommand& command, QTextStream& out, QTextStream& err) {
    const QUrl url(command.url, QUrl::StrictMode);
    if (command.url.isEmpty() || command.planner.isEmpty()) {
        ReportError(err, LoadString(StringId::SyncNeedsUrl));
        return 2;
    }
    if (!IsAllowedServerUrl(url)) {
        ReportError(err, TerminalLine(LoadString(StringId::SyncNeedsHttps).arg(command.url)));
        return 2;
    }
    CTessarineDoc doc;
    try {
        // A planner that does not exist yet is no error: the document stays new, without a path,
        // and SaveSynced creates the file.
        if (QFileInfo::exists(command.planner))
            doc.Open(command.planner);
        // Checked before any request is made, so nothing is exchanged with the server for a
        // planner that could not be saved afterwards.
        if (doc.IsReadOnly())
            throw FileError(FileError::Cause::SharingViolation, command.planner);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, true)) << '\n';
        return 1;
    }
    NetworkTransport transport(url, command.user, command.password, command.timeoutMs);
    DavCollection collection;
    QString failure;
    if (!ProbeCollection(transport, url, collection, failure)) {
        ReportError(err, TerminalLine(failure));
        return 1;
    }
    // The probe can succeed on a URL that is neither a calendar nor an address book.
    if (collection.kind == CollectionKind::None) {
        ReportError(err, LoadString(StringId::SyncNoCollection).arg(url.toString()) +
                             CollectionsHint(transport, url));
        return 1;
    }
    const QString statePath = SyncState::PathFor(command.planner);
    SyncState state = SyncState::Load(statePath);
    // A reference into `state`: what Run records here is what SaveSynced later writes. The key is
    // the URL the probe gave, which need not be spelled like the one typed.
    CollectionState& collectionState = state.Collection(collection.url.toString());
    SyncReport report;
    // None was ruled out above, so whatever is not a calendar is synced as an address book.
    const bool synced =
        collection.kind == CollectionKind::Calendar
            ? CalendarSync(transport, collection.url, QTimeZone::systemTimeZone())
                  .Run(doc, collectionState, report, failure)
            : AddressBookSync(transport, collection.url).Run(doc, collectionState, report, failure);
    if (!synced) {
        ReportError(err, TerminalLine(failure));
        return 1;
    }
    return SaveSynced(doc, command.planner, state, statePath, report.Summary(), out, err);
}

int SaveSynced(CTessarineDoc& doc, const QString& planner, const SyncState& state, const QString& statePath,
               const QString& summary, QTextStream& out, QTextStream& err) {
    // The planner first: a state saved without it would take our new records for deleted ones.
    try {
        // An empty path means the planner was not opened from a file. An opened planner that the
        // sync left unchanged is not rewritten, but the state is saved even then, as it may have
        // changed by itself.
        if (doc.PathName().isEmpty())
            doc.SaveAs(planner);
        else if (doc.IsModified())
            doc.Save();
        state.Save(statePath);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, true)) << '\n';
        return 1;
    }
    out << TerminalText(summary) << '\n';
    return 0;
}
