#include "reminders/desktop_notification.h"

#include "platform/gui/desktop_notifications.h"

#include <QCoreApplication>

namespace {

std::function<void(const QString&, const QString&)>& Notifier() {
    static std::function<void(const QString&, const QString&)> notifier;
    return notifier;
}

} // namespace

void NotifyDesktop(const QString& summary, const QString& body) {
    if (Notifier()) {
        Notifier()(summary, body);
        return;
    }
    // Fire and forget: the notification goes with the window's alarm, which the user answers. The
    // service's answer comes later; the sender lasts until then.
    auto* service = new DesktopNotifications(QCoreApplication::instance());
    if (!service->Show(summary, body, {}, [service](quint32) { service->deleteLater(); }))
        delete service;
}

void SetDesktopNotifierForTesting(std::function<void(const QString&, const QString&)> notifier) {
    Notifier() = std::move(notifier);
}
