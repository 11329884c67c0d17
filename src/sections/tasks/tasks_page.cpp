/*
 * Fills a Tasks page with as many task lines as fit and finds where the next page starts.
 * LayOutTaskPage does the work for one page: given a keep function it hands the finished lines
 * over, as Fill does to make them children, and without one it only measures. Fill starts at the
 * position's index and writes the next index back, so pages filled in turn with the same position
 * continue one another.
 */
#include "sections/tasks/tasks_page.h"

#include "binder/command_router.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "binder/surface_scopes.h"
#include "binder/view_host.h"
#include "data/event_stores.h"
#include "data/task.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "resources/artwork/artwork.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/sections.h"
#include "resources/strings.h"
#include "sections/tasks/tasks_position.h"

#include <algorithm>

namespace {

constexpr int kTextFont = 0;
constexpr int kLineGap = 2;        // below every line
constexpr int kMeasureRoom = 1000; // lines are measured first without a bottom limit

} // namespace

// Month names differ in width, so the column takes the widest of twelve sample dates that share a
// two-digit day. The two trailing spaces keep the date apart from the description.
int MeasureDueDateColumn(DrawContext& context) {
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QString text =
            FormatDate(MakeTime(23, month, 1995), kDateFormAbbreviated) + QStringLiteral("  ");
        int width = 0;
        for (const char32_t ch : text.toUcs4())
            width += context.CharWidth(kTextFont, ch);
        widest = std::max(widest, width);
    }
    return widest;
}

bool PassesTaskFilter(const CTask& task, TaskFilter filter, TimeValue today) {
    switch (filter) {
    case TaskFilter::Uncompleted:
        return !task.IsCompleted();
    case TaskFilter::Completed:
        return task.IsCompleted();
    case TaskFilter::Overdue:
        return task.DaysOverdue(today) > 0;
    case TaskFilter::All:
        break;
    }
    return true;
}

int LayOutTaskPage(DrawContext& context, const TaskPageLayout& layout, int from,
                   const std::function<void(std::unique_ptr<TaskLine>)>& keep) {
    const int count = layout.tasks ? layout.tasks->size() : 0;
    const Rect& content = layout.content;
    int top = content.top;
    int index = std::max(0, from);
    bool first = true;
    for (; index < count; ++index) {
        // The end is exclusive and is returned as it stands, since the list itself has not run
        // out.
        if (index >= layout.end)
            return layout.end;
        CTask* task = layout.tasks->TaskAt(index);
        // A filtered task takes no room but still moves the index on, so the next page does not
        // look at it again.
        if (!PassesTaskFilter(*task, layout.filter, layout.today))
            continue;
        auto line = std::make_unique<TaskLine>(task, layout.today, layout.tabStop, task == layout.selected);
        // The extra room below lets a line report its full height even where it passes the page's
        // bottom, which the next test relies on.
        line->Measure(context, Rect(content.left, top, content.right, content.bottom + kMeasureRoom));
        Rect placed = line->GetRect();
        // The gap must fit as well: with the content ending at 500, a line ending at 498 fits
        // exactly, while one ending at 499 goes to the next page.
        if (placed.bottom + kLineGap > content.bottom) {
            if (!first)
                break;
            // A line too tall for any page is still placed when it comes first; otherwise the page
            // would stay empty and return the same index again and again.
            placed.bottom = content.bottom; // alone on its page, cut off
        } else {
            placed.bottom += kLineGap;
        }
        line->SetRect(placed);
        top = placed.bottom;
        first = false;
        if (keep)
            keep(std::move(line));
    }
    // With ten tasks, a page that reaches the end returns 11, while one that breaks off at index 7
    // returns 7.
    return index >= count ? count + 1 : index;
}

TasksPage::TasksPage(const QColor& sectionColour, PairSide side, const TaskList* tasks, DrawContext* measure)
    : BinderPage(sectionColour, side), tasks_(tasks), measure_(measure) {
    SetHeaderIcon(IconId::Tasks);
    SetContextMenu(MenuId::TasksPage, Cmd::InsertTask);
    SetEraseContent(true);
}

Element* TasksPage::OnLButtonDown(MouseEvent& event) {
    if (Element* corner = BinderPage::OnLButtonDown(event))
        return corner;
    // An empty selection clears the current one; the pair may refill the page in response, so no
    // element is returned.
    if (event.pair)
        event.pair->Select(ItemSelection());
    return nullptr;
}

Element* TasksPage::OnLButtonDblClk(MouseEvent& event) {
    // A double-click on the page corner must not insert a task.
    if (CornerRect().Contains(event.x, event.y))
        return nullptr;
    if (auto* target = dynamic_cast<CommandTarget*>(event.view))
        target->OnCommand(Cmd::InsertTask);
    return nullptr;
}

int TasksPage::GetHelpId() const {
    return HelpId::TasksPage;
}

// The lines already have their rectangles from LayOutTaskPage, so nothing is moved here.
void TasksPage::PlaceChild(ChildPlacement&, Rect&) {}

TaskPageLayout TasksPage::LayoutFor(DrawContext& context, const CItem* selected) {
    BinderPage::Layout(context, DrawFlag::Full); // the header's height fixes the content's top
    TaskPageLayout layout;
    layout.tasks = tasks_;
    layout.content = GetContentRect();
    layout.tabStop = MeasureDueDateColumn(context);
    layout.today = Today();
    layout.selected = selected;
    return layout;
}

void TasksPage::Fill(PagePosition& position, const ItemSelection& selection) {
    DeleteChildren();
    first_ = IndexOfPosition(position);
    // Without a measuring context the page stays empty and the position does not advance.
    if (!measure_)
        return;
    MemorySurfaceScope scope(*measure_);
    DrawContext& context = scope.Context();
    const TaskPageLayout layout = LayoutFor(context, selection.Item());
    const int next = LayOutTaskPage(context, layout, first_, [this](std::unique_ptr<TaskLine> line) {
        // Each line gets its own copy of the handler as it stands now, so the handler has to be
        // set before the page is filled.
        line->SetCompletionHandler(onCompletion_);
        AddChild(std::move(line));
    });
    SetIndexOfPosition(position, next);
    needsLayout_ = true;
}

TaskLine* TasksPage::LineOf(const CItem* item) const {
    for (int i = 0; i < ChildCount(); ++i)
        if (Line(i)->Item() == item)
            return Line(i);
    return nullptr;
}

void TasksPage::SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) {
    // A task that is on another page or hidden has no line here, and the call then does nothing.
    if (TaskLine* line = LineOf(selection.Item()))
        line->SetHighlight(context, selection.Item(), on);
}

QString TasksPage::GetHeaderText() const {
    return LoadString(TraitsOf(SectionId::Tasks).nameId);
}
