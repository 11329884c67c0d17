#pragma once
// A checkbox 11 x 11 on a line (task completion, address mark). A left click toggles it, redraws it at once
// and claims the click, so that the line it sits on is not also selected.
#include "binder/element.h"

#include <QImage>

#include <functional>

class CheckboxElement : public Element {
public:
    static constexpr int kSize = 11;

    explicit CheckboxElement(bool checked = false);

    // The two screen bitmaps every checkbox shares; the view loads them once and releases them at the end.
    static void LoadSharedBitmaps(DrawContext& context);
    static void ReleaseSharedBitmaps();

    bool IsChecked() const { return checked_; }
    // Sets the state without drawing.
    void SetChecked(bool checked) { checked_ = checked; }
    // Sets the state and redraws the box at once on `view`'s window, when there is one.
    void Show(bool checked, ViewHost* view);
    // Called after a click has toggled the box, with the new state.
    void SetOnToggled(std::function<void(bool)> onToggled) { onToggled_ = std::move(onToggled); }

    // Toggles, redraws at once and answers none.
    Element* OnLButtonDown(MouseEvent& event) override;
    void Draw(DrawContext& context, DrawFlag flag) override;

private:
    bool checked_ = false;
    std::function<void(bool)> onToggled_;
};
