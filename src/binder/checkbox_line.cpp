/*
 * Gives a text line an optional checkbox, which is asked first in hit testing so that it gets the
 * clicks on it.
 */
#include "binder/checkbox_line.h"

CheckboxLine::CheckboxLine(CItem* item, const QString& text, bool highlighted)
    : TextLine(item, text, highlighted) {}

void CheckboxLine::AddCheckbox(bool checked, int gap, std::function<void(bool checked)> onToggled) {
    checkbox_ = std::make_unique<CheckboxElement>(checked);
    checkbox_->SetOnToggled(std::move(onToggled));
    // With a gap of 4 the indent is 11 + 4 = 15.
    SetIndent(CheckboxElement::kSize + gap);
}

Element* CheckboxLine::HitTest(int x, int y) {
    if (checkbox_ && checkbox_->HitTest(x, y))
        return checkbox_.get();
    return TextLine::HitTest(x, y);
}

Element* CheckboxLine::OnRButtonDown(MouseEvent& event) {
    return OnLButtonDown(event);
}
