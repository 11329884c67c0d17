// The Addresses' item commands: Insert and Properties through the sheet, paste, delete, and marking with or
// without checkboxes.
#include "address_fixture.h"

#include "binder/undo_history.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QTemporaryDir>

#include <functional>

using namespace addresstest;

// Drives the pair with the calls that menus, mouse and Clipboard lead to, then checks the store,
// the selection and what the pages show. The item sheet is replaced by a function in
// sheets_.address that gets the request and calls apply itself, so an edit is finished when
// EditItem returns; messages collect in recorder_. Marking goes through a line or its checkbox to
// the address and sets the document's modified flag. The undo tests hand the fixture a history of
// their own and destroy the pair before that history leaves scope.
TEST_F(AddressTest, TheSheetInsertsAndReplacesAddressesAndThePairTurnsToThem) {
    // Thirty addresses take three Compact pages of 11 rows, so the new one under M lies well
    // beyond the opening pages and the pair has to turn.
    AddMany(u'A', 30);
    CAddress* bea = Add(QStringLiteral("Bea"), QStringLiteral("Brown"));
    Make(AddressLayout::Compact);
    std::vector<const CAddress*> edited;
    AddressFields next = Person(QStringLiteral("Mia"), QStringLiteral("Moss"));
    // next is captured by reference: assigning to it later changes what the following sheet hands
    // back. A request without a record is for a new address, so its result is added and not put in
    // place of another.
    sheets_.address = [&](const ItemSheetRequest& request) {
        edited.push_back(request.Edited<CAddress>());
        request.apply(std::make_unique<CAddress>(next),
                      request.record ? InsertMode::Replace : InsertMode::Add);
    };

    pair_->EditItem(pair_->Selection(), ItemEdit::New);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited.back(), nullptr) << "a new address";
    EXPECT_EQ(doc_.Addresses().size(), 32);
    CAddress* moss = pair_->SelectedAddress();
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss->DisplayName(), QStringLiteral("Moss Mia"));
    EXPECT_TRUE(pair_->IsItemShown(moss)) << "the pair turns to the new address";
    EXPECT_TRUE(Shown(PairSide::Left).contains(QStringLiteral("Moss Mia")) ||
                Shown(PairSide::Right).contains(QStringLiteral("Moss Mia")));
    EXPECT_TRUE(doc_.IsModified());

    // Properties replace the selected address, which stays the one other programs know; with nothing
    // selected there is nothing to edit.
    bea->SetUid("bea@example.com");
    pair_->Select(AddressSelection(bea));
    next = Person(QStringLiteral("Bea"), QStringLiteral("Black"));
    pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
    // Only the pointer value of bea is used once the sheet has replaced the address; the new
    // record is reached through the selection.
    EXPECT_EQ(edited.back(), bea);
    EXPECT_EQ(doc_.Addresses().size(), 32);
    EXPECT_EQ(pair_->SelectedAddress()->DisplayName(), QStringLiteral("Black Bea"));
    // The replacement was built from names alone and brought no UID, so the old one must have been
    // carried over by the edit.
    EXPECT_EQ(pair_->SelectedAddress()->Uid(), QByteArray("bea@example.com"));
    pair_->Select(AddressSelection());
    pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
    EXPECT_EQ(edited.size(), 2u);
}

TEST_F(AddressTest, ADoubleClickOnAnEmptyPartOfAPageInsertsAnAddress) {
    Add(QStringLiteral("Ann"), QStringLiteral("Able"));
    Make(AddressLayout::Compact);
    AddressPage* page = pair_->AddressPageAt(PairSide::Right);
    // A Compact row is 555 / 11 = 50 pixels high, so with one address this point lies far below
    // the only line and hits the page itself.
    MouseEvent below = Click(page->Left() + 40, page->Bottom() - 30);
    ASSERT_EQ(pair_->HitTest(below.x, below.y), page);
    page->OnLButtonDblClk(below);
    // The page answers with a command to the view, where the test host notes the id and does
    // nothing more.
    EXPECT_EQ(host_.commands, QList<int>{Cmd::InsertAddress});
    // On a line it is the line's Properties.
    host_.commands.clear();
    AddressLine* line = page->LineAt(0);
    MouseEvent on = Click(line->Left() + 30, line->Top() + 2);
    ASSERT_EQ(pair_->HitTest(on.x, on.y), line);
    line->OnLButtonDblClk(on);
    EXPECT_EQ(host_.commands, QList<int>{Cmd::Properties});
}

