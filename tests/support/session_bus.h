#pragma once
// A private session bus for a test: its own dbus-daemon, and on it the tests' notification service, which
// keeps the Notify calls it gets and emits ActionInvoked when a test clicks an action. Both end with the
// object.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sys/prctl.h>

#include <csignal>

class SessionBus {
public:
    SessionBus() {
        // A test that dies must not leave its bus and service running.
        for (QProcess* child : {&daemon_, &server_})
            child->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon_.setProgram(QStringLiteral("dbus-daemon"));
        daemon_.setArguments(
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        daemon_.start();
        if (!daemon_.waitForReadyRead(10000))
            return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, Name()));
    }
    ~SessionBus() {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished();
        }
        bus_.reset();
        QDBusConnection::disconnectFromBus(Name());
        daemon_.kill();
        daemon_.waitForFinished();
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    bool IsUp() const { return bus_ && bus_->isConnected(); }
    const QDBusConnection& Bus() const { return *bus_; }
    const QString& Address() const { return address_; }

    // Starts the notification service and waits until it owns its name.
    bool StartNotificationServer(bool markup = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments;
        if (markup)
            arguments << QStringLiteral("--markup");
        server_.start(QStringLiteral(TESSARINE_BINARY_DIR "/tests/test_notification_server"), arguments);
        const QString name = QStringLiteral("org.freedesktop.Notifications");
        return QTest::qWaitFor([&] { return bus_->interface()->isServiceRegistered(name).value(); }, 10000);
    }

    // The Notify calls so far, each "id|summary|body|key;label;key;label|timeout".
    QStringList Notifications() const {
        QDBusInterface control(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/test"),
                               QStringLiteral("org.tessarine.TestNotifications"), *bus_);
        const QDBusReply<QStringList> reply = control.call(QStringLiteral("Calls"));
        return reply.isValid() ? reply.value() : QStringList();
    }
    // Waits until `count` Notify calls have come.
    bool WaitForNotifications(int count) const {
        return QTest::qWaitFor([&] { return Notifications().size() >= count; }, 10000);
    }
    // As a user clicking the button `key` on notification `id`.
    void Invoke(quint32 id, const QString& key) const {
        QDBusInterface control(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/test"),
                               QStringLiteral("org.tessarine.TestNotifications"), *bus_);
        control.call(QStringLiteral("Invoke"), id, key);
    }

private:
    QString Name() const { return QStringLiteral("test-session-%1").arg(quintptr(this)); }

    QProcess daemon_;
    QProcess server_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};
