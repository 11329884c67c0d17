/*
 * Checks how cards from other programs become addresses and how addresses are exported as vCard 3
 * and 4. ReadVCards returns the addresses together with a count of photos and a tally of
 * properties it had no use for, and throws ImportDamage when a file cannot be read. Import tests
 * compare single fields against small cards written inline or a fixture file. Export tests fill an
 * AddressStore, write it with WriteVCards and read the bytes back, so that writer and reader are
 * held to each other.
 */
#include "data/vcard.h"

#include "data/address.h"
#include "data/address_store.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a whole file from the exchange folder below the fixture path set at build time. If it
// cannot be opened, the expectation fails and the bytes are empty.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(TESSARINE_FIXTURES "/exchange/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The addresses are held through a base type, hence the cast. Neither the index nor the type is
// checked, so the size has to be asserted first where it is in doubt.
AddressFields FieldsOf(const ImportResult& result, int index) {
    return static_cast<const CAddress&>(*result.addresses[size_t(index)]).Fields();
}

TEST(VCardTest, ContactFileWithFoldingQuotedPrintableAndUtf8Imports) {
    const ImportResult result = ReadVCards(Fixture("contacts.vcf"));
    ASSERT_EQ(result.addresses.size(), 3u);
    // Photos have a count of their own, while other properties without a field are tallied by
    // name, so that an import can tell what was left out.
    EXPECT_EQ(result.photos, 1);
    EXPECT_EQ(result.properties.value("BDAY"), 1);
    EXPECT_EQ(result.properties.value("URL"), 1);

    const AddressFields smith = FieldsOf(result, 0);
    EXPECT_EQ(smith.texts[AddressFields::Salutation], "Mr");
    EXPECT_EQ(smith.texts[AddressFields::FirstName], "John");
    EXPECT_EQ(smith.texts[AddressFields::LastName], "Smith");
    // The department follows the company after a semicolon, as commas belong to company names.
    EXPECT_EQ(smith.texts[AddressFields::Company], "Acme Ltd; Sales");
    EXPECT_EQ(smith.texts[AddressFields::Position], "Sales manager");
    EXPECT_EQ(smith.texts[AddressFields::PostalAddress],
              "12 High Street\r\nSecond floor\r\nBristol BS1 4DJ\r\nUnited Kingdom");
    EXPECT_EQ(smith.Number(0), "+44 117 496 0000");
    EXPECT_EQ(smith.labels[0], 4); // Work
    EXPECT_EQ(smith.Number(1), "+44 7700 900123");
    EXPECT_EQ(smith.labels[1], 5); // Mobile
    // E-mail addresses share the number slots with telephone numbers, and only the label tells
    // them apart.
    EXPECT_EQ(smith.Number(2), "john.smith@example.com");
    EXPECT_EQ(smith.labels[2], 6); // E-mail
    // A folded line joins again where it was cut.
    EXPECT_EQ(smith.texts[AddressFields::Notes],
              "Met at the trade fair in 2026. Prefers calls in the morning, before ten.");
    EXPECT_EQ(smith.showAs, CAddress::ByName);

    const AddressFields mueller = FieldsOf(result, 1);
    EXPECT_EQ(mueller.texts[AddressFields::FirstName], QString::fromUtf8("Jürgen"));
    EXPECT_EQ(mueller.texts[AddressFields::LastName], QString::fromUtf8("Müller"));
    EXPECT_EQ(mueller.labels[0], 3); // Home
    EXPECT_EQ(mueller.texts[AddressFields::Notes],
              "Erste Zeile\r\nZweite Zeile mit einem sehr langen Text, der umbrochen wird.");

    // A card naming its company shows the company; a fifth number goes into the notes.
    const AddressFields cafe = FieldsOf(result, 2);
    EXPECT_EQ(cafe.showAs, CAddress::ByCompany);
    EXPECT_EQ(cafe.texts[AddressFields::Company], QString::fromUtf8("Ørsted Café"));
    EXPECT_EQ(cafe.Number(0), "+45-33-12-34-56");
    EXPECT_EQ(cafe.labels[0], 4);
    EXPECT_EQ(cafe.labels[1], 2); // Fax
    EXPECT_EQ(cafe.Number(3), "orders@example.dk");
    // The number that found no slot is written with the name of its label in front, so its kind is
    // not lost.
    EXPECT_EQ(cafe.texts[AddressFields::Notes], "Home: +45 1111");
    EXPECT_EQ(cafe.texts[AddressFields::PostalAddress],
              QString::fromUtf8("Nyhavn 1\r\n1051 København\r\nDenmark")); // Danish order
}

