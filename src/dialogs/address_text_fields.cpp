#include "dialogs/address_text_fields.h"

#include "data/person_name.h"
#include "platform/setting_entries.h"
#include "resources/strings.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>
#include <iterator>

namespace {

// An apostrophe belongs to its word ("O'Neill", "don't"); any other blank, punctuation, symbol or
// control character ends one.
bool EndsWord(QChar c) {
    if (c == u'\'' || c == QChar(0x2019))
        return false;
    return c.isSpace() || c.isPunct() || c.isSymbol() || c.category() == QChar::Other_Control;
}

bool HasDigit(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

int WordStart(const QString& text, int end) {
    int start = end;
    while (start > 0 && !EndsWord(text[start - 1]))
        --start;
    return start;
}

// Letter case is changed one character at a time, so that the text keeps its length.
void UpperCase(QString& text, int start, int end) {
    for (int i = start; i < end; ++i)
        text[i] = text[i].toUpper();
}

// Words that join the parts of a name, a title or an address and stay in lower case after its first word:
// the surname particles and these.
const char16_t* const kJoiningWords[] = {u"an", u"at", u"by",  u"en", u"et",  u"for",
                                         u"in", u"of", u"the", u"to", u"und", u"y"};

bool IsJoiningWord(QStringView word) {
    return IsSurnameParticle(word) ||
           std::any_of(std::begin(kJoiningWords), std::end(kJoiningWords), [word](const char16_t* entry) {
               return word.compare(QStringView(entry), Qt::CaseInsensitive) == 0;
           });
}

// Punctuation that may stand before or after a word without making it something other than a word.
bool IsOuterPunctuation(QChar c) {
    return QStringView(u".,;:!?()[]\"\u00AB\u00BB\u201C\u201D").contains(c);
}

// The user chose how to write the word: it has a capital, or its run of text between blanks holds a sign
// within it ("c/o", "www.example.com"); a hyphen and an apostrophe join words and are no sign.
bool WrittenAsMeant(const QString& text, int start, int end) {
    const QStringView word = QStringView(text).mid(start, end - start);
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); }))
        return true;
    int first = start;
    while (first > 0 && !text[first - 1].isSpace())
        --first;
    int last = end;
    while (last < text.size() && !text[last].isSpace())
        ++last;
    while (first < last && IsOuterPunctuation(text[first]))
        ++first;
    while (last > first && IsOuterPunctuation(text[last - 1]))
        --last;
    for (int i = first; i < last; ++i) {
        const QChar c = text[i];
        if (!c.isLetterOrNumber() && c != u'-' && c != u'\'' && c != QChar(0x2019) && !c.isMark())
            return true;
    }
    return false;
}

// True when a letter or digit stands before `start` on the same line.
bool InsideLine(const QString& text, int start) {
    for (int i = start - 1; i >= 0 && text[i] != u'\n' && text[i] != u'\r'; --i) {
        if (text[i].isLetterOrNumber())
            return true;
    }
    return false;
}

// Applies the rules to the word text[start, end).
void ExamineWord(QString& text, int start, int end, const QString& exceptions) {
    const QStringView word = QStringView(text).mid(start, end - start);
    if (word.isEmpty() || exceptions.contains(u' ' + word.toString() + u' ') ||
        WrittenAsMeant(text, start, end))
        return;
    if (IsJoiningWord(word) && InsideLine(text, start))
        return;
    if (!HasDigit(word)) {
        const auto letter = std::find_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
        if (letter != word.end())
            text[start + static_cast<int>(letter - word.begin())] = letter->toUpper();
        return;
    }
    if (!word.front().isDigit())
        return; // "2nd" or "b12" are left as typed
    // A number that begins a word may finish a postcode or a state's code typed before it.
    int previousEnd = start;
    while (previousEnd > 0 && EndsWord(text[previousEnd - 1]))
        --previousEnd;
    const int previousStart = WordStart(text, previousEnd);
    const QStringView previous = QStringView(text).mid(previousStart, previousEnd - previousStart);
    if (previous.isEmpty())
        return;
    if (HasDigit(previous)) {
        if (previous.front().isLetter() && previous.back().isDigit()) {
            UpperCase(text, previousStart, previousEnd); // ab12 3cd: AB12 3CD
            UpperCase(text, start, end);
        }
    } else if (previous.size() == 2) {
        UpperCase(text, previousStart, previousEnd); // ny 123: NY 123
    }
}

