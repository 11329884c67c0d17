// A shown window holding the field under test and a button to move the focus to, with a fixed clock and
// English names: enough to type into a field, leave it and step it with real key events.
#pragma once

#include "datetime/clock.h"
#include "datetime/names.h"
#include "datetime/time_value.h"
#include "support/typing.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>

// Readable failures: the text itself rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class FieldFixture : public ::testing::Test {
protected:
    // Wednesday 15 May 1996, 14:20.
    static TimeValue FixedNow() { return MakeTime(15, 5, 1996, 14, 20); }

    explicit FieldFixture(QLocale::Country country = QLocale::UnitedKingdom)
        : clock_(FixedNow()), names_(QLocale(QLocale::English, country)) {}

    // Puts the fields in the window and shows it; the first field has the focus afterwards.
    void Show(std::initializer_list<QLineEdit*> fields) {
        for (QLineEdit* field : fields) {
            layout_->insertWidget(layout_->count() - 1, field);
            field->show();
        }
        if (!window_.isVisible()) {
            window_.show();
            window_.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        }
        FocusField(*fields.begin());
    }

    // Focuses the field, replaces its text by typing, and leaves it.
    void TypeAndLeave(QLineEdit* field, const QString& text) {
        FocusField(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        Leave();
    }

    void Leave() { FocusField(away_); }

    static void Press(QWidget* field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(field, key, modifiers);
    }

    ScopedTestClock clock_;
    ScopedDateNames names_;
    QWidget window_;
    QVBoxLayout* layout_ = new QVBoxLayout(&window_);
    QPushButton* away_ = MakeAway();

private:
    QPushButton* MakeAway() {
        auto* button = new QPushButton("away", &window_);
        layout_->addWidget(button);
        return button;
    }
};