TEST_F(AddressTest, PasteTakesAddressesAndTextAndRefusesOtherRecords) {
    Make(AddressLayout::Compact);
    pair_->Paste(std::make_unique<CAddress>(Person(QStringLiteral("Ann"), QStringLiteral("Able"))));
    EXPECT_EQ(doc_.Addresses().size(), 1);
    pair_->Select(AddressSelection());
    // The last word of the first line becomes the last name and the words before it the first
    // name; the lines below form the postal address, without the closing line break.
    pair_->PasteText(QStringLiteral("Ada King Lovelace\r\n12 St James's Square\r\nLondon\r\n"));
    ASSERT_EQ(doc_.Addresses().size(), 2);
    const AddressFields fields = pair_->SelectedAddress()->Fields();
    EXPECT_EQ(fields.texts[AddressFields::FirstName], QStringLiteral("Ada King"));
    EXPECT_EQ(fields.texts[AddressFields::LastName], QStringLiteral("Lovelace"));
    EXPECT_EQ(fields.texts[AddressFields::PostalAddress], QStringLiteral("12 St James's Square\r\nLondon"));
    pair_->Select(AddressSelection());
    pair_->PasteText(QStringLiteral("  \r\n "));
    EXPECT_EQ(doc_.Addresses().size(), 2) << "blank text makes no address";

    DiaryEventFields event;
    event.description = QStringLiteral("Lunch");
    event.date = MakeTime(1, 1, 2000);
    pair_->Paste(std::make_unique<CDiaryEvent>(event, nullptr));
    EXPECT_EQ(doc_.Addresses().size(), 2);
    // One message in all also shows that the blank text above was passed over silently.
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_EQ(recorder_.Texts().front(), LoadString(171));
}

// Paste adds what it pastes, record or text: the selected address is the user's own and stays.
TEST_F(AddressTest, PasteAddsBesideTheSelectedAddress) {
    CAddress* kept = Add(QStringLiteral("Zoe"), QStringLiteral("Zander"));
    Make(AddressLayout::Compact);
    pair_->Select(AddressSelection(kept));
    pair_->Paste(std::make_unique<CAddress>(Person(QStringLiteral("Ann"), QStringLiteral("Able"))));
    // Selected again because a paste selects what it adds; without this the text would not meet
    // the user's own address.
    pair_->Select(AddressSelection(kept));
    pair_->PasteText(QStringLiteral("Bea Baker"));
    ASSERT_EQ(doc_.Addresses().size(), 3);
    QStringList names;
    for (int i = 0; i < doc_.Addresses().size(); ++i)
        names << doc_.Addresses().AddressAt(i)->DisplayName();
    // The store keeps its order by display name, not by insertion: Zander went in first and comes
    // out last.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Able Ann"), QStringLiteral("Baker Bea"),
                                  QStringLiteral("Zander Zoe")}));
    EXPECT_EQ(pair_->SelectedAddress()->DisplayName(), QStringLiteral("Baker Bea"));
}

