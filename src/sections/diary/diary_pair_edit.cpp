// The Diary pair's editing: storing events, the property sheet, paste, delete, reminders and repeats, and
// its commands, the layouts among them.
#include "sections/diary/diary_pair.h"

#include "binder/binder_host.h"
#include "binder/command_router_messages.h"
#include "binder/draw_context.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "sections/diary/diary_page.h"
#include "sections/diary/diary_theme_command.h"

#include <QWidget>

namespace {} // namespace

void DiaryPair::InsertItem(std::unique_ptr<CItem> item, int flag) {
    DiaryStore* store = Store();
    auto* event = dynamic_cast<CDiaryEvent*>(item.get());
    if (!store || !event)
        return;
    // Only a stored event can be replaced: a theme or holiday entry stays where it is.
    CDiaryEvent* replaced = flag ? CurrentSelection().Event() : nullptr;
    if (replaced && (replaced->IsTransient() || store->IndexOf(replaced) < 0))
        replaced = nullptr;
    const TimeValue selectedDate = SelectedDate();
    CItem* stored = replaced ? store->Replace(replaced, std::move(item)) : store->Insert(std::move(item));
    auto* storedEvent = dynamic_cast<CDiaryEvent*>(stored);
    // The lines may show the replaced event, which is gone: gather again before anything is drawn.
    const TimeValue day = storedEvent && storedEvent->OccursBetween(selectedDate, PlusDays(selectedDate, 1))
                              ? selectedDate
                              : (storedEvent ? DateOf(storedEvent->Start()) : selectedDate);
    Selection().Assign(DiarySelection(storedEvent, day));
    AfterFill();
    if (!storedEvent)
        return;
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    if (IsItemShown(storedEvent)) {
        DrawNow([&](DrawContext& context) {
            for (int side : {PairSide::Left, PairSide::Right})
                Page(side)->OnItemChanged(context, storedEvent, replaced);
        });
        return;
    }
    DiaryPosition position(DateOf(storedEvent->Start()));
    GoTo(position);
}

void DiaryPair::OpenSheet(const DiarySelection& selection, bool existing, EventSheetMode mode) {
    const DiaryEventSheet& sheet = CurrentDiaryEventSheet();
    if (!sheet)
        return;
    EventSheetRequest request;
    request.parent = Window();
    request.event = existing ? selection.Event() : nullptr;
    if (existing && (!request.event || request.event->IsTransient()))
        return;
    request.date = selection.Date() == kNoDate ? FirstDate() : selection.Date();
    request.mode = mode;
    request.apply = [this](std::unique_ptr<CDiaryEvent> event, bool replacing) {
        InsertItem(std::move(event), replacing ? 1 : 0);
    };
    sheet(request);
}

void DiaryPair::EditItem(const ItemSelection& selection, int existing) {
    auto* diary = dynamic_cast<const DiarySelection*>(&selection);
    OpenSheet(diary ? *diary : CurrentSelection(), existing != 0, EventSheetMode::Plain);
}

void DiaryPair::Paste(std::unique_ptr<CItem> item) {
    const TimeValue date = SelectedDate();
    std::unique_ptr<CDiaryEvent> event;
    if (auto* task = dynamic_cast<CTask*>(item.get())) {
        event = task->ToDiaryEvent(date);
        item.reset();
    } else if (dynamic_cast<CDiaryEvent*>(item.get())) {
        event.reset(static_cast<CDiaryEvent*>(item.release()));
    } else {
        PagePair::Paste(std::move(item));
        return;
    }
    if (!event)
        return;
    event->SetTransient(false); // a pasted copy is the user's own
    event->MoveToDate(date);
    InsertItem(std::move(event), 1);
}

void DiaryPair::PasteText(const QString& text) {
    if (text.trimmed().isEmpty())
        return;
    DiaryEventFields fields;
    fields.description = WithCarriageReturns(text);
    fields.date = SelectedDate();
    InsertItem(std::make_unique<CDiaryEvent>(fields, nullptr), 1);
}

void DiaryPair::DeleteSelection() {
    DiaryStore* store = Store();
    CDiaryEvent* event = CurrentSelection().Event();
    if (!store || !event || event->IsTransient())
        return;
    std::unique_ptr<CItem> taken = store->Take(event);
    if (!taken)
        return;
    Selection().Assign(DiarySelection(nullptr, SelectedDate()));
    RefillAndRedraw();
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    taken.reset(); // only now: the pages no longer show it
}

void DiaryPair::ClearReminder(CDiaryEvent& event) {
    DiaryStore* store = Store();
    if (!store || !AskYesNo(Window(), StringId::ClearReminderQuestion))
        return;
    // Taken out and stored again, so the store and the reminder queue let go of the reminder first.
    std::unique_ptr<CItem> taken = store->Take(&event);
    if (!taken)
        return;
    Selection().Assign(DiarySelection(nullptr, SelectedDate()));
    static_cast<CDiaryEvent&>(*taken).TakeReminder().reset();
    InsertItem(std::move(taken), 0);
}

void DiaryPair::ClearRepeat(CDiaryEvent& event) {
    auto* repeating = dynamic_cast<CRepeatingEvent*>(&event);
    if (!repeating || !AskYesNo(Window(), StringId::ClearRepeatQuestion))
        return;
    InsertItem(repeating->FirstOccurrenceOnly(), 1);
}

bool DiaryPair::IsThemeEntrySelected() const {
    const CDiaryEvent* event = CurrentSelection().Event();
    return event && event->IsTransient();
}

bool DiaryPair::OnCommand(int id) {
    if (id == Cmd::Properties) {
        // A theme entry's properties are the theme and holidays in use.
        if (!IsThemeEntrySelected())
            return false;
        if (auto* view = dynamic_cast<CTessarineView*>(Context().view))
            InsertDiaryTheme(*view);
        return true;
    }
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
        if (event && !event->Reminder())
            OpenSheet(CurrentSelection(), true, EventSheetMode::SetReminder);
        else if (event)
            ClearReminder(*event);
        return true;
    case Cmd::MakeRepeating:
    case Cmd::ClearRepeating:
        if (event && !event->IsRepeating())
            OpenSheet(CurrentSelection(), true, EventSheetMode::MakeRepeating);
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
        state.checked = id == m_layout + kFirstLayoutCommand;
        return true;
    case Cmd::SetReminder:
    case Cmd::ClearReminder: {
        const bool has = event && event->Reminder();
        state.enabled = event != nullptr;
        state.removed = id == Cmd::SetReminder ? has : !has;
        return true;
    }
    case Cmd::MakeRepeating:
    case Cmd::ClearRepeating: {
        const bool repeats = event && event->IsRepeating();
        state.enabled = event != nullptr;
        state.removed = id == Cmd::MakeRepeating ? repeats : !repeats;
        return true;
    }
    default:
        return false;
    }
}
