#pragma once
// The printed address page: the addresses that pass the printout's type filter, in one of the print styles
// (Full address, Compact address, Telephone list or Single page). Lines flow down the page from group to
// group, each group's first address under its letter and a black rule; with separate list pages each letter
// group starts a page of its own, as many addresses to a page as the screen shows.
#include "binder/binder_page.h"
#include "sections/addresses/address_line.h"

#include <vector>

class AddressStore;
class CAddress;

// Which addresses a printout shows ("Type" under its print settings key).
enum class AddressTypeFilter { All = 0, Marked = 1, Unmarked = 2 };
bool PassesAddressFilter(const CAddress& address, AddressTypeFilter filter);
// "Type", a value outside the three filters read as All.
AddressTypeFilter ReadAddressTypeFilter(const QString& key);

class AddressPrintPage : public BinderPage {
public:
    // `style` is an address layout (Single for one address a page).
    AddressPrintPage(const QColor& sectionColour, const AddressStore* store, int style,
                     AddressTypeFilter filter, bool separateListPages);

    // The lines keep the places the fill gave them.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;
    // Shows the addresses that pass the filter from the position on, up to `end`, as many as fit (always
    // at least one); the position moves to the address after the last one shown.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) override;
    // The sheet, the lines, the group letters with their black rules and grey rules between the others.
    void Draw(DrawContext& context, DrawFlag flag) override;
    QString GetHeaderText() const override;

    int Style() const { return style_; }
    AddressTypeFilter Filter() const { return filter_; }
    bool SeparateListPages() const { return separate_; }
    int LineCount() const { return ChildCount(); }
    AddressLine* LineAt(int index) const;
    // The line's address is the first of its group to pass the filter: its letter stands above it.
    bool HasHeading(int index) const { return headings_[size_t(index)]; }

private:
    // The addresses a page of the style shows as on the screen (1 for Single page).
    int RowsPerPage(DrawContext& context) const;
    // Whether no address of the group before store index `index` passes the filter.
    bool IsFirstOfGroup(int index, int group) const;

    const AddressStore* store_;
    int style_;
    AddressTypeFilter filter_;
    bool separate_;
    int rows_ = 1;
    int group_ = 1;
    std::vector<bool> headings_;
};
