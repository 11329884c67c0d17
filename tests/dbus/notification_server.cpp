// A notification service of the tests' own for a private session bus: it takes
// org.freedesktop.Notifications, keeps every Notify call, and on a test's request emits the signals a
// desktop's service sends when the user clicks an action. "--markup" makes it read markup in the body.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

// Used both for registering the service and as the path of the signals it emits. The two must
// agree, since clients match signals by the object path they come from.
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

// Bus calls arrive through the exported slots. Notify leaves a text record in calls, which
// TestControl reads back, and signals go out through Emit, whether CloseNotification or
// TestControl asks for them.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationService(bool markup) : markup_(markup) {}
    // One entry per Notify, in order of arrival. Nothing here empties the list, so a test sees the
    // calls made since the process started.
    QStringList calls;

public slots:
    QStringList GetCapabilities() {
        QStringList caps{QStringLiteral("actions"), QStringLiteral("body")};
        if (markup_)
            caps << QStringLiteral("body-markup");
        return caps;
    }
    // A nonzero replaces is handed back as the id and leaves last_ alone; otherwise last_ is
    // raised first, so ids start at 1. Calls with replaces 0, 1, 0 return 1, 1, 2.
    quint32 Notify(const QString& app, quint32 replaces, const QString& icon, const QString& summary,
                   const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        Q_UNUSED(app);
        Q_UNUSED(icon);
        Q_UNUSED(hints);
        const quint32 id = replaces ? replaces : ++last_;
        // Fields are id, summary, body, actions joined by semicolons, and timeout, as in
        // "1|Tea|Ready|open;Open|-1".
        calls << QStringLiteral("%1|%2|%3|%4|%5").arg(id).arg(summary, body, actions.join(u';')).arg(timeout);
        return id;
    }
    // The quint32 cast matters: the list's element types become the signal's signature, and a
    // plain 3 would go out as a signed integer.
    void CloseNotification(quint32 id) { Emit(QStringLiteral("NotificationClosed"), {id, quint32(3)}); }
    // QtDBus sends the return value as the first out argument and the reference parameters after
    // it, giving name, vendor, version, spec.
    QString GetServerInformation(QString& vendor, QString& version, QString& spec) {
        vendor = QStringLiteral("tests");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("test-notifications");
    }

    void Emit(const QString& signal, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(kPath, kInterface, signal);
        message.setArguments(arguments);
        QDBusConnection::sessionBus().send(message);
    }

private:
    bool markup_;
    quint32 last_ = 0;
};

// What the tests ask of the service, at /test.
class TestControl : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tessarine.TestNotifications")
public:
    explicit TestControl(NotificationService& service) : service_(service) {}

public slots:
    QStringList Calls() { return service_.calls; }
    void Invoke(quint32 id, const QString& key) { service_.Emit(QStringLiteral("ActionInvoked"), {id, key}); }

private:
    NotificationService& service_;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    NotificationService service(app.arguments().contains(QStringLiteral("--markup")));
    TestControl control(service);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The name is taken last, so a client that sees it on the bus finds both objects already in
    // place.
    if (!bus.registerObject(kPath, &service, QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral("/test"), &control, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("notification_server: cannot take the name\n", stderr);
        return 1;
    }
    return app.exec();
}

#include "notification_server.moc"