// The values are chosen to break a careless writer: semicolons, commas and a backslash have a
// meaning in a vCard and come back unchanged only if they are escaped on writing and unescaped on
// reading.
TEST(VCardTest, ExportedCardsReadBackToTheSameAddresses) {
    AddressStore store;
    AddressFields person;
    person.texts[AddressFields::Salutation] = "Dr";
    person.texts[AddressFields::FirstName] = QString::fromUtf8("Zoë");
    person.texts[AddressFields::LastName] = "O'Neill; Jr";
    person.texts[AddressFields::PostalAddress] = "Flat 3, The Old Mill\r\n4 River Road\r\nYork YO1 7AB";
    person.texts[AddressFields::Company] = "North, South & Co";
    person.texts[AddressFields::Position] = "Partner";
    // Four times 33 characters make 132, well past one line of 75 bytes, so the note has to be
    // folded. The backslash at the very end would swallow whatever follows it if it were not
    // escaped.
    person.texts[AddressFields::Notes] =
        QString("A long note that goes on and on, ").repeated(4) + "\r\nend\\";
    // All four slots are filled, with labels 2 to 5 and different numbers, so a swapped pair or a
    // lost label shows.
    for (int n = 0; n < 4; ++n) {
        person.texts[AddressFields::Number1 + n] = QStringLiteral("0%1 234").arg(n);
        person.labels[n] = n + 2;
    }
    store.Insert(std::make_unique<CAddress>(person));
    // This address has a first name as well, so the choice to show it by its company has to be
    // written out and read back.
    AddressFields company;
    company.texts[AddressFields::Company] = "Acme";
    company.texts[AddressFields::FirstName] = "Sam";
    company.texts[AddressFields::Number1] = "01 000";
    company.labels[0] = 1;
    company.showAs = CAddress::ByCompany;
    store.Insert(std::make_unique<CAddress>(company));

    for (const VCardVersion version : {VCardVersion::V3, VCardVersion::V4}) {
        SCOPED_TRACE(version == VCardVersion::V3 ? "3.0" : "4.0");
        const QByteArray file = WriteVCards(store, version);
        for (const QByteArray& line : file.split('\n'))
            EXPECT_LE(line.size(), 76); // 75 bytes and the carriage return
        const ImportResult back = ReadVCards(file);
        ASSERT_EQ(back.addresses.size(), 2u);
        // An empty tally shows that the reader understands every property the writer puts out.
        EXPECT_TRUE(back.properties.isEmpty());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(FieldsOf(back, i), store.AddressAt(i)->Fields()) << i;
    }
}

