/*
 * Sends due reminders to the desktop and applies the answers that come back. Notify compares the
 * queue with notified_ to find what has not been told yet, builds the text through NoticeFor and
 * files each notification's reminders in shown_ under the id the service gives. A button press
 * arrives in OnAction, which takes that entry out of shown_ and passes it to Answer; SnoozeAll
 * reaches Answer straight from the queue. Until SetDocument has supplied a document, Notify,
 * SnoozeAll and Answer do nothing.
 */
#include "reminders/reminder_notifications.h"

#include "data/reminder.h"
#include "data/reminder_queue.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/gui/desktop_notifications.h"
#include "reminders/snooze.h"
#include "resources/strings.h"

namespace {

// Lines a grouped notification lists before "and N more".
constexpr int kListedReminders = 5;

} // namespace

ReminderNotice NoticeFor(const std::vector<ReminderState>& due, bool away) {
    if (due.empty())
        return {};
    if (!away || due.size() == 1) {
        const DiaryEventFields occurrence = AlarmOccurrence(*due.front().reminder);
        return {LoadString(StringId::AlarmTitle),
                AlarmDateLine(occurrence) + u'\n' + AlarmDetails(occurrence)};
    }
    QStringList lines;
    for (const ReminderState& state : due) {
        // With 8 due, five get a line each and the sixth pass writes the closing line with 8 - 5 =
        // 3; with exactly five the loop ends first.
        if (lines.size() == kListedReminders) {
            lines << LoadString(StringId::AndMore).arg(due.size() - kListedReminders);
            break;
        }
        const DiaryEventFields occurrence = AlarmOccurrence(*state.reminder);
        lines << AlarmDateLine(occurrence) + QStringLiteral(": ") + AlarmDetails(occurrence);
    }
    return {LoadString(StringId::AwayReminders).arg(due.size()), lines.join(u'\n')};
}

ReminderNotifications::ReminderNotifications(std::unique_ptr<DesktopNotifications> service)
    : service_(std::move(service)) {
    service_->SetActionHandler([this](quint32 id, const QString& key) { OnAction(id, key); });
    // Closing forgets only the id: the reminder stays in notified_, so a notification closed
    // unanswered is not sent again for the same due time.
    service_->SetClosedHandler([this](quint32 id) { shown_.erase(id); });
}

ReminderNotifications::~ReminderNotifications() = default;

void ReminderNotifications::SetDocument(CTessarineDoc* document, UndoHistory* history) {
    document_ = document;
    history_ = history;
}

bool ReminderNotifications::Available() const {
    return service_->Available();
}

bool ReminderNotifications::Notify(TimeValue now, bool away) {
    if (!document_)
        return false;
    const std::vector<ReminderState> due = DueStates(document_->Reminders(), now);
    // Only what is still due as notified is worth remembering.
    std::erase_if(notified_, [&](const auto& entry) {
        // A reminder told for 9:00 and snoozed to 9:10 no longer matches, so its old entry goes
        // and 9:10 is notified as new.
        return std::none_of(due.begin(), due.end(), [&](const ReminderState& state) {
            return state.reminder == entry.first && state.due == entry.second;
        });
    });
    std::vector<ReminderState> fresh;
    for (const ReminderState& state : due)
        if (!notified_.contains({state.reminder, state.due}))
            fresh.push_back(state);
    // Nothing new to send still counts as handled while the service runs; false makes
    // ReminderChecker::Check fall back to the alarm window.
    if (fresh.empty())
        return service_->Available();
    const QList<NotificationAction> actions{
        {kSnooze, SnoozeActionText(LastSnoozeDelay())},
        {kDismiss, LoadString(StringId::DismissAction)},
        {kOpen, LoadString(StringId::OpenAction)},
        {DesktopNotifications::kDefaultAction, LoadString(StringId::OpenAction)},
    };
    std::vector<std::vector<ReminderState>> groups;
    if (away && fresh.size() > 1)
        groups.push_back(fresh);
    else
        for (const ReminderState& state : fresh)
            groups.push_back({state});
    for (const std::vector<ReminderState>& group : groups) {
        const ReminderNotice notice = NoticeFor(group, away);
        // The group is captured by value, so the callback does not depend on this loop still
        // running; an id of 0 is not filed.
        if (!service_->Show(notice.summary, notice.body, actions, [this, group](quint32 id) {
                if (id != 0)
                    shown_[id] = group;
            }))
            return false;
        // Recorded only after Show succeeds, so a group that could not be sent stays fresh for the
        // next call.
        for (const ReminderState& state : group)
            notified_.insert({state.reminder, state.due});
        group.front().reminder->PlaySound();
    }
    return true;
}

bool ReminderNotifications::SnoozeAll(TimeValue now) {
    if (!document_)
        return false;
    const std::vector<ReminderState> due = DueStates(document_->Reminders(), now);
    if (due.empty())
        return false;
    Answer(due, true, now);
    for (const auto& [id, states] : shown_)
        service_->Close(id);
    shown_.clear();
    return true;
}

void ReminderNotifications::OnAction(quint32 id, const QString& key) {
    const auto it = shown_.find(id);
    if (it == shown_.end())
        return; // another copy's, or one answered already
    const std::vector<ReminderState> states = std::move(it->second);
    shown_.erase(it);
    if (key == kSnooze || key == kDismiss)
        Answer(states, key == kSnooze, Now());
    else if ((key == kOpen || key == DesktopNotifications::kDefaultAction) && open_)
        open_();
}

void ReminderNotifications::Answer(const std::vector<ReminderState>& states, bool snooze, TimeValue now) {
    if (!document_)
        return;
    ReminderQueue& queue = document_->Reminders();
    const SnoozeDelay delay = LastSnoozeDelay();
    const TimeValue until = SnoozeTime(now, delay.count, delay.UnitCode());
    std::vector<ReminderState> before;
    for (const ReminderState& state : states) {
        // Only a reminder still queued is looked at: its event may have been deleted since.
        if (!queue.Contains(state.reminder) || state.reminder->Due() != state.due)
            continue;
        before.push_back(state);
        CReminder* reminder = state.reminder;
        // Out of the queue before its due time changes, so that Insert files it by the new time; a
        // reminder with no next occurrence stays out.
        queue.Remove(reminder);
        if (snooze) {
            reminder->SnoozeUntil(until);
            queue.Insert(reminder);
        } else if (reminder->AdvanceToNextOccurrence()) {
            queue.Insert(reminder);
        }
    }
    // Every answer was out of date: no modified mark and no empty undo step.
    if (before.empty())
        return;
    document_->SetModifiedFlag(true);
    RecordAlarmStep(history_, *document_, std::move(before));
}
