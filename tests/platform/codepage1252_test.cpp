/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, and how the
 * encoding of a whole text file is chosen. FromWindows1252 gives one character for each byte, and
 * ToWindows1252 reverses it, putting question marks for what has no byte and reporting that
 * through an optional flag. FitsWindows1252 answers the same question without converting, so the
 * tests hold the two against each other. DecodeTextFile is tested separately, on raw bytes.
 */
#include "platform/codepage1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(FitsWindows1252(text));
    // Starts at the opposite of the expected result, so the call has to write it.
    bool lossless = false;
    EXPECT_EQ(ToWindows1252(text, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(Codepage1252, TheHighRangeMapsToItsCharacters) {
    // The last row mixes in bytes that keep their own number. Among them is 0x81, which becomes
    // U+0081, so that it survives a round trip.
    const struct {
        unsigned char byte;
        char16_t ch;
    } cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x93, 0x201C},
                 {0x94, 0x201D}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9F, 0x0178},
                 {0x81, 0x0081}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
    for (const auto& c : cases) {
        EXPECT_EQ(FromWindows1252(QByteArray(1, char(c.byte))), QString(QChar(c.ch))) << int(c.byte);
        EXPECT_EQ(ToWindows1252(QString(QChar(c.ch))), QByteArray(1, char(c.byte))) << int(c.byte);
    }
}

TEST(Codepage1252, CharactersOutsideBecomeQuestionMarks) {
    const QString text = QString::fromUtf8("a\u0100b\u65e5\U0001F600");
    bool lossless = true;
    // One question mark replaces each UTF-16 unit, not each character: U+0100 and U+65E5 give one
    // each and U+1F600, a surrogate pair, gives two.
    EXPECT_EQ(ToWindows1252(text, &lossless), QByteArray("a?b???"));
    EXPECT_FALSE(lossless);
    EXPECT_FALSE(FitsWindows1252(text));
    EXPECT_FALSE(FitsWindows1252(QString(QChar(0x0080)))); // a C1 control with a defined byte elsewhere
    EXPECT_TRUE(FitsWindows1252(QString()));
}

TEST(Codepage1252, TextFilesAreUtf16WithItsMarkElseUtf8WhenValidElseWindows1252) {
    // Byte strings with zeros in them carry an explicit length, since a plain literal would end at
    // the first zero. The 18 bytes are the 2 of the mark and 8 units of 2 bytes.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain", "plain"},
        {"Caf\xc3\xa9", QString::fromUtf8("Caf\u00e9")},
        {"\xef\xbb\xbfName", "Name"},
        {"Caf\xe9", QString::fromUtf8("Caf\u00e9")},
        {"\x93quoted\x94", QString::fromUtf8("\u201cquoted\u201d")},
        {"\xc3", QString::fromUtf8("\u00c3")}, // a cut-off UTF-8 sequence is not UTF-8
        {"", ""},
        {QByteArray("\xff\xfeN\0a\0m\0e\0,\0\xe9\0\r\0\n\0", 18), QString::fromUtf8("Name,\u00e9\r\n")},
        {QByteArray("\xfe\xff\0N\0a\x20\xac\xd8\x3d\xde\x00", 12), QString::fromUtf8("Na\u20ac\U0001F600")},
        {QByteArray("\xff\xfe", 2), ""},
        {QByteArray("\xff\xfe"
                    "A\0B",
                    5),
         QString::fromUtf8("A\ufffd")}, // a cut-off unit
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeTextFile(c.bytes), c.text) << c.bytes.toHex().constData();
}

} // namespace
