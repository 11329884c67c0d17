#pragma once
// The reminder check the main window's two-second timer runs: when the earliest reminder of the document
// is due, the window comes to the front (with a desktop notification when it was minimised or inactive)
// and the alarm dialog runs over it; the document is marked modified afterwards.
#include "data/alarm_presenter.h"
#include "datetime/time_value.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CTessarineDoc;
class CReminderAlarmDialog;
class UndoHistory;

// Shows CReminderAlarmDialog modally over the main window. What the alarm did to the reminders (snoozed,
// moved on, dismissed) becomes one undoable step of `history` when there is one.
class ReminderAlarmPresenter : public AlarmPresenter {
public:
    explicit ReminderAlarmPresenter(QWidget* mainWindow, UndoHistory* history = nullptr)
        : window_(mainWindow), history_(history) {}
    void ShowReminderAlarm(CTessarineDoc& document, TimeValue now) override;

private:
    QPointer<QWidget> window_;
    UndoHistory* history_;
};

// The one call for the main window's timer: checks the document's reminders at `now` and, when one is
// due, runs the alarm over `mainWindow`. True when the alarm ran. The document's presenter is set for
// the check and cleared afterwards.
bool RunReminderCheck(CTessarineDoc& document, QWidget* mainWindow, TimeValue now,
                      UndoHistory* history = nullptr);

// The main window brought forward for an alarm: raised, activated and restored from minimised. Asks for a
// desktop notification first when the window was minimised or not active.
void BringWindowForward(QWidget* window, const QString& summary, const QString& body);

// Called with every alarm dialog just before it runs, so that tests can drive it.
void SetAlarmDialogHookForTesting(std::function<void(CReminderAlarmDialog&)> hook);
