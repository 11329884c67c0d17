// The address sheet driven as a user drives it: which page opens, typing names and numbers, the show-as
// list, the label lists, OK, "Add Another" and the messages; and the address it hands to its owner.
#include "dialogs/address_property_sheet.h"

#include "address_sheet_fixture.h"
#include "dialogs/address_pages.h"
#include "dialogs/address_text_fields.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "resources/strings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Lets gtest print a QString as quoted text in failure messages. It has to stay outside the
// unnamed namespace, because gtest finds it through the namespace of QString, the global one.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kLargeEntry = QStringLiteral("LargeAddressDialog");

// Tests open a sheet with Show, act on Page() or Large(), and then look at applied_ for addresses
// handed to the owner and messages_ for refusals. Both lists collect over several sheets, so a
// loop that opens one per case clears the list it counts.
class AddressPropertySheetTest : public AddressSheetFixture {
protected:
    // Gtest builds a new fixture object for each test, so this runs after every one, even after a
    // failed ASSERT, and the next test starts with neither setting stored.
    ~AddressPropertySheetTest() override {
        Settings::Remove(Settings::kLargeAddressDialog);
        Settings::Remove(Settings::kAddressCapitals);
    }

    // Call this only while the large page is shown: the cast is to a reference, so it throws
    // std::bad_cast on the small page.
    CLargeAddressPage& Large() { return dynamic_cast<CLargeAddressPage&>(Page()); }

    void ClickOk() { QTest::mouseClick(sheet_->OkButton(), Qt::LeftButton); }

    // The labels the rows show, one list index per row.
    std::vector<int> ShownLabels() {
        std::vector<int> shown;
        for (int row = 0; row < Page().RowCount(); ++row)
            shown.push_back(Page().LabelList(row)->currentIndex());
        // The value is -1 for a row without a label, 0 for "(none)" and 1 for "Tel".
        return shown;
    }
};

TEST_F(AddressPropertySheetTest, ANewAddressOpensEmptyWithTheNameReadyAndTelFirst) {
    CAddressPropertySheet& sheet = Show(nullptr, false);
    EXPECT_EQ(sheet.windowTitle(), "Address Properties");
    EXPECT_EQ(sheet.Tabs()->count(), 1);
    EXPECT_EQ(HelpIdOf(sheet.Tabs()), HelpId::AddressTabs);
    EXPECT_FALSE(sheet.IsLarge());
    EXPECT_TRUE(Page().NameField()->hasFocus());
    EXPECT_EQ(Page().NameField()->text(), "");
    EXPECT_EQ(Page().ShowAsList()->currentText(), "Name");
    EXPECT_EQ(Page().LabelList(0)->currentText(), "Tel");
    // The small page has two number rows: the first starts as "Tel", the second with no label.
    EXPECT_EQ(ShownLabels(), (std::vector<int>{1, -1}));
}

// One way of opening the sheet and the page size expected. The fill function changes an address
// that already has the last name Lee, or replaces it altogether.
struct SizeCase {
    const char* name;
    int setting; // "LargeAddressDialog"; -1 for none
    bool shift;
    std::function<void(AddressFields&)> fill;
    bool large;
};

