#pragma once
// Two-way sync of the addresses with one CardDAV address book, one card per address, by the rules of
// collection_sync.h. A card holds more than an address can (photos, birthdays, further labels): a change
// made here is written over the server's card, replacing only the parts the address holds. A card whose
// parts do not fit an address (a fifth number, a second postal address) is read-only.
#include "sync/collection_sync.h"

class AddressBookSync {
public:
    AddressBookSync(DavTransport& transport, QUrl collection);

    // Syncs the addresses of `doc` with the collection, updating `state` (see RunCollectionSync).
    bool Run(CTessarineDoc& doc, CollectionState& state, SyncReport& report, QString& failure);

private:
    DavTransport& transport_;
    QUrl collection_;
};
