// The Tasks pair's editing: storing tasks, the property sheet, paste, delete and completion, and the
// update of the pages in place after each change.
#include "sections/tasks/tasks_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "data/event_stores.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "sections/tasks/task_sheet.h"
#include "sections/tasks/tasks_page.h"
#include "sections/tasks/tasks_position.h"

#include <QWidget>

#include <algorithm>
#include <climits>

// A nonzero flag replaces the selected task; when none is selected, or it is not in the store, the
// item is simply added. An item that is not a task is dropped without touching the list.
void TasksPair::InsertItem(std::unique_ptr<CItem> item, int flag) {
    TaskStore* store = Store();
    if (!store || !dynamic_cast<CTask*>(item.get()))
        return;
    const CItem* replaced = flag ? Selection().Item() : nullptr;
    const int oldIndex = replaced ? store->IndexOf(replaced) : -1;
    // The replaced task lives on until the pages no longer show it.
    std::unique_ptr<CItem> taken = oldIndex >= 0 ? store->Take(replaced) : nullptr;
    auto* stored = static_cast<CTask*>(store->Insert(std::move(item)));
    if (!stored)
        return;
    const int newIndex = store->IndexOf(stored);
    Selection().Assign(ItemSelection(stored));
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    // A replaced task can move in the list, and everything from the smaller index on may have
    // shifted: a move from 7 to 2 or from 2 to 7 both count as a change from 2.
    ShowChange(stored, oldIndex >= 0 ? std::min(oldIndex, newIndex) : newIndex);
}

void TasksPair::SetCompleted(CTask* task, bool completed) {
    TaskStore* store = Store();
    const int index = store ? store->IndexOf(task) : -1;
    if (index < 0)
        return;
    // Stored again, so that the store and the reminder queue see the changed task.
    std::unique_ptr<CItem> taken = store->Take(task);
    // The task is changed while it is out of the store, so that Insert places it by its new state.
    // The pointer is used again below, which relies on Insert keeping this very object.
    task->SetCompleted(completed);
    store->Insert(std::move(taken));
    Selection().Assign(ItemSelection(task));
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    ShowChange(task, std::min(index, store->IndexOf(task)));
}

// Opens the sheet for the selected task, or for a new one when `existing` is 0. An edit without a
// selected task opens nothing.
void TasksPair::EditItem(const ItemSelection& selection, int existing) {
    const TaskSheet& sheet = CurrentTaskSheet();
    if (!sheet)
        return;
    TaskSheetRequest request;
    request.parent = Window();
    request.task = existing ? dynamic_cast<const CTask*>(selection.Item()) : nullptr;
    if (existing && !request.task)
        return;
    // InsertItem replaces the task selected at that moment, not `request.task`. As it also selects
    // what it stores, a second apply from the same sheet replaces the result of the first.
    request.apply = [this](std::unique_ptr<CTask> task, bool replacing) {
        InsertItem(std::move(task), replacing ? 1 : 0);
    };
    sheet(request);
}

// Flag 1 makes a pasted task take the place of the selected one; without a selection it is added.
void TasksPair::Paste(std::unique_ptr<CItem> item) {
    if (dynamic_cast<CTask*>(item.get())) {
        InsertItem(std::move(item), 1);
    } else if (auto* event = dynamic_cast<CDiaryEvent*>(item.get())) {
        // The task is built from the event before the event is released.
        std::unique_ptr<CTask> task = CTask::FromDiaryEvent(*event);
        item.reset();
        InsertItem(std::move(task), 1);
    } else {
        PagePair::Paste(std::move(item));
    }
}

void TasksPair::PasteText(const QString& text) {
    if (std::unique_ptr<CTask> task = CTask::FromText(text))
        InsertItem(std::move(task), 1);
}

// The task is held in `taken` while the pages change, because their lines still refer to it. The
// selection is emptied before ShowChange, whose refill hands it to the pages.
void TasksPair::DeleteSelection() {
    TaskStore* store = Store();
    const CItem* task = Selection().Item();
    const int index = store && task ? store->IndexOf(task) : -1;
    if (index < 0)
        return;
    std::unique_ptr<CItem> taken = store->Take(task);
    Selection().Assign(ItemSelection());
    ShowChange(nullptr, index);
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    taken.reset(); // only now: the pages no longer show it
}

// Updates the pages in one of three ways: going to another place, redrawing both pages, or
// repainting just the lines that differ. A null task means a deletion, which has no task to bring
// into view.
void TasksPair::ShowChange(const CTask* task, int changedFrom) {
    // This must come before Refill or GoTo, which could otherwise use starts measured from the old
    // list.
    m_starts.ForgetAfter(changedFrom);
    const int taskIndex = task && Store() ? Store()->IndexOf(task) : -1;
    // A change before the pages moves their start; a task off the pages is shown where it now stands.
    const bool inPlace = changedFrom >= FirstIndex() && changedFrom < EndIndex();
    // The lines are noted before Refill deletes them. The sides serve as indexes into the array,
    // and the items are kept only to compare pointers.
    std::vector<std::pair<const CItem*, Rect>> before[2];
    for (int side : {PairSide::Left, PairSide::Right})
        for (int i = 0; i < TasksPageAt(side)->LineCount(); ++i)
            before[side].emplace_back(TasksPageAt(side)->Line(i)->Item(),
                                      TasksPageAt(side)->Line(i)->GetRect());
    const int firstBefore = FirstIndex();
    if (inPlace)
        Refill();
    // A task can leave the pages through its own change: completing the one at 12 may move it to
    // 40, past the end index, and then the pair goes there.
    const bool shown = taskIndex < 0 || (taskIndex >= FirstIndex() && taskIndex < EndIndex());
    if (!inPlace || !shown) {
        SetSuppress(true);
        TasksPosition position(SectionId::Tasks, taskIndex >= 0 ? taskIndex : FirstIndex());
        GoTo(position);
        RedrawPages();
        return;
    }
    // A right page left empty or a pair that now starts elsewhere is drawn whole.
    if (m_rightPage->LineCount() == 0 || FirstIndex() != firstBefore) {
        RedrawPages();
        return;
    }
    RepaintChangedLines(before, task);
}

// Works page by page, clearing old places before drawing new lines; the other order could white
// out a line that moved into a place just vacated.
void TasksPair::RepaintChangedLines(const std::vector<std::pair<const CItem*, Rect>> (&before)[2],
                                    const CTask* changed) {
    DrawNow([&](DrawContext& context) {
        for (int side : {PairSide::Left, PairSide::Right}) {
            TasksPage* page = TasksPageAt(side);
            const auto stays = [page](const std::pair<const CItem*, Rect>& line) {
                const TaskLine* now = page->LineOf(line.first);
                return now && now->GetRect() == line.second;
            };
            // A line that moved from 20-40 to 32-52 has 20-40 cleared here and is drawn at 32-52
            // below. The changed task is cleared even in the same place, since its text may
            // differ.
            for (const auto& line : before[side])
                if (line.first == changed || !stays(line))
                    context.Surface()->FillRect(line.second, SurfaceBrush::solid(page->PaperColour()));
            for (int i = 0; i < page->LineCount(); ++i) {
                TaskLine* line = page->Line(i);
                // Item and rectangle must both match for a line to be left alone, so a new object
                // in an old place is drawn.
                const bool same = std::find(before[side].begin(), before[side].end(),
                                            std::pair<const CItem*, Rect>(line->Item(), line->GetRect())) !=
                                  before[side].end();
                if (!same || line->Item() == changed)
                    line->Update(context, DrawFlag::Immediate);
            }
        }
        Draw(context, DrawFlag::Immediate);
    });
}