// Shift reverses what the setting asks for, so setting 1 with Shift asks for the small page.
// Contents the small page cannot show then override that request: "a position" has the same
// setting and Shift but still opens large.
TEST_F(AddressPropertySheetTest, ThePageSizeFollowsTheSettingShiftAndWhatTheAddressHolds) {
    const auto none = [](AddressFields&) {};
    const SizeCase cases[] = {
        {"small by default", -1, false, none, false},
        {"Shift asks for the large page", 0, true, none, true},
        {"the setting asks for the large page", 1, false, none, true},
        {"Shift with the setting asks for the small page", 1, true, none, false},
        {"a company with a first name", 0, false,
         [](AddressFields& f) { f = Person("Jane", ""), f.texts[AddressFields::Company] = "Acme"; }, true},
        {"a company with a last name", 0, false,
         [](AddressFields& f) { f = Person("", "Smith"), f.texts[AddressFields::Company] = "Acme"; }, true},
        {"a company alone", 0, false,
         [](AddressFields& f) {
             // Starting over drops the last name Lee that the loop put in. With Lee left, this
             // would be a company with a last name, which needs the large page.
             f = CAddressPropertySheet::EmptyFields();
             f.texts[AddressFields::Company] = "Acme";
             f.showAs = CAddress::ByCompany;
         },
         false},
        {"a company alone shown by name", 0, false,
         [](AddressFields& f) {
             // Here showAs keeps its empty default. The small page's single name field stands for
             // a company only when the list says "Company", so a company filed by name needs the
             // large page.
             f = CAddressPropertySheet::EmptyFields();
             f.texts[AddressFields::Company] = "Acme";
         },
         true},
        {"a name shown by company", 0, false, [](AddressFields& f) { f.showAs = CAddress::ByCompany; }, true},
        {"a person alone", 0, false, [](AddressFields& f) { f = Person("Jane", "Smith"); }, false},
        {"a title", 0, false, [](AddressFields& f) { f.texts[AddressFields::Salutation] = "Mr"; }, true},
        {"a position", 1, true, [](AddressFields& f) { f.texts[AddressFields::Position] = "Buyer"; }, true},
        {"a third number", 0, false,
         [](AddressFields& f) {
             // Fills three neighbouring slots with "100", "101" and "102", one more than the small
             // page has rows for.
             for (int n = 0; n < 3; ++n)
                 f.texts[AddressFields::Number1 + n] = QString::number(n + 100);
         },
         true},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the entry is different from writing 0: it tests the default used when nothing
        // is stored.
        if (c.setting < 0)
            Settings::Remove(Settings::kLargeAddressDialog);
        else
            Settings::WriteInt(Settings::kLargeAddressDialog, c.setting);
        AddressFields fields = CAddressPropertySheet::EmptyFields();
        fields.texts[AddressFields::LastName] = "Lee";
        // Must come after Lee is set, because several cases assign a whole new set of fields and
        // would otherwise get the name back.
        c.fill(fields);
        const CAddress address(fields);
        // LargeRequested is given just the Shift state and finds the setting in the store, so the
        // setting has to be written before this call.
        CAddressPropertySheet& sheet = Show(&address, CAddressPropertySheet::LargeRequested(c.shift));
        EXPECT_EQ(sheet.IsLarge(), c.large);
        // Checks the page really built, not just what the sheet reports about itself.
        EXPECT_EQ(dynamic_cast<CLargeAddressPage*>(sheet.DetailsPage()) != nullptr, c.large);
        EXPECT_EQ(Page().RowCount(), c.large ? 4 : 2);
    }
}

// The title is typed on the large page alone, yet it is compared with the stored salutation in
// each case, so a small-page case must leave it empty.
struct NameCase {
    bool large;
    const char* title;
    const char* typed;
    const char* first;
    const char* last;
};

