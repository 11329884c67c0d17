// The Addresses in a real view: the view's Cut, Copy, Paste and Insert Address reach the section's pair,
// and an address goes through the clipboard and comes back whole.
#include "binder/command_router.h"
#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/tessarine_view.h"
#include "data/address.h"
#include "data/address_store.h"
#include "data/event_stores.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "sections/addresses/address_pair.h"
#include "sections/section_factory.h"
#include "support/scoped_hook.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Drives a real view over a document by command ids and checks what reaches the address store, the
// selection and the clipboard. SetUp turns to the Addresses, which Pair() and Add() need, and
// Add() puts its address in through the pair. The clipboard is shared by the whole process, so
// each test that pastes first puts its own content there, by a Cut or with setMimeData. Message
// boxes are answered Yes by a hook, and the address sheet is replaced where a test needs it, so no
// dialog waits for a user.
class AddressViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::WriteInt(Settings::kAnimatePages, 0);
        view_.resize(900, 700);
        view_.OnInitialUpdate();
        view_.SwitchToSection(SectionId::Addresses);
    }
    // The reference cast throws std::bad_cast when the view shows another section, so call this
    // only while the Addresses are current.
    AddressPair& Pair() { return dynamic_cast<AddressPair&>(*view_.Pair()); }
    // Ownership of the address moves into the pair, so the pointer returned is read back from the
    // selection and relies on the insert selecting the new item. It is a borrowed pointer: do not
    // use it once the address has been cut.
    CAddress* Add(const QString& first, const QString& last) {
        AddressFields fields;
        fields.texts[AddressFields::FirstName] = first;
        fields.texts[AddressFields::LastName] = last;
        fields.texts[AddressFields::PostalAddress] = QStringLiteral("1 Long Lane\r\nLeeds");
        auto address = std::make_unique<CAddress>(fields);
        Pair().InsertItem(std::move(address), InsertMode::Add);
        return Pair().SelectedAddress();
    }

    // The view is given the document's address, so doc_ must stay declared before view_: it is
    // then built first and destroyed last.
    CTessarineDoc doc_{false, MakeSectionFactory()};
    CTessarineView view_{&doc_, nullptr};
    ScopedHook<SetMessageHandlerForTesting> messageHandler_{
        [](const MessageRequest&) { return QMessageBox::Yes; }};
};

