/*
 * Shows one address as text that may outgrow its row, and carries changes of its mark. Measure
 * sets the text in the room given and, when rows are cut, gives up the last one so that Draw can
 * write the count there. A click on the box and the mark commands both end in the marker callback,
 * while ShowMark goes the other way and brings the stored mark back to the box.
 */
#include "sections/addresses/address_line.h"

#include "binder/draw_context.h"
#include "binder/page_pair.h"
#include "binder/surface_scopes.h"
#include "data/address.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "sections/addresses/address_position.h"

#include <algorithm>

namespace {

constexpr int kTextFont = 0;
constexpr int kCheckboxGap = 4;

} // namespace

AddressLine::AddressLine(CAddress* address, const QString& text, bool highlighted, bool checkbox,
                         AddressMarker marker, ViewHost* view)
    : CheckboxLine(address, text, highlighted), marker_(std::move(marker)), view_(view) {
    SetContextMenu(MenuId::AddressLine, Cmd::Properties);
    SetTabMode(text.contains(u'\t'));
    if (checkbox) {
        // A line without an address starts unticked, and its clicks are not passed on.
        AddCheckbox(address && address->IsMarked(), kCheckboxGap, [this](bool checked) {
            if (marker_ && Address())
                marker_(*Address(), checked);
        });
    }
}

CAddress* AddressLine::Address() const {
    return static_cast<CAddress*>(Item());
}

Element* AddressLine::OnLButtonDown(MouseEvent& event) {
    if (event.pair)
        event.pair->Select(AddressSelection(Address()));
    return nullptr;
}

int AddressLine::GetHelpId() const {
    return HelpId::AddressLine;
}

bool AddressLine::Measure(DrawContext& context, const Rect& available) {
    const bool fits = TextLine::Measure(context, available);
    moreRows_ = 0;
    const int unit = std::max(1, context.FontHeight(kTextFont));
    // One row alone is kept for text. Example: with a unit of 16 and five lines of text in a room
    // 48 high, the first pass cuts 2; the second has 32, shows 2 and cuts 3, and 3 is the number
    // to report.
    if (CutRows() > 0 && available.Height() >= 2 * unit) {
        // The last row of the room says what is cut, in place of the text it would show.
        TextLine::Measure(context,
                          Rect(available.left, available.top, available.right, available.bottom - unit));
        moreRows_ = CutRows();
    }
    if (Box()) {
        // Beside the first line of text, centred on it.
        const int top = rect_.top + (context.FontHeight(kTextFont) - CheckboxElement::kSize) / 2;
        Box()->MoveToInclusive(rect_.left, top);
    }
    // This is the answer of the first pass, for the whole room, not of the narrower second one.
    return fits;
}

void AddressLine::Draw(DrawContext& context, DrawFlag flag) {
    TextLine::Draw(context, flag);
    if (moreRows_ > 0 && context.Surface()) {
        SurfaceState state(context);
        context.SelectFont(kTextFont);
        state.SetBackMode(BackMode::Transparent);
        const int unit = std::max(1, context.FontHeight(kTextFont));
        // Counts the whole rows of text in the rectangle: 32 high with a unit of 16 gives 2, so
        // the message goes at top + 32, just under them.
        const int shown = (rect_.bottom - rect_.top) / unit;
        context.Surface()->TextOut(rect_.left + Indent(), rect_.top + shown * unit,
                                   LoadString(StringId::MoreTextLines).arg(moreRows_));
    }
    if (Box() && rect_.top < rect_.bottom)
        Box()->Update(context, flag);
}

void AddressLine::SetMark(bool marked) {
    if (Box()) {
        // A click flips the box, so it is sent only when the states differ; otherwise marking a
        // marked address would unmark it.
        if (Box()->IsChecked() != marked) {
            // The box redraws itself and reports the new state like a click on it.
            MouseEvent event;
            event.view = view_;
            Box()->OnLButtonDown(event);
        }
        return;
    }
    if (marker_ && Address())
        marker_(*Address(), marked);
}

void AddressLine::ShowMark() {
    if (Box() && Address())
        Box()->Show(Address()->IsMarked(), view_);
}

bool AddressLine::OnCommand(int id) {
    if (id != Cmd::MarkAddress && id != Cmd::UnmarkAddress)
        return false;
    SetMark(id == Cmd::MarkAddress);
    return true;
}

bool AddressLine::OnUpdateCommand(int id, CommandState& state) {
    if (id != Cmd::MarkAddress && id != Cmd::UnmarkAddress)
        return false;
    const bool marked = Address() && Address()->IsMarked();
    state.enabled = Address() != nullptr;
    // Removes the command that would change nothing: a marked address keeps Unmark only. Without
    // an address Mark stays, but disabled.
    state.removed = id == Cmd::MarkAddress ? marked : !marked;
    return true;
}
