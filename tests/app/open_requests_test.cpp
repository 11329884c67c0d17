// A planner opened from the file manager while the program runs goes to the running copy: the request
// channel carries one absolute path per connection, refuses anything else, and a later start of the real
// program with a file hands it over and ends.
#include "app/empty_planner.h"
#include "app/open_requests.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "data/tessarine_doc.h"
#include "platform/settings.h"
#include "support/scoped_hook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <future>

namespace {

class OpenRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Socket() const { return dir_.filePath(QStringLiteral("open")); }

    // Sends from another thread, as another process would, while this one runs its event loop.
    bool Send(const QString& path) {
        auto sent = std::async(std::launch::async, [&] { return SendOpenRequest(Socket(), path); });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
        return sent.get();
    }

    // Writes raw bytes to the listener from another thread and returns what it answered.
    QByteArray SendRaw(const QByteArray& bytes) {
        auto answer = std::async(std::launch::async, [&] {
            QLocalSocket socket;
            socket.connectToServer(Socket());
            if (!socket.waitForConnected(2000))
                return QByteArray("no connection");
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            QByteArray got;
            while (socket.waitForReadyRead(1500))
                got += socket.readAll();
            return got;
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000));
        QTest::qWait(20); // an open would run from the event loop
        return answer.get();
    }

    QTemporaryDir dir_;
    QStringList opened_;
};

TEST_F(OpenRequestsTest, TheListenerOpensTheAbsolutePathItWasSent) {
    OpenRequestListener listener([this](const QString& path) { opened_ << path; });
    ASSERT_TRUE(listener.Listen(Socket()));
    const QString name = QStringLiteral("Ünïcode planner, with spaces.zmt");
    const QString relativeTo = QDir::currentPath();
    EXPECT_TRUE(Send(name));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened_.isEmpty(); }, 2000));
    EXPECT_EQ(opened_, QStringList{relativeTo + u'/' + name});
}

TEST_F(OpenRequestsTest, NobodyListeningMeansTheStartGoesOnAlone) {
    EXPECT_FALSE(SendOpenRequest(Socket(), QStringLiteral("/tmp/a.zmt"), 500));
}

TEST_F(OpenRequestsTest, OnlyOneCopyListensAndALeftoverSocketIsReplaced) {
    QFile leftover(Socket());
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly)); // what a copy that was killed leaves behind
    leftover.close();
    OpenRequestListener first([this](const QString& path) { opened_ << path; });
    ASSERT_TRUE(first.Listen(Socket()));
    OpenRequestListener second([](const QString&) { ADD_FAILURE() << "the second copy took a file"; });
    EXPECT_FALSE(second.Listen(Socket()));
    EXPECT_TRUE(Send(QStringLiteral("/tmp/b.zmt")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened_ == QStringList{QStringLiteral("/tmp/b.zmt")}; }, 2000));
}

