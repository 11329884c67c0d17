/*
 * Joins the address book to the binder and to printing: it makes the section's positions, page
 * pair, range panel and printed pages. GetPrintRange and CreatePrintPage each read the print
 * settings under the same key, so both must treat the selection flag and the type filter alike.
 * The range only trims the ends of the book; the printed page applies the filter again to the
 * addresses in between.
 */
#include "sections/addresses/address_section.h"

#include "binder/page_formats.h"
#include "data/address_store.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_position.h"
#include "sections/addresses/address_print_page.h"
#include "sections/addresses/address_range_panel.h"

namespace {

bool PrintsSelection(const QString& key) {
    return Settings::Read(Settings::kPrintSelection, key);
}

} // namespace

PositionMode AddressSection::SetPosition(PagePosition& position, PositionMode mode) {
    // A position of another section is left as it is.
    if (!dynamic_cast<AddressPosition*>(&position))
        return mode;
    // The pair moves the end back to the start of the last pair.
    AddressPlaceOf(position) =
        mode == PositionMode::Last ? AddressPlace{AddressGroup::End, 0} : AddressPlace{};
    return mode;
}

std::unique_ptr<PagePosition> AddressSection::NewPosition() {
    return std::make_unique<AddressPosition>();
}

std::unique_ptr<PagePair> AddressSection::CreatePagePair(const PageContext& context,
                                                         const PagePosition* position) {
    const AddressPosition first;
    return std::make_unique<AddressPair>(context, position ? *position : first);
}

bool AddressSection::GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                                   const ItemSelection* selection) {
    const AddressStore& store = Document()->Addresses();
    // Only indexes and places are converted here, and they do not depend on the rows, so one row
    // will do.
    const AddressBook book(store, 1);
    if (PrintsSelection(key)) {
        // No selection, or an item the store does not hold, gives -1: nothing is printed and both
        // positions stay as they were.
        const int index = selection ? store.IndexOf(selection->Item()) : -1;
        if (index < 0)
            return false;
        AddressPlaceOf(first) = book.PlaceOfIndex(index);
        // The end is exclusive. For the last address, index + 1 is past the store and gives the
        // end place.
        AddressPlaceOf(end) = book.PlaceOfIndex(index + 1);
        return true;
    }
    const AddressTypeFilter filter = ReadAddressTypeFilter(key);
    SetPosition(first, PositionMode::First);
    SetPosition(end, PositionMode::Last);
    int from = -1;
    int last = -1;
    // Finds the first and last address to pass. With Marked chosen and only 2 and 5 marked, the
    // range runs from the place of 2 to the place of 6, and the page itself skips 3 and 4.
    for (int i = book.IndexOf(AddressPlaceOf(first)); i < book.IndexOf(AddressPlaceOf(end)); ++i) {
        if (!PassesAddressFilter(*store.AddressAt(i), filter))
            continue;
        if (from < 0)
            from = i;
        last = i;
    }
    if (from < 0) {
        // Start and end are made equal, so the range is empty as well as reported false.
        end.Assign(first);
        return false;
    }
    AddressPlaceOf(first) = book.PlaceOfIndex(from);
    AddressPlaceOf(end) = book.PlaceOfIndex(last + 1);
    return true;
}

std::unique_ptr<BinderPage> AddressSection::CreatePrintPage(const QString& key, DrawContext& context,
                                                            const Rect& rect, DrawFlag) {
    // These values stand when the selected address is printed. The filter has to be All, or a
    // stored type of Marked would drop an unmarked selection.
    AddressTypeFilter filter = AddressTypeFilter::All;
    int style = AddressLayout::Single;
    bool separate = true;
    if (!PrintsSelection(key)) {
        filter = ReadAddressTypeFilter(key);
        const PrintLayout layout = ReadPrintLayout(key);
        // Compact, Telephone and Single are taken as stored; any other number, 0 included, becomes
        // Full.
        style = layout.style >= AddressLayout::Compact && layout.style <= AddressLayout::Single
                    ? layout.style
                    : AddressLayout::Full;
        separate = layout.separateListPages; // the page sets it for Single page
    }
    auto page =
        std::make_unique<AddressPrintPage>(Colour(), &Document()->Addresses(), style, filter, separate);
    PreparePrintPage(key, *page, context, rect);
    return page;
}

CPrintRangePanel* AddressSection::MakeRangePanel(const ItemSelection* selection, const PagePair*,
                                                 QWidget* parent) {
    return new CAddressesRangePanel(*this, selection, parent);
}
