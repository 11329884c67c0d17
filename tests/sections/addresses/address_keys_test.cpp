// The Addresses from the keyboard: Up and Down step through the book and turn its pages, a letter goes to
// its group, Enter opens the selected address.
#include "address_fixture.h"

#include "binder/element_events.h"

using namespace addresstest;

namespace {

// Feeds key events to an open pair and checks which address ends up selected and whether the pages
// show it. A key press goes to OnKeyDown and, if it has a character, to OnChar as well. Key leaves
// the character null unless one is given, which keeps the arrows out of OnChar.
KeyEvent Key(int key, QChar character = {}) {
    KeyEvent event;
    event.key = key;
    event.character = character;
    return event;
}

TEST_F(AddressTest, KeysStepThroughTheBookAndTurnItsPages) {
    // Thirty A's fill Compact pages of 11, 11 and 8 rows and hold the places 0 to 29, so Bea at 30
    // is the first of B and Up from her leads to 29.
    AddMany(u'A', 30);
    CAddress* bea = Add(QStringLiteral("Bea"), QStringLiteral("Brown"));
    CAddress* zoe = Add(QStringLiteral("Zoe"), QStringLiteral("Zeller"));
    Make(AddressLayout::Compact);
    const AddressStore& store = doc_.Addresses();
    const struct {
        const char* name;
        std::vector<KeyEvent> keys;
        const CAddress* selected;
        bool shown = true;
    } cases[] = {
        {"Down with nothing selected takes the first on view", {Key(Qt::Key_Down)}, store.AddressAt(0)},
        {"Down steps on", {Key(Qt::Key_Down), Key(Qt::Key_Down)}, store.AddressAt(1)},
        {"a letter goes to its group", {Key(0, u'b')}, bea},
        {"Up from a group's first goes back over the page",
         {Key(0, u'b'), Key(Qt::Key_Up)},
         store.AddressAt(29)},
        {"Down past the last stays there", {Key(0, u'z'), Key(Qt::Key_Down)}, zoe},
        // As a click on its cell would, the letter turns to its empty page.
        {"a letter with no addresses selects nothing new", {Key(0, u'z'), Key(0, u'q')}, zoe, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pair is shared by the cases, so each one starts over with no selection at A's first
        // page.
        pair_->Select(AddressSelection());
        pair_->GoToGroup(AddressGroup::First);
        for (KeyEvent key : c.keys) {
            pair_->OnKeyDown(key);
            if (!key.character.isNull())
                pair_->OnChar(key);
        }
        EXPECT_EQ(pair_->SelectedAddress(), c.selected);
        EXPECT_EQ(pair_->IsItemShown(c.selected), c.shown) << "the pages turn to the selected address";
    }
}

TEST_F(AddressTest, EnterOpensTheSelectedAddress) {
    CAddress* bea = Add(QStringLiteral("Bea"), QStringLiteral("Brown"));
    Make(AddressLayout::Compact);
    std::vector<const CAddress*> opened;
    // This sheet only notes what it was opened with and applies nothing.
    sheets_.address = [&](const ItemSheetRequest& request) { opened.push_back(request.Edited<CAddress>()); };
    KeyEvent enter = Key(Qt::Key_Return);
    pair_->OnKeyDown(enter);
    EXPECT_TRUE(opened.empty()) << "nothing selected";
    pair_->Select(AddressSelection(bea));
    pair_->OnKeyDown(enter);
    EXPECT_EQ(opened, std::vector<const CAddress*>{bea});
}

} // namespace