// Pasted vCard text is read as cards; a damaged card is told and adds nothing.
TEST_F(AddressTest, PastedVCardTextBecomesItsAddresses) {
    Make(AddressLayout::Compact);
    pair_->PasteText(QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nN:Able;Ann;;;\r\nFN:Ann Able\r\n"
                                    "EMAIL:ann@able.example\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\n"
                                    "N:Baker;Bob;;;\r\nFN:Bob Baker\r\nEND:VCARD\r\n"));
    ASSERT_EQ(doc_.Addresses().size(), 2);
    EXPECT_EQ(doc_.Addresses().AddressAt(0)->DisplayName(), QStringLiteral("Able Ann"));
    // With no telephone in the card, the mail address takes the first number field.
    EXPECT_EQ(doc_.Addresses().AddressAt(0)->Text(AddressFields::Number1),
              QStringLiteral("ann@able.example"));
    EXPECT_EQ(doc_.Addresses().AddressAt(1)->DisplayName(), QStringLiteral("Baker Bob"));
    // A card pasted twice is a copy the second time: one UID stays one address for the next import.
    const QString card = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cole;Cy;;;\r\nUID:cy@example.com\r\n"
                                        "END:VCARD\r\n");
    pair_->PasteText(card);
    pair_->PasteText(card);
    QList<QByteArray> uids;
    for (int i = 0; i < doc_.Addresses().size(); ++i)
        uids.append(doc_.Addresses().AddressAt(i)->Uid());
    EXPECT_EQ(uids.count("cy@example.com"), 1);
    // Two cards from the first paste and one from each of the next two make 4, so the second copy
    // is kept, only without the shared UID.
    EXPECT_EQ(doc_.Addresses().size(), 4);
    // Emptied so that a size of 0 afterwards shows the cut card, which has no END line, left
    // nothing behind.
    doc_.Addresses().Clear();
    pair_->PasteText(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cut;Off;;;\r\n"));
    EXPECT_EQ(doc_.Addresses().size(), 0);
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts().front().startsWith(QStringLiteral("The contact card on the Clipboard")));
}