TEST_F(OpenRequestsTest, AnythingButOneAbsolutePathLineIsRefused) {
    OpenRequestListener listener([this](const QString& path) { opened_ << path; });
    ASSERT_TRUE(listener.Listen(Socket()));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no line end", "/tmp/a.zmt"},
        {"an empty line", "\n"},
        {"a relative path", "a.zmt\n"},
        {"a NUL inside", QByteArray("/tmp/a\0.zmt\n", 12)},
        {"longer than a request may be", QByteArray(OpenRequestListener::kMaxRequest + 10, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_NE(SendRaw(c.bytes), QByteArray("OK\n")) << c.what;
    EXPECT_TRUE(opened_.isEmpty()) << opened_.join(u',').toStdString();
}

// Only a copy of the same user, with the same settings, on the same display shares a socket.
TEST(OpenRequestSocketTest, IsKeyedByUserSettingsFolderAndDisplay) {
    const QString runtime = QStringLiteral("/run/user/1000");
    const QString base =
        OpenRequestSocket(runtime, 1000, QStringLiteral("/home/ann/.config"), QStringLiteral(":0"));
    EXPECT_EQ(QFileInfo(base).absolutePath(), runtime);
    EXPECT_LT(base.toUtf8().size(), 100) << "a socket's path must stay short";
    const QString longFolder = QStringLiteral("/home/ann/") + QString(300, u'x');
    EXPECT_LT(OpenRequestSocket(runtime, 1000, longFolder, QStringLiteral(":0")).toUtf8().size(), 100);
    EXPECT_EQ(OpenRequestSocket(runtime, 1000, QStringLiteral("/home/ann/.config/"), QStringLiteral(":0")),
              base)
        << "the same folder however it is spelt";
    const struct {
        const char* what;
        uint user;
        QString settings, display;
    } others[] = {
        {"another user", 1001, "/home/ann/.config", ":0"},
        {"another settings folder", 1000, "/tmp/other-config", ":0"},
        {"another display", 1000, "/home/ann/.config", ":1"},
        {"parts run together", 1000, "/home/ann/.config:", "0"},
    };
    for (const auto& o : others)
        EXPECT_NE(OpenRequestSocket(runtime, o.user, o.settings, o.display), base) << o.what;
}

// The program started again with a file, as the file manager starts it, hands the file to the copy that
// runs (here, this test's application listening where the program looks) and ends at once.
TEST_F(OpenRequestsTest, ASecondStartWithAFileOpensItInTheRunningCopy) {
    ScopedHook<SetMessageHandlerForTesting> messageHandler{
        [](const MessageRequest&) { return QMessageBox::No; }};
    const QString planner = WriteEmptyPlanner(dir_.filePath(QStringLiteral("Handed.zmt")));
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    OpenRequestListener listener([&app](const QString& path) { app.OnOpenRequest(path); });
    ASSERT_TRUE(listener.Listen(DefaultOpenRequestSocket()));

    QProcess second;
    // The same runtime folder, settings folder and display as this test's application.
    second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    second.start(QStringLiteral(TESSARINE_BINARY_DIR "/bin/tessarine"), {planner});
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.Document()->PathName() == planner; }, 5000));
    EXPECT_EQ(app.RecentFiles().Files().value(0), planner);
}

// A second start with its own settings folder, or on another display, runs as a program of its own: it
// listens at a socket of its own and the running copy is never handed its file.
TEST_F(OpenRequestsTest, ASecondStartWithOtherSettingsOrDisplayKeepsItsFile) {
    ScopedHook<SetMessageHandlerForTesting> messageHandler{
        [](const MessageRequest&) { return QMessageBox::No; }};
    const QString planner = WriteEmptyPlanner(dir_.filePath(QStringLiteral("Kept.zmt")));
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    const QString socket = DefaultOpenRequestSocket();
    OpenRequestListener listener([&app](const QString& path) { app.OnOpenRequest(path); });
    ASSERT_TRUE(listener.Listen(socket));
    const QDir runtime = QFileInfo(socket).absoluteDir();
    const struct {
        const char* variable;
        QString value;
    } cases[] = {
        {"XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("second-config"))},
        {"DISPLAY", QStringLiteral(":77")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        const QStringList before = runtime.entryList(QDir::System);
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(c.variable), c.value);
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(TESSARINE_BINARY_DIR "/bin/tessarine"), {planner});
        // It comes up as a first copy: a socket of its own appears beside ours.
        EXPECT_TRUE(QTest::qWaitFor([&] { return runtime.entryList(QDir::System) != before; }, 30000));
        EXPECT_EQ(second.state(), QProcess::Running) << "it handed the file over and ended";
        second.kill();
        second.waitForFinished();
        EXPECT_TRUE(app.Document()->PathName().isEmpty()) << app.Document()->PathName().toStdString();
    }
}

} // namespace

namespace {

// A later start without a file asks only for the window: a line of its own, which no path can be.
TEST(OpenRequestLineTest, AStartWithoutAFileSendsTheShowRequest) {
    EXPECT_EQ(OpenRequestLine(QString()), std::optional<QByteArray>(QByteArrayLiteral("SHOW\n")));
    EXPECT_EQ(ParseOpenRequest(QByteArrayLiteral("SHOW\n")), std::optional<QString>(QString()));
    EXPECT_EQ(ParseOpenRequest(QByteArrayLiteral("/tmp/SHOW\n")), std::optional<QString>("/tmp/SHOW"));
    EXPECT_EQ(ParseOpenRequest(QByteArrayLiteral("SHOW")), std::nullopt);
}

} // namespace
