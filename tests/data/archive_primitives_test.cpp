/*
 * Pins the bytes CArchive writes and reads for integers, strings in Windows-1252 or UTF-16,
 * counts, string lists, times and reserved blocks. Stored runs a write callback on a storing
 * archive and hands back the bytes, which are compared with hex text and usually fed to a loading
 * archive to be read back. Reading moves a position through the buffer, so values must be read in
 * the order they were written. CauseOf turns a thrown FileError into a cause that can be compared,
 * which is how damaged or short data is checked.
 */
#include "data/archive.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Stored(const std::function<void(CArchive&)>& write) {
    CArchive ar = CArchive::ForStoring();
    write(ar);
    return ar.TakeBytes();
}

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Seconds since 1970 on the planner's clock.
qint32 At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    // UTC keeps the expected values independent of the time zone of the machine. The cast holds
    // only for moments that fit a signed 32-bit count of seconds, so dates after January 2038
    // cannot be used here.
    return qint32(QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toSecsSinceEpoch());
}

// Catches FileError alone; an exception of another type passes through and gtest reports it as a
// failure of the test.
FileError::Cause CauseOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.GetCause();
    }
    // The failure is recorded here, and the return below only satisfies the signature. No test in
    // this group expects GenericOpen, so the caller's comparison fails as well.
    ADD_FAILURE() << "no FileError thrown";
    return FileError::Cause::GenericOpen;
}

TEST(ArchivePrimitives, IntegersAreLittleEndian) {
    const QByteArray bytes = Stored([](CArchive& ar) {
        ar.WriteByte(0xAB);
        ar.WriteSignedByte(-2);
        ar.WriteWord(0x1234);
        ar.WriteDword(0x89ABCDEF);
    });
    // The signed byte -2 becomes FE, and the wider values have their low byte first: 0x1234 gives
    // 34 12 and 0x89ABCDEF gives EF CD AB 89.
    EXPECT_EQ(bytes, Hex("abfe3412efcdab89"));
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_EQ(in.ReadSignedByte(), -2);
    EXPECT_EQ(in.ReadWord(), 0x1234);
    EXPECT_EQ(in.ReadDword(), 0x89ABCDEFu);
    EXPECT_EQ(in.Remaining(), 0);
    // The eight bytes are used up, so one more read must throw instead of returning some filler
    // value.
    EXPECT_EQ(CauseOf([&] { in.ReadByte(); }), FileError::Cause::EndOfFile);
}

struct StringCase {
    int length;
    // May contain spaces between groups, because fromHex skips characters that are not hex digits.
    const char* prefixHex;
};

class ArchiveStringLength : public ::testing::TestWithParam<StringCase> {};

TEST_P(ArchiveStringLength, UsesTheShortestPrefixAndReadsBack) {
    const StringCase c = GetParam();
    QString text;
    for (int i = 0; i < c.length; ++i)
        text.append(QChar(u'a' + i % 26));
    const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
    const QByteArray prefix = Hex(c.prefixHex);
    // The text cycles through a to z, one byte per character in the code page, so whatever exceeds
    // the length is prefix.
    ASSERT_EQ(bytes.size(), prefix.size() + c.length);
    EXPECT_EQ(bytes.left(prefix.size()).toHex(), prefix.toHex());
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_EQ(in.Remaining(), 0);
}

// Up to 254 the length is one byte. From 255 an FF byte comes first and a word follows, so 255 is
// FF FF00. From 65534 the word is FFFF and a double word follows, so 70000, or 0x11170, is FF FFFF
// 70110100. The word form stops at 65533 because FF with the word FFFE marks UTF-16 text.
INSTANTIATE_TEST_SUITE_P(Boundaries, ArchiveStringLength,
                         ::testing::Values(StringCase{0, "00"}, StringCase{1, "01"}, StringCase{254, "fe"},
                                           StringCase{255, "ffff00"}, StringCase{65533, "fffdff"},
                                           StringCase{65534, "ffffff feff0000"},
                                           StringCase{65535, "ffffffffff0000"},
                                           StringCase{70000, "ffffff70110100"}));

