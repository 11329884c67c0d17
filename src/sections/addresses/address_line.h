#pragma once
// One address on a page: its text for the layout shown, with a checkbox before it that shows and sets its
// mark when checkboxes are shown. Text its room cuts off is counted on the last row: "+N more lines". Its
// menu marks or unmarks the address with or without the checkbox.
#include "binder/checkbox_line.h"
#include "binder/command_router.h"

#include <functional>

class CAddress;
class ViewHost;

// Stores an address's new mark.
using AddressMarker = std::function<void(CAddress& address, bool marked)>;

class AddressLine : public CheckboxLine, public CommandTarget {
public:
    // `view` redraws the checkbox when a command changes it (none: nothing is drawn).
    AddressLine(CAddress* address, const QString& text, bool highlighted, bool checkbox, AddressMarker marker,
                ViewHost* view);

    // Selects the line's address; returns none (the selection may refill the page).
    Element* OnLButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    bool Measure(DrawContext& context, const Rect& available) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    void Describe(AccessibleDescription& description) const override;

    // Mark Address and Unmark Address, the one that applies shown.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    CAddress* Address() const;
    // The rows of text the line's room cuts off, counted on its last row; 0 when all are shown.
    int MoreRows() const { return moreRows_; }
    const CheckboxElement* Checkbox() const { return Box(); }
    // Shows the address's stored mark in the box, redrawn at once; nothing without a box.
    void ShowMark();

private:
    void SetMark(bool marked);

    AddressMarker marker_;
    ViewHost* view_;
    int moreRows_ = 0;
};
