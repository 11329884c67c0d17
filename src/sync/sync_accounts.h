#pragma once
// The sync accounts set up in File > Accounts: per account the server's URL, the user name and the
// collections chosen for the diary and tasks (a calendar) and for the addresses (an address book). The
// settings hold these only; the password is kept in the desktop's keyring (see password_vault.h).
#include <QString>
#include <QUrl>

#include <vector>

struct SyncAccount {
    QUrl url;
    QString user;
    QUrl calendar;    // empty: the diary and tasks are not synced
    QUrl addressBook; // empty: the addresses are not synced

    // What names the account in the keyring and the Accounts list: "user@host:port/path".
    QString Key() const;
};

namespace SyncAccounts {

std::vector<SyncAccount> Load();
// Replaces the accounts in the settings by `accounts`.
void Store(const std::vector<SyncAccount>& accounts);

} // namespace SyncAccounts
