/*
 * Fills a page with addresses of one letter group and sets them in rows of equal height. SetShape
 * must come first, as Fill takes the layout, row count and checkboxes from it. Fill makes a line
 * for each address from the given place and moves that place past them, ready for a next page.
 * Layout works out the row height and the width of the numbers before it calls the base class,
 * because PlaceChild needs both. The header text is built from the lines now on the page.
 */
#include "sections/addresses/address_page.h"

#include "binder/command_router.h"
#include "binder/draw_context.h"
#include "binder/text_line.h"
#include "binder/view_host.h"
#include "data/address.h"
#include "data/address_store.h"
#include "resources/artwork/artwork.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "sections/addresses/address_position.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kHeaderFont = 3;
constexpr int kRowFont = 1;
constexpr int kTextFont = 0; // the lines' text
constexpr int kRuleGap = 2;

} // namespace

QString AddressHeaderText(const std::vector<const CAddress*>& shown, int rows, int group) {
    if (shown.empty())
        return group == AddressGroup::Other ? LoadString(StringId::OtherGroupHeader) : GroupLetter(group);
    const CAddress* first = shown.front();
    // The test is on the rows a page holds, not on the addresses shown: a lone address on a page
    // of several rows takes the form without initials below.
    if (rows == 1)
        return first->ShortName(true);
    const CAddress* last = shown.back();
    if (last == first)
        return first->ShortName(false);
    // Initials tell apart two ends that would read the same.
    const bool initials = first->ShortName(false) == last->ShortName(false);
    return first->ShortName(initials) + QStringLiteral(" - ") + last->ShortName(initials);
}

AddressPage::AddressPage(const QColor& sectionColour, PairSide side, const AddressStore* store,
                         AddressMarker marker, ViewHost* view)
    : BinderPage(sectionColour, side), store_(store), marker_(std::move(marker)), view_(view) {
    SetHeaderIcon(IconId::Addresses);
    SetContextMenu(MenuId::AddressesPair, Cmd::InsertAddress);
    SetEraseContent(true);
}

int AddressPage::GetHelpId() const {
    return HelpId::AddressesPage;
}

AddressLine* AddressPage::LineAt(int index) const {
    return static_cast<AddressLine*>(ChildAt(index));
}

Element* AddressPage::OnLButtonDblClk(MouseEvent& event) {
    // The cast gives null for a missing view as well as for one that takes no commands, and the
    // click then does nothing.
    if (auto* target = dynamic_cast<CommandTarget*>(event.view))
        target->OnCommand(Cmd::InsertAddress);
    return nullptr;
}

void AddressPage::SetShape(int layout, int rows, bool checkboxes) {
    layout_ = layout;
    // With 0 rows Fill would show nothing and leave the offset where it was.
    rows_ = std::max(1, rows);
    checkboxes_ = checkboxes;
}

int AddressPage::MeasureRows(DrawContext& context, int pageHeight, int layout) const {
    // The header height must match the one Layout sets, or the rows counted here would not suit
    // the room they get. The layout is a parameter because the pair measures before it calls
    // SetShape.
    const int content = pageHeight - (context.FontHeight(kHeaderFont) + 6) - MarginTop() - MarginBottom();
    return AddressRowsPerPage(layout, content, context.FontHeight(kRowFont));
}

