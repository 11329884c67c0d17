#include "reminders/desktop_notification.h"

#include "platform/gui/desktop_notifications.h"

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
    // Fire and forget: the notification goes with the window's alarm, which the user answers.
    DesktopNotifications service;
    service.Show(summary, body, {}, {});
}

void SetDesktopNotifierForTesting(std::function<void(const QString&, const QString&)> notifier) {
    Notifier() = std::move(notifier);
}