TEST(VCardTest, ACardsUidIsKeptAndWrittenBackAsItCame) {
    // Longer than a stored UID may be, so KeptUid has to give a shorter one in its place.
    const QByteArray longUid(300, 'u');
    // The kept UID is the plain value. In the folded row the line break and one space go, leaving
    // a\,b;c, then unescaping gives a,b;c, and the item1 group is dropped.
    const struct {
        const char* name;
        QByteArray line; // the card's UID line, if any
        QByteArray kept;
    } rows[] = {
        {"none", "", ""},
        {"a 3.0 card's", "UID:4f1c@example.com\r\n", "4f1c@example.com"},
        {"a 4.0 card's URN", "UID:urn:uuid:0f3a2b9e-51c4-4d7a-9a3e-6f0b1c2d3e4f\r\n",
         "urn:uuid:0f3a2b9e-51c4-4d7a-9a3e-6f0b1c2d3e4f"},
        {"escaped, folded and grouped", "item1.UID:a\\,b;\r\n c\r\n", "a,b;c"},
        {"too long to store", "UID:" + longUid + "\r\n", KeptUid(longUid)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImportResult read =
            ReadVCards("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jo Bloggs\r\n" + row.line + "END:VCARD\r\n");
        ASSERT_EQ(read.addresses.size(), 1u);
        EXPECT_TRUE(read.properties.isEmpty());
        // Checked before the address is moved into the store below, which leaves the pointer in
        // the result empty.
        EXPECT_EQ(read.addresses.front()->Uid(), row.kept);

        AddressStore store;
        store.Insert(std::move(read.addresses.front()));
        for (const VCardVersion version : {VCardVersion::V3, VCardVersion::V4}) {
            const QByteArray written = WriteVCards(store, version);
            // A card that came without a UID is exported without one, so none is made up. A
            // grouped UID is written back without its group.
            EXPECT_EQ(written.contains("\r\nUID:"), !row.kept.isEmpty());
            // For the long UID this also shows that a shortened one is stable: it is stored,
            // written and read again without being changed a second time.
            EXPECT_EQ(ReadVCards(written).addresses.front()->Uid(), row.kept);
        }
    }
    EXPECT_TRUE(KeptUid(longUid).size() <= kMaxStoredUid);
}

TEST(VCardTest, DamagedFilesAreRefusedWithTheirReason) {
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Row rows[] = {
        {"empty", "", "not a vCard file"},
        {"a calendar", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", "not a vCard file"},
        {"not closed", "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\n", "a card is not closed"},
        {"nested", "BEGIN:VCARD\r\nBEGIN:VCARD\r\nEND:VCARD\r\nEND:VCARD\r\n", "a card is not closed"},
        {"a line without a value", "BEGIN:VCARD\r\nFN:A\r\njust words\r\nEND:VCARD\r\n",
         "line 3 cannot be read"},
        {"an end without a card", "BEGIN:VCARD\r\nEND:VCARD\r\nEND:VCARD\r\n", "line 3 cannot be read"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            ReadVCards(row.bytes, "c.vcf");
            // Reached only when ReadVCards returns normally, which would mean the damage went
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ImportDamage& e) {
            EXPECT_TRUE(e.Reason().contains(QLatin1String(row.reason))) << e.Reason().toStdString();
        }
    }
}

// Line feeds alone are accepted as line ends. A placeholder stands in for the missing name so that
// the number is not lost with it, and a TEL without a type gets label 1.
TEST(VCardTest, ACardWithoutAnyNameIsStillImported) {
    const ImportResult result = ReadVCards("BEGIN:VCARD\nVERSION:3.0\nTEL:123\nEND:VCARD\n");
    ASSERT_EQ(result.addresses.size(), 1u);
    EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::FirstName], "* imported item *");
    EXPECT_EQ(FieldsOf(result, 0).labels[0], 1);
}

} // namespace

namespace {

// TEL 1 to 4 fill the slots and the first ADR the postal address. The rest goes below the card's
// own note, though NOTE comes last in the card: first the fifth number with its label, then the
// second address line by line.
TEST(VCardTest, WhatAnAddressHasNoFieldForFollowsTheNotes) {
    const ImportResult result = ReadVCards("BEGIN:VCARD\nVERSION:3.0\nN:Lee;Kim\nTEL:1\nTEL:2\nTEL:3\nTEL:4\n"
                                           "TEL;TYPE=FAX:5\nADR:;;1 Main St;Leeds\nADR:;;2 Side St;York\n"
                                           "NOTE:Friend\nEND:VCARD\n");
    ASSERT_EQ(result.addresses.size(), 1u);
    EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::PostalAddress], "1 Main St\r\nLeeds");
    EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::Notes], "Friend\r\nFax: 5\r\n2 Side St\r\nYork");
}

} // namespace

namespace {

// Encodes text as UTF-16 with its byte order mark in front. Each unit gives two bytes: ë, U+00EB,
// becomes 00 EB in big-endian order and EB 00 in little-endian.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return out;
}

// The same card is given as UTF-8 and in both orders of UTF-16. The ë in the name shows that the
// text was decoded in the right encoding, which ASCII letters alone would not prove for UTF-8.
TEST(VCardTest, AByteOrderMarkIsRead) {
    const QString card = QString::fromUtf8("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Zoë;Ann;;;\r\nEND:VCARD\r\n");
    const QByteArray files[] = {"\xEF\xBB\xBF" + card.toUtf8(), Utf16(card, false), Utf16(card, true)};
    for (const QByteArray& file : files) {
        const ImportResult result = ReadVCards(file);
        ASSERT_EQ(result.addresses.size(), 1u);
        EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::LastName], QString::fromUtf8("Zoë"));
    }
}

