#include "sections/tasks/task_line.h"

#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "data/task.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "sections/tasks/tasks_position.h"

namespace {

const QColor kOverdueRed(128, 0, 0);
const QColor kCompletedGrey(128, 128, 128);

DayLineText DayTextOf(const CTask* task, TimeValue today) {
    return task ? task->DayLine(today, CTask::DueToday::Marked) : DayLineText();
}

} // namespace

TaskLine::TaskLine(CTask* task, TimeValue today, int tabStop, bool highlighted)
    : CheckboxLine(task, QString(), highlighted), overdue_(task && task->DaysOverdue(today) > 0) {
    const DayLineText line = DayTextOf(task, today);
    SetText(line.text);
    SetTabMode(line.endsInTab);
    SetTabStop(line.endsInTab ? tabStop : 0);
    SetContextMenu(MenuId::TaskLine, Cmd::Properties);
    AddCheckbox(task && task->IsCompleted(), kCheckboxRoom - CheckboxElement::kSize, [this](bool checked) {
        if (onCompletion_)
            onCompletion_(Task(), checked);
    });
}

CTask* TaskLine::Task() const {
    // The cast holds because the constructor accepts nothing but a CTask as the item.
    return static_cast<CTask*>(Item());
}

void TaskLine::SetCompletionHandler(CompletionHandler handler) {
    onCompletion_ = std::move(handler);
}

Element* TaskLine::OnLButtonDown(MouseEvent& event) {
    if (event.pair)
        event.pair->Select(ItemSelection(Item()));
    return nullptr;
}

int TaskLine::GetHelpId() const {
    return HelpId::TaskLine;
}

bool TaskLine::Measure(DrawContext& context, const Rect& available) {
    const bool fits = TextLine::Measure(context, available);
    // The box sits on the first text line, as a tick on paper would.
    const int top = rect_.top + std::max(0, (context.FontHeight(0) - CheckboxElement::kSize) / 2);
    Box()->SetRect(Rect(rect_.left, top, rect_.left + CheckboxElement::kSize, top + CheckboxElement::kSize));
    return fits;
}

void TaskLine::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (!surface || rect_.top >= rect_.bottom)
        return;
    // The printed box is as tall as the text beside it, so it always fits the line.
    if (flag == DrawFlag::Print || Box()->Bottom() <= rect_.bottom) {
        const SurfaceFont* font = context.SelectFont(0);
        Box()->Draw(context, flag);
        surface->SelectFont(font);
    }
    // On the screen overdue tasks stand out in dark red and completed ones recede in grey; paper gets them
    // in black.
    const bool screen = flag != DrawFlag::Print && !context.IsPrinter();
    const bool done = Task() && Task()->IsCompleted();
    const QColor colour = !screen    ? QColor(0, 0, 0)
                          : done     ? kCompletedGrey
                          : overdue_ ? kOverdueRed
                                     : QColor(0, 0, 0);
    const QColor previous = surface->SetTextColour(colour);
    TextLine::Draw(context, flag);
    surface->SetTextColour(previous);
    if (screen && overdue_ && !done && Indent() >= 4) {
        // Overdue shows without colour too: a bar between the checkbox and the text.
        const int left = rect_.left + Indent();
        const int bottom = std::min(rect_.bottom, rect_.top + context.FontHeight(0)) - 1;
        surface->FillRect(Rect(left - 3, rect_.top + 1, left - 1, bottom), SurfaceBrush::Solid(kOverdueRed));
    }
}

void TaskLine::Toggle(bool completed) {
    Box()->SetChecked(completed);
    if (onCompletion_)
        onCompletion_(Task(), completed); // the last thing done: the handler may refill the page
}

bool TaskLine::OnCommand(int id) {
    if (id != Cmd::MarkCompleted && id != Cmd::MarkUncompleted)
        return false;
    Toggle(id == Cmd::MarkCompleted);
    return true;
}

bool TaskLine::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::MarkCompleted && id != Cmd::MarkUncompleted)
        return false;
    const bool completed = Box()->IsChecked();
    state.enabled = true;
    state.removed = id == Cmd::MarkCompleted ? completed : !completed;
    return true;
}
