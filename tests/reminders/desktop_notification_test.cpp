// The desktop notification on a real (private) session bus, answered by a notification server of our own:
// an event's text reaches a server that reads markup in the body escaped, so that it shows as written,
// and reaches one that does not as it is.
#include "reminders/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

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

private:
    QStringList capabilities_;
    QStringList bodies_;
};

class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            GTEST_SKIP() << "no dbus-daemon";
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForReadyRead(10000));
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        ASSERT_FALSE(address_.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
    void TearDown() override {
        daemon_.kill();
        daemon_.waitForFinished();
        if (before_.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", before_);
    }

    const QByteArray before_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QProcess daemon_;
    QString address_;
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

} // namespace
