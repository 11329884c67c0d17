// The Addresses in a real view: the view's Cut, Copy, Paste and Insert Address reach the section's pair,
// and an address goes through the clipboard and comes back whole.
#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/tessarine_view.h"
#include "data/address.h"
#include "data/address_store.h"
#include "data/tessarine_doc.h"
#include "platform/settings.h"
#include "resources/commands.h"
#include "sections/addresses/address_pair.h"
#include "sections/section_factory.h"
#include "support/scoped_hook.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class AddressViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        view_.resize(900, 700);
        view_.OnInitialUpdate();
        view_.SwitchToSection(SectionId::Addresses);
    }
    AddressPair& Pair() { return dynamic_cast<AddressPair&>(*view_.Pair()); }
    CAddress* Add(const QString& first, const QString& last) {
        AddressFields fields;
        fields.texts[AddressFields::FirstName] = first;
        fields.texts[AddressFields::LastName] = last;
        fields.texts[AddressFields::PostalAddress] = QStringLiteral("1 Long Lane\r\nLeeds");
        auto address = std::make_unique<CAddress>(fields);
        Pair().InsertItem(std::move(address), InsertMode::Add);
        return Pair().SelectedAddress();
    }

    CTessarineDoc doc_{false, MakeSectionFactory()};
    CTessarineView view_{&doc_, nullptr};
    ScopedHook<SetMessageHandlerForTesting> messageHandler_{
        [](const MessageRequest&) { return QMessageBox::Yes; }};
};

TEST_F(AddressViewTest, CutAndPasteMoveAnAddressThroughTheClipboardWhole) {
    CAddress* ada = Add(QStringLiteral("Ada"), QStringLiteral("Adams"));
    Add(QStringLiteral("Bob"), QStringLiteral("Brown"));
    const QByteArray packed = ada->PackedData();
    Pair().Select(AddressSelection(ada));
    view_.OnCommand(Cmd::Cut);
    EXPECT_EQ(doc_.Addresses().size(), 1);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ada Adams")))
        << "the mailing label goes along as text";
    view_.OnCommand(Cmd::Paste);
    ASSERT_EQ(doc_.Addresses().size(), 2);
    EXPECT_EQ(doc_.Addresses().AddressAt(0)->PackedData(), packed);
    EXPECT_EQ(Pair().SelectedAddress(), doc_.Addresses().AddressAt(0));
}

TEST_F(AddressViewTest, InsertAddressOpensTheSheetFromAnySection) {
    int opened = 0;
    view_.Sheets().address = [&](const AddressSheetRequest& request) {
        ++opened;
        EXPECT_EQ(request.address, nullptr);
        AddressFields fields;
        fields.texts[AddressFields::LastName] = QStringLiteral("Zane");
        request.apply(std::make_unique<CAddress>(fields), false);
    };
    view_.SwitchToSection(SectionId::Diary);
    view_.OnCommand(Cmd::InsertAddress);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view_.CurrentSection(), SectionId::Addresses);
    ASSERT_EQ(doc_.Addresses().size(), 1);
    EXPECT_TRUE(Pair().IsItemShown(doc_.Addresses().AddressAt(0)));
}

} // namespace
