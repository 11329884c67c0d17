#include "binder/checkbox_line.h"

CheckboxLine::CheckboxLine(CItem* item, const QString& text, bool highlighted)
    : TextLine(item, text, highlighted) {}

void CheckboxLine::AddCheckbox(bool checked, int gap, std::function<void(bool checked)> onToggled) {
    m_checkbox = std::make_unique<CheckboxElement>(checked);
    m_checkbox->SetOnToggled(std::move(onToggled));
    SetIndent(CheckboxElement::kSize + gap);
}

Element* CheckboxLine::HitTest(int x, int y) {
    if (m_checkbox && m_checkbox->HitTest(x, y))
        return m_checkbox.get();
    return TextLine::HitTest(x, y);
}

Element* CheckboxLine::OnRButtonDown(MouseEvent& event) {
    return OnLButtonDown(event);
}
