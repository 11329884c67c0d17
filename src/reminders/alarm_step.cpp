#include "reminders/alarm_step.h"

#include "binder/exchange_step.h"
#include "binder/page_pair.h"
#include "binder/undo_history.h"
#include "data/reminder.h"
#include "data/reminder_queue.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

namespace {

// Each reminder's state before and after change places. The reminders are the same objects throughout,
// owned by records in the stores.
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
            pair->ShowStoreChange(StoreChange{event, nullptr, 0, true});
    }

    UndoHistory& history_;
    std::vector<ReminderState> other_;
};

} // namespace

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
        const bool same = state.reminder->Due() == state.due && document.Reminders().Contains(state.reminder);
        dismissed = dismissed || (!same && state.reminder->Due() == kNoDate);
        return same;
    });
    if (!before.empty())
        history->Push(std::make_unique<AlarmStep>(*history, std::move(before), dismissed));
}
