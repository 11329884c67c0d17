// The Tasks pair's editing: storing tasks, the property sheet, paste, delete and completion, and the
// update of the pages in place after each change.
#include "sections/tasks/tasks_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/item_sheets.h"
#include "binder/undo_history.h"
#include "data/event_stores.h"
#include "data/record_change.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "sections/tasks/tasks_page.h"
#include "sections/tasks/tasks_position.h"

#include <QWidget>

#include <algorithm>

void TasksPair::InsertItem(std::unique_ptr<CItem> item, InsertMode mode) {
    StoreTask(std::move(item), mode == InsertMode::Replace,
              RecordActionName(mode == InsertMode::Replace ? RecordVerb::Edit : RecordVerb::Insert,
                               SectionId::Tasks));
}

void TasksPair::StoreTask(std::unique_ptr<CItem> item, bool replacing, const QString& action) {
    TaskStore* store = Store();
    if (!store || !item || !store->Accepts(*item))
        return;
    CItem* replaced = replacing ? Selection().Item() : nullptr;
    if (replaced && store->IndexOf(replaced) < 0)
        replaced = nullptr;
    RecordChange change;
    change.Swap(*store, replaced, std::move(item));
    ApplyChange(action, std::move(change));
}

void TasksPair::SetCompleted(CTask* task, bool completed) {
    TaskStore* store = Store();
    if (!store || store->IndexOf(task) < 0)
        return;
    RecordChange change;
    change.Mark(*task, RecordMark::Completed, completed);
    ApplyChange(CommandActionName(completed ? Cmd::MarkCompleted : Cmd::MarkUncompleted), std::move(change));
}

void TasksPair::ShowStoreChange(const StoreChange& change) {
    auto* task = dynamic_cast<CTask*>(change.shown);
    Selection().Assign(ItemSelection(task));
    // The list is in the screen's order, not the store's: it changed where the two lists part. A task
    // ticked off moves down the list, but the pages stay where the user ticked it.
    const int changedFrom = Relist();
    ShowChange(change.marksOnly ? nullptr : task, changedFrom);
}

void TasksPair::EditItem(const ItemSelection& selection, ItemEdit edit) {
    const TaskSheet& sheet = Sheets().task;
    if (!sheet)
        return;
    TaskSheetRequest request;
    const bool existing = edit == ItemEdit::Existing;
    request.parent = Window();
    request.task = existing ? dynamic_cast<const CTask*>(selection.Item()) : nullptr;
    if (existing && !request.task)
        return;
    const QString action =
        RecordActionName(existing ? RecordVerb::Edit : RecordVerb::Insert, SectionId::Tasks);
    request.apply = [this, action, edited = request.task](std::unique_ptr<CTask> task, bool replacing) {
        // An edited task stays the one other programs know.
        if (task && edited && replacing)
            task->SetUid(edited->Uid());
        StoreTask(std::move(task), replacing, action);
    };
    sheet(request);
}

void TasksPair::Paste(std::unique_ptr<CItem> item) {
    const QString action = RecordActionName(RecordVerb::Paste, SectionId::Tasks);
    if (dynamic_cast<CTask*>(item.get())) {
        StoreTask(std::move(item), false, action);
    } else if (auto* event = dynamic_cast<CDiaryEvent*>(item.get())) {
        std::unique_ptr<CTask> task = CTask::FromDiaryEvent(*event);
        item.reset();
        StoreTask(std::move(task), false, action);
    } else {
        PagePair::Paste(std::move(item));
    }
}

void TasksPair::PasteText(const QString& text) {
    if (std::unique_ptr<CTask> task = CTask::FromText(text))
        StoreTask(std::move(task), false, RecordActionName(RecordVerb::Paste, SectionId::Tasks));
}

void TasksPair::DeleteSelection() {
    TaskStore* store = Store();
    CItem* task = Selection().Item();
    if (!store || !task || store->IndexOf(task) < 0)
        return;
    RecordChange change;
    change.Swap(*store, task, nullptr);
    ApplyChange(RecordActionName(DeletionVerb(), SectionId::Tasks), std::move(change));
}

void TasksPair::ShowChange(const CTask* task, int changedFrom) {
    starts_.ForgetAfter(changedFrom);
    const int taskIndex = task ? shown_.IndexOf(task) : -1;
    // A change before the pages moves their start; a task off the pages is shown where it now stands.
    const bool inPlace = changedFrom >= FirstIndex() && changedFrom < EndIndex();
    std::vector<std::pair<const CItem*, Rect>> before[2];
    for (int side : {PairSide::Left, PairSide::Right})
        for (int i = 0; i < TasksPageAt(side)->LineCount(); ++i)
            before[side].emplace_back(TasksPageAt(side)->Line(i)->Item(),
                                      TasksPageAt(side)->Line(i)->GetRect());
    const int firstBefore = FirstIndex();
    if (inPlace)
        Refill();
    const bool shown = taskIndex < 0 || (taskIndex >= FirstIndex() && taskIndex < EndIndex());
    if (!inPlace || !shown) {
        SetSuppress(true);
        TasksPosition position(SectionId::Tasks, taskIndex >= 0 ? taskIndex : FirstIndex());
        GoTo(position);
        RedrawPages();
        return;
    }
    // A right page left empty or a pair that now starts elsewhere is drawn whole.
    if (rightPage_->LineCount() == 0 || FirstIndex() != firstBefore) {
        RedrawPages();
        return;
    }
    RepaintChangedLines(before, task);
}

void TasksPair::RepaintChangedLines(const std::vector<std::pair<const CItem*, Rect>> (&before)[2],
                                    const CTask* changed) {
    DrawNow([&](DrawContext& context) {
        for (int side : {PairSide::Left, PairSide::Right}) {
            TasksPage* page = TasksPageAt(side);
            const auto stays = [page](const std::pair<const CItem*, Rect>& line) {
                const TaskLine* now = page->LineOf(line.first);
                return now && now->GetRect() == line.second;
            };
            for (const auto& line : before[side])
                if (line.first == changed || !stays(line))
                    context.Surface()->FillRect(line.second, SurfaceBrush::Solid(page->PaperColour()));
            for (int i = 0; i < page->LineCount(); ++i) {
                TaskLine* line = page->Line(i);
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