TEST_F(AddressTest, DeleteTakesTheSelectedAddressOffThePages) {
    CAddress* able = Add(QStringLiteral("Ann"), QStringLiteral("Able"));
    Add(QStringLiteral("Art"), QStringLiteral("Adams"));
    Make(AddressLayout::Compact);
    pair_->Select(AddressSelection(able));
    pair_->DeleteSelection();
    EXPECT_EQ(doc_.Addresses().size(), 1);
    EXPECT_EQ(pair_->SelectedAddress(), nullptr);
    EXPECT_EQ(Shown(PairSide::Right), QStringList{QStringLiteral("Adams Art")});
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(AddressTest, MarkAndUnmarkWorkWithAndWithoutCheckboxes) {
    for (bool checkboxes : {false, true}) {
        doc_.Addresses().Clear();
        CAddress* able = Add(QStringLiteral("Ann"), QStringLiteral("Able"));
        // Reset after the insert, so that the modified checks below have to be met by what follows
        // it.
        doc_.SetModifiedFlag(false);
        Make(AddressLayout::Compact, checkboxes);
        AddressLine* line = pair_->AddressPageAt(PairSide::Right)->LineAt(0);
        EXPECT_EQ(line->Checkbox() != nullptr, checkboxes);
        struct Step {
            int command;
            bool marked;
        } steps[] = {{Cmd::MarkAddress, true}, {Cmd::UnmarkAddress, false}};
        for (const Step& step : steps) {
            CommandState state;
            ASSERT_TRUE(line->OnUpdateCommand(step.command, state));
            EXPECT_FALSE(state.removed) << "the item that applies stays in the menu";
            EXPECT_TRUE(line->OnCommand(step.command));
            EXPECT_EQ(able->IsMarked(), step.marked) << checkboxes;
            if (checkboxes) {
                EXPECT_EQ(line->Checkbox()->IsChecked(), step.marked);
            }
            // The same state is asked again: the first answer left removed false, so this call has
            // to set it.
            ASSERT_TRUE(line->OnUpdateCommand(step.command, state));
            EXPECT_TRUE(state.removed) << "done, the item leaves the menu";
            EXPECT_TRUE(doc_.IsModified());
        }
    }
    // A click on the checkbox marks the address as well.
    AddressLine* line = pair_->AddressPageAt(PairSide::Right)->LineAt(0);
    // The last pass of the loop left the checkboxes on and the address unmarked, so there is a box
    // to hit and a mark to set.
    const Rect box = line->Checkbox()->GetRect();
    Element* hit = pair_->HitTest(box.left + 1, box.top + 1);
    ASSERT_EQ(hit, line->Checkbox());
    MouseEvent click = Click(box.left + 1, box.top + 1);
    hit->OnLButtonDown(click);
    EXPECT_TRUE(line->Address()->IsMarked());
}

TEST_F(AddressTest, CheckboxesAreShownOrHiddenAndRemembered) {
    Add(QStringLiteral("Ann"), QStringLiteral("Able"));
    Make(AddressLayout::Compact, false);
    // The order matters, since each command has to change something: from hidden the toggle shows
    // the boxes, Hide takes them away and Show brings them back, which is also the state read from
    // the settings at the end.
    for (int command : {Cmd::ShowHideCheckboxes, Cmd::HideCheckboxes, Cmd::ShowCheckboxes}) {
        const bool before = pair_->CheckboxesShown();
        EXPECT_TRUE(pair_->OnCommand(command));
        EXPECT_NE(pair_->CheckboxesShown(), before) << command;
        AddressLine* line = pair_->AddressPageAt(PairSide::Right)->LineAt(0);
        EXPECT_EQ(line->Checkbox() != nullptr, pair_->CheckboxesShown());
        EXPECT_EQ(line->Indent() > 0, pair_->CheckboxesShown());
        CommandState show, hide, toggle;
        pair_->OnUpdateCommand(Cmd::ShowCheckboxes, show);
        pair_->OnUpdateCommand(Cmd::HideCheckboxes, hide);
        pair_->OnUpdateCommand(Cmd::ShowHideCheckboxes, toggle);
        // Of Show and Hide just the one that would change something is offered; the toggle tells
        // the state by its check mark.
        EXPECT_EQ(show.removed, pair_->CheckboxesShown());
        EXPECT_EQ(hide.removed, !pair_->CheckboxesShown());
        EXPECT_EQ(toggle.checked, pair_->CheckboxesShown());
    }
    // The setting is written when the pair is destroyed, so it can be read back only after this.
    pair_.reset();
    EXPECT_TRUE(ReadAddressCheckboxSetting());
}

TEST_F(AddressTest, AMarkSetFromTheMenuIsSavedWithThePlanner) {
    Add(QStringLiteral("Ann"), QStringLiteral("Able"));
    Add(QStringLiteral("Art"), QStringLiteral("Adams"));
    Make(AddressLayout::Compact, false);
    AddressLine* line = pair_->AddressPageAt(PairSide::Right)->LineAt(1);
    ASSERT_EQ(line->Address()->DisplayName(), QStringLiteral("Adams Art"));
    line->OnCommand(Cmd::MarkAddress);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marks.zmt"));
    doc_.SaveAs(path);
    // The lines point at addresses in the document, so the pair goes before the document is
    // closed.
    pair_.reset();
    doc_.Close(); // lets go of the file
    CTessarineDoc reopened;
    reopened.Open(path);
    ASSERT_EQ(reopened.Addresses().size(), 2);
    EXPECT_FALSE(reopened.Addresses().AddressAt(0)->IsMarked());
    EXPECT_TRUE(reopened.Addresses().AddressAt(1)->IsMarked());
}

// A mark shows the same whether its box was clicked or the click undone or redone: the lines stay where
// they are (the clicked box is still in its click), the box follows the address and the selection stays.
TEST_F(AddressTest, AMarkClickedUndoneOrRedoneIsShownInPlace) {
    CAddress* able = Add(QStringLiteral("Ann"), QStringLiteral("Able"));
    CAddress* adams = Add(QStringLiteral("Art"), QStringLiteral("Adams"));
    // The function looks up pair_ when it is called, so it finds the pair that Make opens later.
    UndoHistory history(&doc_, [this](SectionId) -> PagePair* { return pair_.get(); });
    history_ = &history;
    Make(AddressLayout::Compact, true);
    // The selected address is not the one clicked, so a selection that followed the click would
    // show.
    pair_->Select(AddressSelection(able));
    const std::string unmarked = Picture();
    AddressPage* page = pair_->AddressPageAt(PairSide::Right);
    AddressLine* line = page->LineAt(1);
    ASSERT_EQ(line->Address(), adams);
    const Rect box = line->Checkbox()->GetRect();

    // The steps build on each other: undo takes back the click and redo repeats it, so their order
    // fixes which picture is which below.
    const struct {
        const char* step;
        std::function<void()> act;
        bool marked;
    } steps[] = {
        {"click",
         [&] {
             MouseEvent click = Click(box.left + 1, box.top + 1);
             pair_->HitTest(click.x, click.y)->OnLButtonDown(click);
         },
         true},
        {"undo", [&] { history.Undo(); }, false},
        {"redo", [&] { history.Redo(); }, true},
    };
    std::vector<std::string> pictures;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(adams->IsMarked(), step.marked);
        ASSERT_EQ(page->LineAt(1)->Address(), adams);
        EXPECT_EQ(page->LineAt(1)->Checkbox()->IsChecked(), step.marked);
        EXPECT_EQ(pair_->SelectedAddress(), able);
        pictures.push_back(Picture());
    }
    EXPECT_EQ(pictures[1], unmarked) << "undone, the pages look as before the click";
    EXPECT_EQ(pictures[2], pictures[0]) << "redone, as after it";
    // Destroyed here, while the local history it was used with still exists.
    pair_.reset();
}

