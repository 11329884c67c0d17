// The Diary pair's editing: storing events, the property sheet, paste, delete, reminders and repeats, and
// its commands, the layouts among them.
#include "sections/diary/diary_pair.h"

#include "binder/binder_host.h"
#include "binder/command_router_messages.h"
#include "binder/draw_context.h"
#include "binder/tessarine_view.h"
#include "binder/undo_history.h"
#include "data/diary_event.h"
#include "data/record_change.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "sections/diary/diary_page.h"
#include "sections/diary/diary_theme_command.h"

#include <QWidget>

#include <utility>

ItemStore* DiaryPair::RecordStore() const {
    return Store();
}

const ItemSheet* DiaryPair::RecordSheet() const {
    return &Sheets().event;
}

void DiaryPair::ShowStoreChange(const StoreChange& change) {
    // The date is read before the selection is replaced below, because SelectedDate() depends on
    // the selection as it still stands.
    const TimeValue selectedDate = SelectedDate();
    auto* event = dynamic_cast<CDiaryEvent*>(change.shown);
    if (!event) {
        // The pages may show the event that went: fill them again, on the day it was on.
        const auto* gone = dynamic_cast<const CDiaryEvent*>(change.gone);
        // True when the event that went has a start date but none of the pages show it, for
        // example after turning to another month and undoing. The pages then turn to its day;
        // otherwise they stay where they are and are filled again.
        const bool elsewhere = gone && gone->Start() != kNoDate && !IsItemShown(gone);
        const TimeValue day = elsewhere ? DateOf(gone->Start()) : selectedDate;
        // The selection keeps a day but no event, so it no longer points at the record that has
        // gone when the pages are filled and drawn.
        Selection().Assign(DiarySelection(nullptr, day));
        if (!elsewhere) {
            RefillAndRedraw();
            return;
        }
        SetSuppress(true);
        GoTo(DiaryPosition(day));
        RedrawPages();
        return;
    }
    // A repeating event stays selected on the day the user was on if it occurs there. With a
    // weekly series that began on the 3rd and the 17th selected, the 17th is kept; an event that
    // does not occur on the selected day moves the selection to its start.
    const TimeValue day =
        event->OccursBetween(selectedDate, PlusDays(selectedDate, 1)) ? selectedDate : DateOf(event->Start());
    Selection().Assign(DiarySelection(event, day));
    // The lines may show an event that has gone: gather again before anything is drawn.
    AfterFill();
    // An event on these pages needs no page turn: both pages are told of the change, along with
    // the record that went, since either may show some of its occurrences. Otherwise the pair
    // turns to the event's start below.
    if (IsItemShown(event)) {
        DrawNow([&](DrawContext& context) {
            for (PairSide side : {PairSide::Left, PairSide::Right})
                Page(side)->OnItemChanged(context, event, change.gone);
        });
        return;
    }
    GoTo(DiaryPosition(DateOf(event->Start())));
}

bool DiaryPair::PrepareSheet(const ItemSelection& selection, ItemSheetRequest& request,
                             const QString& action) {
    request.date = selection.Date() == kNoDate ? FirstDate() : selection.Date();
    // The tests run left to right, so the question about the series comes up only for a plain edit
    // of an existing record. A new event, or a sheet opened for a reminder or repeat, goes ahead
    // without it. False means that the user cancelled.
    return !request.record || request.mode != SheetMode::Plain || AimAtOccurrence(selection, request, action);
}

// Takes ownership of the item and sorts it by type. A task is turned into a new event on the
// selected date, a diary event is used as it is, and anything else goes to the base class.
void DiaryPair::Paste(std::unique_ptr<CItem> item) {
    const TimeValue date = SelectedDate();
    std::unique_ptr<CDiaryEvent> event;
    if (auto* task = dynamic_cast<CTask*>(item.get())) {
        event = task->ToDiaryEvent(date);
        // The event was built from the task, which is no longer needed, so it is destroyed here.
        item.reset();
    } else if (dynamic_cast<CDiaryEvent*>(item.get())) {
        // The cast is sure to fit because the condition above has tested the type; release() hands
        // the object over so that it has one owner.
        event.reset(static_cast<CDiaryEvent*>(item.release()));
    } else {
        PagePair::Paste(std::move(item));
        return;
    }
    if (!event)
        return;
    event->SetTransient(false); // a pasted copy is the user's own
    event->MoveToDate(date);
    StorePasted(std::move(event));
}

void DiaryPair::PasteText(const QString& text) {
    // Text of nothing but spaces or line breaks would make an event with no visible description,
    // so it is dropped.
    if (text.trimmed().isEmpty())
        return;
    DiaryEventFields fields;
    fields.description = WithCarriageReturns(text);
    fields.date = SelectedDate();
    StorePasted(std::make_unique<CDiaryEvent>(fields, nullptr));
}

