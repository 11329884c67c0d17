// An address sheet shown as the active window (not run modally), with every message recorded and every
// address the sheet hands over kept; and the typing a user does in it.
#pragma once

#include "data/address.h"
#include "dialogs/address_details_page.h"
#include "dialogs/address_property_sheet.h"
#include "event_sheet_fixture.h"
#include "support/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <ostream>

inline void PrintTo(const AddressFields& fields, std::ostream* os) {
    for (const QString& text : fields.texts)
        *os << '"' << text.toStdString() << "\" ";
    *os << "labels " << fields.labels[0] << fields.labels[1] << fields.labels[2] << fields.labels[3]
        << " show as " << fields.showAs << (fields.marked ? " marked" : "");
}

class AddressSheetFixture : public EventSheetFixture {
protected:
    ~AddressSheetFixture() override { sheet_.reset(); }

    CAddressPropertySheet& Show(const CAddress* address, bool large) {
        sheet_ = std::make_unique<CAddressPropertySheet>(
            address,
            [this](std::unique_ptr<CItem> item, InsertMode mode) {
                applied_.push_back({std::move(item), mode == InsertMode::Replace});
            },
            nullptr, large);
        sheet_->show();
        sheet_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet_.get()));
        QApplication::processEvents(); // the page focuses its first field once shown
        return *sheet_;
    }

    CAddressDetailsPage& Page() { return *sheet_->DetailsPage(); }

    // Types, then moves on to the notes, which change nothing.
    void TypeAndLeave(QWidget* field, const QString& text) {
        TypeInto(field, text);
        FocusField(Page().NotesField());
    }

    const CAddress& AppliedAddress(size_t index = 0) const {
        return dynamic_cast<const CAddress&>(*applied_.at(index).item);
    }

    static AddressFields Person(const QString& first, const QString& last) {
        AddressFields fields = CAddressPropertySheet::EmptyFields();
        fields.texts[AddressFields::FirstName] = first;
        fields.texts[AddressFields::LastName] = last;
        return fields;
    }

    std::unique_ptr<CAddressPropertySheet> sheet_;
};
