// The Addresses pair's editing: storing addresses, the property sheet, paste and delete.
#include "sections/addresses/address_pair.h"

#include "binder/item_sheets.h"
#include "binder/undo_history.h"
#include "data/address_store.h"
#include "data/record_change.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"

#include <QStringList>

AddressFields AddressFieldsFromText(const QString& text) {
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = flat.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    AddressFields fields;
    if (lines.isEmpty())
        return fields;
    // The first line names the person: the last word is the last name, the words before it the first.
    const QString name = lines.takeFirst();
    const int blank = int(name.lastIndexOf(u' '));
    fields.texts[AddressFields::FirstName] = blank < 0 ? QString() : name.left(blank).trimmed();
    fields.texts[AddressFields::LastName] = blank < 0 ? name : name.mid(blank + 1);
    fields.texts[AddressFields::PostalAddress] = lines.join(QStringLiteral("\r\n"));
    return fields;
}

void AddressPair::InsertItem(std::unique_ptr<CItem> item, InsertMode mode) {
    StoreAddress(std::move(item), mode == InsertMode::Replace,
                 RecordActionName(mode == InsertMode::Replace ? RecordVerb::Edit : RecordVerb::Insert,
                                  SectionId::Addresses));
}

void AddressPair::StoreAddress(std::unique_ptr<CItem> item, bool replacing, const QString& action) {
    AddressStore* store = Store();
    if (!store || !item || !store->Accepts(*item))
        return;
    CAddress* replaced = replacing ? SelectedAddress() : nullptr;
    if (replaced && store->IndexOf(replaced) < 0)
        replaced = nullptr;
    RecordChange change;
    change.Swap(*store, replaced, std::move(item));
    ApplyChange(action, std::move(change));
}

void AddressPair::MarkAddress(CAddress& address, bool marked) {
    AddressStore* store = Store();
    if (!store || store->IndexOf(&address) < 0)
        return;
    RecordChange change;
    change.Mark(address, RecordMark::Marked, marked);
    ApplyChange(CommandActionName(marked ? Cmd::MarkAddress : Cmd::UnmarkAddress), std::move(change));
}

void AddressPair::ShowStoreChange(const StoreChange& change) {
    // A mark just set by a click on its box shows already; the box is in the middle of that click.
    if (change.marksOnly && change.fresh)
        return;
    auto* address = dynamic_cast<CAddress*>(change.shown);
    Selection().Assign(AddressSelection(address));
    // The pages may show an address that has gone: refill before anything is drawn.
    RefillAt(address ? Book().AddressPlaceOf(address) : AddressPlaceOf(FirstPosition()));
}

void AddressPair::EditItem(const ItemSelection& selection, ItemEdit edit) {
    const AddressSheet& sheet = Sheets().address;
    if (!sheet)
        return;
    AddressSheetRequest request;
    const bool existing = edit == ItemEdit::Existing;
    request.parent = Window();
    request.address = existing ? static_cast<const CAddress*>(selection.Item()) : nullptr;
    if (existing && !request.address)
        return;
    const QString action =
        RecordActionName(existing ? RecordVerb::Edit : RecordVerb::Insert, SectionId::Addresses);
    request.apply = [this, action](std::unique_ptr<CAddress> address, bool replacing) {
        StoreAddress(std::move(address), replacing, action);
    };
    sheet(request);
}

void AddressPair::Paste(std::unique_ptr<CItem> item) {
    if (!dynamic_cast<CAddress*>(item.get())) {
        PagePair::Paste(std::move(item));
        return;
    }
    // A paste adds: the selected address is the user's own and stays.
    StoreAddress(std::move(item), false, RecordActionName(RecordVerb::Paste, SectionId::Addresses));
}

void AddressPair::PasteText(const QString& text) {
    const AddressFields fields = AddressFieldsFromText(text);
    if (fields.texts[AddressFields::LastName].isEmpty())
        return;
    StoreAddress(std::make_unique<CAddress>(fields), false,
                 RecordActionName(RecordVerb::Paste, SectionId::Addresses));
}

void AddressPair::DeleteSelection() {
    AddressStore* store = Store();
    CAddress* address = SelectedAddress();
    if (!store || !address || store->IndexOf(address) < 0)
        return;
    RecordChange change;
    change.Swap(*store, address, nullptr);
    ApplyChange(RecordActionName(DeletionVerb(), SectionId::Addresses), std::move(change));
}