void DiaryPair::DeleteSelection() {
    // The confirmed scope is used once and set back to Series in the same step. A later deletion
    // that sets no scope therefore cannot repeat an earlier answer of one occurrence.
    const OccurrenceScope scope = std::exchange(deletionScope_, OccurrenceScope::Series);
    const TimeValue occurrence = SelectedOccurrence();
    // Without a stored series on the selected day there is nothing to split, so the base class
    // deletes the selected record whole, whatever the scope.
    if (scope == OccurrenceScope::Series || occurrence == kNoDate) {
        PagePair::DeleteSelection();
        return;
    }
    // The cast holds because SelectedOccurrence() gives a date only when the selected event is a
    // CRepeatingEvent. The null replacement marks this as a removal.
    ReplaceOccurrence(static_cast<CRepeatingEvent&>(*CurrentSelection().Event()), occurrence, scope, nullptr,
                      RecordActionName(DeletionVerb(), SectionId::Diary));
}

void DiaryPair::ClearReminder(CDiaryEvent& event) {
    DiaryStore* store = Store();
    // The event must be in the store, as the swap below takes it out of there; this is tested
    // first, so no question is asked in vain.
    if (!store || store->IndexOf(&event) < 0 || !AskYesNo(Window(), StringId::ClearReminderQuestion))
        return;
    // A copy without the reminder takes the event's place; the event keeps its reminder for an undo.
    std::unique_ptr<CItem> copy = event.Clone();
    static_cast<CDiaryEvent&>(*copy).TakeReminder().reset();
    RecordChange change;
    change.Swap(*store, &event, std::move(copy));
    ApplyChange(CommandActionName(Cmd::ClearReminder), std::move(change));
}

void DiaryPair::ClearRepeat(CDiaryEvent& event) {
    auto* repeating = dynamic_cast<CRepeatingEvent*>(&event);
    if (!repeating || !AskYesNo(Window(), StringId::ClearRepeatQuestion))
        return;
    // The selected day plays no part: the series gives way to its first occurrence even when a
    // later one is selected.
    StoreRecord(repeating->FirstOccurrenceOnly(), InsertMode::Replace,
                CommandActionName(Cmd::ClearRepeating));
}

bool DiaryPair::IsThemeEntrySelected() const {
    const CDiaryEvent* event = CurrentSelection().Event();
    return event && event->IsTransient();
}

bool DiaryPair::OnCommand(int id) {
    // Properties is taken only for a theme entry. Returning false for any other selection leaves
    // the command to be answered elsewhere.
    if (id == Cmd::Properties) {
        // A theme entry's properties are the theme and holidays in use.
        if (!IsThemeEntrySelected())
            return false;
        if (auto* view = dynamic_cast<CTessarineView*>(Context().view))
            InsertDiaryTheme(*view);
        return true;
    }
    // Null for an empty selection and for a theme entry, which is not stored. The reminder and
    // repeat commands below then do nothing but still count as handled.
    CDiaryEvent* event = CurrentSelection().CanDelete() ? CurrentSelection().Event() : nullptr;
    switch (id) {
    case Cmd::DayPerPage:
    case Cmd::WorkingWeekToView:
    case Cmd::WeekToView:
    case Cmd::WeekPerPage:
        SetLayout(id);
        return true;
    case Cmd::SetReminder:
    case Cmd::ClearReminder:
        // Both commands share this branch, and the event's state decides rather than the id:
        // without a reminder the sheet opens to set one, with a reminder the question about
        // clearing it comes up.
        if (event && !event->Reminder())
            OpenSheet(CurrentSelection(), ItemEdit::Existing, SheetMode::SetReminder);
        else if (event)
            ClearReminder(*event);
        return true;
    case Cmd::MakeRepeating:
    case Cmd::ClearRepeating:
        // Decided by the event's state in the same way: a single event opens the sheet, a series
        // asks to be cleared.
        if (event && !event->IsRepeating())
            OpenSheet(CurrentSelection(), ItemEdit::Existing, SheetMode::MakeRepeating);
        else if (event)
            ClearRepeat(*event);
        return true;
    default:
        return false;
    }
}

bool DiaryPair::OnUpdateCommand(int id, CommandState& state) {
    if (id == Cmd::Properties)
        return IsThemeEntrySelected(); // enabled; the view answers for everything else
    const CDiaryEvent* event = CurrentSelection().CanDelete() ? CurrentSelection().Event() : nullptr;
    switch (id) {
    case Cmd::DayPerPage:
    case Cmd::WorkingWeekToView:
    case Cmd::WeekToView:
    case Cmd::WeekPerPage:
        state.radio = true;
        // Marks the command whose number matches the layout shown: layout 3 gives 3 + 32837 =
        // 32840, so just that one of the radio group is checked.
        state.checked = id == layout_ + kFirstLayoutCommand;
        return true;
    case Cmd::SetReminder:
    case Cmd::ClearReminder: {
        const bool has = event && event->Reminder();
        state.enabled = event != nullptr;
        // One command of the pair is removed and the other stays. With no event `has` is false, so
        // Set Reminder is the one left, and it is disabled.
        state.removed = id == Cmd::SetReminder ? has : !has;
        return true;
    }
    case Cmd::MakeRepeating:
    case Cmd::ClearRepeating: {
        const bool repeats = event && event->IsRepeating();
        state.enabled = event != nullptr;
        // Works as for the reminders: Make Repeating stays for a single event or none, Clear
        // Repeating for a series.
        state.removed = id == Cmd::MakeRepeating ? repeats : !repeats;
        return true;
    }
    default:
        return false;
    }
}
