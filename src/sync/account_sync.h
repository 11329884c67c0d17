#pragma once
// Syncing a planner with the collections of the accounts set up in File > Accounts: the window's syncs
// and "--sync [PLANNER]" without a URL.
#include "sync/calendar_sync.h"
#include "sync/sync_accounts.h"

#include <QString>
#include <QStringList>

#include <vector>

class CTessarineDoc;
class QTextStream;
class SyncState;

// An account with its password, read from the keyring by the caller.
struct SignedAccount {
    SyncAccount account;
    QString password;
};

struct AccountSyncOutcome {
    QStringList summaries; // what each collection sent and received
    QStringList failures;  // per collection that failed, why
    int synced = 0;        // collections synced
};

// True when some account has a collection chosen.
bool HasChosenCollections(const std::vector<SyncAccount>& accounts);

// The accounts with a collection chosen and their passwords from the keyring; an account whose password
// cannot be read is left out, with the reason added to `failures`.
std::vector<SignedAccount> SignIn(const std::vector<SyncAccount>& accounts, QStringList& failures);

// Syncs `doc` with every chosen collection of `accounts`, one after another, updating `state`. A
// collection that fails leaves `doc` and its part of `state` as they were before it, and the others go on.
AccountSyncOutcome SyncAccountCollections(CTessarineDoc& doc, SyncState& state,
                                          const std::vector<SignedAccount>& accounts, int timeoutMs);

// "--sync [PLANNER]": syncs the planner file with the accounts' collections and prints what was sent and
// received. When any collection fails, the reasons go to `err`, the planner file and its sync state stay
// as they were, and the exit code is non-zero. Returns the exit code.
int RunAccountSync(const QString& planner, int timeoutMs, QTextStream& out, QTextStream& err);
