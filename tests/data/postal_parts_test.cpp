/*
 * Checks that the parts of a postal address are laid out as lines in the order its country uses,
 * and that such lines can be taken apart again. A table of countries goes through ComposePostal,
 * then SplitPostal, then ComposePostal once more, and the text must survive even where the parts
 * are not recovered. An address that names no country takes its order from the default locale, so
 * the fixture fixes that locale around each test. Lines are joined by CR LF, and an empty part
 * leaves no blank line behind.
 */
#include "data/postal_parts.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

namespace {} // namespace

// GoogleTest finds this printer through the namespace of PostalParts, so it must stay in the
// global one; inside the unnamed namespace a failure would no longer use it. The French row prints
// as [||12 rue Ordener|Paris||75018|France], which keeps empty parts visible.
void PrintTo(const PostalParts& p, std::ostream* os) {
    *os << '['
        << QStringList{p.poBox, p.extended, p.street, p.locality, p.region, p.postcode, p.country}
               .join(u'|')
               .toStdString()
        << ']';
}

namespace {

struct PostalCase {
    const char* name;
    PostalParts parts;
    const char* countryCode;
    const char* lines;
    bool splitsBack = true; // the lines name the country, so its parts can be found again
};

class PostalPartsTest : public ::testing::Test {
protected:
    // An address without a country follows the user's own; these tests pin that to no country at all.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // The default locale belongs to the whole process, so without this the C locale would carry
    // over into the tests that run next.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(PostalPartsTest, TheLocalityLineFollowsTheCountryAndSplitsBackIntoItsParts) {
    const PostalCase cases[] = {
        {"France",
         {"", "", "12 rue Ordener", "Paris", "", "75018", "France"},
         "",
         "12 rue Ordener\r\n75018 Paris\r\nFrance"},
        {"Denmark in Danish",
         {"", "", "Vesterbrogade 1", QString::fromUtf8("København K"), "", "1450", "Danmark"},
         "",
         "Vesterbrogade 1\r\n1450 K\u00f8benhavn K\r\nDanmark"},
        {"United States",
         {"", "", "1 Infinite Loop", "Cupertino", "CA", "95014", "United States"},
         "",
         "1 Infinite Loop\r\nCupertino CA 95014\r\nUnited States"},
        {"United Kingdom, two street lines",
         {"", "", "12 High Street\nSecond floor", "Bristol", "", "BS1 4DJ", "United Kingdom"},
         "",
         "12 High Street\r\nSecond floor\r\nBristol BS1 4DJ\r\nUnited Kingdom"},
        {"Canada",
         {"", "", "24 Sussex Drive", "Ottawa", "ON", "K1M 1M4", "Canada"},
         "",
         "24 Sussex Drive\r\nOttawa ON K1M 1M4\r\nCanada"},
        {"Germany in German",
         {"", "", QString::fromUtf8("Hauptstraße 5"), "Berlin", "", "10115", "Deutschland"},
         "",
         "Hauptstra\u00dfe 5\r\n10115 Berlin\r\nDeutschland"},
        {"Sweden, a postcode of two groups",
         {"", "", "Drottninggatan 12", "Stockholm", "", "111 51", "Sweden"},
         "",
         "Drottninggatan 12\r\n111 51 Stockholm\r\nSweden"},
        {"the Netherlands, digits and letters",
         {"", "", "Damrak 1", "Amsterdam", "", "1012 LG", "Nederland"},
         "",
         "Damrak 1\r\n1012 LG Amsterdam\r\nNederland"},
        {"a country unknown here keeps the English order",
         {"", "", "1 Castle Road", "Oz", "", "1234", "Neverland"},
         "",
         "1 Castle Road\r\nOz 1234\r\nNeverland",
         false},
        {"no country: the user's own order",
         {"", "", "1 Main St", "Leeds", "", "LS1 1AA", ""},
         "",
         "1 Main St\r\nLeeds LS1 1AA"},
        {"box and extended address come first",
         {"PO Box 7", "c/o Ann", "", "Aarhus", "", "8000", "Denmark"},
         "",
         "PO Box 7\r\nc/o Ann\r\n8000 Aarhus\r\nDenmark"},
    };
    for (const PostalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString lines = QString::fromUtf8(c.lines);
        EXPECT_EQ(ComposePostal(c.parts, QString::fromLatin1(c.countryCode)), lines);
        // Once composed, a box or an extended address is a line like the street's, with no label
        // of its own, so rows with either are not compared part by part.
        if (c.splitsBack && c.parts.poBox.isEmpty() && c.parts.extended.isEmpty()) {
            EXPECT_EQ(SplitPostal(lines), c.parts);
        }
        // Holds for each row, including those whose parts aren't compared: whatever SplitPostal
        // makes of the lines, composing must give the same text back.
        EXPECT_EQ(ComposePostal(SplitPostal(lines)), lines);
    }
}

TEST_F(PostalPartsTest, ACountryCodeBesideTheAddressGivesTheOrder) {
    // The code only chooses the order, here postcode before locality; it adds no country line.
    // Without it the C locale applies and the same parts give "Berlin 10115".
    EXPECT_EQ(ComposePostal({"", "", "Hauptstr. 5", "Berlin", "", "10115", ""}, "de"),
              "Hauptstr. 5\r\n10115 Berlin");
    EXPECT_EQ(ComposePostal({"", "", "Hauptstr. 5", "Berlin", "", "10115", ""}),
              "Hauptstr. 5\r\nBerlin 10115");
}

TEST_F(PostalPartsTest, LinesWithoutAPostcodeStayInTheStreet) {
    // The second text ends in digits but is a single line, so they must not be taken for a
    // postcode. The third names a country and still has no postcode to find.
    for (const char* lines :
         {"Rose Cottage\r\nLittle Snoring", "One line only 12345", "Flat 3\r\nNorth Wing\r\nFrance"}) {
        SCOPED_TRACE(lines);
        const PostalParts parts = SplitPostal(QString::fromUtf8(lines));
        EXPECT_TRUE(parts.postcode.isEmpty());
        EXPECT_EQ(ComposePostal(parts), QString::fromUtf8(lines));
    }
}

} // namespace
