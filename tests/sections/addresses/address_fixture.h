#pragma once
// An Addresses pair on a document of its own, drawn on recording surfaces with fixed metrics (font 1 is 8
// high, font 3 15, font 4 11 with characters 5 wide), on the same host as the Diary's tests; the host also
// takes the view's commands.
#include "../diary/diary_fixture.h"

#include "binder/command_router.h"
#include "binder/item_sheets.h"
#include "data/address.h"
#include "data/address_store.h"
#include "sections/addresses/address_line.h"
#include "sections/addresses/address_page.h"
#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_section.h"

namespace addresstest {

class Host : public diarytest::Host, public CommandTarget {
public:
    bool OnCommand(int id) override {
        commands << id;
        return true;
    }
    bool OnUpdateCommand(int, CommandState&) override { return true; }
    QList<int> commands;
};

inline AddressFields Person(const QString& first, const QString& last) {
    AddressFields fields;
    fields.texts[AddressFields::FirstName] = first;
    fields.texts[AddressFields::LastName] = last;
    return fields;
}

class AddressTest : public PairTest<AddressSection, SectionId::Addresses, AddressPair, Host> {
protected:
    // The pair's rectangle: pages 597 high, so 555 of content below a 21-pixel header.
    static constexpr Rect kPairRect{26, 11, 826, 611};

    // A pair in `layout` on the book's first page, laid out and drawn once.
    AddressPair& Make(int layout = 1, bool checkboxes = false) {
        pair_.reset(); // it writes its own settings back as it goes
        Settings::WriteInt(Settings::kDefaultAddressView, layout);
        Settings::WriteInt(Settings::kAddressShowCheckbox, checkboxes);
        return Open(AddressPosition(), kPairRect);
    }
    CAddress* Add(const QString& first, const QString& last) {
        return static_cast<CAddress*>(
            doc_.Addresses().Insert(std::make_unique<CAddress>(Person(first, last))));
    }
    // `count` people named "<letter>name<n>" in the letter's group.
    void AddMany(QChar letter, int count) {
        for (int i = 0; i < count; ++i)
            Add(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                QString(letter) + QStringLiteral("name"));
    }
    // The display names shown on a side, top to bottom; none for a divider card.
    QStringList Shown(PairSide side) const {
        QStringList names;
        if (pair_->Page(side)->IsDivider())
            return names;
        AddressPage* page = pair_->AddressPageAt(side);
        for (int i = 0; i < page->ChildCount(); ++i)
            names << page->LineAt(i)->Address()->DisplayName();
        return names;
    }
    // What a full paint of the pair draws, one call a line.
    std::string Picture() {
        Paint();
        return surface_.calls.join(u'\n').toStdString();
    }
    MouseEvent Click(int x, int y) {
        MouseEvent event;
        event.document = &doc_;
        event.view = &host_;
        event.pair = pair_.get();
        event.x = x;
        event.y = y;
        return event;
    }
};

} // namespace addresstest