TEST(VCardTest, TheNameComesFromNWithListsJoinedElseFromFn) {
    // N wins over FN when it has content. Additional names join the first name and suffixes the
    // last, so John,James and Paul give "John James Paul". Without a usable N the FN is split, and
    // a single word becomes the first name. An FN equal to the company, or KIND:org, leaves both
    // names empty and shows the company. The empty department in "Acme;" adds nothing to the
    // company name.
    const struct {
        const char* name;
        const char* lines;
        const char* first;
        const char* last;
        const char* company;
        int showAs;
    } rows[] = {
        {"no N, FN and ORG", "FN:John Richter\nORG:Acme\n", "John", "Richter", "Acme", CAddress::ByName},
        {"empty N", "N:;;;;\nFN:Ann Lee\n", "Ann", "Lee", "", CAddress::ByName},
        {"lists in N", "N:Richter,Smith;John,James;Paul;Dr;Jr,III\nFN:x\n", "John James Paul",
         "Richter Smith Jr III", "", CAddress::ByName},
        {"FN names the company", "FN:Acme\nORG:Acme;\n", "", "", "Acme", CAddress::ByCompany},
        {"an organisation's card", "KIND:org\nFN:Acme\n", "", "", "Acme", CAddress::ByCompany},
        {"a company shown as company", "N:Lee;Ann\nORG:Acme\nX-ABShowAs:COMPANY\n", "Ann", "Lee", "Acme",
         CAddress::ByCompany},
        {"one word", "FN:Madonna\n", "Madonna", "", "", CAddress::ByName},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportResult result =
            ReadVCards(QByteArray("BEGIN:VCARD\nVERSION:3.0\n") + row.lines + "END:VCARD\n");
        ASSERT_EQ(result.addresses.size(), 1u);
        const AddressFields f = FieldsOf(result, 0);
        EXPECT_EQ(f.texts[AddressFields::FirstName], QString::fromUtf8(row.first));
        EXPECT_EQ(f.texts[AddressFields::LastName], QString::fromUtf8(row.last));
        EXPECT_EQ(f.texts[AddressFields::Company], QString::fromUtf8(row.company));
        EXPECT_EQ(f.showAs, row.showAs);
    }
}

TEST(VCardTest, ThePostalAddressIsTheCardsLabelElseItsPartsInTheCountrysOrder) {
    // A label is used as written, with \n, ^n and ^' decoded. In the row with two addresses the
    // label is typed WORK, so it belongs to the second and the first, typed HOME, is built from
    // its parts. Danish and German addresses put the postal code before the town, while Leeds
    // comes before LS1 1AA. X-ABADR only chooses the order: the code de does not appear in the
    // text.
    const struct {
        const char* name;
        const char* lines;
        const char* postal;
    } rows[] = {
        {"vCard 4 label",
         "ADR;LABEL=\"Rue Ordener 12\\n75018 Paris\\nFRANCE\":;;Rue Ordener 12;Paris;;75018;France\n",
         "Rue Ordener 12\r\n75018 Paris\r\nFRANCE"},
        {"label with carets", "ADR;LABEL=\"Villa ^'Rose^'^nNice\":;;Villa;Nice;;;\n",
         "Villa \"Rose\"\r\nNice"},
        {"vCard 3 label of the same kind",
         "ADR;TYPE=HOME:;;1 Main St;Leeds;;LS1 1AA;\nADR;TYPE=WORK:;;2 Side St;York;;YO1 7AB;\n"
         "LABEL;TYPE=WORK:Side Street 2\\nYork\n",
         "1 Main St\r\nLeeds LS1 1AA"},
        {"country order", "ADR:;;Vesterbrogade 1;København K;;1450;Danmark\n",
         "Vesterbrogade 1\r\n1450 København K\r\nDanmark"},
        {"country code beside it", "item1.ADR:;;Hauptstr. 5;Berlin;;10115;\nitem1.X-ABADR:de\n",
         "Hauptstr. 5\r\n10115 Berlin"},
        {"a label alone", "LABEL:PO Box 3\\nOslo\n", "PO Box 3\r\nOslo"},
    };
    // Each card says version 4.0, even those with a separate LABEL line, so the reader must accept
    // both ways of giving a label whatever the version.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportResult result =
            ReadVCards(QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:A B\n") + row.lines + "END:VCARD\n");
        ASSERT_EQ(result.addresses.size(), 1u);
        EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::PostalAddress], QString::fromUtf8(row.postal));
        // Labels and country codes count as used, including the label that belongs to the second
        // address.
        EXPECT_TRUE(result.properties.isEmpty());
    }
    // The second address's own label follows the notes.
    const ImportResult two =
        ReadVCards("BEGIN:VCARD\nFN:A B\nADR;TYPE=HOME:;;1 Main St;Leeds;;LS1 1AA;\n"
                   "ADR;TYPE=WORK:;;2 Side St;York;;YO1 7AB;\nLABEL;TYPE=WORK:Side Street 2\\nYork\n"
                   "END:VCARD\n");
    // The label replaces the parts here too, so "2 Side St" must not appear beside it.
    EXPECT_EQ(FieldsOf(two, 0).texts[AddressFields::Notes], "Side Street 2\r\nYork");
}

