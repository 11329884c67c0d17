#include "platform/gui/desktop_notifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Zemrik Tessarine");
constexpr int kCallTimeoutMs = 2000;

QDBusConnection SessionBusOrNone() {
    if (SessionBusAvailable())
        return QDBusConnection::sessionBus();
    return QDBusConnection(QStringLiteral("tessarine-no-bus"));
}

} // namespace

bool SessionBusAvailable() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

DesktopNotifications::DesktopNotifications(QObject* parent)
    : DesktopNotifications(SessionBusOrNone(), parent) {}

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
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
    return names->activatableServiceNames().value().contains(kService);
}

bool DesktopNotifications::Show(const QString& summary, const QString& body,
                                const QList<NotificationAction>& actions,
                                std::function<void(quint32)> shown) {
    if (!Available())
        return false;
    QStringList pairs;
    for (const NotificationAction& action : actions)
        pairs << action.key << action.label;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("tessarine"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // A service that reads markup in the body would take a "<" in the user's text for a tag.
    const QString text = ReadsMarkup() ? body.toHtmlEscaped() : body;
    // One with buttons stays on the desktop until the user answers it (an expiry of 0); one without goes
    // when the service's own time is up (-1).
    call << kAppName << quint32(0) << QStringLiteral("tessarine") << summary << text << pairs << hints
         << qint32(actions.isEmpty() ? -1 : 0);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [shown = std::move(shown)](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<quint32> reply = *done;
                if (shown)
                    shown(reply.isError() ? 0 : reply.value());
                done->deleteLater();
            });
    return true;
}

bool DesktopNotifications::ReadsMarkup() {
    if (!markupKnown_) {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
        const QDBusReply<QStringList> reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
        markup_ = reply.isValid() && reply.value().contains(QStringLiteral("body-markup"));
        markupKnown_ = reply.isValid();
    }
    return markup_;
}

void DesktopNotifications::Close(quint32 id) {
    if (!bus_.isConnected() || id == 0)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    bus_.send(call);
}

void DesktopNotifications::OnActionInvoked(quint32 id, const QString& key) {
    if (onAction_)
        onAction_(id, key);
}

void DesktopNotifications::OnNotificationClosed(quint32 id, quint32) {
    if (onClosed_)
        onClosed_(id);
}
