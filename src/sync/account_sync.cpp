/*
 * Syncs one planner document with the calendars and address books chosen in the user's accounts,
 * one collection after another. Accounts are first paired with their keyring passwords, then each
 * collection is run through the calendar or address book sync against the same document and sync
 * state, so a later collection sees what an earlier one brought in. The command-line entry wraps
 * this in opening and saving, and saves only when nothing failed.
 */
#include "sync/account_sync.h"

#include "data/archive_error.h"
#include "data/terminal_text.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"
#include "sync/address_book_sync.h"
#include "sync/password_vault.h"
#include "sync/sync_command.h"
#include "sync/sync_state.h"

#include <QFileInfo>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>

bool HasChosenCollections(const std::vector<SyncAccount>& accounts) {
    return std::any_of(accounts.begin(), accounts.end(), [](const SyncAccount& a) {
        return !a.calendar.isEmpty() || !a.addressBook.isEmpty();
    });
}

std::vector<SignedAccount> SignIn(const std::vector<SyncAccount>& accounts, QStringList& failures) {
    std::vector<SignedAccount> signedIn;
    for (const SyncAccount& account : accounts) {
        // Passed by before the keyring is asked, so an account with nothing to sync cannot add a
        // failure.
        if (account.calendar.isEmpty() && account.addressBook.isEmpty())
            continue;
        QString password, failure;
        // Only a refusal that comes with a reason drops the account. False with an empty reason
        // goes on to sign in with whatever password was read, normally none.
        if (!PasswordVault::Read(account.Key(), password, failure) && !failure.isEmpty()) {
            failures << LoadString(StringId::SyncFailedWith).arg(account.Key(), failure);
            continue;
        }
        // An account may sign in without a password; a server that wants one answers 401, which says so.
        signedIn.push_back(SignedAccount{account, password});
    }
    return signedIn;
}

AccountSyncOutcome SyncAccountCollections(CTessarineDoc& doc, SyncState& state,
                                          const std::vector<SignedAccount>& accounts, int timeoutMs) {
    AccountSyncOutcome outcome;
    for (const SignedAccount& signedIn : accounts) {
        const SyncAccount& account = signedIn.account;
        NetworkTransport transport(account.url, account.user, signedIn.password, timeoutMs);
        for (const QUrl& collection : {account.calendar, account.addressBook}) {
            if (collection.isEmpty())
                continue;
            CollectionState& collectionState = state.Collection(collection.toString());
            // The sync works on the document itself: by the time it fails it may have given
            // records UIDs or put in server versions. This copy is what undoes that. The
            // collection's state needs no copy, because RunCollectionSync changes its own and
            // hands it back only on success.
            const QByteArray before = doc.WriteContents();
            SyncReport report;
            QString failure;
            const bool synced =
                collection == account.calendar
                    ? CalendarSync(transport, collection, QTimeZone::systemTimeZone())
                          .Run(doc, collectionState, report, failure)
                    : AddressBookSync(transport, collection).Run(doc, collectionState, report, failure);
            if (synced) {
                outcome.summaries << report.Summary();
                ++outcome.synced;
            } else {
                outcome.failures << LoadString(StringId::SyncFailedWith).arg(collection.toString(), failure);
                doc.ReadContents(before, doc.PathName());
            }
        }
    }
    return outcome;
}

int RunAccountSync(const QString& planner, int timeoutMs, QTextStream& out, QTextStream& err) {
    const std::vector<SyncAccount> accounts = SyncAccounts::Load();
    // Exit code 2 keeps "no collection chosen" apart from the 1 returned below for a file that
    // cannot be used or a sync that failed.
    if (!HasChosenCollections(accounts)) {
        ReportError(err, LoadString(StringId::SyncNoAccounts));
        return 2;
    }
    CTessarineDoc doc;
    try {
        // A planner that does not exist yet is no error: the document stays empty and the sync
        // fills it.
        if (QFileInfo::exists(planner))
            doc.Open(planner);
        // Treated like a file that failed to open, so the run ends before any request is sent.
        if (doc.IsReadOnly())
            throw FileError(FileError::Cause::SharingViolation, planner);
    } catch (const FileError& e) {
        err << TerminalText(MessageFor(e, true)) << '\n';
        return 1;
    }
    QStringList failures;
    const std::vector<SignedAccount> signedIn = SignIn(accounts, failures);
    const QString statePath = SyncState::PathFor(planner);
    SyncState state = SyncState::Load(statePath);
    const AccountSyncOutcome outcome = SyncAccountCollections(doc, state, signedIn, timeoutMs);
    failures << outcome.failures;
    // One failure keeps the whole run from being saved, the collections that succeeded included:
    // if the calendar syncs and the address book answers 403, neither the planner nor the state is
    // written. What was already sent stays on the server; the next run finds equal digests on both
    // sides and only records the agreement.
    if (!failures.isEmpty()) {
        for (const QString& failure : failures)
            ReportError(err, failure);
        return 1;
    }
    return SaveSynced(doc, planner, state, statePath, outcome.summaries.join(u'\n'), out, err);
}
