#pragma once
// The reminder check the main window's two-second timer runs: when the earliest reminder of the document
// is due, the window comes to the front (with a desktop notification when it was minimised or inactive)
// and the alarm dialog runs over it; the document is marked modified afterwards.
#include "data/alarm_presenter.h"
#include "datetime/time_value.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CTessarineDoc;
class CReminderAlarmDialog;
class ReminderNotifications;
class UndoHistory;

// Shows CReminderAlarmDialog modally over the main window. What the alarm did to the reminders (snoozed,
// moved on, dismissed) becomes one undoable step of `history` when there is one.
class ReminderAlarmPresenter : public AlarmPresenter {
public:
    // `away`: the planner has just come back (started, woken): several due reminders are notified as one.
    explicit ReminderAlarmPresenter(QWidget* mainWindow, UndoHistory* history = nullptr, bool away = false)
        : window_(mainWindow), history_(history), away_(away) {}
    void ShowReminderAlarm(CTessarineDoc& document, TimeValue now) override;

private:
    QPointer<QWidget> window_;
    UndoHistory* history_;
    bool away_;
};

// The one call for the main window's timer: checks the document's reminders at `now` and, when one is
// due, runs the alarm over `mainWindow`. True when the alarm ran. The document's presenter is set for
// the check and cleared afterwards.
bool RunReminderCheck(CTessarineDoc& document, QWidget* mainWindow, TimeValue now,
                      UndoHistory* history = nullptr, bool away = false);

// Whether the planner was away from its reminders at a check: at the first check of a run, after the
// machine woke, and when the wall clock jumped ahead between two checks (a sleep the desktop did not
// announce, or a clock set forward).
class AwayWatch {
public:
    bool Away(TimeValue now);
    // The login manager said the machine woke.
    void Woke() { woke_ = true; }

private:
    TimeValue last_ = kNoDate;
    bool woke_ = false;
};

// The main window's check with the reminders' desktop side: while the window is closed to the background,
// due reminders become desktop notifications (the alarm window where the desktop has no notification
// service); while it is open, the alarm window runs as RunReminderCheck does. Reminders that fell due while
// the planner was away are shown together, once.
class ReminderChecker {
public:
    explicit ReminderChecker(std::unique_ptr<ReminderNotifications> notifications);
    ~ReminderChecker();

    // One run of the check at `now`; true when an alarm ran or a notification went out.
    bool Check(CTessarineDoc& document, QWidget* mainWindow, TimeValue now, UndoHistory* history);
    void Woke() { away_.Woke(); }
    ReminderNotifications& Notifications() { return *notifications_; }

private:
    std::unique_ptr<ReminderNotifications> notifications_;
    AwayWatch away_;
};

// The main window brought forward for an alarm: raised, activated and restored from minimised. Asks for a
// desktop notification first when the window was minimised or not active.
void BringWindowForward(QWidget* window, const QString& summary, const QString& body);

// Called with every alarm dialog just before it runs, so that tests can drive it.
void SetAlarmDialogHookForTesting(std::function<void(CReminderAlarmDialog&)> hook);
