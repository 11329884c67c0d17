#pragma once
// The text fields of the address pages. Names, companies, positions and postal addresses capitalise their
// words as they are typed, the way people write them on an envelope; a number field (and the small page's
// name field) steps the list before it with Up and Down, so that the label can be changed without leaving
// the keyboard's home row.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

// The text after a character has been typed at `caret - 1`: when that character ends a word, the word
// before it (and, by the digit rules, the word before that) rewritten. Only letter case changes, so every
// position in the text stays where it was. Words that occur in `exceptions` (a list with a blank before
// and after each word) are left alone.
QString CapitaliseAfterTyping(const QString& text, int caret, const QString& exceptions);
// The text with its last word examined as typing would examine it: what leaving the field does.
QString CapitaliseLastWord(const QString& text, const QString& exceptions);
// The words never capitalised: " a and de on ". Besides these, a word typed with a capital or with a sign
// inside it ("c/o") is left as typed, and the particles of names ("van", "de", "al") and joining words
// ("of", "the") stay in lower case after a line's first word.
const QString& CapitalisingExceptions();
// "Settings"/"AddressCapitals" (default on): whether the capitalising fields capitalise at all.
bool CapitalisingWanted();
void SetCapitalisingWanted(bool on);

// What Up does at the top of the list a field steps.
enum class StepList {
    // The list's first entry stands for no entry ("(none)" of a label list): stepping up onto it or from
    // it leaves the list without a selection.
    Labels,
    // Up stops at the first entry.
    Choices,
};

// The entry Up or Down moves a list of `count` entries to from `current` (-1 for none).
int SteppedListIndex(int current, int count, bool up, StepList mode);

enum class Capitals { Off, Auto };

// A one-line field that may capitalise words and may step a list.
class AddressLineEdit : public QLineEdit {
    Q_OBJECT

public:
    AddressLineEdit(Capitals capitals, QWidget* parent);

    // Up and Down select the previous and next entry of `list`; past the last entry it shows none.
    void SetStepList(QComboBox* list, StepList mode);
    // Turns capitalising on (for a field made to capitalise) or off; it starts as the setting says.
    void SetCapitalising(bool on);
    bool IsCapitalising() const { return capitalising_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Rewrite(const QString& fixed);

    Capitals capitals_;
    bool capitalising_;
    QComboBox* list_ = nullptr;
    StepList mode_ = StepList::Choices;
};

// The label list of a number row. Its first entry, "(none)", is no label: choosing it from the list
// leaves the row without one. Up and Down step it as they do from its number field, so that stepping
// through the list from the keyboard passes over "(none)" instead of being caught by it.
class NumberLabelBox : public QComboBox {
    Q_OBJECT

public:
    explicit NumberLabelBox(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line field that capitalises words (the postal address).
class AddressTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit AddressTextEdit(QWidget* parent);

    // Turns capitalising on or off; it starts as the setting says.
    void SetCapitalising(bool on) { capitalising_ = on; }
    bool IsCapitalising() const { return capitalising_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Rewrite(const QString& fixed);

    bool capitalising_;
};