// The last word becomes the last name, together with a particle before it: "jean de florette"
// gives "Jean" and "de Florette". A single word is a first name, as with "cher", unless there is a
// title: "Mr" and "smith" give the last name "Smith". Particles keep the case they were typed in,
// so "De Niro" stays as it is.
TEST_F(AddressPropertySheetTest, TheTypedNameIsCapitalisedAndSplitIntoFirstAndLast) {
    const NameCase cases[] = {
        {false, "", "jane smith", "Jane", "Smith"},
        {false, "", "madonna", "Madonna", ""},
        {false, "", "mary ann smith", "Mary Ann", "Smith"},
        {false, "", "jean de florette", "Jean", "de Florette"}, // a particle goes with the last name
        {true, "", "dick van dyke", "Dick", "van Dyke"},
        {false, "", "robert De Niro", "Robert", "De Niro"},
        {false, "", "van morrison", "Van", "Morrison"}, // a first name that looks like one stays
        {false, "", "Anna-Lena von der Heide", "Anna-Lena", "von der Heide"},
        {true, "Mr", "smith", "", "Smith"},
        {true, "", "cher", "Cher", ""},
        {true, "Mrs", "anne jones", "Anne", "Jones"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Addresses from earlier cases would otherwise still be in the list, and both the count of
        // one and the look at entry 0 would be wrong.
        applied_.clear();
        Show(nullptr, c.large);
        if (c.large)
            TypeInto(Large().TitleList()->lineEdit(), c.title);
        TypeInto(Page().NameField(), c.typed); // OK takes the focus, which finishes the last word
        ClickOk();
        EXPECT_FALSE(sheet_->isVisible());
        ASSERT_EQ(applied_.size(), 1u);
        // The sheet was opened on no address, so the owner is told to add one, not to replace one.
        EXPECT_FALSE(applied_[0].replacing);
        const AddressFields fields = AppliedAddress().Fields();
        EXPECT_EQ(fields.texts[AddressFields::FirstName], c.first);
        EXPECT_EQ(fields.texts[AddressFields::LastName], c.last);
        EXPECT_EQ(fields.texts[AddressFields::Salutation], c.title);
        EXPECT_EQ(fields.showAs, CAddress::ByName);
    }
}

// The message is the id of a string resource, looked up with LoadString when the messages are
// compared.
struct RefusedCase {
    const char* name;
    bool large;
    const char* typedName;
    int message;
};

// Capitalising can be turned off on either page; the choice is kept for the next sheet.
TEST_F(AddressPropertySheetTest, TheCapitalsBoxTurnsCapitalisingOffForEveryFieldAndIsKept) {
    for (bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        // The previous pass switched capitals off and the choice is kept, so without this the
        // large page would open with the box already clear.
        Settings::Remove(Settings::kAddressCapitals);
        applied_.clear();
        Show(nullptr, large);
        ASSERT_TRUE(Page().CapitalsBox()->isChecked());
        Page().CapitalsBox()->setFocus(Qt::TabFocusReason);
        // Space toggles the focused box as a keyboard user would, which also exercises the code
        // that stores the choice.
        QTest::keyClick(Page().CapitalsBox(), Qt::Key_Space);
        // The fallback of 1 means a missing entry reads as on, so 0 can come only from a stored
        // value.
        EXPECT_EQ(Settings::ReadInt(Settings::kAddressCapitals, 1), 0);
        TypeInto(Page().NameField(), QStringLiteral("jane smith"));
        TypeInto(Page().AddressField(), QStringLiteral("1 high street"));
        if (large)
            TypeInto(Large().CompanyField(), QStringLiteral("acme ltd"));
        ClickOk();
        ASSERT_EQ(applied_.size(), 1u);
        const AddressFields fields = AppliedAddress().Fields();
        // Splitting does not depend on capitalising: "jane smith" still becomes two names, just in
        // lower case.
        EXPECT_EQ(fields.texts[AddressFields::FirstName], "jane");
        EXPECT_EQ(fields.texts[AddressFields::LastName], "smith");
        EXPECT_EQ(fields.texts[AddressFields::PostalAddress], "1 high street");
        if (large) {
            EXPECT_EQ(fields.texts[AddressFields::Company], "acme ltd");
        }
        // A new sheet has to pick the choice up from the settings. Looking at the name field as
        // well as the box shows that it reaches the fields and not just the tick.
        Show(nullptr, large);
        EXPECT_FALSE(Page().CapitalsBox()->isChecked());
        EXPECT_FALSE(Page().NameField()->IsCapitalising());
    }
}

// The small page asks for a name with one message, the large page with another, since a company
// would do there too. Blanks count as no name.
TEST_F(AddressPropertySheetTest, AnAddressWithoutANameStaysOpenWithTheNameFocused) {
    const RefusedCase cases[] = {
        {"small page, no name", false, "", 154},
        {"small page, only blanks", false, "   ", 154},
        {"large page, no name and no company", true, "", 166},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        Show(nullptr, c.large);
        // The address is typed as well so that the test can tell whether a refusal throws away
        // what the user entered.
        TypeInto(Page().AddressField(), "1 high street");
        TypeInto(Page().NameField(), c.typedName);
        ClickOk();
        // Comparing the whole list also catches a second message for the same click, which is why
        // messages_ is emptied for each case.
        EXPECT_EQ(messages_, QStringList{LoadString(c.message)});
        EXPECT_TRUE(sheet_->isVisible());
        EXPECT_TRUE(Page().NameField()->hasFocus());
        EXPECT_EQ(Page().AddressField()->toPlainText(), "1 High Street"); // as typed
        EXPECT_TRUE(applied_.empty());
    }
}

TEST_F(AddressPropertySheetTest, ACompanyAloneNeedsNoNameOnTheLargePage) {
    Show(nullptr, true);
    TypeInto(Large().CompanyField(), "acme widgets");
    ClickOk();
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(applied_.size(), 1u);
    const AddressFields fields = AppliedAddress().Fields();
    EXPECT_EQ(fields.texts[AddressFields::Company], "Acme Widgets");
    // Nobody touched the show-as list; with a company and no name it moved to "Company" by itself.
    EXPECT_EQ(fields.showAs, CAddress::ByCompany);
    EXPECT_EQ(AppliedAddress().DisplayName(), "Acme Widgets");
}

// The list can be used only while there is both a name and a company to choose between. With one
// of them it is disabled and shows that one; with neither it is disabled and shows "Name".
TEST_F(AddressPropertySheetTest, TheLargePagesShowAsListFollowsTheNameAndCompany) {
    Show(nullptr, true);
    QComboBox* showAs = Page().ShowAsList();
    EXPECT_FALSE(showAs->isEnabled());
    TypeInto(Large().CompanyField(), "Acme");
    EXPECT_EQ(showAs->currentText(), "Company");
    EXPECT_FALSE(showAs->isEnabled());
    TypeInto(Page().NameField(), "Jane Smith");
    EXPECT_TRUE(showAs->isEnabled());
    EXPECT_EQ(showAs->currentText(), "Company"); // the choice is left alone
    // Moves the choice off "Company" first. Without this step the list would already say "Company"
    // and clearing the name would show no change.
    showAs->setCurrentIndex(CAddressDetailsPage::kShowName);
    // Clearing the name with a company present files the address under the company.
    Page().NameField()->clear();
    EXPECT_EQ(showAs->currentText(), "Company");
    EXPECT_FALSE(showAs->isEnabled());
    // With both fields empty the list goes back to "Name", the state it had when the sheet opened.
    Large().CompanyField()->clear();
    EXPECT_EQ(showAs->currentText(), "Name");
    EXPECT_FALSE(showAs->isEnabled());
}

TEST_F(AddressPropertySheetTest, AStoredPersonAtACompanyShownByCompanyOpensThatWay) {
    AddressFields fields = Person("Jane", "Smith");
    fields.texts[AddressFields::Company] = "Acme";
    fields.showAs = CAddress::ByCompany;
    const CAddress address(fields);
    // The small page is asked for, but an address with both a name and a company opens on the
    // large one. Filling in its fields must not reset the stored choice to "Name".
    Show(&address, false);
    EXPECT_EQ(Page().ShowAsList()->currentText(), "Company");
    EXPECT_TRUE(Page().ShowAsList()->isEnabled());
    EXPECT_EQ(Page().NameField()->text(), "Jane Smith");
}

// The small page has one field for either kind of name, and the show-as list decides at OK what
// the text means. As a company, "acme ltd" is capitalised but not split, so both personal names
// stay empty.
TEST_F(AddressPropertySheetTest, TheSmallPagesNameIsACompanyWhenTheListBeforeItSaysSo) {
    Show(nullptr, false);
    TypeInto(Page().NameField(), "acme ltd");
    QTest::keyClick(Page().NameField(), Qt::Key_Down); // the name field steps the show-as list
    EXPECT_EQ(Page().ShowAsList()->currentText(), "Company");
    ClickOk();
    ASSERT_EQ(applied_.size(), 1u);
    const AddressFields fields = AppliedAddress().Fields();
    EXPECT_EQ(fields.texts[AddressFields::Company], "Acme Ltd");
    EXPECT_EQ(fields.texts[AddressFields::FirstName], "");
    EXPECT_EQ(fields.texts[AddressFields::LastName], "");
    EXPECT_EQ(fields.showAs, CAddress::ByCompany);
}

// The number field and the label list step differently. From the number field, Up goes from "Tel"
// at index 1 straight to -1, and Down comes back through 0 and 1. In the list itself, resting on
// "(none)" while stepping leaves index 0 shown, but picking it from the popup turns it into -1.
TEST_F(AddressPropertySheetTest, LabelsAreChosenFromTheListOrSteppedFromTheNumberField) {
    Show(nullptr, true);
    QComboBox* first = Page().LabelList(0);
    // Up in the first number field while "Tel" is shown leaves no label; Down then shows "(none)".
    TypeInto(Page().NumberField(0), "01234 567890");
    QTest::keyClick(Page().NumberField(0), Qt::Key_Up);
    EXPECT_EQ(first->currentIndex(), -1);
    QTest::keyClick(Page().NumberField(0), Qt::Key_Down);
    EXPECT_EQ(first->currentText(), "(none)");
    QTest::keyClick(Page().NumberField(0), Qt::Key_Down);
    EXPECT_EQ(first->currentText(), "Tel");
    // Stepping the list itself from the keyboard passes over "(none)"; choosing it clears the label.
    NumberLabelBox* second = Page().LabelList(1);
    FocusField(second);
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(second->currentText(), "(none)");
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(second->currentText(), "Tel");
    second->showPopup();
    // This only moves the highlight in the open popup; the Return that follows makes the choice.
    second->view()->setCurrentIndex(second->model()->index(0, 0));
    QTest::keyClick(second->view(), Qt::Key_Return);
    EXPECT_EQ(second->currentIndex(), -1) << "the row should show no label";
    // Three steps from -1 pass "(none)" at 0 and "Tel" at 1 and reach "Fax" at 2.
    QTest::keyClick(second, Qt::Key_Down);
    QTest::keyClick(second, Qt::Key_Down);
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(second->currentText(), "Fax");
    TypeInto(Page().NumberField(1), "01234 567891");
    // Index 6 is "E-mail", as the text at the end shows.
    Page().LabelList(2)->setCurrentIndex(6);
    TypeInto(Page().NumberField(2), "jane@example.org");
    TypeInto(Page().NameField(), "Jane Smith");
    ClickOk();
    ASSERT_EQ(applied_.size(), 1u);
    // Each number takes a line with its label in front, joined by "\r\n" with none at the end. The
    // fourth row was left empty and adds no line.
    EXPECT_EQ(AppliedAddress().NumbersText(),
              "Tel: 01234 567890\r\nFax: 01234 567891\r\nE-mail: jane@example.org");
}

// Enter presses a dialog's default button, so OK has to give up that role while a multi-line field
// has the focus, and take it back afterwards.
TEST_F(AddressPropertySheetTest, OkLooksPlainWhileEnterStartsNewLines) {
    Show(nullptr, false);
    // The fields alternate between multi-line and single-line, so each move of the focus has to
    // change the state of the button; two of a kind in a row could pass with a stale one.
    const struct {
        QWidget* field;
        bool okIsDefault;
    } cases[] = {
        {Page().AddressField(), false},
        {Page().NameField(), true},
        {Page().NotesField(), false},
        {Page().NumberField(1), true},
    };
    for (const auto& c : cases) {
        FocusField(c.field);
        EXPECT_EQ(sheet_->OkButton()->isDefault(), c.okIsDefault) << ControlId(c.field);
    }
    // Enter in the address box starts a new line and leaves the sheet open.
    TypeInto(Page().AddressField(), "1 high street");
    QTest::keyClick(Page().AddressField(), Qt::Key_Return);
    QTest::keyClicks(Page().AddressField(), "york");
    EXPECT_TRUE(sheet_->isVisible());
    EXPECT_EQ(Page().AddressField()->toPlainText(), "1 High Street\nyork"); // still being typed
}

// Add Another does two things in order: it hands over the edited address as a replacement, then
// turns the open sheet into one for a new address. The second half checks that nothing of the
// first address carries over and that the next OK adds instead of replacing.
TEST_F(AddressPropertySheetTest, AddAnotherAppliesTheEditAndClearsTheLargePage) {
    AddressFields fields = Person("John", "Smith");
    fields.texts[AddressFields::Salutation] = "Mr";
    fields.texts[AddressFields::Company] = "Acme";
    fields.texts[AddressFields::Position] = "Buyer";
    fields.texts[AddressFields::PostalAddress] = "1 High Street\r\nYork";
    fields.texts[AddressFields::Notes] = "Lunch on Fridays";
    fields.texts[AddressFields::Number1 + 1] = "555";
    fields.texts[AddressFields::Number1] = "554";
    // One label per number row, with 0 for none. Just the first two rows hold numbers here.
    fields.labels = {4, 2, 0, 0};
    fields.showAs = CAddress::ByCompany;
    fields.marked = true;
    const CAddress address(fields);
    Show(&address, false);
    // The small page was asked for, and the title, company and position force the large one. This
    // is an ASSERT because Large() would throw on a small page.
    ASSERT_TRUE(sheet_->IsLarge());
    EXPECT_EQ(Large().TitleList()->currentText(), "Mr");
    EXPECT_TRUE(Large().MarkedBox()->isChecked());
    TypeInto(Large().PositionField(), "chief buyer");
    QTest::mouseClick(sheet_->AddAnotherButton(), Qt::LeftButton);
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(applied_[0].replacing);
    EXPECT_EQ(AppliedAddress().Text(AddressFields::Position), "Chief Buyer");
    // Only the position was edited, so the rest must come back from the page exactly as it went
    // in, including the "\r\n" in the postal address, the labels and the mark.
    AddressFields expected = fields;
    expected.texts[AddressFields::Position] = "Chief Buyer";
    EXPECT_EQ(AppliedAddress().Fields(), expected);

    // Cleared for a new address.
    EXPECT_TRUE(sheet_->isVisible());
    EXPECT_EQ(Page().NameField()->text(), "");
    EXPECT_EQ(Large().CompanyField()->text(), "");
    EXPECT_EQ(Large().PositionField()->text(), "");
    EXPECT_EQ(Large().TitleList()->currentText(), "");
    EXPECT_EQ(Page().AddressField()->toPlainText(), "");
    EXPECT_EQ(Page().NotesField()->toPlainText(), "");
    // The same start as a new sheet: "Tel" in the first row and no label in the others, not the
    // labels of the address just applied.
    EXPECT_EQ(ShownLabels(), (std::vector<int>{1, -1, -1, -1}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Page().NumberField(row)->text(), "");
    EXPECT_EQ(Page().ShowAsList()->currentText(), "Name");
    EXPECT_FALSE(Large().MarkedBox()->isChecked());

    TypeInto(Page().NameField(), "ann lee");
    ClickOk();
    ASSERT_EQ(applied_.size(), 2u);
    EXPECT_FALSE(applied_[1].replacing);
    // The expected fields also pass through CAddress, so whatever its constructor does to them
    // applies to both sides. Comparing the whole set would reveal a leftover title, company or
    // mark.
    EXPECT_EQ(AppliedAddress(1).Fields(), CAddress(Person("Ann", "Lee")).Fields());
}

TEST_F(AddressPropertySheetTest, AddAnotherClearsTheSmallPage) {
    AddressFields fields = Person("Ann", "Lee");
    fields.texts[AddressFields::Number1] = "554";
    // The small page has no box for the mark, so it has to be carried along unseen: kept for the
    // address being edited, but dropped for the new one that follows.
    fields.marked = true;
    const CAddress address(fields);
    Show(&address, false);
    // A mark alone does not call for the large page, unlike a title or a position.
    ASSERT_FALSE(sheet_->IsLarge());
    TypeInto(Page().NameField(), "ann green");
    QTest::mouseClick(sheet_->AddAnotherButton(), Qt::LeftButton);
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(AppliedAddress().IsMarked()); // kept, though the small page does not show it
    // The display name puts the last name first, so "ann green" is shown as "Green Ann".
    EXPECT_EQ(AppliedAddress().DisplayName(), "Green Ann");
    EXPECT_EQ(Page().NameField()->text(), "");
    EXPECT_EQ(Page().NumberField(0)->text(), "");
    TypeInto(Page().NameField(), "bo");
    ClickOk();
    ASSERT_EQ(applied_.size(), 2u);
    EXPECT_FALSE(applied_[1].replacing);
    // The new address must not inherit the hidden mark, which the user could not see or clear on
    // this page.
    EXPECT_FALSE(AppliedAddress(1).IsMarked());
    EXPECT_EQ(AppliedAddress(1).Text(AddressFields::FirstName), "Bo");
}

struct UnchangedCase {
    const char* name;
    std::function<void(AddressFields&)> fill;
};

// The sheet must recognise that its fields still say what the address says, so a value altered by
// a round trip through the page would show up as an unwanted replacement. Names are the delicate
// part: typed afresh, a lone "Lee" would be taken for a first name, yet a stored last name "Lee"
// has to stay one.
TEST_F(AddressPropertySheetTest, OkOnAnUnchangedAddressAppliesNothing) {
    const UnchangedCase cases[] = {
        {"a person with lines, notes and numbers",
         [](AddressFields& f) {
             f = Person("John", "Smith");
             f.texts[AddressFields::PostalAddress] = "1 High Street\r\nYork";
             // The empty line in the middle must survive, and the line breaks must come back as
             // "\r\n".
             f.texts[AddressFields::Notes] = "Tall\r\n\r\nLikes tea";
             f.texts[AddressFields::Number1] = "554";
             f.texts[AddressFields::Number1 + 1] = "555";
             // The first number needs its label here. With 0 it would be shown as "Tel", and OK
             // would then count that as a change.
             f.labels = {1, 0, 0, 0};
         }},
        {"a company shown by company",
         [](AddressFields& f) {
             // Builds on the empty fields the loop supplies, so there is no personal name and the
             // small page can show the company.
             f.texts[AddressFields::Company] = "Acme";
             f.showAs = CAddress::ByCompany;
         }},
        {"a last name alone", [](AddressFields& f) { f = Person("", "Lee"); }},
        {"a first name alone", [](AddressFields& f) { f = Person("Cher", ""); }},
        {"a first name of two words", [](AddressFields& f) { f = Person("Mary Ann", "Smith"); }},
        {"everything, marked",
         [](AddressFields& f) {
             f = Person("John", "Smith");
             f.texts[AddressFields::Salutation] = "Dr";
             f.texts[AddressFields::Company] = "Acme";
             f.texts[AddressFields::Position] = "Buyer";
             // Fills the four rows with "1" to "4". The last has label 0, which shows that a
             // number without a label stays that way outside the first row.
             for (int n = 0; n < 4; ++n)
                 f.texts[AddressFields::Number1 + n] = QString::number(n + 1);
             f.labels = {5, 6, 3, 0};
             f.showAs = CAddress::ByCompany;
             f.marked = true;
         }},
        {"a title and a last name",
         [](AddressFields& f) {
             f = Person("", "Smith");
             f.texts[AddressFields::Salutation] = "Mr";
         }},
    };
    for (const UnchangedCase& c : cases) {
        SCOPED_TRACE(c.name);
        applied_.clear();
        AddressFields fields = CAddressPropertySheet::EmptyFields();
        c.fill(fields);
        const CAddress address(fields);
        Show(&address, false);
        ClickOk();
        EXPECT_TRUE(messages_.empty());
        // Closing and applying are separate: OK closes the sheet even when there is nothing to
        // hand over.
        EXPECT_FALSE(sheet_->isVisible());
        EXPECT_TRUE(applied_.empty());
    }
}

// The one case here where OK applies something although the user changed nothing. The first row
// shows "Tel" for a number stored with label 0, and that label is then saved. The second row is
// left as it was, so its line in the text is the bare "555".
TEST_F(AddressPropertySheetTest, AFirstNumberWithoutALabelIsShownAsTel) {
    AddressFields fields = Person("Ann", "Lee");
    fields.texts[AddressFields::Number1] = "554";
    fields.texts[AddressFields::Number1 + 1] = "555";
    fields.labels = {0, 0, 0, 0};
    const CAddress address(fields);
    Show(&address, false);
    EXPECT_EQ(ShownLabels(), (std::vector<int>{1, -1}));
    ClickOk();
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(applied_[0].replacing);
    EXPECT_EQ(AppliedAddress().NumbersText(), "Tel: 554\r\n555");
}

} // namespace