bool IsStepKey(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Leaving for another application is not leaving the field: the user comes back to it as it was.
bool LeftForOwnWindow(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason || QApplication::activeWindow();
}

bool IsTyping(const QKeyEvent* event) {
    return event->key() != Qt::Key_Backspace && !event->text().isEmpty();
}

// The span in which `fixed` differs from `text` (equal lengths): [first, last).
std::pair<int, int> ChangedSpan(const QString& text, const QString& fixed) {
    int first = 0;
    while (text[first] == fixed[first])
        ++first;
    int last = static_cast<int>(text.size());
    while (text[last - 1] == fixed[last - 1])
        --last;
    return {first, last};
}

} // namespace

QString CapitaliseAfterTyping(const QString& text, int caret, const QString& exceptions) {
    QString fixed = text;
    if (caret <= 0 || caret > text.size() || !EndsWord(text[caret - 1]))
        return fixed;
    ExamineWord(fixed, WordStart(text, caret - 1), caret - 1, exceptions);
    return fixed;
}

QString CapitaliseLastWord(const QString& text, const QString& exceptions) {
    QString fixed = text;
    int end = static_cast<int>(text.size());
    while (end > 0 && EndsWord(text[end - 1]))
        --end;
    ExamineWord(fixed, WordStart(text, end), end, exceptions);
    return fixed;
}

int SteppedListIndex(int current, int count, bool up, StepList mode) {
    if (count == 0)
        return -1;
    if (!up)
        return current + 1 < count ? current + 1 : -1;
    if (mode == StepList::Labels)
        return current - 1 <= 0 ? -1 : current - 1;
    return std::max(current - 1, 0);
}

bool CapitalisingWanted() {
    return Settings::Read(Settings::kAddressCapitals);
}

void SetCapitalisingWanted(bool on) {
    Settings::Write(Settings::kAddressCapitals, on);
}

const QString& CapitalisingExceptions() {
    static const QString exceptions = LoadString(StringId::LowerCaseWords);
    return exceptions;
}

AddressLineEdit::AddressLineEdit(Capitals capitals, QWidget* parent)
    : QLineEdit(parent), capitals_(capitals),
      capitalising_(capitals == Capitals::Auto && CapitalisingWanted()) {}

void AddressLineEdit::SetCapitalising(bool on) {
    capitalising_ = on && capitals_ == Capitals::Auto;
}

void AddressLineEdit::SetStepList(QComboBox* list, StepList mode) {
    list_ = list;
    mode_ = mode;
}

void AddressLineEdit::keyPressEvent(QKeyEvent* event) {
    if (list_ && IsStepKey(event)) {
        const bool up = event->key() == Qt::Key_Up;
        list_->setCurrentIndex(SteppedListIndex(list_->currentIndex(), list_->count(), up, mode_));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (capitalising_ && IsTyping(event))
        Rewrite(CapitaliseAfterTyping(text(), cursorPosition(), CapitalisingExceptions()));
}

void AddressLineEdit::focusOutEvent(QFocusEvent* event) {
    if (capitalising_ && LeftForOwnWindow(event))
        Rewrite(CapitaliseLastWord(text(), CapitalisingExceptions()));
    QLineEdit::focusOutEvent(event);
}

void AddressLineEdit::Rewrite(const QString& fixed) {
    const QString typed = text();
    if (fixed == typed)
        return;
    // Replacing only the changed letters keeps the caret, the rest of the text and the undo history.
    const auto [first, last] = ChangedSpan(typed, fixed);
    const int caret = cursorPosition();
    setSelection(first, last - first);
    insert(fixed.mid(first, last - first));
    setCursorPosition(caret);
}

NumberLabelBox::NumberLabelBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            setCurrentIndex(-1);
    });
}

void NumberLabelBox::keyPressEvent(QKeyEvent* event) {
    if (!IsStepKey(event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    setCurrentIndex(SteppedListIndex(currentIndex(), count(), event->key() == Qt::Key_Up, StepList::Labels));
    event->accept();
}

AddressTextEdit::AddressTextEdit(QWidget* parent)
    : QPlainTextEdit(parent), capitalising_(CapitalisingWanted()) {}

void AddressTextEdit::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    if (capitalising_ && IsTyping(event))
        Rewrite(CapitaliseAfterTyping(toPlainText(), textCursor().position(), CapitalisingExceptions()));
}

void AddressTextEdit::focusOutEvent(QFocusEvent* event) {
    if (capitalising_ && LeftForOwnWindow(event))
        Rewrite(CapitaliseLastWord(toPlainText(), CapitalisingExceptions()));
    QPlainTextEdit::focusOutEvent(event);
}

void AddressTextEdit::Rewrite(const QString& fixed) {
    const QString typed = toPlainText();
    if (fixed == typed)
        return;
    // The field's own caret lies after the changed letters, and the text keeps its length, so it stays.
    const auto [first, last] = ChangedSpan(typed, fixed);
    QTextCursor cursor(document());
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    cursor.insertText(fixed.mid(first, last - first));
}
