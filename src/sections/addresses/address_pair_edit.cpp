// The Addresses pair's editing: storing addresses, the property sheet, paste and delete.
#include "sections/addresses/address_pair.h"

#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/undo_history.h"
#include "data/address_from_text.h"
#include "data/address_store.h"
#include "data/record_change.h"
#include "data/tessarine_doc.h"
#include "data/vcard.h"
#include "resources/commands.h"
#include "resources/strings.h"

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
    // An edited address is still the one other programs know by its UID.
    if (replaced && item->Uid().isEmpty())
        item->SetUid(replaced->Uid());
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
    const QString action = RecordActionName(RecordVerb::Paste, SectionId::Addresses);
    if (text.trimmed().startsWith(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive)) {
        PasteCards(text, action);
        return;
    }
    const AddressFields fields = AddressFieldsFromText(text);
    if (fields.texts[AddressFields::FirstName].isEmpty() && fields.texts[AddressFields::LastName].isEmpty())
        return;
    StoreAddress(std::make_unique<CAddress>(fields), false, action);
}

void AddressPair::PasteCards(const QString& text, const QString& action) {
    AddressStore* store = Store();
    if (!store)
        return;
    ImportResult cards;
    try {
        cards = ReadVCards(text.toUtf8());
    } catch (const ImportDamage& damage) {
        MessageRequest message;
        message.text = LoadString(StringId::CardNotPasted).arg(damage.Reason());
        ShowMessage(Window(), message);
        return;
    }
    if (cards.addresses.empty())
        return;
    // All the cards are one step, to be undone together.
    RecordChange change;
    change.Swap(*store, {}, std::move(cards.addresses));
    ApplyChange(action, std::move(change));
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