void AddressPage::Fill(PagePosition& position, const ItemSelection& selection) {
    BinderPage::Fill(position, selection);
    // Comes before the early return, so a page past the last group ends up empty. Line pointers
    // taken earlier are no longer valid.
    DeleteChildren();
    AddressPlace& place = AddressPlaceOf(position);
    // Kept for the header, which names the group when the page has no addresses; the clamp does
    // not touch the place itself.
    group_ = std::clamp(place.group, int(AddressGroup::First), int(AddressGroup::End));
    if (!store_ || place.group >= AddressGroup::End)
        return;
    const AddressBook book(*store_, rows_);
    const int start = book.GroupStart(place.group);
    const int size = book.GroupSize(place.group);
    const int from = std::max(0, place.offset);
    for (int i = from; i < size && i < from + rows_; ++i) {
        CAddress* address = store_->AddressAt(start + i);
        AddNew<AddressLine>(address, AddressLineText(*address, layout_), address == selection.Item(),
                            checkboxes_, marker_, view_);
    }
    place.offset = from + rows_;
    // Example: a group of 10 with 4 rows a page is shown from offsets 0, 4 and 8; the last page
    // holds 2, the offset becomes 12, and the place moves to the next group at 0. An empty group
    // still takes one page, since any offset reaches its size of 0.
    if (place.offset >= size && place.group < AddressGroup::End)
        place = {place.group + 1, 0};
}

void AddressPage::Layout(DrawContext& context, DrawFlag flag) {
    SetHeaderHeight(context.FontHeight(kHeaderFont) + 6);
    // The division drops the remainder: 200 high with 6 rows gives 33 each and leaves 2 unused at
    // the bottom.
    rowHeight_ = GetContentRect().Height() / std::max(1, rows_);
    numbersWidth_ = 0;
    if (layout_ == AddressLayout::Telephone) {
        // A row is one line high: the numbers stand beside the names only where they fit on it.
        for (int i = 0; i < ChildCount(); ++i) {
            const QString& text = LineAt(i)->Text();
            const qsizetype tab = text.indexOf(u'\t');
            if (tab < 0)
                continue; // an address without numbers
            const QString numbers = text.mid(tab + 1);
            // The unlimited width keeps the numbers from wrapping, so their full width counts. The
            // widest on the page sets one column for all lines.
            numbersWidth_ =
                std::max(numbersWidth_, TextWrap::BreakLine(context, numbers, 0, INT_MAX, 0).width);
        }
    }
    ContainerElement::Layout(context, flag);
}

void AddressPage::PlaceChild(ChildPlacement& placement, Rect& running) {
    const int i = placement.position;
    const Rect content = GetContentRect();
    // The height comes from the child's position, not from the running rectangle, so a short line
    // does not pull the next one up.
    Rect row(running.left, content.top + i * rowHeight_, running.right, content.top + (i + 1) * rowHeight_);
    if (layout_ != AddressLayout::Telephone) {
        // Room for the rules between the rows.
        if (i > 0)
            row.top += kRuleGap;
        // With rows 40 high the first line covers 0 to 38 and the second 42 to 78, which leaves
        // the rule at 40 midway between them.
        row.bottom -= kRuleGap;
    }
    auto* line = static_cast<AddressLine*>(placement.child);
    const int gap = 2 * placement.context.CharWidth(kTextFont, U' ');
    // Must be set before Measure, which sets the text by it. The indent is taken off because the
    // checkbox uses up part of the row.
    line->SetTabStop(layout_ == AddressLayout::Telephone
                         ? TelephoneNumberColumn(row.Width() - line->Indent(), numbersWidth_, gap)
                         : 0);
    line->Measure(placement.context, row);
}

void AddressPage::Draw(DrawContext& context, DrawFlag flag) {
    BinderPage::Draw(context, flag);
    if (flag == DrawFlag::Print || context.IsPrinter() || layout_ == AddressLayout::Telephone)
        return;
    const int top = GetContentRect().top;
    // Goes by the row count, not the lines, so a partly filled page is ruled all the way down.
    for (int i = 1; i < rows_; ++i)
        DrawRule(context, top + i * rowHeight_);
}

void AddressPage::SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) {
    for (int i = 0; i < ChildCount(); ++i)
        LineAt(i)->SetHighlight(context, selection.Item(), on);
}

QString AddressPage::GetHeaderText() const {
    std::vector<const CAddress*> shown;
    for (int i = 0; i < ChildCount(); ++i)
        shown.push_back(LineAt(i)->Address());
    return AddressHeaderText(shown, rows_, group_);
}
