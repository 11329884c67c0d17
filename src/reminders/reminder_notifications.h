#pragma once
// Reminders shown as desktop notifications while the planner's window is closed: one notification for each
// reminder as it falls due, or one for all those that fell due while the planner was away, each with the
// buttons Snooze (by the delay used last), Dismiss and Open. An answer changes the reminders as the alarm
// window would, as one undoable step, and marks the document modified; a reminder that another answer has
// moved meanwhile is left alone.
#include "datetime/time_value.h"
#include "reminders/alarm_step.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CTessarineDoc;
class DesktopNotifications;
class UndoHistory;

// What a notification says about `due` reminders (earliest first): the alarm's heading with the date line
// and details of one reminder, or for several that fell due while the planner was away, how many with a
// line for each of the first few.
struct ReminderNotice {
    QString summary;
    QString body;
};
ReminderNotice NoticeFor(const std::vector<ReminderState>& due, bool away);

class ReminderNotifications {
public:
    static inline const QString kSnooze = QStringLiteral("snooze");
    static inline const QString kDismiss = QStringLiteral("dismiss");
    static inline const QString kOpen = QStringLiteral("open");

    explicit ReminderNotifications(std::unique_ptr<DesktopNotifications> service);
    ~ReminderNotifications();
    ReminderNotifications(const ReminderNotifications&) = delete;
    ReminderNotifications& operator=(const ReminderNotifications&) = delete;

    // The document the answers change and the history their steps go to (none: no undo step).
    void SetDocument(CTessarineDoc* document, UndoHistory* history);
    // What Open (or a click on the notification) does: bring the planner's window back.
    void SetOpenHandler(std::function<void()> open) { open_ = std::move(open); }

    // True when a notification service runs.
    bool Available() const;
    // Shows the reminders due at `now` that no notification has shown yet: one notification each, or one
    // for them all when `away` and more than one is due. False, sending nothing, without a service.
    bool Notify(TimeValue now, bool away);
    // Snoozes every reminder due at `now` by the delay used last and takes their notifications away.
    // True when one was due.
    bool SnoozeAll(TimeValue now);

private:
    void OnAction(quint32 id, const QString& key);
    // Snoozes (or, `snooze` false, moves on) those of `states` that are still as they were.
    void Answer(const std::vector<ReminderState>& states, bool snooze, TimeValue now);

    std::unique_ptr<DesktopNotifications> service_;
    CTessarineDoc* document_ = nullptr;
    UndoHistory* history_ = nullptr;
    std::function<void()> open_;
    // The reminders each notification on the desktop shows, by its id.
    std::map<quint32, std::vector<ReminderState>> shown_;
    // Each reminder notified, with the due time it was notified for.
    std::set<std::pair<const CReminder*, TimeValue>> notified_;
};
