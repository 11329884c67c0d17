#pragma once
// File > Accounts: the sync accounts. Add one (the server's URL, the user name and the password, which goes
// to the desktop's keyring), Test it (finds its calendars and address books on the server), choose the
// calendar for the diary and tasks and the address book for the addresses, or Delete it; and when the
// window syncs on its own. Each change is kept at once.
#include "dialogs/context_help_dialog.h"
#include "sync/discovery.h"
#include "sync/sync_accounts.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class CAccountsDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    explicit CAccountsDialog(QWidget* parent = nullptr);

    // How long Test waits for each answer of the server.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    QListWidget* Accounts() const { return accounts_; }
    QLineEdit* Url() const { return url_; }
    QLineEdit* User() const { return user_; }
    QLineEdit* Password() const { return password_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* TestButton() const { return test_; }
    QPushButton* RemoveButton() const { return remove_; }
    QComboBox* Calendar() const { return calendar_; }
    QComboBox* AddressBook() const { return addressBook_; }
    QSpinBox* Minutes() const { return minutes_; }
    QCheckBox* OnOpen() const { return onOpen_; }
    QCheckBox* OnSave() const { return onSave_; }
    // What the last step found or why it failed.
    QLabel* Status() const { return status_; }

private:
    void Add();
    void Test();
    void Remove();
    void ShowAccount();
    void Choose();
    void ListAccounts(int current);
    // The collections of `kind` found by the last Test, with the one chosen (kept even when not found).
    void FillChoice(QComboBox* box, CollectionKind kind, const QUrl& chosen);

    std::vector<SyncAccount> list_;
    std::vector<DavCollection> found_;
    int timeoutMs_ = 30000;
    QListWidget* accounts_;
    QLineEdit* url_;
    QLineEdit* user_;
    QLineEdit* password_;
    QPushButton* add_;
    QPushButton* test_;
    QPushButton* remove_;
    QComboBox* calendar_;
    QComboBox* addressBook_;
    QSpinBox* minutes_;
    QCheckBox* onOpen_;
    QCheckBox* onSave_;
    QLabel* status_;
};
