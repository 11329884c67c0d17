#pragma once
// The Addresses' place, selection and layouts. A position is a letter group (1 to 26 for "A" to "Z", 27 for
// every other first character, shown as "*", 28 past the end) and a row offset into that group's addresses.
// The book's pages run group after group, every group taking at least one page, so a page index over the
// whole book and a position convert into each other.
#include "binder/item_selection.h"
#include "binder/page_position.h"
#include "data/address.h"

#include <QString>

#include <algorithm>

#include <compare>

class AddressStore;

namespace AddressGroup {
inline constexpr int First = 1;
inline constexpr int Other = 27; // names not beginning with A to Z
inline constexpr int End = 28;
} // namespace AddressGroup

struct AddressPlace {
    int group = AddressGroup::First;
    int offset = 0;
    auto operator<=>(const AddressPlace&) const = default;
};

class AddressPosition : public ValuePosition<AddressPlace> {
public:
    explicit AddressPosition(AddressPlace place = {}) : ValuePosition(SectionId::Addresses, place) {}
};

inline const AddressPlace& AddressPlaceOf(const PagePosition& position) {
    return AddressPosition::Of(position).value;
}
inline AddressPlace& AddressPlaceOf(PagePosition& position) {
    return AddressPosition::Of(position).value;
}

// Layouts: 0 Full Address, 1 Compact Address, 2 Telephone List (commands 32846 to 32848), 3 one address to
// a page (printing; accepted from the settings, with no command).
namespace AddressLayout {
inline constexpr int Full = 0;
inline constexpr int Compact = 1;
inline constexpr int Telephone = 2;
inline constexpr int Single = 3;
inline constexpr int Count = 4;
} // namespace AddressLayout
inline constexpr int kDefaultAddressLayout = AddressLayout::Compact;
inline constexpr int kFirstAddressLayoutCommand = 32846; // layout n is command n + 32846

// "Settings"/"DefaultAddressView", limited to 0..3 (anything else is Compact Address).
int ReadAddressLayoutSetting();
void WriteAddressLayoutSetting(int layout);
// "Settings"/"AddressShowCheckbox".
bool ReadAddressCheckboxSetting();
void WriteAddressCheckboxSetting(bool show);

// How many address rows a page of `contentHeight` holds in `layout` with text lines `lineHeight` high.
int AddressRowsPerPage(int layout, int contentHeight, int lineHeight);
// The text a line shows for the address in `layout`.
QString AddressLineText(const CAddress& address, int layout);
// Where the numbers of the Telephone List start in a row `width` wide: at two fifths of it, or further
// left, down to a quarter, when the widest numbers of the page (`numbers` wide, `gap` after the names)
// need the room to stand on one line beside the names. A printed page's lines may wrap, so it asks for
// no room (0).
inline int TelephoneNumberColumn(int width, int numbers, int gap) {
    return std::clamp(width - numbers - gap, width / 4, width * 2 / 5);
}
// The letter of a group's tab: "A" to "Z", "*" for the others.
QString GroupLetter(int group);

// The address book seen as pages of `rows` addresses, group after group.
class AddressBook {
public:
    AddressBook(const AddressStore& store, int rows) : store_(store), rows_(rows < 1 ? 1 : rows) {}

    // The index in the store of the group's first address (of the next group's, when it has none).
    int GroupStart(int group) const;
    int GroupSize(int group) const { return GroupStart(group + 1) - GroupStart(group); }
    int PagesOfGroup(int group) const;
    // Pages of the groups before `group`: the index of the group's first page.
    int FirstPageOf(int group) const;
    int PageCount() const { return FirstPageOf(AddressGroup::End); }
    // The index of the page that shows `place` (the page count for the end).
    int PageOf(const AddressPlace& place) const;
    // The place where page `page` begins (the end past the last page).
    AddressPlace PlaceOfPage(int page) const;
    // Where the pair that shows `place` begins: the first pair is the divider card and page 0; after it
    // each pair begins on an odd page.
    AddressPlace PairStart(const AddressPlace& place) const;
    // The place of the address, or the end when the store does not hold it.
    AddressPlace AddressPlaceOf(const CAddress* address) const;
    // The store index a place stands for (the store's size for the end), and the place of store index
    // `index` (the end past the last address): printing walks the book by index.
    int IndexOf(const AddressPlace& place) const;
    AddressPlace PlaceOfIndex(int index) const;
    int Rows() const { return rows_; }

private:
    const AddressStore& store_;
    int rows_;
};

// The selected address, or none.
class AddressSelection : public ItemSelection {
public:
    explicit AddressSelection(CAddress* address = nullptr) : ItemSelection(address) {}
    CAddress* Address() const { return static_cast<CAddress*>(Item()); }
};