// An edit made through the pages and the same edit redone show the same pages and selection.
TEST_F(AddressTest, AnEditAndItsRedoShowTheSame) {
    UndoHistory history(&doc_, [this](SectionId) -> PagePair* { return pair_.get(); });
    history_ = &history;
    // These functions read pair_ when run, because the loop opens a new pair for each case.
    const struct {
        const char* edit;
        std::function<void()> make;
    } edits[] = {
        {"delete", [&] { pair_->DeleteSelection(); }},
        {"paste",
         [&] {
             pair_->Paste(std::make_unique<CAddress>(Person(QStringLiteral("Al"), QStringLiteral("Aby"))));
         }},
        {"edit",
         [&] {
             // Adams becomes Zed and moves from A's page to Z's, so the redo has to bring back the
             // place in the book as well as the record.
             sheets_.address = [](const ItemSheetRequest& request) {
                 request.apply(
                     std::make_unique<CAddress>(Person(QStringLiteral("Bo"), QStringLiteral("Zed"))),
                     InsertMode::Replace);
             };
             pair_->EditItem(pair_->Selection(), ItemEdit::Existing);
         }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        history.SetDocument(&doc_); // the steps of the last case go with its records
        doc_.Addresses().Clear();
        Add(QStringLiteral("Ann"), QStringLiteral("Able"));
        CAddress* adams = Add(QStringLiteral("Art"), QStringLiteral("Adams"));
        Make(AddressLayout::Compact, true);
        pair_->Select(AddressSelection(adams));
        edit.make();
        const QStringList left = Shown(PairSide::Left);
        const QStringList right = Shown(PairSide::Right);
        // Kept as a name, since a redo may put another object in the place of the first; an empty
        // name stands for no selection, as after the delete.
        const QString selected =
            pair_->SelectedAddress() ? pair_->SelectedAddress()->DisplayName() : QString();
        const std::string picture = Picture();
        history.Undo();
        history.Redo();
        EXPECT_EQ(Shown(PairSide::Left), left);
        EXPECT_EQ(Shown(PairSide::Right), right);
        EXPECT_EQ(pair_->SelectedAddress() ? pair_->SelectedAddress()->DisplayName() : QString(), selected);
        EXPECT_EQ(Picture(), picture);
    }
    pair_.reset();
}
