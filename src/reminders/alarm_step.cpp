#include "reminders/alarm_step.h"

#include "binder/page_pair.h"
#include "binder/undo_history.h"
#include "data/reminder.h"
#include "data/reminder_queue.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

#include <QUndoCommand>

namespace {

// Each reminder's state before and after the answer. The reminders are the same objects throughout, owned
// by records in the stores. The alarm window snoozes each reminder at once while it stays open, and turning
// the binder to the event as the user answers would move the pages away from where the user works: so the
// answer is made first, and a state already in place is left as it is, without turning the binder.
class AlarmStep : public QUndoCommand {
public:
    AlarmStep(UndoHistory& history, std::vector<ReminderState> before, std::vector<ReminderState> after,
              bool dismissed)
        : QUndoCommand(LoadString(dismissed ? StringId::DismissStep : StringId::SnoozeStep)),
          history_(history), before_(std::move(before)), after_(std::move(after)) {}

    void redo() override { Apply(after_); }
    void undo() override { Apply(before_); }

private:
    void Apply(const std::vector<ReminderState>& states) {
        CTessarineDoc* document = history_.Document();
        if (!document || states.empty())
            return;
        bool moved = false;
        for (const ReminderState& state : states) {
            if (state == StateOf(*document, *state.reminder))
                continue;
            document->RestoreReminder(*state.reminder, state.due, state.queued);
            moved = true;
        }
        if (!moved)
            return;
        // The binder turns to the first reminder's event.
        CDiaryEvent* event = states.front().reminder->Event();
        const SectionId section = dynamic_cast<CTask*>(event) ? SectionId::Tasks : SectionId::Diary;
        if (PagePair* pair = history_.PairFor(section))
            pair->ShowStoreChange(StoreChange{event, nullptr, 0, true});
    }

    UndoHistory& history_;
    std::vector<ReminderState> before_;
    std::vector<ReminderState> after_;
};

} // namespace

ReminderState StateOf(const CTessarineDoc& document, CReminder& reminder) {
    return {&reminder, reminder.Due(), document.Reminders().Contains(&reminder)};
}

std::vector<ReminderState> DueStates(const ReminderQueue& queue, TimeValue now) {
    std::vector<ReminderState> states;
    for (int i = 0; i < queue.size() && queue.at(i)->IsDue(now); ++i)
        states.push_back({queue.at(i), queue.at(i)->Due(), true});
    return states;
}

void RecordAlarmStep(UndoHistory* history, CTessarineDoc& document, std::vector<ReminderState> before) {
    if (!history)
        return;
    bool dismissed = false;
    std::erase_if(before, [&](const ReminderState& state) {
        // A theme entry's reminder goes with the entry when the theme changes: no step may name it.
        const CDiaryEvent* event = state.reminder->Event();
        if (!event || event->IsTransient())
            return true;
        const bool same = state == StateOf(document, *state.reminder);
        dismissed = dismissed || (!same && state.reminder->Due() == kNoDate);
        return same;
    });
    if (before.empty())
        return;
    std::vector<ReminderState> after;
    after.reserve(before.size());
    for (const ReminderState& state : before)
        after.push_back(StateOf(document, *state.reminder));
    history->Push(std::make_unique<AlarmStep>(*history, std::move(before), std::move(after), dismissed));
}
