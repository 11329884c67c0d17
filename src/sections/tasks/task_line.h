#pragma once
// One task on a Tasks page: its completion checkbox, then its day line (the due date in a column of its own
// and the description wrapped beside it, or the whole text wrapped when there is no due date). The line
// answers Mark as Completed and Mark as Uncompleted from its menu.
#include "binder/checkbox_line.h"
#include "binder/command_router.h"
#include "datetime/time_value.h"

#include <functional>

class CTask;

class TaskLine : public CheckboxLine, public CommandTarget {
public:
    // Room left of the text for the checkbox.
    static constexpr int kCheckboxRoom = CheckboxElement::kSize + 5;
    // Called with the line's task and its new completed state when the box or the menu toggles it.
    using CompletionHandler = std::function<void(CTask* task, bool completed)>;

    // The task's day line for `today`, its column `tabStop` wide.
    TaskLine(CTask* task, TimeValue today, int tabStop, bool highlighted);

    // Selects the line's task; returns none (the selection may refill the page).
    Element* OnLButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    bool Measure(DrawContext& context, const Rect& available) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    void Describe(AccessibleDescription& description) const override;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    void SetCompletionHandler(CompletionHandler handler);
    CTask* Task() const;
    bool IsOverdue() const { return overdue_; }
    CheckboxElement& Checkbox() const { return *Box(); }

private:
    // Sets the box and hands the new state on; the handler may destroy this line.
    void Toggle(bool completed);

    CompletionHandler onCompletion_;
    bool overdue_ = false;
};
