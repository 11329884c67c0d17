// What is particular to syncing the addresses with a real CardDAV address book: cards that hold more
// than an address, and how our version of a card changed on both sides is marked.
#include "sync_fixture.h"

namespace {

class AddressBookSyncTest : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        UseAddressBook(QStringLiteral("contacts"));
    }
    QString Card(const QString& uid) const { return server_.Phone({"get-card", calendar_.toString(), uid}); }
    const CAddress* AddressHere(const QString& name) const {
        return static_cast<const CAddress*>(FindEntryHere(name));
    }
};

// A card with a birthday, a photo and a labelled number: a change here is written over the card, which
// keeps everything else; the phone's later change of what the address holds comes back.
TEST_F(AddressBookSyncTest, ACardHoldingMoreKeepsItWhenChangedHere) {
    PhoneAdd("ann", "Ann",
             "BDAY:1980-05-01\\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRg==\\n"
             "item1.TEL:+1 555 0199\\nitem1.X-ABLabel:_$!<Other>!$_");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    ASSERT_TRUE(AddressHere("Ann"));
    EXPECT_EQ(AddressHere("Ann")->Fields().Number(1), "+1 555 0199");

    RenameHere("Ann", "Annie");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.sentChanged, 1);
    const QString card = Card("ann");
    for (const char* kept :
         {"BDAY:1980-05-01", "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRg==", "item1.TEL:+1 555 0199",
          "item1.X-ABLabel:_$!<Other>!$_", "TEL;TYPE=CELL:+1 555 0100"})
        EXPECT_TRUE(card.contains(QLatin1String(kept), Qt::CaseInsensitive)) << kept << '\n'
                                                                             << card.toStdString();
    EXPECT_EQ(There(), QStringList{"Annie"});
    EXPECT_EQ(card.count(QStringLiteral("FN:")), 1) << card.toStdString();

    ASSERT_FALSE(server_.Phone({"set-card", calendar_.toString(), "ann", "NOTE", "Call after six"}).isNull());
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.receivedChanged, 1);
    EXPECT_EQ(AddressHere("Annie")->Fields().texts[AddressFields::Notes], "Call after six");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.sentChanged + report_.receivedChanged, 0);
}

// A card with more numbers than an address holds cannot be written back whole: a change here stays here.
TEST_F(AddressBookSyncTest, ACardWithMoreNumbersThanAnAddressIsNeverWrittenBack) {
    PhoneAdd("bob", "Bob", "TEL;TYPE=HOME:1\\nTEL;TYPE=WORK:2\\nTEL;TYPE=FAX:3\\nEMAIL:bob@example.org");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    const QString before = Card("bob");
    RenameHere("Bob", "Robert");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.readOnly, QStringList{"Robert"});
    EXPECT_EQ(Card("bob"), before);
    EXPECT_EQ(Here(), QStringList{"Robert"});
}

// Our version of a card changed on both sides keeps its name and says in its notes what it is.
TEST_F(AddressBookSyncTest, OurVersionOfACardChangedOnBothSidesSaysSoInItsNotes) {
    PhoneAdd("cy", "Cy");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    RenameHere("Cy", "Cyril");
    PhoneEdit("cy", "Cyrus");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(report_.conflicts, QStringList{"Cyril"});
    EXPECT_EQ(There(), QStringList({"Cyril", "Cyrus"}));
    EXPECT_TRUE(AddressHere("Cyril")->Fields().texts[AddressFields::Notes].startsWith(
        LoadString(StringId::SyncConflictCard)));
    EXPECT_NE(AddressHere("Cyril")->Uid(), "cy");
    EXPECT_EQ(AddressHere("Cyrus")->Uid(), "cy");
}

} // namespace
