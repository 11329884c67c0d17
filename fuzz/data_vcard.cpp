// Bytes as a vCard file: read into addresses (or refused as damaged), then written as vCard 3.0 and 4.0,
// each of which must read back to as many addresses. A single card is also written over with its address
// (as a sync writes a change into a server's card): unchanged it must read back as it did, changed it
// must still be one card.
#include "data/address.h"
#include "data/address_store.h"
#include "data/import_result.h"
#include "data/vcard.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ImportResult result;
    try {
        result = ReadVCards(bytes);
    } catch (const ImportDamage&) {
        return 0;
    }
    if (result.addresses.size() == 1) {
        const CAddress& read = static_cast<const CAddress&>(*result.addresses.front());
        // Written over with no change, the card reads back as it did; with a change, as one card.
        AddressFields changed = read.Fields();
        changed.texts[AddressFields::FirstName] += QStringLiteral("x");
        changed.texts[AddressFields::Notes] += QStringLiteral("y");
        changed.showAs = changed.showAs == CAddress::ByName ? CAddress::ByCompany : CAddress::ByName;
        for (const AddressFields& fields : {read.Fields(), changed}) {
            const QByteArray over = WriteVCardOver(bytes, CAddress(fields));
            try {
                if (over.isEmpty())
                    continue;
                ImportResult back = ReadVCards(over);
                if (back.addresses.size() != 1 ||
                    (fields == read.Fields() &&
                     static_cast<const CAddress&>(*back.addresses.front()).Fields() != fields))
                    std::abort();
            } catch (const ImportDamage&) {
                std::abort();
            }
        }
    }
    AddressStore store;
    const int count = int(result.addresses.size());
    store.InsertAll(std::move(result.addresses));
    for (const VCardVersion version : {VCardVersion::V3, VCardVersion::V4}) {
        try {
            if (int(ReadVCards(WriteVCards(store, version)).addresses.size()) != count)
                std::abort();
        } catch (const ImportDamage&) {
            std::abort();
        }
    }
    return 0;
}
