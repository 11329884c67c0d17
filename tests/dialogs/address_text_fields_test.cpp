// The address pages' special fields typed into as a user types: words capitalised as each ends and when
// the field is left, the exceptions and digit rules, and Up and Down stepping the list before a field.
#include "dialogs/address_text_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A window with a capitalising line, a capitalising address box, a stepping number field with its label
// list, and a plain field to leave them for.
class AddressTextFieldsTest : public ::testing::Test {
protected:
    AddressTextFieldsTest() {
        auto* layout = new QVBoxLayout(&window_);
        for (QWidget* w : std::initializer_list<QWidget*>{line_, box_, list_, number_, other_})
            layout->addWidget(w);
        list_->addItems({"(none)", "Tel", "Fax"});
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void TypeInto(QWidget* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(field->hasFocus());
        // Qt Test spells only ASCII; other letters go as the key of their capital with their own text.
        for (QChar c : text) {
            if (c == u'\n')
                QTest::keyClick(field, Qt::Key_Return);
            else if (c.unicode() < 0x80)
                QTest::keyClick(field, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }

    QWidget window_;
    AddressLineEdit* line_ = new AddressLineEdit(Capitals::Auto, &window_);
    AddressTextEdit* box_ = new AddressTextEdit(&window_);
    QComboBox* list_ = new QComboBox(&window_);
    AddressLineEdit* number_ = new AddressLineEdit(Capitals::Off, &window_);
    QLineEdit* other_ = new QLineEdit(&window_);
};

struct TypingCase {
    const char* typed;
    bool leave; // leave the field after typing
    const char* shown;
};

TEST_F(AddressTextFieldsTest, WordsAreCapitalisedAsTheyEndAndWhenTheFieldIsLeft) {
    const TypingCase cases[] = {
        {"jane smith", true, "Jane Smith"},
        {"jane smith", false, "Jane smith"}, // the last word is still being typed
        {"maison de ville", true, "Maison de Ville"},
        {"a and b on c", true, "a and B on C"},
        {"n", true, "N"}, // only whole words of the list are exceptions
        {"the end.", false, "The End."},
        {"o'neill street", true, "O'neill Street"},
        {"école normale", true, "École Normale"},
        {"ab12 3cd", true, "AB12 3CD"},
        {"ny 123", true, "NY 123"},
        {"new york, ny 10001", true, "New York, NY 10001"},
        {"flat 2b", true, "Flat 2b"},   // a longer word before a number is left alone
        {"b12 main", true, "b12 Main"}, // a word with a digit keeps its letters as typed
        {"2nd floor", true, "2nd Floor"},
        {"ab1c 2de", true, "ab1c 2de"}, // a word before that does not end in a digit is no code
        // What the user wrote with a capital or a sign stays as typed; joining words stay lower case
        // inside a line.
        {"12 rue de la Paix", true, "12 Rue de la Paix"},
        {"c/o ann smith", true, "c/o Ann Smith"},
        {"dick van dyke", true, "Dick van Dyke"},
        {"head of operations", true, "Head of Operations"},
        {"iPhone repairs", true, "iPhone Repairs"},
        {"McDonald farm", true, "McDonald Farm"},
        {"van morrison", true, "Van Morrison"}, // the line's first word is not inside a name
        {"anna-lena al-rashid bin talal", true, "Anna-Lena al-Rashid bin Talal"},
        {"mail ann@example", true, "Mail ann@example"},
        {"(head office)", true, "(Head Office)"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.typed);
        line_->clear();
        TypeInto(line_, QString::fromUtf8(c.typed));
        if (c.leave)
            other_->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(line_->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(AddressTextFieldsTest, CapitalisingTurnedOffLeavesEveryWordAsTyped) {
    line_->SetCapitalising(false);
    box_->SetCapitalising(false);
    TypeInto(line_, "jane smith");
    TypeInto(box_, "10 downing street\nlondon");
    other_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(line_->text(), "jane smith");
    EXPECT_EQ(box_->toPlainText(), "10 downing street\nlondon");
    // A field made not to capitalise is not turned into one.
    number_->SetCapitalising(true);
    EXPECT_FALSE(number_->IsCapitalising());
}

TEST_F(AddressTextFieldsTest, TheAddressBoxCapitalisesLineByLine) {
    TypeInto(box_, "10 downing street\nlondon ec1 4ab");
    other_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box_->toPlainText(), "10 Downing Street\nLondon EC1 4AB");
}

TEST_F(AddressTextFieldsTest, ARewrittenWordLeavesTheCaretWhereItWas) {
    line_->setText("smith");
    TypeInto(line_, QString());
    line_->setCursorPosition(0);
    QTest::keyClicks(line_, "john ");
    EXPECT_EQ(line_->text(), "John smith");
    EXPECT_EQ(line_->cursorPosition(), 5);

    box_->setPlainText("smith");
    TypeInto(box_, QString());
    box_->moveCursor(QTextCursor::Start);
    QTest::keyClicks(box_, "john ");
    EXPECT_EQ(box_->toPlainText(), "John smith");
    EXPECT_EQ(box_->textCursor().position(), 5);
}

TEST_F(AddressTextFieldsTest, BackspaceAndFieldsWithoutCapitalsLeaveWordsAlone) {
    line_->setText("jones  ");
    TypeInto(line_, QString());
    line_->end(false);
    QTest::keyClick(line_, Qt::Key_Backspace);
    EXPECT_EQ(line_->text(), "jones ");

    TypeInto(number_, "home phone");
    other_->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(number_->text(), "home phone");
}

struct StepCase {
    const char* name;
    StepList mode;
    int start;
    const char* keys;         // 'u' Up, 'd' Down
    std::vector<int> indexes; // the list's selection after each key
};

TEST_F(AddressTextFieldsTest, UpAndDownStepTheListBeforeTheField) {
    const StepCase cases[] = {
        {"up from Tel leaves no label, down then shows (none)", StepList::Labels, 1, "udd", {-1, 0, 1}},
        {"up from (none) or from no label leaves none", StepList::Labels, 0, "uu", {-1, -1}},
        {"down past the last entry shows none", StepList::Labels, 1, "dd", {2, -1}},
        {"up steps back", StepList::Labels, 2, "u", {1}},
        {"up stays on the first choice", StepList::Choices, 1, "uu", {0, 0}},
        {"up from no choice takes the first", StepList::Choices, -1, "u", {0}},
        {"down past the last choice shows none", StepList::Choices, 0, "ddd", {1, 2, -1}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        number_->SetStepList(list_, c.mode);
        number_->setText("0171 123 4567");
        list_->setCurrentIndex(c.start);
        TypeInto(number_, QString());
        std::vector<int> seen;
        for (const char* key = c.keys; *key; ++key) {
            QTest::keyClick(number_, *key == 'u' ? Qt::Key_Up : Qt::Key_Down);
            seen.push_back(list_->currentIndex());
        }
        EXPECT_EQ(seen, c.indexes);
        EXPECT_EQ(number_->text(), "0171 123 4567");
    }
}

TEST_F(AddressTextFieldsTest, UpWithAModifierIsTheFieldsOwn) {
    number_->SetStepList(list_, StepList::Labels);
    list_->setCurrentIndex(2);
    TypeInto(number_, QString());
    QTest::keyClick(number_, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(list_->currentIndex(), 2);
}

} // namespace
