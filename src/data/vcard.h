#pragma once
// Reading and writing vCard files (versions 2.1, 3.0 and 4.0) for the address book: names, company and
// position, postal address, numbers with their labels, notes. A file holds any number of cards.
#include "data/import_result.h"

#include <QByteArray>

#include <cstddef>

class AddressStore;
class CAddress;

// Contact files carry photos: they may be larger than calendars, but never larger than this.
inline constexpr std::size_t kMaxVCardFileSize = std::size_t(128) << 20;

enum class VCardVersion { V3, V4 };

// One address per card. Numbers beyond the four an address holds, and postal addresses after the first,
// go into the notes; photos and properties with nowhere to go are counted. A card's UID is kept. Throws
// ImportDamage.
ImportResult ReadVCards(const QByteArray& bytes, const QString& path = {});

// Gives every address that has no UID a new one, which it keeps from then on. Returns whether any was given.
bool GiveUids(AddressStore& store);
// Every address of the store, in store order, one card each, with its UID when it has one (UTF-8, lines
// folded at 75 bytes).
QByteArray WriteVCards(const AddressStore& store, VCardVersion version);
// One address as one card, as WriteVCards writes it.
QByteArray WriteVCard(const CAddress& address, VCardVersion version);

// The card `original` (one card of version 3.0 or 4.0, as another program wrote it) with the parts of it
// that `address` holds (name, company, position, postal address, numbers, notes) written over where the
// address has them otherwise; every other property, and every part the address leaves as it was, stays
// as it stands. Empty when `original` is no such card or holds more of a part than an address can (a
// fifth number, a second postal address), which could only be written back short.
QByteArray WriteVCardOver(const QByteArray& original, const CAddress& address);