TEST(ArchiveStrings, TextIsWrittenInWindows1252) {
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5 \u201cok\u201d");
    const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
    // Twelve characters give the prefix 0C. The literal is split after \x80 because a hex escape
    // takes in every hex digit that follows and would swallow the 5.
    EXPECT_EQ(bytes, Hex("0c") + QByteArray("Caf\xe9 \x80"
                                            "5 \x93ok\x94"));
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadString(), text);
}

struct WideCase {
    const char* name;
    const char* hex;
    QString text;
};

class ArchiveWideString : public ::testing::TestWithParam<WideCase> {};

TEST_P(ArchiveWideString, ReadsTheUtf16Form) {
    const WideCase c = GetParam();
    CArchive in = CArchive::ForLoading(Hex(c.hex));
    EXPECT_EQ(in.ReadString(), c.text);
    EXPECT_EQ(in.Remaining(), 0);
}

// Every row starts with the marker FF FEFF, followed by the unit count as a normal length prefix
// and two bytes per unit, low byte first. The last two rows use a longer prefix than their counts
// of 3 and 1 need, so the reader must accept prefixes that are not the shortest.
INSTANTIATE_TEST_SUITE_P(
    Forms, ArchiveWideString,
    ::testing::Values(WideCase{"Empty", "fffeff00", QString()},
                      WideCase{"Ascii", "fffeff024f004b00", QStringLiteral("OK")},
                      WideCase{"Greek", "fffeff02a903b103", QString::fromUtf8("\u03a9\u03b1")},
                      WideCase{"WordLength", "fffeffff0300410042004300", QStringLiteral("ABC")},
                      WideCase{"DwordLength", "fffeffffffff01000000e100", QString::fromUtf8("\u00e1")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveStrings, TextOutsideTheCodePageIsWrittenInTheUtf16Form) {
    const QString text = QString::fromUtf8("\u65e5\u672c x \U0001F600");
    const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
    // FF FEFF, then the unit count as an ordinary prefix, then the units.
    ASSERT_EQ(bytes.left(4).toHex(), QByteArray("fffeff07"));
    // QString counts UTF-16 units, so the emoji counts as two and the text as seven, giving 4 + 14
    // = 18 bytes.
    EXPECT_EQ(bytes.size(), 4 + 2 * text.size());
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadString(), text);
}

TEST(ArchiveStrings, LongUtf16TextUsesTheLongerUnitPrefix) {
    // U+0416 is not in Windows-1252, which forces the UTF-16 form. 300 is 0x012C and exceeds 254,
    // so the count is written as FF 2C01 after the three marker bytes.
    const QString text = QString(300, QChar(0x0416));
    const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
    EXPECT_EQ(bytes.left(6).toHex(), QByteArray("fffeffff2c01"));
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadString(), text);
}

// Some inputs promise more text than follows: 05 has three characters behind it, and FF 0001
// declares 256 and supplies none. The inputs ff and fffe break off inside the prefix itself. Both
// kinds must end as EndOfFile.
TEST(ArchiveStrings, LengthsBeyondTheDataFailWithoutAllocating) {
    for (const char* hex :
         {"05414243", "ff0001", "ffffffffffffff7f", "fffeff0541", "fffeffffffffffffff7f00", "ff", "fffe"}) {
        CArchive in = CArchive::ForLoading(Hex(hex));
        EXPECT_EQ(CauseOf([&] { in.ReadString(); }), FileError::Cause::EndOfFile) << hex;
    }
}

