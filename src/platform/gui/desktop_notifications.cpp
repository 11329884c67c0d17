/*
 * Sends notifications over D-Bus and hands the service's signals to two handlers. The constructor
 * subscribes to the signals, and without a connected bus every later call gives up early. Show
 * first learns whether the service reads markup, holding the notification inside the reply
 * callback until then, and Send builds the actual call. The answer is kept in markup_, so later
 * notifications go out directly. Replies arrive through the event loop, and the id they carry is
 * what Close and the handlers work with.
 */
#include "platform/gui/desktop_notifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Zemrik Tessarine");

// No connection is opened under the fallback name, so the object it gives is disconnected and the
// isConnected checks turn each operation into a no-op.
QDBusConnection SessionBusOrNone() {
    if (SessionBusAvailable())
        return QDBusConnection::sessionBus();
    return QDBusConnection(QStringLiteral("tessarine-no-bus"));
}

} // namespace

bool SessionBusAvailable() {
    // The address variable is enough by itself; otherwise the socket named "bus" in the runtime
    // folder must exist.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

DesktopNotifications::DesktopNotifications(QObject* parent)
    : DesktopNotifications(SessionBusOrNone(), parent) {}

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
    // Subscribing before the first Show means no answer to a notification of this object can be
    // missed.
    Subscribe();
}

void DesktopNotifications::Subscribe() {
    if (!bus_.isConnected())
        return;
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(OnActionInvoked(quint32, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(OnNotificationClosed(quint32, quint32)));
}

bool DesktopNotifications::Available() const {
    if (!bus_.isConnected())
        return false;
    QDBusConnectionInterface* names = bus_.interface();
    if (!names)
        return false;
    if (names->isServiceRegistered(kService).value())
        return true;
    // A service that is not running yet still counts when the bus can start it, since a call to
    // its name does so.
    return names->activatableServiceNames().value().contains(kService);
}

bool DesktopNotifications::Show(const QString& summary, const QString& body,
                                const QList<NotificationAction>& actions,
                                std::function<void(quint32)> shown) {
    if (!Available())
        return false;
    Notification notification{summary, body, actions, std::move(shown)};
    // Tests whether an answer is known, not what it is: a stored false also sends at once.
    if (markup_.has_value()) {
        Send(std::move(notification));
        return true;
    }
    // A service that reads markup in the body would take a "<" in the user's text for a tag: ask first,
    // once. Nothing waits for the answer.
    const QDBusMessage capabilities =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    // The watcher is a child of this object, so destroying the object drops the waiting
    // notification and its callback never runs.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(capabilities), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification = std::move(notification)](QDBusPendingCallWatcher* done) mutable {
                done->deleteLater();
                const QDBusPendingReply<QStringList> reply = *done;
                // Show has already returned true here, so the failure is reported as id 0. markup_
                // stays empty, and the next Show asks again.
                if (reply.isError()) {
                    if (notification.shown)
                        notification.shown(0);
                    return;
                }
                markup_ = reply.value().contains(QStringLiteral("body-markup"));
                Send(std::move(notification));
            });
    return true;
}

// Needs markup_ to be set, because it is dereferenced below; both routes from Show ensure that.
// When it is true, a body "a < b" is sent as "a &lt; b", while the summary goes out unchanged.
void DesktopNotifications::Send(Notification notification) {
    QStringList pairs;
    // The service expects one flat list of alternating keys and labels, so two actions become four
    // strings.
    for (const NotificationAction& action : notification.actions)
        pairs << action.key << action.label;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("tessarine"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // One with buttons stays on the desktop until the user answers it (an expiry of 0); one without goes
    // when the service's own time is up (-1).
    call << kAppName << quint32(0) << QStringLiteral("tessarine") << notification.summary
         << (*markup_ ? notification.body.toHtmlEscaped() : notification.body) << pairs << hints
         << qint32(notification.actions.isEmpty() ? -1 : 0);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [shown = std::move(notification.shown)](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<quint32> reply = *done;
                if (shown)
                    shown(reply.isError() ? 0 : reply.value());
            });
}

void DesktopNotifications::Close(quint32 id) {
    // Id 0 is what `shown` receives after a refusal, so there is nothing to close.
    if (!bus_.isConnected() || id == 0)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    bus_.send(call);
}

// Ids are passed on unfiltered, so the handler has to compare them with those it got through
// `shown`. Without a handler the signal is dropped.
void DesktopNotifications::OnActionInvoked(quint32 id, const QString& key) {
    if (onAction_)
        onAction_(id, key);
}

// The reason for closing is not passed on, so a handler cannot tell a timeout from a dismissal.
void DesktopNotifications::OnNotificationClosed(quint32 id, quint32) {
    if (onClosed_)
        onClosed_(id);
}
