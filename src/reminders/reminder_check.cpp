#include "reminders/reminder_check.h"

#include "data/reminder.h"
#include "data/reminder_queue.h"
#include "data/tessarine_doc.h"
#include "reminders/alarm_step.h"
#include "reminders/desktop_notification.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_cursor.h"
#include "reminders/reminder_notifications.h"

#include <QApplication>

#include <utility>

namespace {

std::function<void(CReminderAlarmDialog&)>& DialogHook() {
    static std::function<void(CReminderAlarmDialog&)> hook;
    return hook;
}

// A wall clock that moved on by more than this between two checks two seconds apart was asleep or stopped.
constexpr qint64 kClockJump = 60;

} // namespace

void ReminderAlarmPresenter::ShowReminderAlarm(CTessarineDoc& document, TimeValue now) {
    ReminderCursor cursor(document.Reminders());
    CReminder* reminder = cursor.Current();
    if (!reminder || !reminder->IsDue(now))
        return;
    std::vector<ReminderState> before = DueStates(document.Reminders(), now);
    const ReminderNotice notice = NoticeFor(before, away_);
    // A dialog the user is typing in keeps the keyboard: the alarm waits until it closes (a later check
    // shows it), and the desktop tells of the reminder meanwhile, once.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && (!window_ || modal != window_->window())) {
        static std::pair<const CReminder*, TimeValue> told;
        if (told != std::pair<const CReminder*, TimeValue>(reminder, reminder->Due())) {
            told = {reminder, reminder->Due()};
            NotifyDesktop(notice.summary, notice.body);
        }
        return;
    }
    BringWindowForward(window_, notice.summary, notice.body);
    CReminderAlarmDialog dialog(cursor, window_);
    if (DialogHook())
        DialogHook()(dialog);
    dialog.exec();
    RecordAlarmStep(history_, document, std::move(before));
}

bool RunReminderCheck(CTessarineDoc& document, QWidget* mainWindow, TimeValue now, UndoHistory* history,
                      bool away) {
    ReminderAlarmPresenter presenter(mainWindow, history, away);
    document.SetAlarmPresenter(&presenter);
    struct Unset {
        CTessarineDoc& document;
        ~Unset() { document.SetAlarmPresenter(nullptr); }
    } unset{document};
    return document.CheckReminders(now);
}

void BringWindowForward(QWidget* window, const QString& summary, const QString& body) {
    if (!window)
        return;
    QWidget* top = window->window();
    // Tested before the window is restored and activated below, since those steps change both
    // answers.
    if (top->isMinimized() || !top->isActiveWindow())
        NotifyDesktop(summary, body);
    // The alarm is modal to this window: a minimised window would hide it.
    if (top->isMinimized())
        top->setWindowState((top->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    top->raise();
    top->activateWindow();
}

bool AwayWatch::Away(TimeValue now) {
    const bool away = woke_ || last_ == kNoDate || qint64(now) - last_ > kClockJump;
    woke_ = false;
    last_ = now;
    return away;
}

ReminderChecker::ReminderChecker(std::unique_ptr<ReminderNotifications> notifications)
    : notifications_(std::move(notifications)) {}

ReminderChecker::~ReminderChecker() = default;

bool ReminderChecker::Check(CTessarineDoc& document, QWidget* mainWindow, TimeValue now,
                            UndoHistory* history) {
    const bool away = away_.Away(now);
    if (!document.Reminders().DueReminder(now))
        return false;
    notifications_->SetDocument(&document, history);
    // The window closed to the background: the desktop shows the reminder, unless it has no notifications.
    const QWidget* top = mainWindow ? mainWindow->window() : nullptr;
    if (top && !top->isVisible() && notifications_->Notify(now, away))
        return true;
    return RunReminderCheck(document, mainWindow, now, history, away);
}

void SetAlarmDialogHookForTesting(std::function<void(CReminderAlarmDialog&)> hook) {
    DialogHook() = std::move(hook);
}