// Counts have no one-byte form, so 5 takes a whole word. 0xFFFE is still a plain word here, unlike
// in string lengths; only 0xFFFF is the marker, so that value itself needs the double word.
TEST(ArchiveCounts, WordBelowFfffElseMarkerAndDword) {
    const struct {
        quint32 count;
        const char* hex;
    } cases[] = {
        {0, "0000"}, {5, "0500"}, {0xFFFE, "feff"}, {0xFFFF, "ffffffff0000"}, {70000, "ffff70110100"}};
    for (const auto& c : cases) {
        const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes.toHex(), QByteArray(c.hex)) << c.count;
        CArchive in = CArchive::ForLoading(bytes);
        EXPECT_EQ(in.ReadCount(), c.count);
    }
}

TEST(ArchiveCounts, StringListsRoundTripAndHugeCountsFail) {
    const QStringList list{"United Kingdom", "", "Scotland"};
    const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteStringList(list); });
    // The count 3 is a word, then 0E is the length of "United Kingdom", 14 characters.
    EXPECT_EQ(bytes.left(3).toHex(), QByteArray("03000e"));
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadStringList(), list);

    // The marker is followed by a count of about four billion and almost no data. Running short of
    // bytes is reported as EndOfFile, whereas BadIndex below is for a list whose names are all
    // present.
    CArchive huge = CArchive::ForLoading(Hex("fffffffffff0000000"));
    EXPECT_EQ(CauseOf([&] { huge.ReadStringList(); }), FileError::Cause::EndOfFile);

    // Empty names cost a byte each on disk but a string each in memory: a list past the bound is damage.
    for (const quint32 count : {CArchive::kMaxListNames, CArchive::kMaxListNames + 1}) {
        CArchive names = CArchive::ForLoading(
            Stored([&](CArchive& ar) { ar.WriteStringList(QStringList(qsizetype(count), QString())); }));
        // The bound is inclusive: a list of exactly kMaxListNames names still loads, and one more
        // is refused.
        if (count > CArchive::kMaxListNames)
            EXPECT_EQ(CauseOf([&] { names.ReadStringList(); }), FileError::Cause::BadIndex);
        else
            EXPECT_EQ(names.ReadStringList().size(), qsizetype(count));
    }
}

TEST(ArchiveTimes, StoredAsMinutesSince1600) {
    const struct {
        qint32 time;
        // A 0 means the stored value is not checked, except in the row for -1, where 0 really is
        // what must be written.
        quint32 stored;
        qint32 readBack;
    } cases[] = {
        {-1, 0, -1},
        {0, 194078880, 0},
        {59, 194078880, 0}, // 1970-01-01 00:00:59: seconds are lost
        {-59, 194078880, 0},
        {-60, 194078879, -60},
        {At(1996, 9, 27, 9, 0), 208142460, At(1996, 9, 27, 9, 0)},
        {At(1996, 9, 27, 10, 0), 208142520, At(1996, 9, 27, 10, 0)},
        {At(2030, 12, 31, 23, 59, 30), 0, At(2030, 12, 31, 23, 59)},
        {2147483647, 229870274, 2147483640},
    };
    // The stored value is time / 60 + 194078880, with the division rounding toward zero: 59 and
    // -59 both give 194078880, and -60 gives one less. A time of -1 is written as 0 and comes back
    // as -1.
    for (const auto& c : cases) {
        const QByteArray bytes = Stored([&](CArchive& ar) { ar.WriteTime(c.time); });
        CArchive in = CArchive::ForLoading(bytes);
        if (c.stored != 0 || c.time == -1) {
            EXPECT_EQ(in.ReadDword(), c.stored) << c.time;
        }
        // The check above may have consumed the four bytes, so ReadTime gets an archive of its
        // own.
        CArchive again = CArchive::ForLoading(bytes);
        EXPECT_EQ(again.ReadTime(), c.readBack) << c.time;
    }
}

TEST(ArchiveTimes, ReadingReducesToSigned32Bits) {
    // The largest stored value lies far beyond 2038; reading wraps it as the 32-bit value would.
    const qint64 seconds = (qint64(0xFFFFFFFF) - 194078880) * 60;
    CArchive in = CArchive::ForLoading(Hex("ffffffff"));
    EXPECT_EQ(in.ReadTime(), qint32(quint32(quint64(seconds))));
}

