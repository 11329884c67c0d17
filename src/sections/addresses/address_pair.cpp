/*
 * Runs two facing address pages as one spread over the book. The layout and checkbox settings are
 * read on construction and written back on destruction. A change to either goes through Reshape,
 * which hands the shape to both pages, and then RefillAt; the order matters because a page fills
 * by the shape last set. Page numbers come from an AddressBook made with the current row count, so
 * a place can fall on another page once the rows change.
 */
#include "sections/addresses/address_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "data/address_store.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "sections/addresses/address_page.h"

#include <QWidget>

#include <algorithm>

namespace {

std::unique_ptr<AddressPosition> PositionAt(const PagePosition& position) {
    // A position of another kind carries no address place, so the pair then opens at the default
    // one.
    const bool ours = dynamic_cast<const AddressPosition*>(&position) != nullptr;
    return std::make_unique<AddressPosition>(ours ? AddressPlaceOf(position) : AddressPlace{});
}

} // namespace

AddressPair::AddressPair(const PageContext& context, const PagePosition& position)
    : PagePair(context, PositionAt(position), PositionAt(position), PositionAt(position),
               std::make_unique<AddressSelection>(), true),
      layout_(ReadAddressLayoutSetting()), checkboxes_(ReadAddressCheckboxSetting()) {
    const AddressMarker marker = [this](CAddress& address, bool marked) { MarkAddress(address, marked); };
    auto left = std::make_unique<AddressPage>(context.colour, PairSide::Left, Store(), marker, context.view);
    auto right =
        std::make_unique<AddressPage>(context.colour, PairSide::Right, Store(), marker, context.view);
    // Taken before the pages are moved into the base class, and needed by Reshape below. There is
    // no drawing context yet, so rows_ stays 1 until OnLayout measures.
    leftPage_ = left.get();
    rightPage_ = right.get();
    SetPages(std::move(left), std::move(right));
    Reshape(nullptr);
}

AddressPair::~AddressPair() {
    WriteAddressLayoutSetting(layout_);
    WriteAddressCheckboxSetting(checkboxes_);
}

AddressStore* AddressPair::Store() const {
    return Context().document ? &Context().document->Addresses() : nullptr;
}

CAddress* AddressPair::SelectedAddress() const {
    return static_cast<const AddressSelection&>(Selection()).Address();
}

AddressBook AddressPair::Book() const {
    // Static, so that a book referring to it stays valid after the return.
    static const AddressStore kEmpty;
    return AddressBook(Store() ? *Store() : kEmpty, rows_);
}

bool AddressPair::IsStart(const PagePosition& position) const {
    return AddressPlaceOf(position) <= AddressPlace{};
}

bool AddressPair::IsEnd(const PagePosition& position) const {
    return AddressPlaceOf(position).group >= AddressGroup::End;
}

bool AddressPair::IsAtEnd() const {
    return IsEnd(FirstPosition()) || IsEnd(EndPosition());
}

bool AddressPair::TurnPage(TurnDirection direction) {
    // At the end a forward turn is answered with true without asking the base class, and the pages
    // stay.
    if (direction == TurnDirection::Forwards && IsAtEnd())
        return true;
    return PagePair::TurnPage(direction);
}

void AddressPair::StepPosition(PagePosition& position, PositionStep step) {
    if (step == PositionStep::ToEnd) {
        position.Assign(EndPosition());
    } else if (step == PositionStep::ToFirst) {
        const AddressBook book = Book();
        // Example: from page 5 this goes to page 3; from page 1 it gives -1, which becomes the
        // start of the book.
        const int page = book.PageOf(AddressPlaceOf(FirstPosition())) - 2;
        AddressPlaceOf(position) = page < 0 ? AddressPlace{} : book.PlaceOfPage(page);
    }
}

int AddressPair::CompareWithFirst(PagePosition& position) {
    // Without this, a place on the right-hand page would compare as later than the first position
    // although its pair is already on view.
    AddressPlaceOf(position) = Book().PairStart(AddressPlaceOf(position));
    return position.Compare(FirstPosition());
}

void AddressPair::SelectItem(CItem* item) {
    if (auto* address = dynamic_cast<CAddress*>(item))
        Select(AddressSelection(address));
}

void AddressPair::PositionOfItem(PagePosition& position, const CItem* item) {
    if (auto* address = dynamic_cast<const CAddress*>(item))
        AddressPlaceOf(position) = Book().AddressPlaceOf(address);
}

