/*
 * Lays the screen's task list over two facing pages and finds where each pair of pages begins.
 * Places are plain indexes into `shown_`, which Relist rebuilds from the store and the view
 * options and which both pages read through a pointer. Relist also carries the known page starts
 * over to the new list, so it has to run before anything is filled or measured. Paging back and
 * comparing positions go through PairStartOf, which measures lines without keeping them.
 */
#include "sections/tasks/tasks_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/surface_scopes.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "resources/commands.h"
#include "sections/tasks/tasks_page.h"
#include "sections/tasks/tasks_position.h"
#include "sections/tasks/tasks_section.h"

#include <QWidget>

#include <optional>

namespace {

std::unique_ptr<TasksPosition> PositionAt(int index) {
    return std::make_unique<TasksPosition>(SectionId::Tasks, index);
}

} // namespace

// A negative index in `position` is raised to 0, the first task.
TasksPair::TasksPair(const PageContext& context, const PagePosition& position)
    : PagePair(context, PositionAt(0), PositionAt(0), PositionAt(std::max(0, IndexOfPosition(position))),
               std::make_unique<ItemSelection>(), true),
      options_(ReadTaskViewOptions()) {
    auto* section = dynamic_cast<TasksSection*>(context.sectionObject);
    // Set before Relist, which already calls Follow on the starts. Without a Tasks section the
    // pair falls back on starts of its own.
    starts_ = section ? &section->PageStarts() : &ownStarts_;
    Relist();
    DrawContext* measure = ViewContext();
    // Both pages get the address of `shown_`, so a later Relist reaches them without handing the
    // list over again.
    auto left = std::make_unique<TasksPage>(context.colour, PairSide::Left, &shown_, measure);
    auto right = std::make_unique<TasksPage>(context.colour, PairSide::Right, &shown_, measure);
    // Taken before SetPages, as the moves leave `left` and `right` empty.
    leftPage_ = left.get();
    rightPage_ = right.get();
    for (TasksPage* page : {leftPage_, rightPage_})
        page->SetCompletionHandler([this](CTask* task, bool completed) { SetCompleted(task, completed); });
    SetPages(std::move(left), std::move(right));
}

TaskStore* TasksPair::Store() const {
    return Context().document ? &Context().document->Tasks() : nullptr;
}

// With 5 tasks this is 6. A pair whose last line is the fifth task may end at 5, which is not yet
// the end; a fill returns 6 only once the list has run out.
int TasksPair::ListEnd() const {
    return shown_.size() + 1;
}

int TasksPair::FirstIndex() const {
    return IndexOfPosition(FirstPosition());
}

int TasksPair::EndIndex() const {
    return IndexOfPosition(EndPosition());
}

bool TasksPair::IsStart(const PagePosition& position) const {
    return IndexOfPosition(position) <= 0;
}

bool TasksPair::IsEnd(const PagePosition& position) const {
    return IndexOfPosition(position) >= ListEnd();
}

bool TasksPair::IsAtEnd() const {
    return IsEnd(EndPosition());
}

// The list and the starts are renewed before the base rebuilds the pages from them. Forget drops
// even the starts that Relist carried over.
void TasksPair::Rebuild() {
    Relist();
    starts_->Forget();
    PagePair::Rebuild();
}

int TasksPair::Relist() {
    // Taken before `listedAt_` changes, so that Follow can tell the old list's key from the new
    // one.
    const TaskPageKey was = Key();
    TaskList listed = TaskList::ForScreen(Store(), options_);
    // Compared before the move, which replaces the list still on the pages.
    const int changedFrom = listed.FirstDifference(shown_);
    shown_ = std::move(listed);
    listedAt_ = Store() ? Store()->Revision() : 0;
    starts_->Follow(was, Key(), changedFrom);
    return changedFrom;
}

// Uses the store revision noted at the last Relist, not the current one, so the key describes
// `shown_` even when the store has moved on since.
TaskPageKey TasksPair::Key() const {
    return TaskPageKey{ViewContext(), GetRect(), Today(), options_, listedAt_};
}

