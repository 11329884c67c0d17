// The Addresses from the keyboard: stepping through the book, opening an address, jumping to a letter.
#include "binder/element_events.h"
#include "data/address.h"
#include "data/address_store.h"
#include "sections/addresses/address_pair.h"

#include <algorithm>

// Clamping the index lets callers step one past either end and stay on the first or last address.
// An empty book has to leave early, since the upper bound would otherwise be -1, below the lower
// one.
void AddressPair::SelectAddressAt(int index) {
    const AddressStore* store = Store();
    if (!store || store->size() == 0)
        return;
    CAddress* address = store->AddressAt(std::clamp(index, 0, int(store->size()) - 1));
    // The pages turn only when the address is out of view, and they turn before it is selected.
    if (!IsItemShown(address))
        GoTo(AddressPosition(Book().AddressPlaceOf(address)));
    Select(AddressSelection(address));
}

void AddressPair::OnKeyDown(KeyEvent& event) {
    const AddressStore* store = Store();
    if (!store || store->size() == 0)
        return;
    const CAddress* selected = SelectedAddress();
    const AddressBook book = Book();
    const int index = selected ? book.IndexOf(book.AddressPlaceOf(selected)) : -1;
    // With nothing selected, the first key selects the first address on view.
    const int first = book.IndexOf(AddressPlaceOf(FirstPosition()));
    switch (event.key) {
    case Qt::Key_Up:
        SelectAddressAt(index < 0 ? first : index - 1);
        break;
    case Qt::Key_Down:
        SelectAddressAt(index < 0 ? first : index + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected)
            EditItem(Selection(), ItemEdit::Existing);
        break;
    default:
        break;
    }
}

void AddressPair::OnChar(KeyEvent& event) {
    const QChar letter = event.character.toUpper();
    if (event.modifiers & (Qt::ControlModifier | Qt::AltModifier) || letter < u'A' || letter > u'Z')
        return;
    // "C" gives 1 + 2 = 3. The last letter gives 26, so group 27, shown as "*", has no key here.
    const int group = AddressGroup::First + (letter.unicode() - u'A');
    const AddressBook book = Book();
    // An empty group's start is the next group's first address, which selecting by index would
    // wrongly pick. Every group has a page, so its own page is shown instead.
    if (book.GroupSize(group) > 0)
        SelectAddressAt(book.GroupStart(group));
    else
        GoToGroup(group);
}
