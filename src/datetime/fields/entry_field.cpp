/*
 * Keeps the text as the field's one store of its value: GetValue parses it afresh on each call and
 * SetValue writes it back through Format. Losing the focus runs that round trip to tidy what was
 * typed, and a step key runs it with Step in between. Subclasses supply Parse, Format and Step,
 * while "-" and empty text are dealt with here.
 */
#include "datetime/fields/entry_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

EntryField::EntryField(int mode, QWidget* parent) : QLineEdit(parent), mode_(mode) {
    setText(kNoneText.toString());
}

void EntryField::SetValue(qint32 value) {
    setText(value == kNone ? kNoneText.toString() : Format(value));
}

qint32 EntryField::GetValue() const {
    const QString trimmed = text().trimmed();
    if (trimmed.isEmpty() || trimmed == kNoneText)
        return kNone;
    return Parse(trimmed, GetReference());
}

void EntryField::SetReference(qint32 value) {
    reference_ = value;
    referenceField_ = nullptr;
}

void EntryField::SetReferenceField(const EntryField* field) {
    referenceField_ = field;
}

qint32 EntryField::GetReference() const {
    // With two fields that refer to each other, the second request to this one arrives while the
    // flag is set and gets the fixed reference, which ends the recursion. The QPointer turns null
    // when the other field is destroyed, so that case lands here too.
    if (!referenceField_ || resolvingReference_)
        return reference_;
    resolvingReference_ = true;
    const qint32 value = referenceField_->GetValue();
    resolvingReference_ = false;
    return value;
}

void EntryField::SetDefault(qint32 value) {
    default_ = value;
}

int EntryField::StepDirection(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier))
        return 0;
    // With Shift some keyboard layouts report the shifted symbol instead of the key.
    switch (event.key()) {
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return -1;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 1;
    default:
        return 0;
    }
}

bool EntryField::event(QEvent* event) {
    // Claim the step keys before any window shortcut sees them.
    if (event->type() == QEvent::ShortcutOverride && StepDirection(*static_cast<QKeyEvent*>(event)) != 0) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const int direction = StepDirection(*event);
    if (direction == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool coarse = !(event->modifiers() & Qt::ShiftModifier);
    SetValue(Step(GetValue(), direction > 0, coarse));
    // setText clears the modified flag, so it is set again after SetValue to count the step as an
    // edit by the user.
    setModified(true);
    emit Stepped();
}

void EntryField::focusInEvent(QFocusEvent* event) {
    // Removes the placeholder so that typing starts in an empty field; if nothing is typed,
    // Normalise puts it back.
    if (text() == kNoneText)
        clear();
    QLineEdit::focusInEvent(event);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The field's own context menu takes the focus for a moment; the text is not finished then.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    Normalise();
    emit FocusLeft();
}

void EntryField::Normalise() {
    // Saved because rewriting the text resets the flag, and tidying must neither hide an edit nor
    // count as one.
    const bool wasModified = isModified();
    SetValue(GetValue());
    setModified(wasModified);
}
