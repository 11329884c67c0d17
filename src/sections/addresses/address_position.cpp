/*
 * Converts between three ways of naming a spot in the address book: an index in the store, a
 * letter group with a row offset, and a page number. Nearly all of it rests on the binary search
 * in GroupStart, from which group sizes, page counts and first pages are worked out anew on each
 * call, so nothing here needs refreshing when the store changes. The rest reads and writes the
 * view settings and chooses the rows of a page and the text of a line.
 */
#include "sections/addresses/address_position.h"

#include "data/address_store.h"
#include "platform/setting_entries.h"

#include <algorithm>

namespace {

static_assert(Settings::kDefaultAddressView.defaultValue == kDefaultAddressLayout &&
              Settings::kDefaultAddressView.max == AddressLayout::Count - 1);

struct RowShape {
    int lines;   // text lines of font 1 a row is sized for
    int minimum; // rows a page shows however small it is
};
// Indexed by layout, so the entries must stay in the order Full, Compact, Telephone. Single has
// none and must be turned away before the lookup.
constexpr RowShape kRowShapes[] = {{20, 1}, {6, 2}, {1, 2}};

} // namespace

int ReadAddressLayoutSetting() {
    return Settings::Read(Settings::kDefaultAddressView);
}

void WriteAddressLayoutSetting(int layout) {
    Settings::Write(Settings::kDefaultAddressView, layout);
}

bool ReadAddressCheckboxSetting() {
    return Settings::Read(Settings::kAddressShowCheckbox);
}

void WriteAddressCheckboxSetting(bool show) {
    Settings::Write(Settings::kAddressShowCheckbox, show);
}

int AddressRowsPerPage(int layout, int contentHeight, int lineHeight) {
    if (layout < AddressLayout::Full || layout >= AddressLayout::Single)
        return 1;
    const RowShape shape = kRowShapes[layout];
    const int rowHeight = shape.lines * std::max(1, lineHeight);
    return std::max(shape.minimum, (contentHeight - 1) / rowHeight);
}

QString AddressLineText(const CAddress& address, int layout) {
    switch (layout) {
    case AddressLayout::Compact:
        return address.CompactText();
    case AddressLayout::Telephone:
        return address.TelephoneLine({});
    default:
        return address.FullText();
    }
}

QString GroupLetter(int group) {
    if (group >= 1 && group <= 26)
        return QString(QChar(u'A' + group - 1));
    return QStringLiteral("*");
}

int AddressBook::GroupStart(int group) const {
    // The store is ordered by sort letter first, so each group is one run of it.
    const auto at = std::partition_point(store_.begin(), store_.end(), [group](const auto& item) {
        return static_cast<const CAddress&>(*item).SortLetter() < group;
    });
    return int(at - store_.begin());
}

int AddressBook::PagesOfGroup(int group) const {
    if (group < AddressGroup::First || group >= AddressGroup::End)
        return 0;
    // Rounds up: 21 addresses at 10 rows give 30 / 10 = 3 pages. An empty group gives 0, raised to
    // 1.
    return std::max(1, (GroupSize(group) + rows_ - 1) / rows_);
}

int AddressBook::FirstPageOf(int group) const {
    int pages = 0;
    for (int g = AddressGroup::First; g < std::min(group, int(AddressGroup::End)); ++g)
        pages += PagesOfGroup(g);
    return pages;
}

int AddressBook::PageOf(const AddressPlace& place) const {
    if (place.group >= AddressGroup::End)
        return PageCount();
    const int group = std::max(place.group, int(AddressGroup::First));
    // An offset beyond the group's addresses falls on the group's last page, never on the next
    // group's.
    const int page = std::clamp(std::max(0, place.offset) / rows_, 0, PagesOfGroup(group) - 1);
    return FirstPageOf(group) + page;
}

AddressPlace AddressBook::PlaceOfPage(int page) const {
    page = std::max(0, page);
    for (int group = AddressGroup::First; group < AddressGroup::End; ++group) {
        const int pages = PagesOfGroup(group);
        if (page < pages)
            return {group, page * rows_};
        // Takes off each group's pages until the rest lies inside one: if A has 3 pages and B has
        // 1, page 4 becomes 1, then 0, the first page of C.
        page -= pages;
    }
    return {AddressGroup::End, 0};
}

AddressPlace AddressBook::PairStart(const AddressPlace& place) const {
    const int page = std::min(PageOf(place), PageCount() - 1);
    if (page <= 0)
        return {};
    // Pages 3 and 4 both give 3. The end was already drawn back to the last page, so it gives the
    // last pair.
    return PlaceOfPage(page % 2 == 1 ? page : page - 1);
}

AddressPlace AddressBook::AddressPlaceOf(const CAddress* address) const {
    const int index = store_.IndexOf(address);
    if (index < 0)
        return {AddressGroup::End, 0};
    const int group = address->SortLetter();
    return {group, index - GroupStart(group)};
}

int AddressBook::IndexOf(const AddressPlace& place) const {
    if (place.group >= AddressGroup::End)
        return store_.size();
    const int group = std::max(place.group, int(AddressGroup::First));
    // An offset equal to the group's size is allowed and gives the index where the next group
    // starts.
    return GroupStart(group) + std::clamp(place.offset, 0, GroupSize(group));
}

AddressPlace AddressBook::PlaceOfIndex(int index) const {
    if (index < 0 || index >= store_.size())
        return {AddressGroup::End, 0};
    const int group = store_.AddressAt(index)->SortLetter();
    return {group, index - GroupStart(group)};
}
