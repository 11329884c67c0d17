#pragma once
// The planner running on with its window closed: the reminders' desktop side (notifications, the login
// manager's wake), the tray icon, and the question on the first close, whose answer is kept in
// "Settings"/"KeepRunningInTray" (1 keeps running, 0 closes as before).
#include "app/tray_icon.h"

#include <memory>

class DesktopNotifications;
class QWidget;
class ReminderChecker;
class SleepWatcher;

class BackgroundService {
public:
    // `actions` are the tray's (its Snooze All is the service's own); Open on a notification is theirs too.
    BackgroundService(std::unique_ptr<DesktopNotifications> service, TrayActions actions);
    ~BackgroundService();
    BackgroundService(const BackgroundService&) = delete;
    BackgroundService& operator=(const BackgroundService&) = delete;

    // Asked as the window closes: true when the planner keeps running. Asks the first time (over
    // `window`), and where the desktop shows no tray says once how to get the window back.
    bool KeepRunning(QWidget* window);

    ReminderChecker& Checker() { return *checker_; }
    TrayIcon& Tray() { return *tray_; }

private:
    std::unique_ptr<ReminderChecker> checker_;
    std::unique_ptr<SleepWatcher> sleep_;
    std::unique_ptr<TrayIcon> tray_;
    bool toldNoTray_ = false;
};
