#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// The texts of an address as the editing sheet, the exchange file and the packed record see them.
struct AddressFields {
    enum Index : int {
        FirstName = 0,
        LastName = 1,
        PostalAddress = 2, // lines separated by "\r\n"
        Number1 = 3,       // numbers 1 to 4 at indexes 3 to 6
        Company = 7,
        Position = 8,
        Notes = 9,
        Salutation = 10,
        Count = 11
    };
    static constexpr int kNumberCount = 4;
    // Labels of numbers: 0 "(none)", 1 "Tel", 2 "Fax", 3 "Home", 4 "Work", 5 "Mobile", 6 "E-mail".
    static constexpr int kLabelCount = 7;

    std::array<QString, Count> texts;
    std::array<int, kNumberCount> labels{0, 0, 0, 0};
    int showAs = 1; // 1 by name (a person), 2 by company
    bool marked = false;

    const QString& Number(int n) const { return texts[Number1 + n]; }

    bool operator==(const AddressFields&) const = default;
};

// The packed block of an address's texts: for each non-empty field in index order a tag byte, the text and
// a zero byte, then 0xFF. Text is Windows-1252; a block whose texts the code page cannot hold is written in
// UTF-8 and opened by an entry that marks it (see the source for why it sits where it does). A block
// longer than a record can hold (65535 bytes) has its longest texts cut.
QByteArray PackAddressTexts(const AddressFields& fields);
// Fills the texts and number labels of `fields` from a packed block; other members are left alone.
void UnpackAddressTexts(const QByteArray& packed, AddressFields& fields);

// The parts that are not empty joined by `separator`, as the parts of a name or of a postal address are.
QString JoinNonEmpty(const QStringList& parts, const QString& separator);

// The tag of the entry that marks a UTF-8 block.
inline constexpr quint8 kAddressUtf8Tag = 0x7F;
