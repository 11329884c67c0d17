/*
 * Keeps the planner alive with its window closed by joining three parts: a reminder checker that
 * owns the notifications, a sleep watcher that tells the checker of a wake, and the tray icon. The
 * constructor links them through callbacks. KeepRunning decides at closing time from the stored
 * setting, and asks the user when that holds no answer.
 */
#include "app/background_service.h"

#include "binder/command_router_messages.h"
#include "datetime/clock.h"
#include "platform/gui/desktop_notifications.h"
#include "platform/gui/sleep_watcher.h"
#include "platform/setting_entries.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_notifications.h"
#include "resources/strings.h"

#include <QApplication>

BackgroundService::BackgroundService(std::unique_ptr<DesktopNotifications> service, TrayActions actions) {
    checker_ = std::make_unique<ReminderChecker>(std::make_unique<ReminderNotifications>(std::move(service)));
    checker_->Notifications().SetOpenHandler(actions.open);
    sleep_ = std::make_unique<SleepWatcher>([this] { checker_->Woke(); });
    // Set before actions is moved into the tray icon, replacing whatever the caller put there. The
    // callback reaches the checker through this, which works because tray_ is declared after
    // checker_ and so destroyed before it.
    actions.snoozeAll = [this] { checker_->Notifications().SnoozeAll(Now()); };
    tray_ = std::make_unique<TrayIcon>(std::move(actions), QApplication::windowIcon());
    if (Settings::Read(Settings::kKeepRunningInTray) == 1)
        tray_->Show();
}

BackgroundService::~BackgroundService() = default;

bool BackgroundService::KeepRunning(QWidget* window) {
    int keep = Settings::Read(Settings::kKeepRunningInTray);
    // Any value but 0 and 1 counts as unanswered, and only Yes stores 1.
    if (keep != 0 && keep != 1) {
        const QMessageBox::StandardButton answer =
            ShowMessage(window, MessageRequest{LoadString(StringId::AskKeepRunning),
                                               {},
                                               QMessageBox::Question,
                                               QMessageBox::Yes | QMessageBox::No});
        keep = answer == QMessageBox::Yes ? 1 : 0;
        Settings::Write(Settings::kKeepRunningInTray, keep);
    }
    if (keep == 0)
        return false;
    if (!tray_->IsShown())
        tray_->Show();
    // Without a tray nothing on the desktop shows that the planner still runs: say so, once.
    if (!tray_->IsShown() && !toldNoTray_) {
        toldNoTray_ = true;
        ShowMessage(window, MessageRequest{LoadString(StringId::KeptRunningNoTray),
                                           {},
                                           QMessageBox::Information,
                                           QMessageBox::Ok});
    }
    return true;
}
