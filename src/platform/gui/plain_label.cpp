/*
 * Creates dialog labels owned by their parent widget, either fixed to plain text or tied to a
 * field.
 */
#include "platform/gui/plain_label.h"

QLabel* NewPlainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(parent);
    // Set before the text, so Qt never guesses its format.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* NewBuddyLabel(const QString& text, QWidget* buddy, QWidget* parent, const QString& id) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(id);
    label->setBuddy(buddy);
    return label;
}
