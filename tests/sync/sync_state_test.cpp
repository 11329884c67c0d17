// The sync state beside the planner: kept across runs, and a damaged one is as good as none.
#include "sync/sync_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SyncStateTest, KeptAcrossRuns) {
    QTemporaryDir dir;
    const QString path = SyncState::PathFor(dir.filePath("Planner.zmt"));
    EXPECT_EQ(path, dir.filePath("Planner.zmt.sync"));
    SyncState state;
    CollectionState& c = state.Collection("https://dav.example.org/cal/");
    c.syncToken = "token-1";
    // The key holds a letter of two UTF-8 bytes and the digest a zero byte followed by 0xff,
    // neither of which may be altered by the file. The length 2 is passed because a QByteArray
    // made from the bare literal would end at the zero byte.
    c.records.insert("uid-\xc3\xa9",
                     SyncedRecord{"/cal/uid.ics", "\"e1\"", QByteArray("\x00\xff", 2), "f1", true, false});
    // The two flags are the reverse of the first record's, so a mix-up of them in the file would
    // show.
    c.records.insert("uid-2", SyncedRecord{"/cal/2.ics", "W/\"e2\"", "d", "", false, true});
    state.Save(path);
    // The mask leaves just the read bits of group and others; the owner's own bits are not tested.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), 0);

    SyncState read = SyncState::Load(path);
    const CollectionState& r = read.Collection("https://dav.example.org/cal/");
    EXPECT_EQ(r.syncToken, "token-1");
    ASSERT_EQ(r.records.size(), 2);
    const SyncedRecord& first = r.records["uid-\xc3\xa9"];
    EXPECT_EQ(first.href, "/cal/uid.ics");
    EXPECT_EQ(first.etag, "\"e1\"");
    EXPECT_EQ(first.digest, QByteArray("\x00\xff", 2));
    EXPECT_EQ(first.fingerprint, "f1");
    EXPECT_TRUE(first.readOnly);
    EXPECT_FALSE(first.holdsMore);
    EXPECT_FALSE(r.records["uid-2"].readOnly);
    EXPECT_TRUE(r.records["uid-2"].holdsMore);
    // Records are kept by collection address, so an address not in the file starts with none.
    EXPECT_TRUE(read.Collection("https://dav.example.org/other/").records.isEmpty());
}

TEST(SyncStateTest, MissingOrDamagedIsEmpty) {
    QTemporaryDir dir;
    // In turn: no bytes, JSON cut short, an array as the root, a number in place of the
    // collections, and bytes that are not UTF-8.
    const QByteArray damaged[] = {"", "{", "[1,2]", "{\"collections\": 5}", "\xff\xfe garbage"};
    EXPECT_TRUE(SyncState::Load(dir.filePath("none.sync")).Collection("u").records.isEmpty());
    for (const QByteArray& bytes : damaged) {
        QFile file(dir.filePath("bad.sync"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(SyncState::Load(file.fileName()).Collection("u").records.isEmpty()) << bytes.constData();
    }
    // A folder where the file belongs is no state either.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.sync"));
    EXPECT_TRUE(SyncState::Load(dir.filePath("folder.sync")).Collection("u").records.isEmpty());
}

} // namespace
