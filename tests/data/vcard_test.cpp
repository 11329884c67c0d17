#include "data/vcard.h"

#include "data/address.h"
#include "data/address_store.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(TESSARINE_FIXTURES "/exchange/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

AddressFields FieldsOf(const ImportResult& result, int index) {
    return static_cast<const CAddress&>(*result.addresses[size_t(index)]).Fields();
}

TEST(VCardTest, ContactFileWithFoldingQuotedPrintableAndUtf8Imports) {
    const ImportResult result = ReadVCards(Fixture("contacts.vcf"));
    ASSERT_EQ(result.addresses.size(), 3u);
    EXPECT_EQ(result.photos, 1);
    EXPECT_EQ(result.properties.value("BDAY"), 1);
    EXPECT_EQ(result.properties.value("URL"), 1);

    const AddressFields smith = FieldsOf(result, 0);
    EXPECT_EQ(smith.texts[AddressFields::Salutation], "Mr");
    EXPECT_EQ(smith.texts[AddressFields::FirstName], "John");
    EXPECT_EQ(smith.texts[AddressFields::LastName], "Smith");
    EXPECT_EQ(smith.texts[AddressFields::Company], "Acme Ltd, Sales");
    EXPECT_EQ(smith.texts[AddressFields::Position], "Sales manager");
    EXPECT_EQ(smith.texts[AddressFields::PostalAddress],
              "12 High Street\r\nSecond floor\r\nBristol BS1 4DJ\r\nUnited Kingdom");
    EXPECT_EQ(smith.Number(0), "+44 117 496 0000");
    EXPECT_EQ(smith.labels[0], 4); // Work
    EXPECT_EQ(smith.Number(1), "+44 7700 900123");
    EXPECT_EQ(smith.labels[1], 5); // Mobile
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
    EXPECT_EQ(cafe.texts[AddressFields::Notes], "Home: +45 1111");
    EXPECT_EQ(cafe.texts[AddressFields::PostalAddress],
              QString::fromUtf8("Nyhavn 1\r\nKøbenhavn 1051\r\nDenmark"));
}

TEST(VCardTest, ExportedCardsReadBackToTheSameAddresses) {
    AddressStore store;
    AddressFields person;
    person.texts[AddressFields::Salutation] = "Dr";
    person.texts[AddressFields::FirstName] = QString::fromUtf8("Zoë");
    person.texts[AddressFields::LastName] = "O'Neill; Jr";
    person.texts[AddressFields::PostalAddress] = "Flat 3, The Old Mill\r\n4 River Road\r\nYork YO1 7AB";
    person.texts[AddressFields::Company] = "North, South & Co";
    person.texts[AddressFields::Position] = "Partner";
    person.texts[AddressFields::Notes] =
        QString("A long note that goes on and on, ").repeated(4) + "\r\nend\\";
    for (int n = 0; n < 4; ++n) {
        person.texts[AddressFields::Number1 + n] = QStringLiteral("0%1 234").arg(n);
        person.labels[n] = n + 2;
    }
    store.Insert(std::make_unique<CAddress>(person));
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
        EXPECT_TRUE(back.properties.isEmpty());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(FieldsOf(back, i), store.AddressAt(i)->Fields()) << i;
    }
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
            ADD_FAILURE() << "no error";
        } catch (const ImportDamage& e) {
            EXPECT_TRUE(e.Reason().contains(QLatin1String(row.reason))) << e.Reason().toStdString();
        }
    }
}

TEST(VCardTest, ACardWithoutAnyNameIsStillImported) {
    const ImportResult result = ReadVCards("BEGIN:VCARD\nVERSION:3.0\nTEL:123\nEND:VCARD\n");
    ASSERT_EQ(result.addresses.size(), 1u);
    EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::FirstName], "* imported item *");
    EXPECT_EQ(FieldsOf(result, 0).labels[0], 1);
}

} // namespace

namespace {

TEST(VCardTest, WhatAnAddressHasNoFieldForFollowsTheNotes) {
    const ImportResult result = ReadVCards("BEGIN:VCARD\nVERSION:3.0\nN:Lee;Kim\nTEL:1\nTEL:2\nTEL:3\nTEL:4\n"
                                           "TEL;TYPE=FAX:5\nADR:;;1 Main St;Leeds\nADR:;;2 Side St;York\n"
                                           "NOTE:Friend\nEND:VCARD\n");
    ASSERT_EQ(result.addresses.size(), 1u);
    EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::PostalAddress], "1 Main St\r\nLeeds");
    EXPECT_EQ(FieldsOf(result, 0).texts[AddressFields::Notes], "Friend\r\nFax: 5\r\n2 Side St\r\nYork");
}

} // namespace
