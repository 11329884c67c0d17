#include "reminders/desktop_notification.h"

#include "resources/strings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QVariantMap>

namespace {

std::function<void(const QString&, const QString&)>& Notifier() {
    static std::function<void(const QString&, const QString&)> notifier;
    return notifier;
}

// Only a bus that is already there: asking for the session bus without one would let the D-Bus library
// try to start a bus of its own.
bool SessionBusAvailable() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

void NotifyDesktop(const QString& summary, const QString& body) {
    if (Notifier()) {
        Notifier()(summary, body);
        return;
    }
    if (!SessionBusAvailable())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << LoadString(StringId::AppTitle) << quint32(0) << QString() << summary << body << QStringList()
         << QVariantMap() << qint32(-1);
    // Fire and forget: an absent notification service answers with an error nobody waits for.
    call.setAutoStartService(true);
    bus.send(call);
}

void SetDesktopNotifierForTesting(std::function<void(const QString&, const QString&)> notifier) {
    Notifier() = std::move(notifier);
}
