// Addresses made from pasted text: the name with its title, labelled and bare numbers and e-mail
// addresses, the postal lines; and the text an address is copied as comes back as the same address.
#include "data/address.h"
#include "data/address_from_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An expected number with its label code. By the cases below, Tel gives 1, Fax 2, H 3, W 4, Mobile
// 5 and E-mail 6; 0 means that there is no label.
struct Number {
    const char* text;
    int label;
};

// One pasted text and the fields it must give. An empty string means that the field has to stay
// empty, so text landing in the wrong field is noticed too.
struct TextCase {
    const char* name;
    const char* text;
    const char* title;
    const char* first;
    const char* last;
    const char* postal; // lines joined by "|"
    std::vector<Number> numbers;
    const char* notes;
};

// A bare "+1 217 555 0100" is taken as a number with label 1, while "10001 New York" remains a
// postal line. A label counts when a number or an e-mail address follows: "Work: Acme Ltd" goes
// into the postal address whole. There are four places for numbers, so a fifth moves to the notes
// with its label still in front.
TEST(AddressFromTextTest, ReadsTheNameTheNumbersAndThePostalLines) {
    const TextCase cases[] = {
        {"a label with numbers",
         "Dr Anna Müller\nHauptstr. 1\n20095 Hamburg\nTel: +49 40 1234567\nE-mail: anna@example.de",
         "Dr",
         "Anna",
         "Müller",
         "Hauptstr. 1|20095 Hamburg",
         {{"+49 40 1234567", 1}, {"anna@example.de", 6}},
         ""},
        {"a signature with labels without colons and bare lines",
         "Ann Able\r\nMobile +44 7700 900123\r\nann@able.example\r\n+1 217 555 0100\r\nFax: 01632 960999",
         "",
         "Ann",
         "Able",
         "",
         {{"+44 7700 900123", 5}, {"ann@able.example", 6}, {"+1 217 555 0100", 1}, {"01632 960999", 2}},
         ""},
        {"short labels, a fifth number into the notes",
         "Bob Baker\nT: 1111111\nM: 2222222\nW: 3333333\nH: 4444444\nF: 5555555",
         "",
         "Bob",
         "Baker",
         "",
         {{"1111111", 1}, {"2222222", 5}, {"3333333", 4}, {"4444444", 3}},
         "F: 5555555"},
        {"particles and a postcode that is no number",
         "Mr. Dick van Dyke\n10001 New York\nWork: 555 0100",
         "Mr",
         "Dick",
         "van Dyke",
         "10001 New York",
         {{"555 0100", 4}},
         ""},
        {"a label before words is no number",
         "Ann Able\nWork: Acme Ltd\nMail: 1 High St",
         "",
         "Ann",
         "Able",
         "Work: Acme Ltd|Mail: 1 High St",
         {},
         ""},
        {"a word that only looks like a label",
         "Ada King Lovelace\nHome Farm\nTelford",
         "",
         "Ada King",
         "Lovelace",
         "Home Farm|Telford",
         {},
         ""},
    };
    // The texts hold UTF-8 bytes and are converted before comparing. Postal lines must come back
    // joined by CR LF, whichever line ends the pasted text had.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AddressFields fields = AddressFieldsFromText(QString::fromUtf8(c.text));
        EXPECT_EQ(fields.texts[AddressFields::Salutation], QString::fromUtf8(c.title));
        EXPECT_EQ(fields.texts[AddressFields::FirstName], QString::fromUtf8(c.first));
        EXPECT_EQ(fields.texts[AddressFields::LastName], QString::fromUtf8(c.last));
        EXPECT_EQ(fields.texts[AddressFields::PostalAddress],
                  QString::fromUtf8(c.postal).replace(u'|', QStringLiteral("\r\n")));
        // Runs over all number places, not just the expected ones, so a stray number or label in
        // an unused place fails. The check on the size keeps the index within the vector.
        for (int n = 0; n < AddressFields::kNumberCount; ++n) {
            const bool given = n < int(c.numbers.size());
            EXPECT_EQ(fields.Number(n), given ? QString::fromUtf8(c.numbers[n].text) : QString()) << n;
            EXPECT_EQ(fields.labels[n], given ? c.numbers[n].label : 0) << n;
        }
        EXPECT_EQ(fields.texts[AddressFields::Notes], QString::fromUtf8(c.notes));
    }
}

// The copied text has no labels for title, names or postal lines, so reading it back depends on
// their order and form. "de Bee" tries a last name that begins with a particle.
TEST(AddressFromTextTest, AnAddressCopiedAsTextPastesBackAsItWas) {
    AddressFields f;
    f.texts[AddressFields::Salutation] = "Ms";
    f.texts[AddressFields::FirstName] = "Ann";
    f.texts[AddressFields::LastName] = "de Bee";
    f.texts[AddressFields::PostalAddress] = "1 High St\r\nLeeds LS1 1AA";
    // The number texts follow each other from Number1 on, and labels runs parallel to them from 0.
    // The fourth place is left empty, with label 0.
    f.texts[AddressFields::Number1] = "0113 496 0000";
    f.texts[AddressFields::Number1 + 1] = "07700 900456";
    f.texts[AddressFields::Number1 + 2] = "ann@bee.example";
    f.labels = {1, 5, 6, 0};
    const AddressFields back = AddressFieldsFromText(CAddress(f).CopyAsText());
    // The reference is what CAddress gives back for these fields, not the fields themselves, so
    // the comparison covers just the copying and the pasting.
    EXPECT_EQ(back, CAddress(f).Fields());
}

} // namespace
