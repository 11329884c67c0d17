// Bytes as an address import file: decoded as a text file, read as delimited text into the address store,
// then exported. Imports may fail only with an invalid-file error.
#include "data/address_store.h"
#include "data/archive_error.h"
#include "data/csv_exchange.h"
#include "data/csv_reader.h"
#include "platform/codepage1252.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = DecodeTextFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    AddressStore store;
    try {
        store.InsertAll(ReadAddressCsv(text).addresses);
    } catch (const FileError& e) {
        if (e.GetCause() != FileError::Cause::InvalidFile)
            std::abort();
    }
    // Our own export of whatever was imported must import to as many addresses.
    // (A record whose export outgrows the reading window cannot come back; that is the format's limit.)
    const QByteArray exported = AddressesToCsv(store);
    AddressStore back;
    try {
        if (std::ssize(ReadAddressCsv(QString::fromUtf8(exported)).addresses) != store.size())
            std::abort();
    } catch (const FileError&) {
        if (exported.size() <= kCsvWindow)
            std::abort();
    }
    return 0;
}
