#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class AddressStore;

// The address book as comma-separated text, exchanged with other programs: a header line of column names,
// then one line per address.

// The column names, in the order they are written.
const QStringList& AddressColumns();

// The export file's bytes (UTF-8): every address of the store in store order.
QByteArray AddressesToCsv(const AddressStore& store);
// Writes the export file. Throws FileError (saving causes).
void ExportAddresses(const AddressStore& store, const QString& path);
// Writes the bytes of any exchange file atomically; a new file is private to the user. Throws FileError.
void WriteExchangeFile(const QByteArray& bytes, const QString& path);

// Adds one address per record of `text` to the store and returns how many it added. A file whose format
// cannot be detected, or a line longer than the reading window, throws FileError(InvalidFile); the
// addresses read before it are added all the same. A file with more records than the store may hold
// throws FileError(InvalidFile) and adds none. In a comma-separated file with a plain header a double
// quote still quotes a field; a file without a Type column shows records naming a person by name.
int AddressesFromCsv(AddressStore& store, const QString& text, const QString& path = {});
// Reads an import file (UTF-8 when valid, else Windows-1252). Throws FileError.
int ImportAddresses(AddressStore& store, const QString& path);
