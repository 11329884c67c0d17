#include "reminders/reminder_check.h"

#include "data/reminder.h"
#include "data/tessarine_doc.h"
#include "reminders/desktop_notification.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_cursor.h"
#include "reminders/snooze.h"
#include "resources/strings.h"

namespace {

std::function<void(CReminderAlarmDialog&)>& DialogHook() {
    static std::function<void(CReminderAlarmDialog&)> hook;
    return hook;
}

} // namespace

void ReminderAlarmPresenter::ShowReminderAlarm(CTessarineDoc& document, TimeValue now) {
    ReminderCursor cursor(document.Reminders());
    CReminder* reminder = cursor.Current();
    if (!reminder || !reminder->IsDue(now))
        return;
    const DiaryEventFields occurrence = AlarmOccurrence(*reminder);
    BringWindowForward(window_, LoadString(StringId::AlarmTitle),
                       AlarmDateLine(occurrence) + u'\n' + AlarmDetails(occurrence));
    CReminderAlarmDialog dialog(cursor, window_);
    if (DialogHook())
        DialogHook()(dialog);
    dialog.exec();
}

bool RunReminderCheck(CTessarineDoc& document, QWidget* mainWindow, TimeValue now) {
    ReminderAlarmPresenter presenter(mainWindow);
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
    if (top->isMinimized() || !top->isActiveWindow())
        NotifyDesktop(summary, body);
    // The alarm is modal to this window: a minimised window would hide it.
    if (top->isMinimized())
        top->setWindowState((top->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    top->raise();
    top->activateWindow();
}

void SetAlarmDialogHookForTesting(std::function<void(CReminderAlarmDialog&)> hook) {
    DialogHook() = std::move(hook);
}
