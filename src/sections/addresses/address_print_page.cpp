/*
 * Fills a printed page with the addresses that pass a filter, then draws them with their group
 * letters and rules. FillForPrint walks the store by index, places each line below the one before,
 * and moves the caller's position to where the next page should go on. Draw and GetHeaderText work
 * from what the fill left behind: the child lines, one heading flag for each line, the group and
 * the row count. The fill must therefore come first, and lines and flags must be added together.
 */
#include "sections/addresses/address_print_page.h"

#include "binder/draw_context.h"
#include "data/address.h"
#include "data/address_store.h"
#include "platform/setting_entries.h"
#include "resources/artwork/artwork.h"
#include "sections/addresses/address_page.h"
#include "sections/addresses/address_position.h"

#include <algorithm>

namespace {

constexpr int kHeadingFont = 3;
constexpr int kRowFont = 1;
constexpr int kHeadingGap = 4; // below a group's letter
// The rule is drawn 4 above its line, so it stands in the middle of this gap.
constexpr int kLineGap = 8;    // above every line but in the Telephone List
constexpr int kRuleAbove = 4;  // how far above its line a rule is drawn
constexpr int kRuleInset = 4;  // at each end of a rule on a page with a border

} // namespace

bool PassesAddressFilter(const CAddress& address, AddressTypeFilter filter) {
    switch (filter) {
    case AddressTypeFilter::Marked:
        return address.IsMarked();
    case AddressTypeFilter::Unmarked:
        return !address.IsMarked();
    case AddressTypeFilter::All:
        break;
    }
    return true;
}

// Ties the setting's upper limit to the last filter, as ReadAddressTypeFilter casts the stored
// number straight to the enum.
static_assert(Settings::kAddressType.max == int(AddressTypeFilter::Unmarked));

AddressTypeFilter ReadAddressTypeFilter(const QString& key) {
    return AddressTypeFilter(Settings::Read(Settings::kAddressType, key));
}

AddressPrintPage::AddressPrintPage(const QColor& sectionColour, const AddressStore* store, int style,
                                   AddressTypeFilter filter, bool separateListPages)
    : BinderPage(sectionColour, PairSide::Right), store_(store), style_(style), filter_(filter),
      separate_(separateListPages || style == AddressLayout::Single) {
    SetHeaderIcon(IconId::Addresses);
}

AddressLine* AddressPrintPage::LineAt(int index) const {
    // The fill adds only AddressLine children, which the cast relies on.
    return static_cast<AddressLine*>(ChildAt(index));
}

void AddressPrintPage::PlaceChild(ChildPlacement&, Rect&) {}

int AddressPrintPage::RowsPerPage(DrawContext& context) const {
    if (style_ == AddressLayout::Single)
        return 1;
    return AddressRowsPerPage(style_, GetContentRect().Height(), context.FontHeight(kRowFont));
}

bool AddressPrintPage::IsFirstOfGroup(int index, int group) const {
    // Only GroupStart is used, and it does not depend on the rows, so 1 will do.
    const AddressBook book(*store_, 1);
    // Looks back to the group's start in the store, not just to the top of the page, so a group
    // that runs on to another page gets no second letter. If a group begins at index 10 and 10
    // fails the filter, 11 has the heading and 12 does not.
    for (int i = book.GroupStart(group); i < index; ++i)
        if (PassesAddressFilter(*store_->AddressAt(i), filter_))
            return false;
    return true;
}

