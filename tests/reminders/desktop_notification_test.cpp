// The desktop notification on a real (private) session bus, answered by a notification server of our own:
// an event's text reaches a server that reads markup in the body escaped, so that it shows as written,
// and reaches one that does not as it is. Without a session bus no server is asked.
#include "reminders/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// A notification server with the given capabilities that keeps the body of each notification.
class FakeNotifications : public QDBusVirtualObject {
public:
    explicit FakeNotifications(QStringList capabilities) : capabilities_(std::move(capabilities)) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("GetCapabilities")) {
            ++asked_;
            connection.send(message.createReply(QVariant(capabilities_)));
            return true;
        }
        if (message.member() == QLatin1String("Notify") && message.arguments().size() == 8) {
            bodies_ << message.arguments().at(4).toString();
            connection.send(message.createReply(QVariant::fromValue(quint32(bodies_.size()))));
            return true;
        }
        return false;
    }
    const QStringList& Bodies() const { return bodies_; }
    // How often a client asked what the server can do: the first step of every notification.
    int Asked() const { return asked_; }

private:
    QStringList capabilities_;
    int asked_ = 0;
    QStringList bodies_;
};

// One bus for the whole suite: the process keeps its first session-bus connection for good.
class PrivateBus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return;
        daemon_ = std::make_unique<QProcess>();
        daemon_->start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (daemon_->waitForReadyRead(10000))
            address_ = QString::fromUtf8(daemon_->readLine().trimmed());
    }
    static void TearDownTestSuite() {
        if (daemon_) {
            daemon_->kill();
            daemon_->waitForFinished();
        }
        daemon_.reset();
    }
    void SetUp() override {
        if (!daemon_)
            GTEST_SKIP() << "no dbus-daemon";
        ASSERT_FALSE(address_.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
    void TearDown() override {
        if (before_.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", before_);
    }

    const QByteArray before_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    static inline std::unique_ptr<QProcess> daemon_;
    static inline QString address_;
};

TEST_F(PrivateBus, TheEventsTextReachesTheServerAsItWillShowIt) {
    const QString text = QStringLiteral("<b>Bold</b> & <img src=\"/etc/hostname\">");
    const struct {
        const char* server;
        QStringList capabilities;
        QString body;
    } cases[] = {
        {"markup", {QStringLiteral("body"), QStringLiteral("body-markup")}, text.toHtmlEscaped()},
        {"plain", {QStringLiteral("body")}, text},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        QDBusConnection server =
            QDBusConnection::connectToBus(address_, QStringLiteral("fake server %1").arg(++round));
        ASSERT_TRUE(server.isConnected());
        FakeNotifications fake(c.capabilities);
        ASSERT_TRUE(server.registerService(kService));
        ASSERT_TRUE(server.registerVirtualObject(kPath, &fake));
        NotifyDesktop(QStringLiteral("Reminder"), text);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fake.Bodies().isEmpty(); }, 10000));
        EXPECT_EQ(fake.Bodies(), QStringList{c.body});
        server.unregisterObject(kPath);
        server.unregisterService(kService);
        QDBusConnection::disconnectFromBus(server.name());
    }
}

// The bus the process reached before is gone from its environment: the notification asks no server (and
// so never sets the D-Bus library looking for a bus to start).
TEST_F(PrivateBus, WithoutASessionBusNoServerIsAsked) {
    QDBusConnection server = QDBusConnection::connectToBus(address_, QStringLiteral("fake server"));
    ASSERT_TRUE(server.isConnected());
    FakeNotifications fake({QStringLiteral("body")});
    ASSERT_TRUE(server.registerService(kService));
    ASSERT_TRUE(server.registerVirtualObject(kPath, &fake));
    QDBusConnection client = QDBusConnection::sessionBus();
    ASSERT_TRUE(client.isConnected());

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir");
    NotifyDesktop(QStringLiteral("Reminder..."), QStringLiteral("text"));
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);

    // Messages from one connection arrive in order: once this question is answered, any the notification
    // sent on the same connection has arrived before it.
    QDBusMessage probe =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("GetCapabilities"));
    QDBusPendingCall answer = client.asyncCall(probe);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.isFinished(); }, 10000));
    EXPECT_EQ(fake.Asked(), 1) << "only the probe asked";
    EXPECT_TRUE(fake.Bodies().isEmpty());
    server.unregisterObject(kPath);
    server.unregisterService(kService);
    QDBusConnection::disconnectFromBus(server.name());
}

} // namespace
