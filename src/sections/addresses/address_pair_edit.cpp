// The Addresses pair's editing: storing addresses, the property sheet, paste and delete.
#include "sections/addresses/address_pair.h"

#include "data/address_store.h"
#include "data/tessarine_doc.h"
#include "sections/addresses/address_sheet.h"

#include <QStringList>

AddressFields AddressFieldsFromText(const QString& text) {
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = flat.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    // Blank lines are dropped before the name is taken, so a text that starts with empty lines
    // still finds its name.
    lines.removeAll(QString());
    AddressFields fields;
    if (lines.isEmpty())
        return fields;
    // The first line names the person: the last word is the last name, the words before it the first.
    const QString name = lines.takeFirst();
    // "First Middle Last" gives the first name "First Middle" and the last name "Last". A single
    // word has no blank, lastIndexOf returns -1, and the whole word becomes the last name.
    const int blank = int(name.lastIndexOf(u' '));
    fields.texts[AddressFields::FirstName] = blank < 0 ? QString() : name.left(blank).trimmed();
    fields.texts[AddressFields::LastName] = blank < 0 ? name : name.mid(blank + 1);
    fields.texts[AddressFields::PostalAddress] = lines.join(QStringLiteral("\r\n"));
    return fields;
}

void AddressPair::InsertItem(std::unique_ptr<CItem> item, int flag) {
    AddressStore* store = Store();
    if (!store || !dynamic_cast<CAddress*>(item.get()))
        return;
    // A non-zero flag asks to replace the selected address. With nothing selected, or a selection
    // the store does not hold, the item is inserted as a new one.
    CAddress* replaced = flag ? SelectedAddress() : nullptr;
    if (replaced && store->IndexOf(replaced) < 0)
        replaced = nullptr;
    // The pages may show the replaced address, which is gone: refill before anything is drawn.
    auto* stored = static_cast<CAddress*>(replaced ? store->Replace(replaced, std::move(item))
                                                   : store->Insert(std::move(item)));
    // The selection leaves the replaced address before the refill, because Fill compares each
    // address it shows with the selected item. If nothing was stored, the selection becomes empty
    // and the pages are refilled where they were, without flagging the document.
    Selection().Assign(AddressSelection(stored));
    if (!stored) {
        RefillAt(PlaceOf(FirstPosition()));
        return;
    }
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    // The place is looked up after storing, since a changed name can put the address in another
    // group or on another page.
    RefillAt(Book().PlaceOf(stored));
}

void AddressPair::EditItem(const ItemSelection& selection, int existing) {
    const AddressSheet& sheet = CurrentAddressSheet();
    if (!sheet)
        return;
    AddressSheetRequest request;
    request.parent = Window();
    request.address = existing ? static_cast<const CAddress*>(selection.Item()) : nullptr;
    if (existing && !request.address)
        return;
    // The sheet decides through `replacing` whether the result replaces the selection or is added.
    // The callback holds `this`, so it must not be called once the pair is gone.
    request.apply = [this](std::unique_ptr<CAddress> address, bool replacing) {
        InsertItem(std::move(address), replacing ? 1 : 0);
    };
    sheet(request);
}

void AddressPair::Paste(std::unique_ptr<CItem> item) {
    if (!dynamic_cast<CAddress*>(item.get())) {
        PagePair::Paste(std::move(item));
        return;
    }
    // Pasting over a selected address replaces it; without a selection the address is added.
    InsertItem(std::move(item), 1);
}

void AddressPair::PasteText(const QString& text) {
    const AddressFields fields = AddressFieldsFromText(text);
    // The last name is empty only when the text has no line with content, so this turns away blank
    // text and nothing else.
    if (fields.texts[AddressFields::LastName].isEmpty())
        return;
    InsertItem(std::make_unique<CAddress>(fields), 1);
}

void AddressPair::DeleteSelection() {
    AddressStore* store = Store();
    CAddress* address = SelectedAddress();
    if (!store || !address)
        return;
    // Take hands over ownership instead of destroying the address, which keeps it alive while the
    // lines on the pages still point to it. A null result means nothing was removed, so the
    // selection and pages stay as they are.
    std::unique_ptr<CItem> taken = store->Take(address);
    if (!taken)
        return;
    // The selection is cleared before the refill, so it does not go on pointing to the address
    // that is about to be destroyed.
    Selection().Assign(AddressSelection());
    RefillAt(PlaceOf(FirstPosition()));
    if (Context().document)
        Context().document->SetModifiedFlag(true);
    taken.reset(); // only now: the pages no longer show it
}
