// A shown window holding the field under test and a button to move the focus to, with a fixed clock and
// English names: enough to type into a field, leave it and step it with real key events.
#pragma once

#include "datetime/clock.h"
#include "datetime/names.h"
#include "datetime/time_value.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

class FieldFixture : public ::testing::Test {
protected:
    // Wednesday 15 May 1996, 14:20.
    static TimeValue FixedNow() { return MakeTime(15, 5, 1996, 14, 20); }

    explicit FieldFixture(QLocale::Country country = QLocale::UnitedKingdom)
        : clock_(FixedNow()), names_(QLocale(QLocale::English, country)) {}

    // Puts the fields in the window and shows it; the first field has the focus afterwards.
    void Show(std::initializer_list<QLineEdit*> fields) {
        auto* layout = new QVBoxLayout(&window_);
        for (QLineEdit* field : fields)
            layout->addWidget(field);
        layout->addWidget(away_);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        Focus(*fields.begin());
    }

    void Focus(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus());
    }

    // Focuses the field, replaces its text by typing, and leaves it.
    void TypeAndLeave(QLineEdit* field, const QString& text) {
        Focus(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        Leave();
    }

    void Leave() { Focus(away_); }

    static void Press(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(field, key, modifiers);
    }

    ScopedTestClock clock_;
    ScopedDateNames names_;
    QWidget window_;
    QPushButton* away_ = new QPushButton("away", &window_);
};