bool TasksPair::OnCommand(int id) {
    if (id != Cmd::HideCompletedTasks && id != Cmd::SortTasksByPriority)
        return false;
    (id == Cmd::HideCompletedTasks ? options_.hideCompleted : options_.byPriority) ^= true;
    WriteTaskViewOptions(options_);
    // Relist reads `options_`, so it follows the toggle; the index below is then one in the new
    // list.
    Relist();
    // The selected task stays in view when it is still listed; else the list shows from its start.
    const int index = shown_.IndexOf(Selection().Item());
    // Hiding completed tasks while one of them is selected ends here: the selection is cleared and
    // the pages go to index 0.
    if (index < 0)
        Selection().Assign(ItemSelection());
    SetSuppress(true);
    GoTo(TasksPosition(SectionId::Tasks, std::max(0, index)));
    RedrawPages();
    return true;
}

bool TasksPair::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::HideCompletedTasks && id != Cmd::SortTasksByPriority)
        return false;
    state.checked = id == Cmd::HideCompletedTasks ? options_.hideCompleted : options_.byPriority;
    return true;
}

// Turning forwards at the end of the list counts as handled and leaves the pages alone; every
// other turn goes to the base.
bool TasksPair::TurnPage(TurnDirection direction) {
    if (direction == TurnDirection::Forwards && IsAtEnd())
        return true;
    return PagePair::TurnPage(direction);
}

int TasksPair::PairStartOf(int index, bool previous) {
    DrawContext* context = ViewContext();
    if (!context)
        return 0;
    // Measured with the left page's geometry, set up only when a start is not known yet.
    std::optional<MemorySurfaceScope> scope;
    // Filled in by the first call of `fill` and reused by later ones, so a start that is already
    // known costs no memory surface and no measuring.
    std::optional<TaskPageLayout> layout;
    const auto fill = [&](int from) {
        if (!layout) {
            scope.emplace(*context);
            layout = leftPage_->LayoutFor(*context, nullptr);
        }
        // The empty last argument makes this a measuring run: the lines are dropped and just the
        // next index comes back.
        return LayOutTaskPage(*context, *layout, from, {});
    };
    // Ties the starts to the present context, rectangle, day, options and list before they are
    // asked for one.
    starts_->HoldFor(Key());
    return previous ? starts_->PreviousPairStart(index, ListEnd(), fill)
                    : starts_->PairStartOf(index, ListEnd(), fill);
}

void TasksPair::StepPosition(PagePosition& position, PositionStep step) {
    if (step == PositionStep::ToEnd)
        position.Assign(EndPosition());
    else if (step == PositionStep::ToFirst)
        SetIndexOfPosition(position, PairStartOf(FirstIndex(), true));
}

int TasksPair::CompareWithFirst(PagePosition& position) {
    SetIndexOfPosition(position, PairStartOf(IndexOfPosition(position), false));
    return position.Compare(FirstPosition());
}

// Fill moves `position` past the last line placed, so a caller that passes the same position on to
// the right side continues where the left one stopped.
bool TasksPair::FillSide(PagePosition& position, PairSide side) {
    Page(side)->Fill(position, Selection());
    return false;
}

void TasksPair::OnLayout(DrawContext&) {
    if (GetRect() == filledFor_)
        return;
    // The first layout fills for the position the pair was made for; a resize from the first task shown.
    if (filledFor_ != Rect())
        CurrentPosition().Assign(FirstPosition());
    // Remembered so that a further layout with the same rectangle returns at once instead of
    // starting another fill.
    filledFor_ = GetRect();
    SetSuppress(true);
}

// An item that is not listed, or none at all, leaves the position as it was.
void TasksPair::PositionOfItem(PagePosition& position, const CItem* item) {
    const int index = item ? shown_.IndexOf(item) : -1;
    if (index >= 0)
        SetIndexOfPosition(position, index);
}

bool TasksPair::IsItemShown(const CItem* item) {
    const int index = item ? shown_.IndexOf(item) : -1;
    // The end is exclusive: from 4 to 9 the pages show tasks 4 to 8. An unlisted item has index -1
    // and falls below a first index of 0 or more.
    return index >= FirstIndex() && index < EndIndex();
}

int TasksPair::GetDeleteMessageId() const {
    return 147;
}

void TasksPair::Refill() {
    SetSuppress(true);
    // A copy of the first index, so GoTo is not handed the pair's own first position while it
    // changes it.
    TasksPosition first(SectionId::Tasks, FirstIndex());
    GoTo(first);
}