TEST_F(AddressViewTest, CutAndPasteMoveAnAddressThroughTheClipboardWhole) {
    CAddress* ada = Add(QStringLiteral("Ada"), QStringLiteral("Adams"));
    Add(QStringLiteral("Bob"), QStringLiteral("Brown"));
    // The bytes are copied before the Cut, since ada leaves the store there and the pointer is not
    // used afterwards.
    const QByteArray packed = ada->PackedData();
    Pair().Select(AddressSelection(ada));
    view_.OnCommand(Cmd::Cut);
    EXPECT_EQ(doc_.Addresses().size(), 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ada Adams")))
        << "the mailing label goes along as text";
    view_.OnCommand(Cmd::Paste);
    ASSERT_EQ(doc_.Addresses().size(), 2);
    // Adams is expected at index 0, ahead of Brown, although pasted last. Comparing the packed
    // bytes checks the whole record at once instead of field by field.
    EXPECT_EQ(doc_.Addresses().AddressAt(0)->PackedData(), packed);
    EXPECT_EQ(Pair().SelectedAddress(), doc_.Addresses().AddressAt(0));
}

TEST_F(AddressViewTest, CutSelectAnotherAndPasteKeepsBoth) {
    CAddress* ada = Add(QStringLiteral("Ada"), QStringLiteral("Adams"));
    CAddress* bob = Add(QStringLiteral("Bob"), QStringLiteral("Brown"));
    Pair().Select(AddressSelection(ada));
    view_.OnCommand(Cmd::Cut);
    // With Bob selected, a paste that replaced the selection would leave one address. The test
    // wants two, with bob still the same object at index 1.
    Pair().Select(AddressSelection(bob));
    view_.OnCommand(Cmd::Paste);
    ASSERT_EQ(doc_.Addresses().size(), 2);
    EXPECT_EQ(doc_.Addresses().AddressAt(1), bob);
    EXPECT_EQ(bob->Text(AddressFields::LastName), QStringLiteral("Brown"));
}

// Mail and contacts programs offer a card as text/vcard or text/x-vcard, often without plain text.
TEST_F(AddressViewTest, AContactCardOnTheClipboardIsPastedAsAnAddress) {
    // The name is given as UTF-8 bytes: c3 bc is one letter, and the escape ends before the "l"
    // because that is no hex digit. Müller comes first in the data and Able second.
    const QByteArray card =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xc3\xbcller;Anna;;Dr;\r\nFN:Dr Anna M\xc3\xbcller\r\n"
        "TEL;TYPE=CELL:+49 170 9876543\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Able;Ann;;;\r\nFN:Ann Able\r\nEND:VCARD\r\n";
    for (const char* format : {"text/vcard", "text/x-vcard"}) {
        SCOPED_TRACE(format);
        doc_.Addresses().Clear();
        // The clipboard takes ownership of the data in setMimeData, so it is not deleted here and
        // a new object is made for each format.
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(format), card);
        QGuiApplication::clipboard()->setMimeData(data);
        CommandState state;
        ASSERT_TRUE(view_.OnUpdateCommand(Cmd::Paste, state));
        EXPECT_TRUE(state.enabled);
        view_.OnCommand(Cmd::Paste);
        ASSERT_EQ(doc_.Addresses().size(), 2);
        // Index 1 is Müller although that card came first: Able is placed ahead of it.
        const CAddress* pasted = doc_.Addresses().AddressAt(1);
        EXPECT_EQ(pasted->Text(AddressFields::LastName), QStringLiteral("M\u00fcller"));
        EXPECT_EQ(pasted->Text(AddressFields::FirstName), QStringLiteral("Anna"));
        EXPECT_EQ(pasted->Text(AddressFields::Number1), QStringLiteral("+49 170 9876543"));
        // A single Undo must take the count from 2 back to 0, so both cards have to go in as one
        // undoable step.
        view_.OnCommand(Cmd::Undo);
        EXPECT_EQ(doc_.Addresses().size(), 0) << "the cards are one step";
    }
}

// Beside a card, mail programs offer its plain text: a section that reads no cards pastes that.
TEST_F(AddressViewTest, OtherSectionsPasteThePlainTextBesideACard) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/vcard"),
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Able;Ann;;;\r\nEND:VCARD\r\n");
    data->setText(QStringLiteral("Ann Able"));
    QGuiApplication::clipboard()->setMimeData(data);
    view_.SwitchToSection(SectionId::Tasks);
    view_.OnCommand(Cmd::Paste);
    ASSERT_EQ(doc_.Tasks().size(), 1);
    EXPECT_EQ(doc_.Tasks().TaskAt(0)->Description(), QStringLiteral("Ann Able"));
    EXPECT_EQ(doc_.Addresses().size(), 0);
}

TEST_F(AddressViewTest, InsertAddressOpensTheSheetFromAnySection) {
    int opened = 0;
    // Replaces the sheet with a function that applies a new address at once, as if the user had
    // filled it in and confirmed. The null Edited pointer tells a new address from a change to an
    // existing one.
    view_.Sheets().address = [&](const ItemSheetRequest& request) {
        ++opened;
        EXPECT_EQ(request.Edited<CAddress>(), nullptr);
        AddressFields fields;
        fields.texts[AddressFields::LastName] = QStringLiteral("Zane");
        request.apply(std::make_unique<CAddress>(fields), InsertMode::Add);
    };
    // Starting from the Diary makes the command itself responsible for turning to the Addresses.
    view_.SwitchToSection(SectionId::Diary);
    view_.OnCommand(Cmd::InsertAddress);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view_.CurrentSection(), SectionId::Addresses);
    ASSERT_EQ(doc_.Addresses().size(), 1);
    EXPECT_TRUE(Pair().IsItemShown(doc_.Addresses().AddressAt(0)));
}

} // namespace
