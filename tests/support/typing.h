#pragma once
// Typing into the real widgets of a dialog as a user would, for the tests of fields and sheets.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Gives `widget` the keyboard focus as the Tab key would; the test fails when it does not take it.
inline void FocusField(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget->hasFocus());
}

// Focuses a line or text field and replaces its text by typing `text`, leaving the focus in it.
inline void TypeInto(QWidget* field, const QString& text) {
    FocusField(field);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->clear();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(field))
        edit->clear();
    QTest::keyClicks(field, text);
}
