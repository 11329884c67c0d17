#pragma once

#include "data/import_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class AddressStore;

// The address book as comma-separated text, exchanged with other programs: a header line of column names,
// then one line per address.

// The column names, in the order they are written.
const QStringList& AddressColumns();

// The export file's bytes (UTF-8 with a byte order mark): every address of the store in store order. A
// value that a spreadsheet would take for a formula is written after an apostrophe.
QByteArray AddressesToCsv(const AddressStore& store);
// Writes the export file. Throws FileError (saving causes).
void ExportAddresses(const AddressStore& store, const QString& path);
// Writes the bytes of any exchange file atomically; a new file is private to the user. Throws FileError.
void WriteExchangeFile(const QByteArray& bytes, const QString& path);

// The addresses of `text`, one per record, and in `layout` the name of the program whose columns the
// header has: ours, or those of Outlook, Google Contacts or Thunderbird, which ForeignCsvLayout maps. A
// damaged file gives none: one whose format cannot be detected, or with a line longer than the reading
// window, throws FileError(InvalidFile); a header naming no known column, or more records than an address
// store may hold, throws ImportDamage. In a comma-separated file with a plain header a double quote still
// quotes a field; a file without a Type column shows records naming a person by name. An apostrophe that
// export put before a value is taken off again.
ImportResult ReadAddressCsv(const QString& text, const QString& path = {});
// Reads an import file (UTF-16 with a byte order mark, else UTF-8 when valid, else Windows-1252).
// Throws FileError.
ImportResult ReadAddressFile(const QString& path);
