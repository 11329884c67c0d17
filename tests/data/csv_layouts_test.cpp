// Which program's columns a CSV header holds, and what the import makes of a file whose header names
// none we know.
#include "data/address.h"
#include "data/address_store.h"
#include "data/csv_exchange.h"
#include "data/import_result.h"

#include <gtest/gtest.h>

namespace {

// The first line alone decides which program's columns apply, and every row holds the same person
// in another program's terms. Only the last row differs: Company and Notes count as our own
// columns, so its names and number stay empty.
TEST(CsvLayouts, TheHeaderNamesTheProgramAndItsColumnsFillTheFields) {
    const struct {
        const char* name;
        const char* text;
        // The name the reader must report for the recognised columns. The row with FirstName also
        // has two Thunderbird columns, yet must be reported as ours.
        const char* layout;
        const char* first;
        const char* last;
        const char* number;
    } rows[] = {
        {"Outlook", "\"First Name\",\"Last Name\",\"Mobile Phone\"\r\n\"Ann\",\"Lee\",\"07700\"\r\n",
         "Outlook", "Ann", "Lee", "07700"},
        {"Google, earlier columns",
         "Name,Given Name,Family Name,Phone 1 - Type,Phone 1 - Value\nAnn Lee,Ann,Lee,* Mobile,07700\n",
         "Google Contacts", "Ann", "Lee", "07700"},
        {"Thunderbird",
         "First Name,Last Name,Display Name,Primary Email,Mobile Number,\r\nAnn,Lee,Ann Lee,,07700,\r\n",
         "Thunderbird", "Ann", "Lee", "07700"},
        {"a service copying Outlook, in other case",
         "first name,last name,mobile phone,Notes\nAnn,Lee,07700,\n", "Outlook", "Ann", "Lee", "07700"},
        {"our own columns win where they are",
         "FirstName,LastName,Number,Display Name,Primary Email\nAnn,Lee,07700,x,y\n", "Zemrik Tessarine",
         "Ann", "Lee", "07700"},
        {"Company and Notes alone are ours", "Company,Notes\nAcme,n\n", "Zemrik Tessarine", "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AddressStore store;
        ImportResult read = ReadAddressCsv(QString::fromUtf8(row.text));
        // Column names of other programs match in any case, so "first name" still counts as
        // Outlook, whereas our own names must match exactly.
        EXPECT_EQ(read.layout, QString::fromUtf8(row.layout));
        store.InsertAll(std::move(read.addresses));
        ASSERT_EQ(store.size(), 1);
        const AddressFields f = store.AddressAt(0)->Fields();
        EXPECT_EQ(f.texts[AddressFields::FirstName], QString::fromUtf8(row.first));
        EXPECT_EQ(f.texts[AddressFields::LastName], QString::fromUtf8(row.last));
        // The mobile phone is the one number in these rows and must take the first slot.
        EXPECT_EQ(f.Number(0), QString::fromUtf8(row.number));
    }
}

// Both texts have a clear separator and line end, so they pass the check of the format and fail on
// their column names. That is why ImportDamage is expected and not a FileError for an invalid
// file.
TEST(CsvLayouts, AHeaderNamingNoKnownColumnIsRefusedRatherThanGivingEmptyCards) {
    AddressStore store;
    for (const char* text : {"Nom,Prénom,Téléphone\r\nLee,Ann,07700\r\n", "a,b\r\n1,2\r\n"}) {
        try {
            ReadAddressCsv(QString::fromUtf8(text), "/tmp/book.csv");
            ADD_FAILURE() << text;
        } catch (const ImportDamage& e) {
            // The path passed to the reader opens the message, so the user can tell which file was
            // refused.
            EXPECT_EQ(e.Message(), "/tmp/book.csv cannot be imported: its first line names no column of an "
                                   "address book this planner knows.\nNothing was imported.");
        }
    }
    EXPECT_EQ(store.size(), 0);
}

// Past the store's bound a CSV file says what a vCard file says.
TEST(CsvLayouts, MoreRecordsThanThePlannerTakesSayWhy) {
    AddressStore store;
    QString text = "Company,X\n";
    // The loop includes MaxRecords itself, so the text has one record too many even for an empty
    // store, and the reader throws on its own before anything is inserted.
    for (int i = 0; i <= store.MaxRecords(); ++i)
        text += "A,\n";
    try {
        ReadAddressCsv(text, "/tmp/big.csv");
        ADD_FAILURE();
    } catch (const ImportDamage& e) {
        EXPECT_EQ(e.Reason(), "it holds more entries than the planner can take.");
    }
    EXPECT_EQ(store.size(), 0);
}

} // namespace
