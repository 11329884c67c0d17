#include "reminders/reminder_check.h"

#include "binder/exchange_step.h"
#include "binder/page_pair.h"
#include "binder/undo_history.h"
#include "data/reminder.h"
#include "data/reminder_queue.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "reminders/desktop_notification.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_cursor.h"
#include "reminders/snooze.h"
#include "resources/strings.h"

#include <QApplication>

#include <utility>

namespace {

std::function<void(CReminderAlarmDialog&)>& DialogHook() {
    static std::function<void(CReminderAlarmDialog&)> hook;
    return hook;
}

// A reminder's due time and whether it waits in the queue.
struct ReminderState {
    CReminder* reminder;
    TimeValue due;
    bool queued;
};

std::vector<ReminderState> DueStates(const ReminderQueue& queue, TimeValue now) {
    std::vector<ReminderState> states;
    for (int i = 0; i < queue.size() && queue.at(i)->IsDue(now); ++i)
        states.push_back({queue.at(i), queue.at(i)->Due(), true});
    return states;
}

// What an alarm did to the reminders as an undoable step: each reminder's state before and after change
// places. The reminders are the same objects throughout, owned by records in the stores.
class AlarmStep : public ExchangeStep {
public:
    AlarmStep(UndoHistory& history, std::vector<ReminderState> before, bool dismissed)
        : ExchangeStep(LoadString(dismissed ? StringId::DismissStep : StringId::SnoozeStep)),
          history_(history), other_(std::move(before)) {}

private:
    void Exchange() override {
        CTessarineDoc* document = history_.Document();
        if (!document || other_.empty())
            return;
        for (ReminderState& state : other_) {
            const ReminderState now{state.reminder, state.reminder->Due(),
                                    document->Reminders().Contains(state.reminder)};
            document->RestoreReminder(*state.reminder, state.due, state.queued);
            state = now;
        }
        // The binder turns to the first reminder's event.
        CDiaryEvent* event = other_.front().reminder->Event();
        const SectionId section = dynamic_cast<CTask*>(event) ? SectionId::Tasks : SectionId::Diary;
        if (PagePair* pair = history_.PairFor(section))
            pair->ShowStoreChange(StoreChange{event, nullptr, 0, true, false});
    }

    UndoHistory& history_;
    std::vector<ReminderState> other_;
};

} // namespace

void ReminderAlarmPresenter::ShowReminderAlarm(CTessarineDoc& document, TimeValue now) {
    ReminderCursor cursor(document.Reminders());
    CReminder* reminder = cursor.Current();
    if (!reminder || !reminder->IsDue(now))
        return;
    const DiaryEventFields occurrence = AlarmOccurrence(*reminder);
    const QString title = LoadString(StringId::AlarmTitle);
    const QString body = AlarmDateLine(occurrence) + u'\n' + AlarmDetails(occurrence);
    // A dialog the user is typing in keeps the keyboard: the alarm waits until it closes (a later check
    // shows it), and the desktop tells of the reminder meanwhile, once.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && (!window_ || modal != window_->window())) {
        static std::pair<const CReminder*, TimeValue> told;
        if (told != std::pair<const CReminder*, TimeValue>(reminder, reminder->Due())) {
            told = {reminder, reminder->Due()};
            NotifyDesktop(title, body);
        }
        return;
    }
    BringWindowForward(window_, title, body);
    std::vector<ReminderState> before = DueStates(document.Reminders(), now);
    CReminderAlarmDialog dialog(cursor, window_);
    if (DialogHook())
        DialogHook()(dialog);
    dialog.exec();
    if (!history_)
        return;
    bool dismissed = false;
    std::erase_if(before, [&](const ReminderState& state) {
        // A theme entry's reminder goes with the entry when the theme changes: no step may name it.
        const CDiaryEvent* event = state.reminder->Event();
        if (!event || event->IsTransient())
            return true;
        const bool same = state.reminder->Due() == state.due && document.Reminders().Contains(state.reminder);
        dismissed = dismissed || (!same && state.reminder->Due() == kNoDate);
        return same;
    });
    if (!before.empty())
        history_->Push(std::make_unique<AlarmStep>(*history_, std::move(before), dismissed));
}

bool RunReminderCheck(CTessarineDoc& document, QWidget* mainWindow, TimeValue now, UndoHistory* history) {
    ReminderAlarmPresenter presenter(mainWindow, history);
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
