#include "reminders/desktop_notification.h"

#include "resources/strings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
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

QDBusMessage Call(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), method);
    call.setAutoStartService(true);
    return call;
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
    // A server that reads markup in the body would format the event's text and load a picture it names:
    // for such a server the text goes escaped. The answer comes later; nothing waits for it.
    auto* capabilities = new QDBusPendingCallWatcher(bus.asyncCall(Call(QStringLiteral("GetCapabilities"))));
    QObject::connect(capabilities, &QDBusPendingCallWatcher::finished, capabilities,
                     [summary, body](QDBusPendingCallWatcher* answer) {
                         answer->deleteLater();
                         const QDBusPendingReply<QStringList> reply = *answer;
                         if (reply.isError())
                             return; // no notification service
                         const bool markup = reply.value().contains(QStringLiteral("body-markup"));
                         QDBusMessage call = Call(QStringLiteral("Notify"));
                         call << LoadString(StringId::AppTitle) << quint32(0) << QString() << summary
                              << (markup ? body.toHtmlEscaped() : body) << QStringList() << QVariantMap()
                              << qint32(-1);
                         QDBusConnection::sessionBus().send(call);
                     });
}

void SetDesktopNotifierForTesting(std::function<void(const QString&, const QString&)> notifier) {
    Notifier() = std::move(notifier);
}
