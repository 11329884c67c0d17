#include "dialogs/address_text_fields.h"

#include "resources/strings.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>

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

// Applies the rules to the word text[start, end).
void ExamineWord(QString& text, int start, int end, const QString& exceptions) {
    const QStringView word = QStringView(text).mid(start, end - start);
    if (word.isEmpty() || exceptions.contains(u' ' + word.toString() + u' '))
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

const QString& CapitalisingExceptions() {
    static const QString exceptions = LoadString(StringId::LowerCaseWords);
    return exceptions;
}

CAddressLineEdit::CAddressLineEdit(Capitals capitals, QWidget* parent)
    : QLineEdit(parent), capitals_(capitals) {}

void CAddressLineEdit::SetStepList(QComboBox* list, StepList mode) {
    list_ = list;
    mode_ = mode;
}

void CAddressLineEdit::keyPressEvent(QKeyEvent* event) {
    if (list_ && IsStepKey(event)) {
        const bool up = event->key() == Qt::Key_Up;
        list_->setCurrentIndex(SteppedListIndex(list_->currentIndex(), list_->count(), up, mode_));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (capitals_ == Capitals::Auto && IsTyping(event))
        Rewrite(CapitaliseAfterTyping(text(), cursorPosition(), CapitalisingExceptions()));
}

void CAddressLineEdit::focusOutEvent(QFocusEvent* event) {
    if (capitals_ == Capitals::Auto && LeftForOwnWindow(event))
        Rewrite(CapitaliseLastWord(text(), CapitalisingExceptions()));
    QLineEdit::focusOutEvent(event);
}

void CAddressLineEdit::Rewrite(const QString& fixed) {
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

CLabelList::CLabelList(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            setCurrentIndex(-1);
    });
}

void CLabelList::keyPressEvent(QKeyEvent* event) {
    if (!IsStepKey(event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    setCurrentIndex(SteppedListIndex(currentIndex(), count(), event->key() == Qt::Key_Up, StepList::Labels));
    event->accept();
}

CAddressTextEdit::CAddressTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void CAddressTextEdit::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    if (IsTyping(event))
        Rewrite(CapitaliseAfterTyping(toPlainText(), textCursor().position(), CapitalisingExceptions()));
}

void CAddressTextEdit::focusOutEvent(QFocusEvent* event) {
    if (LeftForOwnWindow(event))
        Rewrite(CapitaliseLastWord(toPlainText(), CapitalisingExceptions()));
    QPlainTextEdit::focusOutEvent(event);
}

void CAddressTextEdit::Rewrite(const QString& fixed) {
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
