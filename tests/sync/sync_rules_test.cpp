// The rules of two-way sync, the same for the diary with a calendar and the addresses with an address
// book, with a real server and the phone working on the same collection.
#include "sync_fixture.h"

namespace {

using SyncRulesTest = SyncKindTest;

const char* const kNothing = "Sent 0 new, 0 changed, 0 deleted; received 0 new, 0 changed, 0 deleted.";

TEST_P(SyncRulesTest, NewEntriesCrossBothWaysOnceAndAgainChangeNothing) {
    PhoneAdd("phone-1", "Dentist");
    AddEntryHere("Lunch with Ann");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(Here(), QStringList({"Dentist", "Lunch with Ann"}));
    EXPECT_EQ(There(), QStringList({"Dentist", "Lunch with Ann"}));
    EXPECT_EQ(report_.sentNew, 1);
    EXPECT_EQ(report_.receivedNew, 1);
    EXPECT_EQ(FindEntryHere("Dentist")->Uid(), "phone-1");
    EXPECT_TRUE(doc_.IsModified());

    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.Summary(), kNothing);
    EXPECT_EQ(Here(), QStringList({"Dentist", "Lunch with Ann"}));
    EXPECT_EQ(There(), QStringList({"Dentist", "Lunch with Ann"}));
}

// Each side's change and delete carries to the other; a delete of what the other side changed does not,
// and a change made on both sides keeps both versions.
TEST_P(SyncRulesTest, ChangesAndDeletesFollowTheRules) {
    struct Case {
        const char* name;
        bool editHere, editThere, deleteHere, deleteThere;
        QStringList expected; // on both sides
    };
    const QString ours = Marked("Dentist (here)");
    const Case cases[] = {
        {"edited here", true, false, false, false, {"Dentist (here)"}},
        {"edited there", false, true, false, false, {"Dentist (there)"}},
        {"deleted here", false, false, true, false, {}},
        {"deleted there", false, false, false, true, {}},
        {"edited on both sides", true, true, false, false, QStringList{"Dentist (there)", ours}},
        {"deleted here, edited there", false, true, true, false, {"Dentist (there)"}},
        {"edited here, deleted there", true, false, false, true, {"Dentist (here)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearHere();
        state_ = {};
        const QString uid = QStringLiteral("phone-%1").arg(&c - cases);
        PhoneAdd(uid, "Dentist");
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        ASSERT_TRUE(FindEntryHere("Dentist"));
        if (c.editHere)
            RenameHere("Dentist", "Dentist (here)");
        if (c.deleteHere)
            RemoveHere("Dentist");
        if (c.editThere)
            PhoneEdit(uid, "Dentist (there)");
        if (c.deleteThere)
            PhoneDelete(uid);
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(Here(), expected);
        EXPECT_EQ(There(), expected);
        EXPECT_EQ(report_.conflicts.size(), c.editHere && c.editThere ? 1 : 0);
        // Both sides agree now: the next sync has nothing to do.
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        EXPECT_EQ(report_.Summary(), kNothing);
        for (const QString& row : server_.List(calendar_, kind_ == SyncKind::AddressBook))
            PhoneDelete(row.section(u'\t', 0, 0));
    }
}

// A sync after a sync passes by what did not change on the fingerprints it keeps; a state without them
// (written before they were kept) still sends nothing, and gains them.
TEST_P(SyncRulesTest, UnchangedRecordsArePassedByOnTheirFingerprints) {
    PhoneAdd("phone-1", "Dentist");
    AddEntryHere("Lunch");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    const CollectionState synced = state_;
    for (auto& record : state_.records) {
        EXPECT_EQ(record.fingerprint.size(), 16);
        record.fingerprint.clear();
    }
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.Summary(), kNothing);
    for (auto it = state_.records.cbegin(); it != state_.records.cend(); ++it)
        EXPECT_EQ(it->fingerprint, synced.records.value(it.key()).fingerprint) << it.key().constData();

    RenameHere("Lunch", "Lunch with Ann");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.sentChanged, 1);
    EXPECT_EQ(There(), QStringList({"Dentist", "Lunch with Ann"}));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SyncRulesTest, kBothKinds, KindName);

} // namespace
