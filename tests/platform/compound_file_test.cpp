/*
 * Tests writing a string into a compound file as its "Contents" stream and reading it back.
 * WriteContents builds the container in memory, and ReadContents returns a status that tells bytes
 * of another kind from a damaged container and from one without entries. Most tests write a good
 * container first and then cut it short or change bytes in it before reading. One test gives the
 * container to the Python olefile module, when it is installed, as a second reader.
 */
#include "platform/compound_file.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using CompoundFile::ReadStatus;

// The i / 251 term keeps blocks from being alike. With i * 7 alone the bytes would repeat every
// 256, making all full sectors equal, and sectors in the wrong order would go unnoticed. With it,
// byte 0 is 0, byte 256 is 1 and byte 512 is 2.
std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = char((i * 7 + i / 251) & 0xFF);
    return s;
}

class CompoundFileRoundTrip : public ::testing::TestWithParam<std::size_t> {};

// Sizes on both sides of the small-stream cutoff (4096) and of sector boundaries.
TEST_P(CompoundFileRoundTrip, ContentsComeBackByteForByte) {
    const std::string contents = Pattern(GetParam());
    std::string file;
    ASSERT_TRUE(CompoundFile::WriteContents(contents, file));
    ASSERT_GE(file.size(), 512u);
    EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // Filled beforehand to show that reading replaces the old text, which matters most for the
    // empty stream.
    std::string back = "stale";
    EXPECT_EQ(CompoundFile::ReadContents(file, back), ReadStatus::Ok);
    EXPECT_EQ(back, contents);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CompoundFileRoundTrip,
                         ::testing::Values(0, 1, 63, 64, 4095, 4096, 4097, 100000, 3000000));

TEST(CompoundFile, NonCompoundBytesAreReportedAsSuch) {
    // Four bytes of the signature are too few to count as a compound file. The full eight with
    // nothing after them count as a damaged one, as the next test shows.
    for (const std::string& bytes : {std::string(), std::string("\0\0\5\0", 4),
                                     std::string("\xD0\xCF\x11\xE0", 4), std::string(1000, 'x')}) {
        std::string contents = "stale";
        EXPECT_EQ(CompoundFile::ReadContents(bytes, contents), ReadStatus::NotCompound);
        EXPECT_TRUE(contents.empty());
    }
}

TEST(CompoundFile, DamagedContainersAreReportedNotFatal) {
    std::string good;
    ASSERT_TRUE(CompoundFile::WriteContents(Pattern(10000), good));
    const std::string cases[] = {
        good.substr(0, 8),               // the signature alone
        good.substr(0, 512),             // header without sectors
        good.substr(0, good.size() / 2), // cut in the middle
        good.substr(0, 8) + std::string(4000, '\xFF'),
    };
    for (const std::string& file : cases) {
        std::string contents;
        const ReadStatus status = CompoundFile::ReadContents(file, contents);
        EXPECT_NE(status, ReadStatus::Ok) << file.size();
        EXPECT_NE(status, ReadStatus::NotCompound);
    }
}

TEST(CompoundFile, SingleByteCorruptionsNeverCrash) {
    std::string good;
    ASSERT_TRUE(CompoundFile::WriteContents(Pattern(5000), good));
    // Starts after the 8 signature bytes, so that each changed file still gets past the signature
    // check and reaches the parsing. A step of 37 keeps the number of reads down while touching
    // varied positions within the sectors.
    for (std::size_t at = 8; at < good.size(); at += 37) {
        std::string file = good;
        file[at] = char(file[at] ^ 0x5A);
        std::string contents;
        // The status is not checked, because a changed byte in the stream's data still reads as
        // Ok. The call only has to return.
        CompoundFile::ReadContents(file, contents);
    }
}

bool HasOlefile() {
    QProcess p;
    p.start("/usr/bin/python3", {"-c", "import olefile"});
    // A Python that won't start, hangs, crashes or lacks the module all count as not having it.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// An independent reader agrees on the container we write, and we read one it writes.
TEST(CompoundFile, OlefileReadsWhatWeWrite) {
    if (!HasOlefile())
        GTEST_SKIP() << "python3-olefile is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("planner.zmt");
    const std::string contents = Pattern(70000);
    std::string file;
    ASSERT_TRUE(CompoundFile::WriteContents(contents, file));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), qint64(file.size()));
    // Closing flushes the buffered bytes, so the other process sees the whole file.
    out.close();

    QProcess p;
    p.start("/usr/bin/python3",
            {"-c",
             "import olefile,sys;o=olefile.OleFileIO(sys.argv[1]);"
             "print(o.listdir());sys.stdout.buffer.write(o.openstream('Contents').read())",
             path});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QByteArray output = p.readAllStandardOutput();
    const int newline = output.indexOf('\n');
    EXPECT_EQ(output.left(newline), "[['Contents']]");
    const QByteArray stream = output.mid(newline + 1);
    EXPECT_EQ(stream, QByteArray(contents.data(), qsizetype(contents.size())));
}

// Our own file with its directory changed in place: `at` is the offset of the "Contents" entry.
struct DirectoryCase {
    const char* what;
    // Changes bytes without altering the length, so all other offsets in the file stay valid.
    void (*change)(std::string& file, std::size_t at);
    ReadStatus status;
};

// An entry takes 128 bytes and starts with its name in UTF-16, two bytes a letter. So at + 14 is
// the last letter, at + 0x42 is the entry's type and at - 128 is the entry before. A stream under
// a wrong name or type is Damaged, while NoContents is kept for a container that is really empty.
const DirectoryCase kDirectoryCases[] = {
    {"name in capitals",
     [](std::string& f, std::size_t at) { f.replace(at, 16, std::string("C\0O\0N\0T\0E\0N\0T\0S\0", 16)); },
     ReadStatus::Ok},
    {"name in small letters", [](std::string& f, std::size_t at) { f[at] = 'c'; }, ReadStatus::Ok},
    {"one flipped byte in the name", [](std::string& f, std::size_t at) { f[at + 14] = 'z'; },
     ReadStatus::Damaged},
    {"a storage, not a stream", [](std::string& f, std::size_t at) { f[at + 0x42] = 1; },
     ReadStatus::Damaged},
    // The root entry (the entry before the stream's) points at no child: a container with no entries.
    {"no entries at all",
     [](std::string& f, std::size_t at) { f.replace(at - 128 + 0x4C, 4, std::string(4, '\xFF')); },
     ReadStatus::NoContents},
};

TEST(CompoundFile, TheStreamIsFoundInAnyLetterCaseAndNeverLostSilently) {
    std::string good;
    ASSERT_TRUE(CompoundFile::WriteContents("abc", good));
    const std::size_t at = good.find(std::string("C\0o\0n\0t\0e\0n\0t\0s\0", 16));
    ASSERT_NE(at, std::string::npos);
    // The last case writes into the entry 128 bytes before the stream's, so the test first makes
    // sure that this is the root entry.
    ASSERT_EQ(good.compare(at - 128, 20, std::string("R\0o\0o\0t\0 \0E\0n\0t\0r\0y\0", 20)), 0);
    for (const DirectoryCase& c : kDirectoryCases) {
        std::string file = good;
        c.change(file, at);
        std::string contents = "stale";
        EXPECT_EQ(CompoundFile::ReadContents(file, contents), c.status) << c.what;
        // Whatever the failure, the stale text must be gone, so a caller can't mistake old
        // contents for new.
        EXPECT_EQ(contents, c.status == ReadStatus::Ok ? "abc" : "") << c.what;
    }
}

} // namespace
