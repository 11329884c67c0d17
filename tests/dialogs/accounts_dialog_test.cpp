// File > Accounts with its real widgets, against a real server and a real keyring.
#include "dav_server.h"

#include "dialogs/accounts_dialog.h"
#include "platform/setting_entries.h"
#include "platform/settings.h"
#include "support/secret_service.h"
#include "sync/password_vault.h"
#include "sync/sync_accounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The raw settings file, for checking that a password did not end up in it. A file that cannot be
// opened reads as empty.
QByteArray SettingsText() {
    QFile file(Settings::FileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AccountsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes gtest skip the test body, so no test runs without the keyring
        // or the server.
        ASSERT_TRUE(SecretService::Start());
        ASSERT_TRUE(server_.Start());
        calendar_ = server_.MakeCalendar(QStringLiteral("diary"));
    }
    // Accounts and sync settings outlive the dialog. Clearing them lets the next test start with
    // an empty list and the default sync times.
    void TearDown() override {
        SyncAccounts::Store({});
        Settings::Remove(Settings::kSyncMinutes);
        Settings::Remove(Settings::kSyncOnOpen);
    }

    // Fills in the form with key events and clicks Add. The fields are cleared first because
    // keyClicks adds to the text already there, and a test may call this several times on one
    // dialog.
    void Type(CAccountsDialog& dialog, const QString& url, const QString& user, const QString& password) {
        for (QLineEdit* field : {dialog.Url(), dialog.User(), dialog.Password()})
            field->clear();
        QTest::keyClicks(dialog.Url(), url);
        QTest::keyClicks(dialog.User(), user);
        QTest::keyClicks(dialog.Password(), password);
        QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    }

    DavServer server_;
    QUrl calendar_;
};

TEST_F(AccountsDialogTest, AddTestChooseAndRemove) {
    CAccountsDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.Accounts()->count(), 0);
    EXPECT_FALSE(dialog.TestButton()->isEnabled());

    Type(dialog, server_.Root().toString(), server_.User(), server_.Password());
    ASSERT_EQ(dialog.Accounts()->count(), 1);
    // Added and tested at once: the server's calendars are offered.
    EXPECT_TRUE(dialog.Status()->text().contains("1 calendars")) << dialog.Status()->text().toStdString();
    // The server has one calendar, so two entries mean that something other than a calendar stands
    // at index 0 and "diary" at 1.
    ASSERT_EQ(dialog.Calendar()->count(), 2);
    EXPECT_EQ(dialog.Calendar()->itemText(1), "diary");
    EXPECT_TRUE(dialog.Password()->text().isEmpty());

    dialog.Calendar()->setFocus();
    // Down moves the choice from index 0 to 1. The account is loaded straight afterwards with no
    // OK pressed, so the dialog has to store the choice as it changes.
    QTest::keyClick(dialog.Calendar(), Qt::Key_Down);
    std::vector<SyncAccount> stored = SyncAccounts::Load();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].calendar, calendar_);
    EXPECT_EQ(stored[0].user, server_.User());
    QString password, failure;
    ASSERT_TRUE(PasswordVault::Read(stored[0].Key(), password, failure));
    EXPECT_EQ(password, server_.Password());
    // An empty password has to be left out, since every text contains the empty string and the
    // check would fail.
    if (!server_.Password().isEmpty()) { // xandikos serves without one
        EXPECT_FALSE(SettingsText().contains(server_.Password().toUtf8()));
    }

    // Opened again, the dialog shows the account and its choice.
    {
        // A second dialog built while the first is still open can know the account only from what
        // was stored.
        CAccountsDialog again;
        EXPECT_EQ(again.Accounts()->count(), 1);
        EXPECT_EQ(again.Calendar()->currentData().toUrl(), calendar_);
        EXPECT_EQ(again.Url()->text(), server_.Root().toString());
    }

    QTest::mouseClick(dialog.RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Accounts()->count(), 0);
    EXPECT_TRUE(SyncAccounts::Load().empty());
    // The copy in stored still yields the key after the account is gone, which lets the test see
    // that removing it also took the password out of the vault.
    EXPECT_FALSE(PasswordVault::Read(stored[0].Key(), password, failure));
}

// Three failures at different stages: an address turned down before an account is made, a password
// the server rejects, and a server that does not answer.
TEST_F(AccountsDialogTest, RefusalsSayWhatToDo) {
    CAccountsDialog dialog;
    dialog.SetTimeout(5000);
    dialog.show();
    // Plain http to another machine: refused, and the password goes nowhere.
    Type(dialog, "http://dav.example.org/", "anna", "secret one");
    EXPECT_EQ(dialog.Accounts()->count(), 0);
    EXPECT_TRUE(dialog.Status()->text().contains("https")) << dialog.Status()->text().toStdString();
    QString password, failure;
    // The key is spelled out as user@host/path because no account was added that could supply it.
    EXPECT_FALSE(PasswordVault::Read("anna@dav.example.org/", password, failure));
    EXPECT_FALSE(SettingsText().contains("secret one"));

    if (!server_.IsXandikos()) {
        Type(dialog, server_.Root().toString(), server_.User(), "wrong");
        // Unlike the refused address, a wrong password still leaves the account in the list; just
        // its calendar choice is disabled.
        ASSERT_EQ(dialog.Accounts()->count(), 1);
        EXPECT_TRUE(dialog.Status()->text().contains("(401)")) << dialog.Status()->text().toStdString();
        EXPECT_FALSE(dialog.Calendar()->isEnabled());
    }
    QUrl stopped = server_.Root();
    // Only the port differs from the working address, so the form accepts it and the failure comes
    // from connecting.
    stopped.setPort(1);
    Type(dialog, stopped.toString(), server_.User(), server_.Password());
    EXPECT_TRUE(dialog.Status()->text().contains("cannot be reached"))
        << dialog.Status()->text().toStdString();
}

TEST_F(AccountsDialogTest, WhenToSyncIsKept) {
    CAccountsDialog dialog;
    // These are the defaults, which hold only while neither setting is stored; TearDown sees to
    // that.
    EXPECT_EQ(dialog.Minutes()->value(), 15);
    EXPECT_TRUE(dialog.OnOpen()->isChecked());
    dialog.Minutes()->setValue(0);
    dialog.OnOpen()->setChecked(false);
    // Read with the dialog still open: each change is written at once. A value of 0 is stored as a
    // number but shown as "never".
    EXPECT_EQ(Settings::Read(Settings::kSyncMinutes), 0);
    EXPECT_FALSE(Settings::Read(Settings::kSyncOnOpen));
    EXPECT_EQ(dialog.Minutes()->text(), "never");
}

} // namespace
