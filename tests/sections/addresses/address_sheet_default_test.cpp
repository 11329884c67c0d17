// The sheet the Addresses section opens by default: the real address property sheet, run modally, its
// page size chosen by "LargeAddressDialog" and Shift, handing the built address to the section.
#include "sections/planner_sheets.h"

#include "data/address.h"
#include "dialogs/address_details_page.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/address_text_fields.h"
#include "platform/setting_entries.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Applied {
    std::unique_ptr<CItem> address;
    bool replacing;
};

class AddressSheetDefaultTest : public ::testing::Test {
protected:
    ~AddressSheetDefaultTest() override { Settings::Remove(Settings::kLargeAddressDialog); }

    // Runs the section's sheet on `address`; `answer` works the sheet once it is up and must close it.
    void Run(const CAddress* address, std::function<void(CAddressPropertySheet&)> answer) {
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* sheet = qobject_cast<CAddressPropertySheet*>(QApplication::activeModalWidget())) {
                poll.stop();
                answer(*sheet);
            } else if (QWidget* other = QApplication::activeModalWidget()) {
                other->close(); // not the address sheet: fail below rather than wait for ever
            }
        });
        poll.start();
        ItemSheetRequest request;
        request.record = address;
        request.apply = [this](std::unique_ptr<CItem> built, InsertMode mode) {
            applied_.push_back({std::move(built), mode == InsertMode::Replace});
        };
        const ItemSheet sheet = PlannerSheets().address;
        ASSERT_TRUE(sheet);
        sheet(request);
    }

    std::vector<Applied> applied_;
};

TEST_F(AddressSheetDefaultTest, TheSectionRunsTheAddressSheetAndReceivesTheAddress) {
    bool large = true;
    Run(nullptr, [&](CAddressPropertySheet& sheet) {
        large = sheet.IsLarge();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
        QLineEdit* name = sheet.DetailsPage()->NameField();
        name->setFocus();
        QTest::keyClicks(name, "jane smith");
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        if (sheet.isVisible())
            sheet.reject(); // a failed check above must not leave the sheet waiting
    });
    EXPECT_FALSE(large);
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_FALSE(applied_[0].replacing);
    EXPECT_EQ(static_cast<const CAddress&>(*applied_[0].address).DisplayName(), "Smith Jane");
}

TEST_F(AddressSheetDefaultTest, TheSettingAndShiftChooseThePageSize) {
    AddressFields fields = CAddressPropertySheet::EmptyFields();
    fields.texts[AddressFields::LastName] = "Lee";
    const CAddress address(fields);
    const struct {
        int setting;
        bool shift;
        bool large;
    } cases[] = {{0, false, false}, {0, true, true}, {1, false, true}, {1, true, false}};
    QWidget keys;
    keys.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << (c.shift ? " with Shift" : ""));
        Settings::WriteInt(Settings::kLargeAddressDialog, c.setting);
        if (c.shift)
            QTest::keyPress(&keys, Qt::Key_Shift, Qt::ShiftModifier);
        bool large = !c.large;
        Run(&address, [&](CAddressPropertySheet& sheet) {
            large = sheet.IsLarge();
            sheet.reject();
        });
        if (c.shift)
            QTest::keyRelease(&keys, Qt::Key_Shift, Qt::NoModifier);
        EXPECT_EQ(large, c.large);
    }
    EXPECT_TRUE(applied_.empty());
}

} // namespace
