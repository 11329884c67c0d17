#pragma once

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

// Adds one address per record of `text` to the store and returns how many it added; `layout` (when given)
// receives the name of the program whose columns the header has: ours, or those of Outlook, Google
// Contacts or Thunderbird, which ForeignCsvLayout maps. A file whose format cannot be detected, or a line
// longer than the reading window, throws FileError(InvalidFile); the addresses read before it are added
// all the same. A header naming no known column, or more records than the store may hold, throws
// ImportDamage and adds none. In a comma-separated file with a plain header a double quote still quotes a
// field; a file without a Type column shows records naming a person by name. An apostrophe that export
// put before a value is taken off again.
int AddressesFromCsv(AddressStore& store, const QString& text, const QString& path = {},
                     QString* layout = nullptr);
// Reads an import file (UTF-16 with a byte order mark, else UTF-8 when valid, else Windows-1252).
// Throws FileError.
int ImportAddresses(AddressStore& store, const QString& path, QString* layout = nullptr);
