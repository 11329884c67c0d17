#include "binder/checkbox_line.h"

CheckboxLine::CheckboxLine(CItem* item, const QString& text, bool highlighted)
    : TextLine(item, text, highlighted) {}

void CheckboxLine::AddCheckbox(bool checked, int gap, std::function<void(bool checked)> onToggled) {
    mCheckbox_ = std::make_unique<CheckboxElement>(checked);
    mCheckbox_->SetOnToggled(std::move(onToggled));
    SetIndent(CheckboxElement::kSize + gap);
}

Element* CheckboxLine::HitTest(int x, int y) {
    if (mCheckbox_ && mCheckbox_->HitTest(x, y))
        return mCheckbox_.get();
    return TextLine::HitTest(x, y);
}

Element* CheckboxLine::OnRButtonDown(MouseEvent& event) {
    return OnLButtonDown(event);
}