TEST(ArchiveReserved, BlocksAreWrittenEmptyAndSkippedWithContent) {
    EXPECT_EQ(Stored([](CArchive& ar) { ar.WriteReservedWide(); }).toHex(), QByteArray("0000"));
    EXPECT_EQ(Stored([](CArchive& ar) { ar.WriteReservedNarrow(); }).toHex(), QByteArray("00"));

    // The wide block has a word as its length and the narrow one a byte: 0300 skips AA BB CC, 02
    // skips DD EE, and 07 is the next value. A skip that miscounted would return a different byte.
    CArchive in = CArchive::ForLoading(Hex("0300aabbcc02ddee07"));
    in.SkipReservedWide();
    in.SkipReservedNarrow();
    EXPECT_EQ(in.ReadByte(), 7);

    CArchive shortWide = CArchive::ForLoading(Hex("0500aabb"));
    EXPECT_EQ(CauseOf([&] { shortWide.SkipReservedWide(); }), FileError::Cause::EndOfFile);
    CArchive shortNarrow = CArchive::ForLoading(Hex("ff00"));
    EXPECT_EQ(CauseOf([&] { shortNarrow.SkipReservedNarrow(); }), FileError::Cause::EndOfFile);
}

TEST(ArchivePrimitives, EveryReadFailsAtTheEndOfTheData) {
    const std::function<void(CArchive&)> reads[] = {
        [](CArchive& ar) { ar.ReadWord(); },   [](CArchive& ar) { ar.ReadDword(); },
        [](CArchive& ar) { ar.ReadBytes(4); }, [](CArchive& ar) { ar.Skip(4); },
        [](CArchive& ar) { ar.ReadCount(); },  [](CArchive& ar) { ar.ReadTime(); },
        [](CArchive& ar) { ar.ReadObject(); }, [](CArchive& ar) { ar.ReadSignedByte(); },
    };
    for (const auto& read : reads) {
        // The second argument is the path that a FileError from this archive must carry, so that a
        // message can name the file.
        CArchive in = CArchive::ForLoading(Hex(""), "/tmp/x.zmt");
        try {
            read(in);
            ADD_FAILURE() << "read past the end";
        } catch (const FileError& e) {
            EXPECT_EQ(e.GetCause(), FileError::Cause::EndOfFile);
            EXPECT_EQ(e.Path(), "/tmp/x.zmt");
        }
    }
    // Three bytes are one too few for a double word, so a partly available value fails too.
    CArchive three = CArchive::ForLoading(Hex("010203"));
    EXPECT_EQ(CauseOf([&] { three.ReadDword(); }), FileError::Cause::EndOfFile);
    // A length near the top of the 32-bit range must be compared with what remains without
    // wrapping round.
    CArchive huge = CArchive::ForLoading(Hex("01"));
    EXPECT_EQ(CauseOf([&] { huge.ReadBytes(0xFFFFFFFF); }), FileError::Cause::EndOfFile);
}

} // namespace

// Reading leaves the caller's buffer shared: a copy of a planner's whole "Contents" on the first byte
// would double the memory of an open.
TEST(ArchivePrimitives, ReadingDoesNotCopyTheBuffer) {
    const QByteArray bytes = Hex("0102030405");
    CArchive in = CArchive::ForLoading(bytes);
    EXPECT_EQ(in.ReadByte(), 1);
    EXPECT_EQ(in.ReadSignedByte(), 2);
    EXPECT_EQ(in.ReadWord(), 0x0403);
    // isSharedWith is true only while both arrays point at the same data. Any read that went
    // through a detaching, non-const access to the buffer would make it false.
    EXPECT_TRUE(in.TakeBytes().isSharedWith(bytes));
}
