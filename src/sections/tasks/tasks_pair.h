#pragma once
// The Tasks section's two facing pages: the task list flowing from the left page to the right one. Page
// pairs begin where filling pages from the first task puts them, so that Previous Page returns exactly to
// the pair shown before Next Page whatever the line heights. The pair stores, replaces, completes and
// deletes tasks and updates its pages in place after each change.
#include "binder/command_router.h"
#include "binder/page_pair.h"
#include "sections/tasks/task_list.h"
#include "sections/tasks/task_page_starts.h"

#include <utility>
#include <vector>

class CTask;
class TaskStore;
class TasksPage;

class TasksPair : public PagePair, public CommandTarget {
public:
    // Shows the pair that holds `position`'s task.
    TasksPair(const PageContext& context, const PagePosition& position);

    // The list may have changed behind the pair's back: the page starts are found afresh.
    void Rebuild() override;
    bool TurnPage(TurnDirection direction) override;
    // Up and Down move the selection a task at a time, turning at the pages' edge; Home and End select the
    // first and last task shown.
    void OnKeyDown(KeyEvent& event) override;
    // A task, or a diary event made into a task; anything else is refused.
    void Paste(std::unique_ptr<CItem> item) override;
    void PasteText(const QString& text) override;
    void ShowStoreChange(const StoreChange& change) override;
    int GetDeleteMessageId() const override;
    // Step 1: the end position; step 2: the start of the pair before.
    void StepPosition(PagePosition& position, PositionStep step) override;
    void PositionOfItem(PagePosition& position, const CItem* item) override;
    // The list ran out on this pair.
    bool IsAtEnd() const override;
    // Moves the position to the start of the pair that holds it, then compares it with the first position.
    int CompareWithFirst(PagePosition& position) override;
    // Both sides always show task pages: the list has no divider cards of its own.
    bool FillSide(PagePosition& position, PairSide side) override;
    // After a resize the pages are filled again from the first task shown, with the new line heights.
    void OnLayout(DrawContext& context) override;
    bool IsItemShown(const CItem* item) override;
    bool IsStart(const PagePosition& position) const override;
    bool IsEnd(const PagePosition& position) const override;

    // Selects the task at `index` (held within the list), turning to it when it is not shown.
    void SelectIndex(int index);
    // Marks the task completed or not and stores it again (its checkbox or its line's menu).
    void SetCompleted(CTask* task, bool completed);

    // Hide Completed Tasks and Sort by Priority, kept in the settings.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    TasksPage* TasksPageAt(PairSide side) const { return side == PairSide::Left ? leftPage_ : rightPage_; }
    // The tasks shown, in the order shown.
    const TaskList& Shown() const { return shown_; }
    int FirstIndex() const;
    int EndIndex() const;
    const TaskPageStarts& PageStarts() const { return *starts_; }

protected:
    ItemStore* RecordStore() const override;
    const ItemSheet* RecordSheet() const override;

private:
    TaskStore* Store() const;
    // One past the last task: the end position of the last pair.
    int ListEnd() const;
    // The start of the pair holding `index`, or of the pair before it.
    int PairStartOf(int index, bool previous);
    // Shows the list after it changed from index `changedFrom` on: the shown pair in place when the change
    // lies on it, else the pair that shows `task`.
    void ShowChange(const CTask* task, int changedFrom);
    // Fills both pages again from the first position without drawing.
    void Refill();
    // Lists the tasks again as the store and the options now have them; returns where the list changed.
    int Relist();
    // What the shown list's page starts rest on.
    TaskPageKey Key() const;
    // Whites out the lines that moved or went and redraws the lines that are new or moved.
    void RepaintChangedLines(const std::vector<std::pair<const CItem*, Rect>> (&before)[2],
                             const CTask* changed);

    TasksPage* leftPage_ = nullptr;
    TasksPage* rightPage_ = nullptr;
    // The section's starts; the pair's own when it has no Tasks section.
    TaskPageStarts ownStarts_;
    TaskPageStarts* starts_;
    Rect filledFor_;
    TaskViewOptions options_;
    quint64 listedAt_ = 0;
    TaskList shown_;
};
