// The accounts set up in the window: their settings, their passwords in a real Secret Service, and
// "tessarine --sync PLANNER" syncing with their collections.
#include "sync_fixture.h"

#include "app/program_run.h"
#include "platform/setting_entries.h"
#include "platform/settings.h"
#include "support/secret_service.h"
#include "sync/account_sync.h"
#include "sync/password_vault.h"
#include "sync/sync_accounts.h"
#include "sync/sync_state.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SyncAccountsTest : public SyncFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(SecretService::Start());
        SyncFixture::SetUp();
    }
    void TearDown() override { SyncAccounts::Store({}); }

    SyncAccount Account() const { return SyncAccount{server_.Root(), server_.User(), calendar_, {}}; }

    // The program as the user runs it, with this test's settings and keyring.
    ProgramResult Run(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment env = ProgramEnvironment(QDir(home_.path()));
        env.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
        process.setProcessEnvironment(env);
        process.start(ProgramBinary(), arguments);
        ProgramResult result;
        result.finished = process.waitForFinished(60000);
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QTemporaryDir home_;
    QString planner_ = home_.filePath("Planner.zmt");
};

TEST_F(SyncAccountsTest, AccountsComeBackAsStoredAndTheirPasswordsStayOutOfTheSettings) {
    const SyncAccount first = Account();
    const SyncAccount second{QUrl("https://dav.example.org/remote.php/dav/"),
                             "anna",
                             {},
                             QUrl("https://dav.example.org/remote.php/dav/addressbooks/anna/contacts/")};
    SyncAccounts::Store({first, second});
    QString failure;
    ASSERT_TRUE(PasswordVault::Store(first.Key(), server_.Password(), failure)) << failure.toStdString();
    ASSERT_TRUE(PasswordVault::Store(second.Key(), "another secret", failure)) << failure.toStdString();

    std::vector<SyncAccount> loaded = SyncAccounts::Load();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].url, first.url);
    EXPECT_EQ(loaded[0].calendar, first.calendar);
    EXPECT_EQ(loaded[1].user, "anna");
    EXPECT_TRUE(loaded[1].calendar.isEmpty());
    EXPECT_EQ(loaded[1].addressBook, second.addressBook);
    EXPECT_EQ(second.Key(), "anna@dav.example.org/remote.php/dav/");

    QString password;
    ASSERT_TRUE(PasswordVault::Read(second.Key(), password, failure));
    EXPECT_EQ(password, "another secret");
    const QByteArray settings = Bytes(Settings::FileName());
    EXPECT_TRUE(settings.contains("anna"));
    EXPECT_FALSE(settings.contains("another secret"));
    if (!server_.Password().isEmpty()) { // xandikos serves without one
        EXPECT_FALSE(settings.contains(server_.Password().toUtf8()));
    }

    // Removing an account forgets its settings; the keyring then holds no password for it.
    SyncAccounts::Store({second});
    ASSERT_EQ(SyncAccounts::Load().size(), 1u);
    EXPECT_FALSE(Bytes(Settings::FileName()).contains(first.calendar.toString().toUtf8()));
    ASSERT_TRUE(PasswordVault::Forget(first.Key(), failure));
    EXPECT_FALSE(PasswordVault::Read(first.Key(), password, failure));
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_TRUE(PasswordVault::Forget(first.Key(), failure)); // forgetting twice is no failure
}

TEST_F(SyncAccountsTest, SyncWithoutAUrlUsesTheAccountsCollections) {
    PhoneAdd("phone-1", "Dentist");
    AddHere("Lunch", 11);
    doc_.SaveAs(planner_);
    doc_.Close();
    SyncAccounts::Store({Account()});
    QString failure;
    ASSERT_TRUE(PasswordVault::Store(Account().Key(), server_.Password(), failure));

    ProgramResult r = Run({"--sync", planner_});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Sent 1 new, 0 changed, 0 deleted; received 1 new, 0 changed, 0 deleted.\n");
    EXPECT_EQ(There(), (QStringList{"Dentist", "Lunch"}));
    doc_.Open(planner_, PlannerFile::Access::Read);
    EXPECT_EQ(Here(), (QStringList{"Dentist", "Lunch"}));
    doc_.Close();

    // "--sync" alone: the most recent planner.
    Settings::Write(Settings::kRecentFile, 1, planner_);
    PhoneAdd("phone-3", "Dinner");
    r = Run({"--sync"});
    Settings::Remove(Settings::kRecentFile, 1);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Sent 0 new, 0 changed, 0 deleted; received 1 new, 0 changed, 0 deleted.\n");

    // A wrong password in the keyring: the reason, and the planner and its state as they were.
    if (!server_.IsXandikos()) {
        ASSERT_TRUE(PasswordVault::Store(Account().Key(), "wrong", failure));
        PhoneAdd("phone-2", "Haircut");
        const QByteArray planner = Bytes(planner_), state = Bytes(SyncState::PathFor(planner_));
        r = Run({"--sync", planner_});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("(401)")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("wrong"));
        EXPECT_EQ(Bytes(planner_), planner);
        EXPECT_EQ(Bytes(SyncState::PathFor(planner_)), state);
    }

    // No account with a collection: told where to set one up.
    SyncAccounts::Store({});
    r = Run({"--sync", planner_});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("File > Accounts")) << r.err.toStdString();
}

// Without a Secret Service nothing is kept anywhere, and the user is told why.
TEST_F(SyncAccountsTest, NoKeyringIsSaidPlainly) {
    AddHere("Lunch", 11);
    doc_.SaveAs(planner_);
    doc_.Close();
    SyncAccounts::Store({Account()});
    QProcess process;
    QProcessEnvironment env = ProgramEnvironment(QDir(home_.path()));
    env.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home_.filePath("no-bus"));
    process.setProcessEnvironment(env);
    process.start(ProgramBinary(), {"--sync", planner_});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(err.contains("keyring")) << err.toStdString();
    EXPECT_FALSE(QFile::exists(SyncState::PathFor(planner_)));
}

} // namespace
