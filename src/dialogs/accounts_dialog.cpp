/*
 * Lets the user edit the list of sync accounts, check one against its server and pick the
 * collections it syncs with. list_ is the working copy and a row of accounts_ is an index into it,
 * so a change to list_ goes to SyncAccounts::Store and, when accounts are added or removed,
 * ListAccounts rebuilds the rows and has ShowAccount fill the fields. Add ends in Test, which
 * fills found_; FillChoice turns found_ and the stored choice into box entries, and Choose writes
 * the picked entries back. Passwords go to PasswordVault, not into list_.
 */
#include "dialogs/accounts_dialog.h"

#include "platform/setting_entries.h"
#include "resources/strings.h"
#include "sync/dav_transport.h"
#include "sync/password_vault.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

CAccountsDialog::CAccountsDialog(QWidget* parent)
    : CContextHelpDialog(parent), list_(SyncAccounts::Load()), accounts_(new QListWidget(this)),
      url_(new QLineEdit(this)), user_(new QLineEdit(this)), password_(new QLineEdit(this)),
      add_(new QPushButton(tr("&Add"), this)), test_(new QPushButton(tr("&Test"), this)),
      remove_(new QPushButton(tr("&Delete"), this)), calendar_(new QComboBox(this)),
      addressBook_(new QComboBox(this)), minutes_(new QSpinBox(this)),
      onOpen_(new QCheckBox(tr("Sync when the planner is &opened"), this)),
      onSave_(new QCheckBox(tr("Sync when the planner is sa&ved"), this)), status_(new QLabel(this)) {
    setWindowTitle(tr("Accounts"));
    password_->setEchoMode(QLineEdit::Password);
    url_->setPlaceholderText(QStringLiteral("https://"));
    url_->setMinimumWidth(320);
    accounts_->setMaximumHeight(100);
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    minutes_->setRange(Settings::kSyncMinutes.min, Settings::kSyncMinutes.max);
    // The spin box shows this text instead of the number when it stands at the lowest value of its
    // range.
    minutes_->setSpecialValueText(tr("never"));
    // These three controls are filled before their signals are connected below, so loading the
    // settings does not write them back.
    minutes_->setValue(Settings::Read(Settings::kSyncMinutes));
    onOpen_->setChecked(Settings::Read(Settings::kSyncOnOpen));
    onSave_->setChecked(Settings::Read(Settings::kSyncOnSave));

    auto* account = new QFormLayout;
    account->addRow(tr("Server &URL:"), url_);
    account->addRow(tr("User &name:"), user_);
    account->addRow(tr("&Password:"), password_);
    account->addRow(tr("&Calendar for the diary and tasks:"), calendar_);
    account->addRow(tr("Address &book for the addresses:"), addressBook_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(test_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* when = new QFormLayout;
    when->addRow(tr("Sync &every (minutes):"), minutes_);
    when->addRow(onOpen_);
    when->addRow(onSave_);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(accounts_);
    layout->addLayout(account);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addLayout(when);
    layout->addWidget(close);

    connect(add_, &QPushButton::clicked, this, &CAccountsDialog::Add);
    connect(test_, &QPushButton::clicked, this, &CAccountsDialog::Test);
    connect(remove_, &QPushButton::clicked, this, &CAccountsDialog::Remove);
    connect(accounts_, &QListWidget::currentRowChanged, this, &CAccountsDialog::ShowAccount);
    // activated is sent when the user picks an entry, not when code changes the box, so FillChoice
    // can clear and refill both boxes without Choose storing a passing state.
    connect(calendar_, &QComboBox::activated, this, &CAccountsDialog::Choose);
    connect(addressBook_, &QComboBox::activated, this, &CAccountsDialog::Choose);
    connect(minutes_, &QSpinBox::valueChanged, this,
            [](int value) { Settings::Write(Settings::kSyncMinutes, value); });
    connect(onOpen_, &QCheckBox::toggled, this, [](bool on) { Settings::Write(Settings::kSyncOnOpen, on); });
    connect(onSave_, &QCheckBox::toggled, this, [](bool on) { Settings::Write(Settings::kSyncOnSave, on); });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ListAccounts(list_.empty() ? -1 : 0);
    // With no account yet, the first thing to do is to type one in.
    if (list_.empty())
        url_->setFocus();
}

// Rebuilds the rows from list_ and selects `current`, where -1 selects none.
void CAccountsDialog::ListAccounts(int current) {
    // Clearing and selecting would otherwise run ShowAccount through currentRowChanged while the
    // rows are incomplete. The direct call at the end runs it once, even if the row number is the
    // same as before.
    const QSignalBlocker quiet(accounts_);
    accounts_->clear();
    for (const SyncAccount& a : list_)
        accounts_->addItem(a.Key());
    accounts_->setCurrentRow(current);
    ShowAccount();
}

// With no row chosen, the URL and user name keep their text, and both boxes fall back to "(none)".
void CAccountsDialog::ShowAccount() {
    const int row = accounts_->currentRow();
    const bool chosen = row >= 0 && row < int(list_.size());
    if (chosen) {
        url_->setText(list_[size_t(row)].url.toString());
        user_->setText(list_[size_t(row)].user);
        // A stored password is not shown; the field is there for typing a new one into Add.
        password_->clear();
    }
    // The collections came from the account tested last and must not be offered for another one.
    // Until the next Test the boxes hold "(none)" and the stored choice.
    found_.clear();
    FillChoice(calendar_, CollectionKind::Calendar, chosen ? list_[size_t(row)].calendar : QUrl());
    FillChoice(addressBook_, CollectionKind::AddressBook, chosen ? list_[size_t(row)].addressBook : QUrl());
    test_->setEnabled(chosen);
    remove_->setEnabled(chosen);
}

void CAccountsDialog::FillChoice(QComboBox* box, CollectionKind kind, const QUrl& chosen) {
    box->clear();
    // Entry 0 carries an empty URL, which Choose stores as no collection.
    box->addItem(tr("(none)"), QUrl());
    for (const DavCollection& c : found_) {
        if (c.kind == kind)
            box->addItem(c.name.isEmpty() ? c.url.toString() : c.name, c.url);
    }
    // A stored choice that is not among the found collections gets its own entry, so that it stays
    // selected and a later Choose does not drop it.
    if (!chosen.isEmpty() && box->findData(chosen) < 0)
        box->addItem(chosen.toString(), chosen);
    // findData gives -1 when nothing matches, which max turns into entry 0, "(none)".
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
    // A box with "(none)" alone offers no choice. One stored URL and nothing found makes two
    // entries, so the box is enabled.
    box->setEnabled(box->count() > 1);
}

void CAccountsDialog::Add() {
    const QUrl url(url_->text().trimmed(), QUrl::StrictMode);
    if (!IsAllowedServerUrl(url)) {
        status_->setText(tr("Enter an https address. Plain http is refused except to this machine: the "
                            "password would cross the network readable by anyone."));
        return;
    }
    SyncAccount account{url, user_->text().trimmed(), {}, {}};
    // An account with the same key is updated instead of added twice: its password is replaced,
    // its URL is overwritten, and its calendar and address book choices stay.
    const auto same = [&](const SyncAccount& a) { return a.Key() == account.Key(); };
    auto at = std::find_if(list_.begin(), list_.end(), same);
    QString failure;
    // The password first: an account the keyring refused is not added, and the password is kept nowhere.
    if (!PasswordVault::Store(account.Key(), password_->text(), failure)) {
        status_->setText(failure);
        return;
    }
    password_->clear();
    // insert may move the elements and make `at` invalid, so its result replaces it; the row
    // number further down is worked out from `at`.
    if (at == list_.end())
        at = list_.insert(list_.end(), account);
    else
        at->url = url;
    SyncAccounts::Store(list_);
    ListAccounts(int(at - list_.begin()));
    // Test works on the current row, which ListAccounts has just set to this account.
    Test();
}

void CAccountsDialog::Test() {
    const int row = accounts_->currentRow();
    if (row < 0 || row >= int(list_.size()))
        return;
    const SyncAccount& account = list_[size_t(row)];
    QString password, failure;
    // A read that fails without a message does not stop the test; one with a message does, and the
    // message is shown.
    if (!PasswordVault::Read(account.Key(), password, failure) && !failure.isEmpty()) {
        status_->setText(failure);
        return;
    }
    status_->setText(LoadString(StringId::Syncing));
    NetworkTransport transport(account.url, account.user, password, timeoutMs_);
    std::vector<DavCollection> found;
    if (!DiscoverCollections(transport, account.url, found, failure)) {
        status_->setText(failure);
        return;
    }
    // Replaced after a successful search, so a failed test leaves the earlier collections and the
    // boxes as they were.
    found_ = std::move(found);
    const auto count = [&](CollectionKind kind) {
        return std::count_if(found_.begin(), found_.end(),
                             [&](const DavCollection& c) { return c.kind == kind; });
    };
    status_->setText(LoadString(StringId::AccountFound)
                         .arg(count(CollectionKind::Calendar))
                         .arg(count(CollectionKind::AddressBook)));
    // The stored choices are passed in again, so a test refreshes the entries without changing
    // what is selected.
    FillChoice(calendar_, CollectionKind::Calendar, account.calendar);
    FillChoice(addressBook_, CollectionKind::AddressBook, account.addressBook);
}

// Stores both boxes whichever one was used. The other still shows the account's stored choice, so
// writing it again changes nothing.
void CAccountsDialog::Choose() {
    const int row = accounts_->currentRow();
    if (row < 0 || row >= int(list_.size()))
        return;
    list_[size_t(row)].calendar = calendar_->currentData().toUrl();
    list_[size_t(row)].addressBook = addressBook_->currentData().toUrl();
    SyncAccounts::Store(list_);
}

void CAccountsDialog::Remove() {
    const int row = accounts_->currentRow();
    if (row < 0 || row >= int(list_.size()))
        return;
    QString failure;
    // A failure here is reported but does not keep the account in the list. The key is needed for
    // this call, so it comes before the erase; ListAccounts leaves status_ alone, so the message
    // stays visible.
    if (!PasswordVault::Forget(list_[size_t(row)].Key(), failure))
        status_->setText(failure);
    list_.erase(list_.begin() + row);
    SyncAccounts::Store(list_);
    ListAccounts(list_.empty() ? -1 : 0);
}
