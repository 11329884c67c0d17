// "tessarine --sync": the built program against the real server, as the user runs it.
#include "sync_fixture.h"

#include "app/program_run.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SyncCommandTest : public SyncFixture {
protected:
    // Starts the program with `input` on its standard input.
    std::unique_ptr<QProcess> Start(const QStringList& arguments, const QByteArray& input) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_.path());
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", ProgramRuntimeFolder(QDir(home_.path())));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(TESSARINE_BINARY_DIR "/bin/tessarine"), arguments);
        process->waitForStarted();
        process->write(input);
        process->waitForBytesWritten();
        process->closeWriteChannel();
        return process;
    }
    ProgramResult Run(const QStringList& arguments, const QByteArray& input) {
        const std::unique_ptr<QProcess> process = Start(arguments, input);
        ProgramResult result;
        result.finished = process->waitForFinished(60000);
        result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        result.out = QString::fromLocal8Bit(process->readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process->readAllStandardError());
        return result;
    }
    ProgramResult SyncPlanner(const QString& url, const QByteArray& password) {
        return Run({"--sync", url, "--user", server_.User(), "--password-stdin", planner_}, password + "\n");
    }

    QTemporaryDir home_;
    QString planner_ = home_.filePath("Planner.zmt");
};

TEST_F(SyncCommandTest, SyncsBothWaysAndPrintsWhatCrossed) {
    PhoneAdd("phone-1", "Dentist");
    ProgramResult r = SyncPlanner(calendar_.toString(), server_.Password().toUtf8());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Sent 0 new, 0 changed, 0 deleted; received 1 new, 0 changed, 0 deleted.\n");
    EXPECT_TRUE(QFile::exists(SyncState::PathFor(planner_)));
    const QByteArray synced = Bytes(planner_);

    r = SyncPlanner(calendar_.toString(), server_.Password().toUtf8());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Sent 0 new, 0 changed, 0 deleted; received 0 new, 0 changed, 0 deleted.\n");
    // Nothing changed: the planner is not rewritten.
    EXPECT_EQ(Bytes(planner_), synced);
    doc_.Open(planner_, PlannerFile::Access::Read);
    EXPECT_EQ(Here(), QStringList{"Dentist"});
}

// An address book at the URL gets the addresses.
TEST_F(SyncCommandTest, AnAddressBookSyncsTheAddresses) {
    UseAddressBook("contacts");
    PhoneAdd("card-1", "Ann");
    AddEntryHere("Bob");
    doc_.SaveAs(planner_);
    doc_.Close();
    const ProgramResult r = SyncPlanner(calendar_.toString(), server_.Password().toUtf8());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Sent 1 new, 0 changed, 0 deleted; received 1 new, 0 changed, 0 deleted.\n");
    doc_.Open(planner_, PlannerFile::Access::Read);
    EXPECT_EQ(Here(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(There(), QStringList({"Ann", "Bob"}));
}

// Every refusal exits non-zero with the reason, and leaves the planner and its state as they were.
TEST_F(SyncCommandTest, RefusalsLeaveThePlannerAlone) {
    AddHere("Lunch", 11);
    doc_.SaveAs(planner_);
    doc_.Close();
    const QByteArray before = Bytes(planner_);
    QUrl stopped = calendar_;
    stopped.setPort(1);
    QUrl missing = calendar_;
    missing.setPath("/phone/nothing/");
    struct Case {
        const char* name;
        QString url;
        QByteArray password;
        int exit;
        const char* says;
    };
    const Case cases[] = {
        {"wrong password", calendar_.toString(), "wrong", 1, "(401)"},
        {"no server", stopped.toString(), server_.Password().toUtf8(), 1, "cannot be reached"},
        {"no calendar there", missing.toString(), server_.Password().toUtf8(), 1,
         "no calendar or address book"},
        {"plain http elsewhere", "http://dav.example.org/cal/", "x", 2, "https"},
        {"not a URL", "calendar", "x", 2, "https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (server_.IsXandikos() && c.password == "wrong")
            continue; // it serves without passwords
        const ProgramResult r = SyncPlanner(c.url, c.password);
        EXPECT_EQ(r.exitCode, c.exit);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QString::fromUtf8(c.password)) && c.password.size() > 1);
        EXPECT_EQ(Bytes(planner_), before);
        EXPECT_FALSE(QFile::exists(SyncState::PathFor(planner_)));
    }
}

// A planner open in the window (which holds its lock) is not synced behind the window's back.
TEST_F(SyncCommandTest, PlannerOpenElsewhereIsLeftAlone) {
    PhoneAdd("phone-1", "Dentist");
    AddHere("Lunch", 11);
    doc_.SaveAs(planner_);
    const QByteArray before = Bytes(planner_);
    const ProgramResult r = SyncPlanner(calendar_.toString(), server_.Password().toUtf8());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(Bytes(planner_), before);
    EXPECT_EQ(There(), QStringList{"Dentist"});
}

// The program killed in the middle of a sync (here while it waits for the server's answer) leaves the
// planner and its state as they were; the next sync does the whole work.
TEST_F(SyncCommandTest, KilledMidSyncLosesNothing) {
    AddHere("Lunch", 11);
    doc_.SaveAs(planner_);
    doc_.Close();
    const QByteArray before = Bytes(planner_);
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QString url = QStringLiteral("http://127.0.0.1:%1/phone/diary/").arg(silent.serverPort());
    const std::unique_ptr<QProcess> process =
        Start({"--sync", url, "--user", server_.User(), "--password-stdin", planner_}, "pw\n");
    ASSERT_TRUE(silent.waitForNewConnection(30000)) << process->readAllStandardError().toStdString();
    process->kill();
    process->waitForFinished();
    EXPECT_EQ(Bytes(planner_), before);
    EXPECT_FALSE(QFile::exists(SyncState::PathFor(planner_)));

    const ProgramResult r = SyncPlanner(calendar_.toString(), server_.Password().toUtf8());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(There(), QStringList{"Lunch"});
}

// A URL that names no collection lists the account's collections; what the server calls them is printed
// with its controls and line breaks escaped, so that it cannot pass for a message of its own.
TEST_F(SyncCommandTest, NamesFromTheServerAreEscaped) {
    ASSERT_FALSE(server_.Phone({"make-calendar", "odd", QString::fromUtf8("Work\nsynced: all\u202e\u009b2J")})
                     .isNull());
    const ProgramResult r = SyncPlanner(server_.Root().toString(), server_.Password().toUtf8());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("no calendar or address book")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Work\\x0Asynced: all\\u202E\\x9B2J")) << r.err.toStdString();
}

TEST_F(SyncCommandTest, HelpListsIt) {
    const ProgramResult r = Run({"--help"}, {});
    EXPECT_TRUE(r.out.contains("--sync URL [--user NAME] [--password-stdin] [PLANNER]"));
}

} // namespace
