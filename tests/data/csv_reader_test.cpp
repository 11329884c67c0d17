/*
 * Checks CSV format detection and CSV reading through tables of named cases, each row holding a
 * text and what must come out of it. Detection rows give the quote, separator and line end that
 * DetectCsvFormat must find, or say that it must fail. Reading rows go through ReadAll, which
 * drains a CsvReader into a list of lines, and the whole list is compared. Two further tests pin
 * kCsvWindow, which bounds both how far detection looks and how long one line may be.
 */
#include "data/csv_reader.h"

#include <gtest/gtest.h>

namespace {

struct DetectCase {
    const char* name;
    QString text;
    bool ok;
    // Not compared when ok is false, so those rows leave it empty.
    CsvFormat format;
};

class CsvDetect : public ::testing::TestWithParam<DetectCase> {};

TEST_P(CsvDetect, FindsQuoteSeparatorAndLineEnd) {
    const DetectCase& c = GetParam();
    CsvFormat format;
    // Fatal, so that a wrong verdict is not followed by comparisons of a format that was not
    // found.
    ASSERT_EQ(DetectCsvFormat(c.text, format), c.ok);
    if (c.ok) {
        EXPECT_EQ(format.quote, c.format.quote);
        EXPECT_EQ(format.separator, c.format.separator);
        EXPECT_EQ(format.lineEnd, c.format.lineEnd);
    }
}

// A default QChar is the null character; here it means that the text uses no quotes.
const QChar kNone;

INSTANTIATE_TEST_SUITE_P(
    Table, CsvDetect,
    ::testing::Values(
        DetectCase{"QuotedComma", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", true, {u'"', u',', "\r\n"}},
        DetectCase{"SingleQuotesSemicolonLf", "'a';'b'\n'c';'d'\n", true, {u'\'', u';', "\n"}},
        DetectCase{"QuotedTabCr", "\"a\"\t\"b\"\r\"c\"", true, {u'"', u'\t', "\r"}},
        DetectCase{"QuotedFieldWithSeparatorInside", "\"a,b\",\"c\"\r\n\"d\"", true, {u'"', u',', "\r\n"}},
        DetectCase{"DoubledQuoteInFirstField", "\"a\"\"b\",\"c\"\n\"d\"", true, {u'"', u',', "\n"}},
        DetectCase{"LineEndIsWhateverLiesBetween", "\"a\",\"b\" ;\r\n\"c\"", true, {u'"', u',', " ;\r\n"}},
        DetectCase{"HeaderOnlyNoLineEnd", "\"a\",\"b\"", true, {u'"', u',', "\r\n"}},
        DetectCase{"HeaderOnlyWithLineEnd", "\"a\",\"b\"\n", true, {u'"', u',', "\n"}},
        DetectCase{"OneQuotedField", "\"a\"", true, {u'"', u',', "\r\n"}},
        DetectCase{"OneQuotedColumn", "\"a\"\r\n\"b\",\"c\"\r\n", true, {u'"', u',', "\r\n"}},
        DetectCase{"OneQuotedColumnLf", "\"a\"\n\"b\"\n", true, {u'"', u',', "\n"}},
        DetectCase{"UnclosedQuote", "\"abc", false, {}},
        DetectCase{"PlainComma", "a,b\r\nc,d\r\n", true, {kNone, u',', "\r\n"}},
        DetectCase{"TabWinsOverComma", "a,b\tc\nd", true, {kNone, u'\t', "\n"}},
        DetectCase{"CommaWinsOverSemicolon", "a;b;c\rd,e", true, {kNone, u',', "\r"}},
        DetectCase{"CrLfWinsOverLaterLf", "a;b\nc;d\r\n", true, {kNone, u';', "\r\n"}},
        DetectCase{"CrBeforeLf", "a;b\rc;d\n", true, {kNone, u';', "\r"}},
        DetectCase{"NoSeparator", "abc\r\ndef\r\n", false, {}}, DetectCase{"NoLineEnd", "a,b,c", false, {}},
        DetectCase{"Empty", "", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvDetect, LooksOnlyAtTheFirstWindow) {
    CsvFormat format;
    // The comma sits at index kCsvWindow, one place past the window, so detection has to fail as
    // it does for a text without a separator.
    const QString late = QString(kCsvWindow, u'x') + ",\n";
    EXPECT_FALSE(DetectCsvFormat(late, format));
    // With two characters fewer, the comma and the line feed take the last two places of the
    // window.
    EXPECT_TRUE(DetectCsvFormat(QString(kCsvWindow - 2, u'x') + ",\n", format));
}

// Reads until ReadLine returns something other than Line, so a text that fails part way still
// yields the lines before the failure. The result that stopped the loop goes to last, which tells
// End from TooLong.
std::vector<QStringList> ReadAll(const QString& text, const CsvFormat& format,
                                 CsvReader::Result* last = nullptr) {
    CsvReader reader(text, format);
    std::vector<QStringList> lines;
    QStringList fields;
    CsvReader::Result result;
    while ((result = reader.ReadLine(fields)) == CsvReader::Result::Line)
        lines.push_back(fields);
    if (last)
        *last = result;
    return lines;
}

struct ReadCase {
    const char* name;
    QString text;
    CsvFormat format;
    std::vector<QStringList> lines;
};

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, SplitsLinesAndFields) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadAll(c.text, c.format), c.lines);
}

const CsvFormat kQuoted{u'"', u',', "\r\n"};
// Without a quote character, quotes are ordinary text. The line end is a bare line feed, so a
// carriage return before it stays in the field.
const CsvFormat kPlain{QChar(), u';', "\n"};
// With the fourth value set, a quote opens quoting just at the start of a field, so a"b keeps its
// quote. Without it, as in kQuoted, a quote toggles quoting in mid-field too: ab"c,d"e becomes
// abc,de.
const CsvFormat kQuotedWhereNeeded{u'"', u',', "\r\n", true};

INSTANTIATE_TEST_SUITE_P(
    Table, CsvRead,
    ::testing::Values(
        ReadCase{"Quoted", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", kQuoted, {{"a", "b"}, {"c", "d"}}},
        ReadCase{"LineEndInsideQuotes", "\"a\r\nb\",\"c\"\r\n", kQuoted, {{"a\r\nb", "c"}}},
        ReadCase{"SeparatorInsideQuotes", "\"a,b\",c\r\n", kQuoted, {{"a,b", "c"}}},
        ReadCase{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\",\"\"\r\n", kQuoted, {{"say \"hi\"", ""}}},
        ReadCase{"QuotesToggleMidField", "ab\"c,d\"e,f\r\n", kQuoted, {{"abc,de", "f"}}},
        ReadCase{"LoneQuoteSwallowsTheRest", "\"a,b\r\nc,d\r\n", kQuoted, {{"a,b\r\nc,d\r\n"}}},
        ReadCase{"RaggedLines", "a\r\nb,c,d\r\n,\r\n", kQuoted, {{"a"}, {"b", "c", "d"}, {"", ""}}},
        ReadCase{"LastLineWithoutLineEnd", "a,b\r\nc", kQuoted, {{"a", "b"}, {"c"}}},
        ReadCase{"EmptyLineEndsTheRecords", "a\r\n\r\nb\r\n", kQuoted, {{"a"}}},
        ReadCase{"LoneCrAndLfStayInFields", "a\rb,c\nd\r\ne\r\n", kQuoted, {{"a\rb", "c\nd"}, {"e"}}},
        ReadCase{"UnquotedKeepsQuotes", "\"a\";b\n", kPlain, {{"\"a\"", "b"}}},
        ReadCase{"UnquotedCrLfMix", "a;b\r\nc\n", kPlain, {{"a", "b\r"}, {"c"}}},
        ReadCase{"QuoteOpensOnlyAtAFieldsStart",
                 "a\"b,\"c,\r\nd\",\"\"\"e\"\r\n",
                 kQuotedWhereNeeded,
                 {{"a\"b", "c,\r\nd", "\"e"}}},
        ReadCase{"QuoteAfterALineEndOpensAField", "x\r\n\"y,z\"\r\n", kQuotedWhereNeeded, {{"x"}, {"y,z"}}},
        ReadCase{"EmptyText", "", kQuoted, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvRead, ALineMustEndWithinTheWindow) {
    // The line end counts towards the window: kCsvWindow - 2 characters plus CR and LF fill it
    // exactly. The limit applies per line, as the line after it is still read.
    const QString fits = QString(kCsvWindow - 2, u'x') + "\r\nnext\r\n";
    CsvReader::Result last;
    const auto lines = ReadAll(fits, kQuoted, &last);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][0].size(), kCsvWindow - 2);
    EXPECT_EQ(last, CsvReader::Result::End);

    // One character more makes the second line kCsvWindow + 1 long with its line end.
    const QString tooLong = "a\r\n" + QString(kCsvWindow - 1, u'x') + "\r\nnext\r\n";
    const auto before = ReadAll(tooLong, kQuoted, &last);
    EXPECT_EQ(before, std::vector<QStringList>{{"a"}});
    EXPECT_EQ(last, CsvReader::Result::TooLong);

    // A last line without line end may fill the window but not exceed it.
    EXPECT_EQ(ReadAll(QString(kCsvWindow, u'y'), kQuoted, &last).size(), 1u);
    ReadAll(QString(kCsvWindow + 1, u'y'), kQuoted, &last);
    EXPECT_EQ(last, CsvReader::Result::TooLong);
}

} // namespace