// The writer has to take the text apart again. The last line is the country, the one before it
// splits into Bristol and BS1 4DJ, and the lines above form the street. In the company the
// semicolon separates the department and becomes the separator of ORG, while the comma belongs to
// the name and is escaped.
TEST(VCardTest, ExportWritesThePartsOfTheAddressAndTheCompany) {
    AddressStore store;
    AddressFields f;
    f.texts[AddressFields::LastName] = "Smith";
    f.texts[AddressFields::Company] = "Acme, Ltd; Sales";
    f.texts[AddressFields::PostalAddress] =
        "12 High Street\r\nSecond floor\r\nBristol BS1 4DJ\r\nUnited Kingdom";
    store.Insert(std::make_unique<CAddress>(f));
    // Version 4 carries the address as typed in a LABEL parameter, with ^n for its line breaks.
    // The ADR parts are the same in both versions.
    const struct {
        VCardVersion version;
        const char* adr;
    } rows[] = {
        {VCardVersion::V3, "ADR:;;12 High Street\\nSecond floor;Bristol;;BS1 4DJ;United Kingdom\r\n"},
        {VCardVersion::V4, "ADR;LABEL=\"12 High Street^nSecond floor^nBristol BS1 4DJ^nUnited Kingdom\":;;12 "
                           "High Street\\nSecond floor;Bristol;;BS1 4DJ;United Kingdom\r\n"},
    };
    for (const auto& row : rows) {
        const QByteArray file = WriteVCards(store, row.version);
        QByteArray unfolded = file;
        // Folding may cut a line anywhere, so the folds are undone before searching for whole
        // lines.
        unfolded.replace("\r\n ", "");
        EXPECT_TRUE(unfolded.contains(row.adr)) << file.toStdString();
        EXPECT_TRUE(unfolded.contains("\r\nORG:Acme\\, Ltd;Sales\r\n")) << file.toStdString();
        // Read back from its parts alone, as a program that writes no label gives it, the address is the
        // same.
        QByteArray partsOnly;
        // Separate LABEL lines are dropped, and from an ADR with a label all up to the closing
        // quote and colon is cut, two characters that the + 2 skips. The split keeps each carriage
        // return, so adding the line feed restores the line ends. The empty last piece becomes a
        // blank line, which the reader must tolerate.
        for (const QByteArray& line : unfolded.split('\n')) {
            if (!line.startsWith("LABEL"))
                partsOnly
                    .append(line.startsWith("ADR;LABEL") ? "ADR:" + line.mid(line.indexOf("\":") + 2) : line)
                    .append('\n');
        }
        // With no label to fall back on, this equality holds only if the parts were divided so
        // that the reader's country order puts them together as typed.
        EXPECT_EQ(FieldsOf(ReadVCards(partsOnly), 0), f);
    }
}

} // namespace
