/*
 * Keeps the account list in the settings as numbered groups of four values, starting at 1. No
 * count is stored: Load reads on until a number has no URL, so Store must leave no gap and must
 * clear the numbers beyond a shortened list.
 */
#include "sync/sync_accounts.h"

#include "platform/setting_entries.h"

namespace {

QString Number(size_t index) {
    return QString::number(index + 1);
}

} // namespace

QString SyncAccount::Key() const {
    QUrl place = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    // Without its scheme the text still starts with two slashes, which mid(2) cuts off. URLs that
    // differ only in scheme, query or fragment give the same key for one user.
    return user + u'@' + place.toString(QUrl::RemoveScheme).mid(2);
}

std::vector<SyncAccount> SyncAccounts::Load() {
    std::vector<SyncAccount> accounts;
    for (size_t i = 0;; ++i) {
        const QString url = Settings::Read(Settings::kAccountUrl, Number(i));
        if (url.isEmpty())
            return accounts;
        accounts.push_back(SyncAccount{QUrl(url), Settings::Read(Settings::kAccountUser, Number(i)),
                                       QUrl(Settings::Read(Settings::kAccountCalendar, Number(i))),
                                       QUrl(Settings::Read(Settings::kAccountAddressBook, Number(i)))});
    }
}

void SyncAccounts::Store(const std::vector<SyncAccount>& accounts) {
    // Counted before writing, since Load would afterwards see the new entries too. With three
    // stored and one given, number 1 is overwritten and 2 and 3 are removed.
    const size_t stored = Load().size();
    for (size_t i = 0; i < accounts.size(); ++i) {
        const SyncAccount& a = accounts[i];
        Settings::Write(Settings::kAccountUrl, Number(i), a.url.toString());
        Settings::Write(Settings::kAccountUser, Number(i), a.user);
        Settings::Write(Settings::kAccountCalendar, Number(i), a.calendar.toString());
        Settings::Write(Settings::kAccountAddressBook, Number(i), a.addressBook.toString());
    }
    for (size_t i = accounts.size(); i < stored; ++i) {
        Settings::Remove(Settings::kAccountUrl, Number(i));
        Settings::Remove(Settings::kAccountUser, Number(i));
        Settings::Remove(Settings::kAccountCalendar, Number(i));
        Settings::Remove(Settings::kAccountAddressBook, Number(i));
    }
}