void AddressPrintPage::FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) {
    DeleteChildren();
    headings_.clear();
    BinderPage::Layout(context, DrawFlag::Print); // the header's height fixes the content's top
    AddressPlace& place = AddressPlaceOf(position);
    // Names the group for a page that ends up with no lines; the first line added replaces it.
    group_ = std::clamp(place.group, int(AddressGroup::First), int(AddressGroup::End));
    // This count ends a page only when list pages are separate. Otherwise lines flow until one no
    // longer fits.
    rows_ = RowsPerPage(context);
    if (!store_)
        return;
    const AddressBook book(*store_, rows_);
    const Rect content = GetContentRect();
    const int gap = style_ == AddressLayout::Telephone ? 0 : kLineGap;
    const int headingHeight = context.FontHeight(kHeadingFont) + kHeadingGap;
    const int stop = std::min(book.IndexOf(AddressPlaceOf(end)), store_->size());
    int index = book.IndexOf(place);
    int top = content.top;
    int pageGroup = -1;
    int lastGroup = -1; // of the last address that passed: the rest of its group has no heading
    for (; index < stop; ++index) {
        CAddress* address = store_->AddressAt(index);
        if (!PassesAddressFilter(*address, filter_))
            continue;
        const int group = address->SortLetter();
        const int shown = ChildCount();
        // Separate list pages hold one group's rows; Single page is one address a page.
        if (separate_ && shown > 0 && (group != pageGroup || shown >= rows_))
            break;
        // The test against lastGroup comes before IsFirstOfGroup, so the scan back through the
        // store runs once for a group on a page, not for each of its addresses.
        const bool heading = !separate_ && group != lastGroup && IsFirstOfGroup(index, group);
        lastGroup = group;
        auto line = std::make_unique<AddressLine>(address, AddressLineText(*address, style_), false, false,
                                                  AddressMarker(), nullptr);
        if (style_ == AddressLayout::Telephone)
            line->SetTabStop(TelephoneNumberColumn(content.Width() - line->Indent(), 0, 0));
        // Draw takes the same gap and heading height off the line's top to find where the letter
        // goes, so the two sums must change together.
        const int lineTop = top + (heading ? headingHeight : 0) + gap;
        // A page's first line always stays, cut off when it is taller than the page.
        if (!line->Measure(context, Rect(content.left, lineTop, content.right, content.bottom)) && shown > 0)
            break;
        if (shown == 0) {
            pageGroup = group;
            group_ = group;
        }
        top = line->Bottom();
        AddChild(std::move(line));
        headings_.push_back(heading);
    }
    // A line that did not fit leaves the index on its own address, so the next page starts with
    // it. Addresses the filter passed over are already behind the index, and past the last address
    // this gives the end.
    place = book.PlaceOfIndex(index);
    needsLayout_ = true;
}

void AddressPrintPage::Draw(DrawContext& context, DrawFlag flag) {
    DrawSheet(context, flag);
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    const QColor previousText = surface->SetTextColour(QColor(0, 0, 0));
    const int gap = style_ == AddressLayout::Telephone ? 0 : kLineGap;
    const int inset = HasBorder() ? kRuleInset : 0;
    for (int i = 0; i < ChildCount(); ++i) {
        AddressLine* line = LineAt(i);
        const int ruleY = line->Top() - kRuleAbove;
        if (HasHeading(i)) {
            const int h3 = context.FontHeight(kHeadingFont);
            const SurfaceFont* previousFont = context.SelectFont(kHeadingFont);
            surface->SetBackMode(BackMode::Transparent);
            // With a gap of 8 the letter's top is 12 plus the font's height above the line; in the
            // Telephone List, with no gap, it is 4 plus that height.
            surface->TextOut(GetContentRect().left, line->Top() - gap - kHeadingGap - h3,
                             GroupLetter(line->Address()->SortLetter()));
            // The former font and pen are put back before the line draws itself.
            surface->SelectFont(previousFont);
            const SurfacePen previousPen = surface->SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
            surface->DrawPolyline(
                QPolygon({QPoint(rect_.left + inset, ruleY), QPoint(rect_.right - inset, ruleY)}));
            surface->SelectPen(previousPen);
        } else if (i > 0 && style_ != AddressLayout::Telephone) {
            // The first line on a page has no grey rule above it, and Telephone List lines have
            // none at all, as they leave no gap for one.
            DrawRule(context, ruleY);
        }
        line->Draw(context, flag);
    }
    surface->SetTextColour(previousText);
}

QString AddressPrintPage::GetHeaderText() const {
    std::vector<const CAddress*> shown;
    for (int i = 0; i < ChildCount(); ++i)
        shown.push_back(LineAt(i)->Address());
    // Lines flow, so a page sized for one row may still show several: it is named by its first and last.
    return AddressHeaderText(shown, shown.size() > 1 ? std::max(2, rows_) : rows_, group_);
}
