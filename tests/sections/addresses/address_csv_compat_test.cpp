// Address books written by other programs: a mail program's export (many columns we do not know, fields
// quoted only where they hold commas, quotes or line breaks, UTF-8 with or without a byte order mark)
// gives the columns we know and ignores the rest; and what we export comes back character for character.
#include "data/address.h"
#include "data/address_store.h"
#include "data/csv_exchange.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does. The caller
// asserts that the bytes are not empty, so a missing fixture fails there and not later as a wrong
// address count.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(TESSARINE_FIXTURES "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fields without a parameter keep their defaults. The test compares the whole texts and labels, so
// a value from an unknown column that landed in one of those other fields would fail too. The
// single number goes into Number1 and its label into slot 0.
AddressFields Expected(const char* first, const char* last, const char* company, const char* position,
                       const char* postal, int label, const char* number, const char* notes) {
    AddressFields fields;
    fields.texts[AddressFields::FirstName] = QString::fromUtf8(first);
    fields.texts[AddressFields::LastName] = QString::fromUtf8(last);
    fields.texts[AddressFields::Company] = QString::fromUtf8(company);
    fields.texts[AddressFields::Position] = QString::fromUtf8(position);
    fields.texts[AddressFields::PostalAddress] = QString::fromUtf8(postal);
    fields.texts[AddressFields::Number1] = QString::fromUtf8(number);
    fields.labels[0] = label;
    fields.texts[AddressFields::Notes] = QString::fromUtf8(notes);
    return fields;
}

TEST(AddressCsvCompatibility, AMailProgramsExportGivesTheColumnsWeKnow) {
    const QByteArray plain = Fixture("mail_address_book.csv");
    ASSERT_FALSE(plain.isEmpty());
    const AddressFields expected[] = {
        Expected("Ada", "Lovelace", "Analytical Engines, Ltd", "Programmer",
                 "12 St James's Square\r\nLondon, SW1", 6, "ada@example.org",
                 "First line of notes\r\nsecond line, with a comma\r\nand a \"quoted\" word"),
        Expected("", "", "Widgets \"R\" Us, Inc.", "Support", "", 1, "555-0100", "Open 9-5\r\nweekdays"),
        Expected("\u00C9mile", "Zola", "", "", "21 bis, rue de Bruxelles", 4, "+33 1 23 45 67 89",
                 "\u00C9crivain \u2014 naturaliste"),
    };
    struct Case {
        const char* name;
        // Both cases carry the same records. A byte order mark left in the text would become part
        // of the first column's name, and that column would no longer be recognised.
        QByteArray bytes;
    } cases[] = {{"without a byte order mark", plain}, {"with a byte order mark", "\xEF\xBB\xBF" + plain}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes out the buffered bytes before ReadAddressFile opens the same path.
        file.close();
        AddressStore store;
        store.InsertAll(ReadAddressFile(path).addresses);
        // Stops here on a wrong count, since the loop below reads addresses 0 to 2 by position.
        ASSERT_EQ(store.size(), 3) << c.name;
        for (int i = 0; i < 3; ++i) {
            AddressFields fields = store.AddressAt(i)->Fields();
            fields.showAs = expected[i].showAs; // compared below
            EXPECT_EQ(fields.texts, expected[i].texts) << c.name << " address " << i;
            EXPECT_EQ(fields.labels, expected[i].labels) << c.name << " address " << i;
        }
        // A file without a Type column shows people by name and a company alone by its company.
        EXPECT_EQ(store.AddressAt(0)->GetShowAs(), CAddress::ByName) << c.name;
        EXPECT_EQ(store.AddressAt(1)->GetShowAs(), CAddress::ByCompany) << c.name;
        EXPECT_EQ(store.AddressAt(2)->GetShowAs(), CAddress::ByName) << c.name;
    }
}

TEST(AddressCsvCompatibility, AnExportComesBackCharacterForCharacter) {
    AddressStore book;
    AddressFields all;
    // Every field gets a comma, quotes, a semicolon, a tab and characters outside ASCII, the last
    // of them a surrogate pair in UTF-16. The field's number is part of its text, so two swapped
    // columns show up.
    for (int i = 0; i < AddressFields::Count; ++i)
        all.texts[i] = QStringLiteral("Field %1, \"quoted\"; with\ttab \u00E9\u4E2D\U0001F600").arg(i);
    // Set after the loop, which would otherwise overwrite it. Line breaks within quotes and the
    // spaces at both ends must survive.
    all.texts[AddressFields::PostalAddress] = QStringLiteral("Line 1\r\n\"Line, 2\"\r\n  spaced  ");
    all.texts[AddressFields::Notes] = QStringLiteral("Notes\r\n\r\nafter a blank line, \"end\"");
    // Four different labels, so that one stored in the wrong slot is noticed.
    all.labels = {1, 0, 6, 5};
    all.showAs = CAddress::ByCompany;
    all.marked = true;
    book.Insert(std::make_unique<CAddress>(all));
    // This address keeps the default showAs and mark, so the round trip covers values other than
    // those set on the first one.
    AddressFields person;
    person.texts[AddressFields::LastName] = QStringLiteral("O'Neil");
    person.texts[AddressFields::FirstName] = QStringLiteral("'Quoted' Kate");
    book.Insert(std::make_unique<CAddress>(person));
    AddressFields company;
    // The text itself begins with a quote, which the reader must not take for the quoting of the
    // field.
    company.texts[AddressFields::Company] = QStringLiteral("\"Quotes\" Ltd");
    company.showAs = CAddress::ByCompany;
    book.Insert(std::make_unique<CAddress>(company));

    // The export is UTF-8 bytes while the reader takes text, hence the decoding in between.
    const QByteArray exported = AddressesToCsv(book);
    AddressStore back;
    back.InsertAll(ReadAddressCsv(QString::fromUtf8(exported)).addresses);
    ASSERT_EQ(back.size(), book.size());
    for (int i = 0; i < book.size(); ++i) {
        // Addresses are paired by position, so the order of the book must come back as well.
        const CAddress& before = *book.AddressAt(i);
        const CAddress& after = *back.AddressAt(i);
        EXPECT_EQ(after.Fields().texts, before.Fields().texts) << i;
        EXPECT_EQ(after.Fields().labels, before.Fields().labels) << i;
        EXPECT_EQ(after.GetShowAs(), before.GetShowAs()) << i;
        EXPECT_EQ(after.IsMarked(), before.IsMarked()) << i;
        EXPECT_TRUE(after.IsSameAs(before)) << i;
    }
    // A second export must match the first byte for byte, which also covers what the comparisons
    // above do not look at, such as the header and the quoting.
    EXPECT_EQ(AddressesToCsv(back), exported);
}

} // namespace
