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
#include "sections/addresses/address_page.h"

#include <QSet>

ItemStore* AddressPair::RecordStore() const {
    return Store();
}

const ItemSheet* AddressPair::RecordSheet() const {
    return &Sheets().address;
}

void AddressPair::MarkAddress(CAddress& address, bool marked) {
    AddressStore* store = Store();
    if (!store || store->IndexOf(&address) < 0)
        return;
    RecordChange change;
    change.Mark(address, RecordMark::Marked, marked);
    ApplyChange(CommandActionName(marked ? Cmd::MarkAddress : Cmd::UnmarkAddress), std::move(change));
}

bool AddressPair::ShowMarkInPlace(const CAddress& address) {
    bool shown = false;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        if (Page(side)->IsDivider())
            continue;
        for (int i = 0; AddressLine* line = AddressPageAt(side)->LineAt(i); ++i) {
            if (line->Address() == &address) {
                line->ShowMark();
                shown = true;
            }
        }
    }
    return shown;
}

void AddressPair::ShowStoreChange(const StoreChange& change) {
    auto* address = dynamic_cast<CAddress*>(change.shown);
    // A mark moves no address, so the lines showing it follow in place: the line of a box being clicked
    // must outlive the click. An address off the pages is turned to like any other change.
    if (change.marksOnly && address && ShowMarkInPlace(*address))
        return;
    Selection().Assign(AddressSelection(address));
    // The pages may show an address that has gone: refill before anything is drawn.
    RefillAt(address ? Book().AddressPlaceOf(address) : AddressPlaceOf(FirstPosition()));
}

void AddressPair::Paste(std::unique_ptr<CItem> item) {
    if (!dynamic_cast<CAddress*>(item.get())) {
        PagePair::Paste(std::move(item));
        return;
    }
    // A paste adds: the selected address is the user's own and stays.
    StorePasted(std::move(item));
}

void AddressPair::PasteText(const QString& text) {
    if (text.trimmed().startsWith(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive)) {
        PasteCards(text);
        return;
    }
    const AddressFields fields = AddressFieldsFromText(text);
    if (fields.texts[AddressFields::FirstName].isEmpty() && fields.texts[AddressFields::LastName].isEmpty())
        return;
    StorePasted(std::make_unique<CAddress>(fields));
}

void AddressPair::PasteCards(const QString& text) {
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
    // A paste adds: a card the book holds already comes in as a copy, so that one UID stays one address.
    QSet<QByteArray> held;
    for (const auto& address : *store)
        held.insert(address->Uid());
    for (auto& card : cards.addresses) {
        if (held.contains(card->Uid()))
            card->SetUid({});
    }
    // All the cards are one step, to be undone together.
    RecordChange change;
    change.Swap(*store, {}, std::move(cards.addresses));
    ApplyChange(RecordActionName(RecordVerb::Paste, SectionId::Addresses), std::move(change));
}