void AddressPair::Reshape(DrawContext* context) {
    // Without a context nothing can be measured, and the last row count is kept.
    if (context)
        rows_ = leftPage_->MeasureRows(*context, rect_.bottom - 3 - rect_.top, layout_);
    for (AddressPage* page : {leftPage_, rightPage_})
        page->SetShape(layout_, rows_, checkboxes_);
}

void AddressPair::OnLayout(DrawContext& context) {
    Reshape(&context);
    // The same height as the pages give their headers, so the cells start level with the rows.
    const int headerHeight = context.FontHeight(3) + 6;
    strips_.top = rect_.top + headerHeight;
    // A height of 600 gives cells of 21; the minimum of 1 keeps a very low window from giving
    // cells no height.
    strips_.cellHeight = std::max(1, (rect_.bottom - 3 - strips_.top) / 28);
    strips_.left = Rect(rect_.left + 4, rect_.top, rect_.left + 4 + marginLeft_, rect_.bottom - 3);
    strips_.right = Rect(rect_.right - 3 - marginRight_, rect_.top, rect_.right - 3, rect_.bottom - 3);
}

void AddressPair::AfterFill() {
    // A divider has no letter group of its own. On the right it sends all cells to the left strip,
    // on the left all to the right strip. Otherwise, with group 5 on the right page, 1 to 4 stand
    // left and 5 onwards right.
    if (RightPage()->IsDivider())
        strips_.rightFirst = AddressGroup::End;
    else if (LeftPage()->IsDivider())
        strips_.rightFirst = AddressGroup::First;
    else
        strips_.rightFirst = rightPage_->Group();
}

void AddressPair::RefillAt(const AddressPlace& place) {
    SetSuppress(true);
    GoTo(AddressPosition(place));
    DrawNow([this](DrawContext& context) { Update(context, DrawFlag::Full); });
}

void AddressPair::GoToGroup(int group) {
    // The upper limit is Other, not End, as End lies past the last group and has no addresses to
    // show.
    GoTo(AddressPosition({std::clamp(group, int(AddressGroup::First), int(AddressGroup::Other)), 0}));
}

void AddressPair::SetLayout(int command) {
    // The layout commands are numbered in step with the layouts, so a subtraction turns one into
    // the other; OnUpdateCommand does the reverse.
    const int layout = command - kFirstAddressLayoutCommand;
    if (layout < AddressLayout::Full || layout > AddressLayout::Telephone)
        return;
    layout_ = layout;
    // Must come before Book() below, which divides the groups by the new row count.
    Reshape(ViewContext());
    // Stay with the selection when it is on view; otherwise keep the first place shown.
    CAddress* selected = SelectedAddress();
    const AddressBook book = Book();
    // Asked before the refill, while the pages still hold what the user sees.
    const bool shown = selected && IsItemShown(selected);
    RefillAt(shown ? book.AddressPlaceOf(selected) : AddressPlaceOf(FirstPosition()));
}

void AddressPair::ShowCheckboxes(bool show) {
    checkboxes_ = show;
    // The checkboxes have no part in the row count, so nothing is measured again and the first
    // place shown still fits.
    Reshape(nullptr);
    RefillAt(AddressPlaceOf(FirstPosition()));
}

bool AddressPair::OnCommand(int id) {
    switch (id) {
    case Cmd::FullAddress:
    case Cmd::CompactAddress:
    case Cmd::TelephoneList:
        SetLayout(id);
        return true;
    case Cmd::ShowHideCheckboxes:
    case Cmd::ShowCheckboxes:
    case Cmd::HideCheckboxes:
        ShowCheckboxes(!checkboxes_);
        return true;
    default:
        return false;
    }
}

bool AddressPair::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
    case Cmd::FullAddress:
    case Cmd::CompactAddress:
    case Cmd::TelephoneList:
        state.radio = true;
        state.checked = id == layout_ + kFirstAddressLayoutCommand;
        return true;
    case Cmd::ShowHideCheckboxes:
        state.checked = checkboxes_;
        return true;
    case Cmd::ShowCheckboxes:
    case Cmd::HideCheckboxes:
        // With the checkboxes on, Show compares true with true and is removed, while Hide compares
        // false with true and stays.
        state.removed = (id == Cmd::ShowCheckboxes) == checkboxes_;
        return true;
    default:
        return false;
    }
}
