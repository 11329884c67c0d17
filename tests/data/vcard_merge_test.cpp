// Writing an address over the card another program wrote: only the parts the address changed are
// replaced, everything else stays as that program wrote it.
#include "data/address.h"
#include "data/vcard.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// As a phone writes a contact shown by its company: bookkeeping, a photo, a birthday, a labelled number,
// typed numbers.
const QByteArray kPhoneCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Phone//Contacts 1.0//EN\r\n"
                              "UID:ann-1\r\nN:Smith;Ann;;Dr;\r\nFN:Acme\r\nORG:Acme\r\nX-ABShowAs:COMPANY\r\n"
                              "TEL;TYPE=CELL,VOICE,pref:+1 555 0100\r\n"
                              "item1.TEL:+1 555 0199\r\nitem1.X-ABLabel:_$!<Other>!$_\r\n"
                              "item2.ADR;TYPE=HOME:;;1 Main St;Springfield;;12345;\r\n"
                              "item2.X-ABADR:us\r\nBDAY:1980-05-01\r\n"
                              "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgH\r\n"
                              " BwcJCQgKDA==\r\nREV:2027-01-01T09:00:00Z\r\nEND:VCARD\r\n";

// Reads a file expected to hold one card. The result is built from the fields alone, so the UID
// does not come along and a test that needs it must set it.
CAddress Read(const QByteArray& card) {
    ImportResult read = ReadVCards(card);
    EXPECT_EQ(read.addresses.size(), 1u);
    return CAddress(static_cast<const CAddress&>(*read.addresses.front()).Fields());
}

// Lines are replaced in groups, not one by one. A new first name rewrites N, FN and X-ABShowAs
// together, and changing one number rewrites both TEL lines, which costs the second its own label.
// Notes had no line before, so nothing goes and one line is added.
TEST(VCardMergeTest, OnlyTheChangedPartsAreReplaced) {
    const struct {
        const char* name;
        std::function<void(AddressFields&)> change;
        QList<QByteArray> gone;     // lines of the phone's card replaced
        QList<QByteArray> replaced; // by these
    } rows[] = {
        {"nothing", [](AddressFields&) {}, {}, {}},
        {"the first name",
         [](AddressFields& f) { f.texts[AddressFields::FirstName] = "Anne"; },
         {"N:Smith;Ann;;Dr;", "FN:Acme", "X-ABShowAs:COMPANY"},
         {"FN:Acme", "N:Smith;Anne;;Dr;"}},
        {"shown by the person",
         [](AddressFields& f) { f.showAs = CAddress::ByName; },
         {"N:Smith;Ann;;Dr;", "FN:Acme", "X-ABShowAs:COMPANY"},
         {"FN:Ann Smith", "N:Smith;Ann;;Dr;"}},
        {"a number",
         [](AddressFields& f) { f.texts[AddressFields::Number1] = "+1 555 0111"; },
         {"TEL;TYPE=CELL,VOICE,pref:+1 555 0100", "item1.TEL:+1 555 0199", "item1.X-ABLabel:_$!<Other>!$_"},
         {"TEL;TYPE=CELL:+1 555 0111", "TEL;TYPE=VOICE:+1 555 0199"}},
        {"the postal address",
         [](AddressFields& f) { f.texts[AddressFields::PostalAddress] = "2 Side St\r\nShelbyville"; },
         {"item2.ADR;TYPE=HOME:;;1 Main St;Springfield;;12345;", "item2.X-ABADR:us"},
         {"ADR:;;2 Side St\\nShelbyville;;;;", "LABEL:2 Side St\\nShelbyville"}},
        {"the notes",
         [](AddressFields& f) { f.texts[AddressFields::Notes] = "Call, after six"; },
         {},
         {"NOTE:Call\\, after six"}},
    };
    const CAddress before = Read(kPhoneCard);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row changes a fresh copy, so no change carries over to the next.
        AddressFields fields = before.Fields();
        row.change(fields);
        CAddress after(fields);
        // The address gets the UID the card already has, and the card's UID line is expected to
        // stay where it is.
        after.SetUid("ann-1");
        const QByteArray written = WriteVCardOver(kPhoneCard, after);
        // An empty result means the card was refused, so this must hold before the text is read
        // back.
        ASSERT_FALSE(written.isEmpty());
        // What the address holds reads back as it is here.
        EXPECT_EQ(Read(written).Fields(), fields);
        // Splitting at the line feed leaves a carriage return on each line, which is chopped off.
        // The empty piece after the last line feed is then removed.
        QList<QByteArray> expected = kPhoneCard.split('\n');
        for (QByteArray& line : expected)
            line.chop(1);
        expected.removeAll(QByteArray());
        for (const QByteArray& line : row.gone)
            expected.removeAll(line);
        // END:VCARD is taken off and put back last, because the new lines belong after every line
        // kept, even after REV.
        expected.removeLast();
        expected.append(row.replaced);
        expected.append("END:VCARD");
        // The photo's folded line is folded again at 75 bytes.
        QByteArray joined = expected.join("\r\n") + "\r\n";
        // The first photo line had 71 bytes, so the four characters "BwcJ" move up from the
        // continuation line to fill it to 75.
        joined.replace("2wBDAAgGBgcGBQgH\r\n BwcJCQgKDA==", "2wBDAAgGBgcGBQgHBwcJ\r\n CQgKDA==");
        EXPECT_EQ(written.toStdString(), joined.toStdString());
    }
}

// Refusal is an empty result, not an exception, so a caller must check for it before saving. The
// phone's card already has two numbers and one postal address: three more TEL lines make five, one
// above the four an address holds, and one more ADR is a second address. Replacing the card would
// lose what does not fit.
TEST(VCardMergeTest, ACardThatCannotBeWrittenOverWholeIsRefused) {
    const CAddress address = Read(kPhoneCard);
    const struct {
        const char* name;
        QByteArray card;
    } rows[] = {
        {"version 2.1", QByteArray(kPhoneCard).replace("VERSION:3.0", "VERSION:2.1")},
        {"a fifth number", QByteArray(kPhoneCard).replace("BDAY", "TEL:3\r\nTEL:4\r\nTEL:5\r\nBDAY")},
        {"a second postal address", QByteArray(kPhoneCard).replace("BDAY", "ADR:;;2 Side St;;;;\r\nBDAY")},
        {"two cards", kPhoneCard + kPhoneCard},
        {"no card", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(WriteVCardOver(row.card, address).isEmpty());
    }
}

} // namespace
