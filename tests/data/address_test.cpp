/*
 * Fixes the byte form of an address record, the names and texts made from it, and the order of
 * addresses in a store. Two helpers fill in AddressFields, from which a CAddress is built; packing
 * is compared byte for byte and then undone, either directly or by a round trip through an
 * archive. The sort letter that CAddress derives from its name also decides where AddressStore
 * puts it, both on insertion and when a file is read. In the archive tests writing must be
 * finished and the bytes taken before a loading archive is made from them.
 */
#include "data/address.h"
#include "data/address_store.h"
#include "record_test_support.h"

#include <gtest/gtest.h>

using namespace testing_records;

namespace {

// Leaves the remaining fields at their defaults, so the address is shown by name. QString reads
// the char pointers as UTF-8, which lets accented names be written as plain literals.
AddressFields Person(const char* salutation, const char* first, const char* last) {
    AddressFields f;
    f.texts[AddressFields::Salutation] = salutation;
    f.texts[AddressFields::FirstName] = first;
    f.texts[AddressFields::LastName] = last;
    return f;
}

// Sets showAs as well as the company text, since it is showAs that makes the company the heading
// and the sort name.
AddressFields Company(const char* company) {
    AddressFields f;
    f.texts[AddressFields::Company] = company;
    f.showAs = CAddress::ByCompany;
    return f;
}

TEST(AddressPackingTest, OnlyLastName) {
    const CAddress lee(Person("", "", "Lee"));
    // An entry is a tag byte, the text and a zero; 03 is the last name, and FF ends the block.
    // Empty fields leave no entry.
    EXPECT_EQ(ToHex(lee.PackedData()), "03 4C 65 65 00 FF");
    // The first 14 bytes, the class heading of an archived object, are skipped. Further on, 06 00
    // is the length of the packed block, low byte first; after the block comes the fixed part, one
    // byte long with the value 01.
    EXPECT_EQ(ToHex(Written(lee).mid(14)), "00 06 00 03 4C 65 65 00 FF 01 01");
}

// Entries are not in the order of their tags: the names come first and the title last. A number's
// tag is 0x80 plus its label, so the first, with label 1, is written as 81.
TEST(AddressPackingTest, FieldOrderTagsAndNumbers) {
    AddressFields f = Person("Mr", "Jo", "Li");
    f.texts[AddressFields::PostalAddress] = "1 Road\r\nTown";
    f.texts[AddressFields::Number1] = "123";
    f.texts[AddressFields::Number1 + 1] = ""; // empty numbers are dropped
    f.texts[AddressFields::Number1 + 2] = "456";
    // The 5 belongs to the empty number and disappears with it. The -1 belongs to the third
    // number; it is written as 80, the tag for no label, and therefore reads back as 0 in the
    // second place.
    f.labels = {1, 5, -1, 0};
    f.texts[AddressFields::Company] = "Co";
    f.texts[AddressFields::Position] = "CEO";
    f.texts[AddressFields::Notes] = "N";
    const QByteArray packed = PackAddressTexts(f);
    EXPECT_EQ(ToHex(packed), ToHex(Hex("02 4A 6F 00 03 4C 69 00 06 31 20 52 6F 61 64 0D 0A 54 6F 77 6E 00"
                                       "81 31 32 33 00 80 34 35 36 00 05 43 6F 00 04 43 45 4F 00 07 4E 00"
                                       "01 4D 72 00 FF")));
    AddressFields back;
    UnpackAddressTexts(packed, back);
    EXPECT_EQ(back.texts[AddressFields::Number1], "123");
    EXPECT_EQ(back.texts[AddressFields::Number1 + 1], "456"); // numbers close up in order
    EXPECT_EQ(back.labels[0], 1);
    EXPECT_EQ(back.labels[1], 0);
    EXPECT_EQ(back.texts[AddressFields::PostalAddress], "1 Road\r\nTown");
    EXPECT_EQ(back.texts[AddressFields::Salutation], "Mr");
}

// The block has two unknown tags, five numbers, a second last name and an entry behind the end
// mark. The unknown entries must be stepped over by their closing zero, the fifth number is
// dropped, and nothing after FF is read.
TEST(AddressPackingTest, ReadingSkipsUnknownTagsAndKeepsFourNumbers) {
    const QByteArray packed =
        Hex("08 00 09 58 00 81 31 00 82 32 00 83 33 00 84 34 00 85 35 00 03 4C 00 03 4D 00 FF"
            "02 5A 00");
    AddressFields f;
    UnpackAddressTexts(packed, f);
    EXPECT_EQ(f.texts[AddressFields::LastName], "L"); // the first entry of a tag counts
    EXPECT_EQ(f.texts[AddressFields::Number1 + 3], "4");
    EXPECT_EQ(f.labels[3], 4);
    EXPECT_TRUE(f.texts[AddressFields::FirstName].isEmpty()); // after the end mark
    // A damaged block without end marks does not read past its end.
    UnpackAddressTexts(Hex("03 4C 65"), f);
    EXPECT_EQ(f.texts[AddressFields::LastName], "Le");
}

// The form is chosen for the block as a whole. "Zoë" alone would fit the code page, but the Polish
// and Japanese texts beside it bring in the mark 7F 00, and its "ë" is then stored as two bytes
// like the rest.
TEST(AddressPackingTest, TextOutsideTheCodePageIsKeptAsMarkedUtf8) {
    // The pointer leads into a temporary byte array, which lives until the end of the statement.
    // Person has copied the text into a QString by then.
    AddressFields f = Person("", "Zoë", QString::fromUtf8("Łódź").toUtf8().constData());
    f.texts[AddressFields::Notes] = QString::fromUtf8("東京 😀");
    const QByteArray packed = PackAddressTexts(f);
    EXPECT_TRUE(packed.startsWith(Hex("7F 00 02 5A 6F C3 AB 00 03 C5 81 C3 B3 64 C5 BA 00")));
    EXPECT_TRUE(packed.endsWith('\xFF'));
    const CAddress address(f);
    const auto back = ReadBack<CAddress>(Written(address));
    // Stops the test here if nothing was read, because the lines below dereference the pointer.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Fields(), address.Fields());
    EXPECT_EQ(back->Text(AddressFields::Notes), QString::fromUtf8("東京 😀"));
    EXPECT_TRUE(back->IsSameAs(address));

    // Text the code page holds stays single-byte, with no mark.
    EXPECT_EQ(ToHex(PackAddressTexts(Person("", "", "Zoë"))), "03 5A 6F EB 00 FF");
}

// The length word holds at most 65535. Of these, 1 goes to the end mark, 5 to "Ann" and 6 to
// "Long" with tag and zero, and 2 to the tag and zero of the notes, which leaves 65521 of their
// 70000 characters. The cut has to keep the closing bytes, or the block could not be read to its
// end.
TEST(AddressPackingTest, OversizedBlockIsCutToFitItsLengthWord) {
    AddressFields f = Person("", "Ann", "Long");
    f.texts[AddressFields::Notes] = QString(70000, u'x');
    const QByteArray packed = PackAddressTexts(f);
    EXPECT_EQ(packed.size(), 0xFFFF);
    const auto back = ReadBack<CAddress>(Written(CAddress(f)));
    EXPECT_EQ(back->Text(AddressFields::LastName), "Long");
    EXPECT_EQ(back->Text(AddressFields::Notes).size(), 0xFFFF - 1 - 5 - 6 - 2);
}

// Letters count from 1 for A to 26 for Z, and 27 takes names that start otherwise, the empty one
// included. A last name is followed by a blank even when no first name comes after it, hence "3M
// ", while a first name alone has none. The short form of a company is its first word, and an
// initial is added only to a last name.
TEST(AddressTest, NamesAndSortLetters) {
    struct Case {
        AddressFields fields;
        const char* heading;
        const char* display;
        int letter;
        const char* shortName;
        const char* shortWithInitial;
    } const cases[] = {
        {Person("Mr", "John", "Smith"), "Mr John Smith", "Smith John", 19, "Smith", "Smith J"},
        {Person("", "ada", ""), "ada", "ada", 1, "ada", "ada"},
        {Company("zebra Crossings Ltd"), "zebra Crossings Ltd", "zebra Crossings Ltd", 26, "zebra", "zebra"},
        {Person("", "", "3M"), "3M", "3M ", 27, "3M", "3M"},
        {Person("", "", "Éclair"), "Éclair", "Éclair ", 5, "Éclair", "Éclair"},
        {Person("", "", ""), "", "", 27, "", ""},
    };
    for (const Case& c : cases) {
        const CAddress address(c.fields);
        EXPECT_EQ(address.Heading(), QString::fromUtf8(c.heading));
        EXPECT_EQ(address.DisplayName(), QString::fromUtf8(c.display));
        EXPECT_EQ(address.SortLetter(), c.letter) << c.display;
        EXPECT_EQ(address.ShortName(false), QString::fromUtf8(c.shortName));
        EXPECT_EQ(address.ShortName(true), QString::fromUtf8(c.shortWithInitial));
    }
}

// One address is taken through all the text forms, so they can be compared. Empty parts must drop
// out together with their separators, which is what the sparse addresses at the end check.
TEST(AddressTest, TextForms) {
    AddressFields f = Person("Ms", "Ann", "Bee");
    f.texts[AddressFields::PostalAddress] = "1 High St\r\nLeeds";
    f.texts[AddressFields::Number1] = "555 1234";
    f.texts[AddressFields::Number1 + 1] = "ann@bee";
    // The labels supply the words "Tel" and "E-mail" in the long forms and the single letters T
    // and E in the telephone line.
    f.labels = {1, 6, 0, 0};
    f.texts[AddressFields::Company] = "Hive";
    f.texts[AddressFields::Position] = "Queen";
    f.texts[AddressFields::Notes] = "Busy";
    const CAddress person(f);
    EXPECT_EQ(person.NumbersText(), "Tel: 555 1234\r\nE-mail: ann@bee");
    EXPECT_EQ(person.CompanyText(), "Queen at Hive");
    EXPECT_EQ(person.FullText(), "Ms Ann Bee\r\n1 High St\r\nLeeds\r\n\r\nTel: 555 1234\r\nE-mail: ann@bee"
                                 "\r\n\r\nQueen at Hive\r\n\r\nBusy");
    // Two numbers to a line, each unbreakable.
    EXPECT_EQ(person.CompactText(),
              QString::fromUtf8("Ms Ann Bee\r\n1 High St, Leeds\r\n\r\nTel:\u00a0555\u00a01234   "
                                "E-mail:\u00a0ann@bee\r\nQueen at Hive"));
    EXPECT_EQ(person.CopyAsText(),
              "Ms Ann Bee\r\n1 High St\r\nLeeds\r\n\r\nTel: 555 1234\r\nE-mail: ann@bee\r\n");
    // Every number that passes the filter, its blanks non-breaking so that no number is split.
    EXPECT_EQ(person.TelephoneLine({6}), QString::fromUtf8("Ms Ann Bee\tann@bee\u00a0\u00a0E"));
    // An empty filter lets all numbers through, whereas a filter that matches none leaves out even
    // the tab after the heading.
    EXPECT_EQ(person.TelephoneLine({}),
              QString::fromUtf8("Ms Ann Bee\t555\u00a01234\u00a0\u00a0T   ann@bee\u00a0\u00a0E"));
    EXPECT_EQ(person.TelephoneLine({2}), "Ms Ann Bee") << "no number qualifies: the heading alone";
    AddressFields unlabelled = Person("", "Ann", "Bee");
    unlabelled.texts[AddressFields::Number1] = "555";
    EXPECT_EQ(CAddress(unlabelled).TelephoneLine({}), "Ann Bee\t555")
        << "a number without a label has no letter";

    // Just showAs changes, so the differences below come from it: the person becomes the contact,
    // and the position moves from the front of the company line to its end.
    f.showAs = CAddress::ByCompany;
    const CAddress company(f);
    EXPECT_EQ(company.CompanyText(), "Contact: Ms Ann Bee, Queen");
    EXPECT_EQ(
        company.CopyAsText(),
        "Ms Ann Bee\r\nQueen\r\nHive\r\n1 High St\r\nLeeds\r\n\r\nTel: 555 1234\r\nE-mail: ann@bee\r\n");
    EXPECT_EQ(
        company.CompactText(),
        QString::fromUtf8("Hive\r\n1 High St, Leeds\r\n\r\nTel:\u00a0555\u00a01234   E-mail:\u00a0ann@bee\r\n"
                          "Contact: Ms Ann Bee, Queen"));

    AddressFields g = Company("Hive");
    g.texts[AddressFields::Position] = "Reception";
    EXPECT_EQ(CAddress(g).CompanyText(), "Contact: Reception");
    EXPECT_EQ(CAddress(Company("Hive")).CompanyText(), "");
    AddressFields h = Person("", "Ann", "");
    h.texts[AddressFields::Company] = "Hive";
    // Without a position the wording changes from "Queen at Hive" to "Works at Hive"; an address
    // with a company and no person or position gives no line at all.
    EXPECT_EQ(CAddress(h).CompanyText(), "Works at Hive");
    EXPECT_EQ(CAddress(h).CompactText(), "Ann\r\n\r\nWorks at Hive");
}

TEST(AddressRecordTest, FlagsAndFixedPart) {
    AddressFields f = Company("Acme");
    f.marked = true;
    const CAddress acme(f);
    // The last two bytes are the length of the fixed part, 1, and its value. This value, 06,
    // carries both the mark and the display by company; an unmarked address shown by name has 01.
    EXPECT_TRUE(Written(acme).endsWith(Hex("01 06")));
    const auto back = ReadBack<CAddress>(Written(acme));
    EXPECT_TRUE(back->IsMarked());
    EXPECT_TRUE(back->ShowsCompany());
    EXPECT_TRUE(back->IsSameAs(acme));

    // A fixed part of length 0: shown by name, not marked.
    const QByteArray head = Hex("FF FF 00 00 08 00 43 41 64 64 72 65 73 73 00 06 00 03 4C 65 65 00 FF");
    const auto zero = ReadBack<CAddress>(head + Hex("00"));
    EXPECT_EQ(zero->GetShowAs(), CAddress::ByName);
    EXPECT_EQ(zero->DisplayName(), "Lee "); // the blank after a last name stays
    // A longer fixed part from a later format.
    const auto longer = ReadBack<CAddress>(head + Hex("03 06 AA BB"));
    EXPECT_TRUE(longer->IsMarked());
}

// A book read for its diary alone keeps each record's packed block and little else, and a record read
// again answers from its new block, never from texts unpacked before.
TEST(AddressRecordTest, ReadRecordStaysPackedUntilAskedAndIsReadAfresh) {
    // The eleven texts of an address held by value would go past these 64 bytes on a 64-bit
    // platform, even at one pointer each. A new member holding unpacked data therefore fails here.
    EXPECT_LE(sizeof(CAddress), sizeof(CItem) + 64);

    CAddress record(Person("", "Ann", "Lee"));
    // This call matters for more than its result: it makes the record unpack its texts, so there
    // is something out of date to forget when the record is read again.
    EXPECT_EQ(record.DisplayName(), "Lee Ann");
    CAddress acme(Company("Acme"));
    CArchive out = CArchive::ForStoring();
    // Serialize writes the body alone, without the class heading that WriteObject adds, because
    // the body is read into an object that exists already.
    acme.Serialize(out);
    const QByteArray body = out.TakeBytes();
    CArchive in = CArchive::ForLoading(body);
    record.Serialize(in);
    EXPECT_EQ(record.DisplayName(), "Acme");
    EXPECT_EQ(record.SortLetter(), 1);
    EXPECT_EQ(record.Fields(), Company("Acme"));
}

// "brown" goes in before "Brown" and "Adams" before "adams", so a comparison that told cases
// apart, or an insertion before equal names, would change the expected list.
TEST(AddressStoreTest, OrderByLetterThenNameIgnoringCase) {
    AddressStore store;
    const char* names[] = {"brown", "3M", "Adams", "Zulu", "Brown", "adams", "Éclair", "Baker"};
    for (const char* last : names)
        store.Insert(std::make_unique<CAddress>(Person("", "", last)));
    QStringList order;
    // Trimmed because a display name without a first name ends in a blank.
    for (int i = 0; i < store.size(); ++i)
        order << store.AddressAt(i)->DisplayName().trimmed();
    // Equal names keep their insertion order; an accented letter files under its base letter, digits
    // come after Z.
    EXPECT_EQ(order, QStringList({"Adams", "adams", "Baker", "brown", "Brown", QString::fromUtf8("Éclair"),
                                  "Zulu", "3M"}));
}

// An E followed by a combining accent must file like the single character "É". Ø, Ł, Đ, Ħ and the
// dotless i have no Unicode decomposition, so stripping accents after decomposing would not be
// enough for them. "Æ" and other scripts go to the group after Z.
TEST(AddressTest, LatinLettersWithDiacriticsFileUnderTheirBaseLetter) {
    const struct {
        const char* name;
        char group; // '*' for the group after Z
    } cases[] = {
        {"Éluard", 'E'},   {"éluard", 'E'}, {"E\u0301luard", 'E'}, {"Ørsted", 'O'}, {"ørsted", 'O'},
        {"Ängström", 'A'}, {"Öztürk", 'O'}, {"Łukasz", 'L'},       {"Šimek", 'S'},  {"Đurić", 'D'},
        {"Ħamrun", 'H'},   {"Çelik", 'C'},  {"Ñandú", 'N'},        {"ıslak", 'I'},  {"123 Ltd", '*'},
        {"'Quote", '*'},   {"Жуков", '*'},  {"Ωμέγα", '*'},        {"東京", '*'},   {"Æsop", '*'},
        {"", '*'},
    };
    for (const auto& c : cases) {
        // Turns the letter into its group number: "E" gives 5.
        const int expected = c.group == '*' ? CAddress::kOtherLetter : c.group - 'A' + 1;
        EXPECT_EQ(CAddress::LetterGroupOf(QString::fromUtf8(c.name)), expected) << c.name;
    }
}

// A planner written while accented names were filed after Z holds them there: opened now, they stand in
// their letters' groups, in the order a book filled one address at a time would give them.
TEST(AddressStoreTest, FileWithAccentedNamesAfterZOpensInTheNewOrder) {
    // Builds the stored list by hand, since inserting into a store would already sort it. The
    // reserved value goes first, then the objects, and a null object marks the end.
    CArchive out = CArchive::ForStoring();
    out.WriteReservedWide();
    AddressStore oneByOne;
    const char* stored[] = {"Able", "Ewing", "Ottley", "Zeta", "123 Ltd", "Éluard", "Ørsted", "Öztürk"};
    for (const char* last : stored) {
        const CAddress address(Person("", "", last));
        out.WriteObject(&address);
        // The same names go one at a time into a second store, which gives the order the loaded
        // one has to match.
        oneByOne.Insert(std::make_unique<CAddress>(Person("", "", last)));
    }
    out.WriteObject(nullptr);
    CArchive in = CArchive::ForLoading(out.TakeBytes());
    // The archive must know the classes before the store is read, because objects are created from
    // the class names in the file.
    RegisterPlannerClasses(in);
    AddressStore store;
    store.Serialize(in);
    QStringList order, expected;
    QList<int> groups;
    for (int i = 0; i < store.size(); ++i) {
        order << store.AddressAt(i)->DisplayName().trimmed();
        expected << oneByOne.AddressAt(i)->DisplayName().trimmed();
        groups << store.AddressAt(i)->SortLetter();
    }
    EXPECT_EQ(order, expected);
    // The three accented names have moved up from the end: "Éluard" joins group 5 and "Ørsted" and
    // "Öztürk" group 15, while "123 Ltd" stays behind Z.
    EXPECT_EQ(groups, (QList<int>{1, 5, 5, 15, 15, 15, 26, CAddress::kOtherLetter}));
}

} // namespace
