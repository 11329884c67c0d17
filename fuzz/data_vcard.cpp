// Bytes as a vCard file: read into addresses (or refused as damaged), then written as vCard 3.0 and 4.0,
// each of which must read back to as many addresses.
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
