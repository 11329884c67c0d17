#pragma once
// A text line that may carry a checkbox before its text (a task's completion, an address's mark). The box
// takes the clicks that fall on it; a right click on the line selects its record as a left click does.
#include "binder/checkbox_element.h"
#include "binder/text_line.h"

#include <functional>
#include <memory>

class CheckboxLine : public TextLine {
public:
    // The checkbox when the point lies on it, else the line.
    Element* HitTest(int x, int y) override;
    Element* OnRButtonDown(MouseEvent& event) override;
    // Adds the checkbox's state and where a click toggles it.
    void Describe(AccessibleDescription& description) const override;

protected:
    CheckboxLine(CItem* item, const QString& text, bool highlighted);

    // Puts a box `checked` before the text, `gap` pixels from it; `onToggled` hears each click on it.
    void AddCheckbox(bool checked, int gap, std::function<void(bool checked)> onToggled);
    // None until AddCheckbox.
    CheckboxElement* Box() const { return checkbox_.get(); }

private:
    std::unique_ptr<CheckboxElement> checkbox_;
};
