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

ItemStore* TasksPair::RecordStore() const {
    return Store();
}

const ItemSheet* TasksPair::RecordSheet() const {
    return &Sheets().task;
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

void TasksPair::Paste(std::unique_ptr<CItem> item) {
    if (dynamic_cast<CTask*>(item.get())) {
        StorePasted(std::move(item));
    } else if (auto* event = dynamic_cast<CDiaryEvent*>(item.get())) {
        std::unique_ptr<CTask> task = CTask::FromDiaryEvent(*event);
        item.reset();
        StorePasted(std::move(task));
    } else {
        PagePair::Paste(std::move(item));
    }
}

void TasksPair::PasteText(const QString& text) {
    if (std::unique_ptr<CTask> task = CTask::FromText(text))
        StorePasted(std::move(task));
}

void TasksPair::ShowChange(const CTask* task, int changedFrom) {
    const int taskIndex = task ? shown_.IndexOf(task) : -1;
    // A change before the pages moves their start; a task off the pages is shown where it now stands.
    const bool inPlace = changedFrom >= FirstIndex() && changedFrom < EndIndex();
    std::vector<std::pair<const CItem*, Rect>> before[2];
    for (PairSide side : {PairSide::Left, PairSide::Right})
        for (int i = 0; i < TasksPageAt(side)->LineCount(); ++i)
            before[int(side)].emplace_back(TasksPageAt(side)->Line(i)->Item(),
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
        for (PairSide side : {PairSide::Left, PairSide::Right}) {
            TasksPage* page = TasksPageAt(side);
            const auto stays = [page](const std::pair<const CItem*, Rect>& line) {
                const TaskLine* now = page->LineOf(line.first);
                return now && now->GetRect() == line.second;
            };
            for (const auto& line : before[int(side)])
                if (line.first == changed || !stays(line))
                    context.Surface()->FillRect(line.second, SurfaceBrush::Solid(page->PaperColour()));
            for (int i = 0; i < page->LineCount(); ++i) {
                TaskLine* line = page->Line(i);
                const bool same = std::find(before[int(side)].begin(), before[int(side)].end(),
                                            std::pair<const CItem*, Rect>(line->Item(), line->GetRect())) !=
                                  before[int(side)].end();
                if (!same || line->Item() == changed)
                    line->Update(context, DrawFlag::Immediate);
            }
        }
        Draw(context, DrawFlag::Immediate);
    });
}
