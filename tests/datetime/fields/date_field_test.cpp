/*
 * Puts dates into a DateField, with the clock held at 15 May 1996, and checks the text it shows
 * and the value it returns. Text arrives through SetValue, setText or key presses. Leaving the
 * field rewrites it in long form, while setText leaves it raw until GetValue or a step key reads
 * it. Partial input is completed from a reference, which is a fixed date, another field or,
 * without either, today. Show has to come before the key presses because it gives the first field
 * the focus.
 */
#include "datetime/fields/date_field.h"

#include "field_fixture.h"

#include <QAction>
#include <QSignalSpy>

namespace {

// Keeps the fixture's default country, the United Kingdom, so numeric dates here are read day
// first.
class DateFieldTest : public FieldFixture {};

TEST_F(DateFieldTest, ShowsValueInLongFormOrDashForNone) {
    auto* field = new DateField(kDateFieldStart);
    EXPECT_EQ(field->text(), "-") << "a new field is empty";
    Show({field});
    // The 10:30 is there to be lost: the field holds a day, so GetValue returns midnight of the
    // 27th.
    field->SetValue(MakeTime(27, 9, 1996, 10, 30));
    EXPECT_EQ(field->text(), "27 September 1996");
    EXPECT_EQ(field->GetValue(), MakeTime(27, 9, 1996));
    field->SetValue(kNoDate);
    EXPECT_EQ(field->text(), "-");
    EXPECT_EQ(field->GetValue(), kNoDate);
}

TEST_F(DateFieldTest, DashBecomesEmptyOnFocusAndComesBackWhenLeftEmpty) {
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    // Show has just focused the field, so it must be left once before the dash can be seen.
    Leave();
    EXPECT_EQ(field->text(), "-");
    FocusField(field);
    EXPECT_EQ(field->text(), "") << "the dash is cleared for typing";
    Leave();
    EXPECT_EQ(field->text(), "-");
}

// One row of typed input. The mode goes to the constructor and decides whether a distance such as
// "2 weeks" is read, and in which direction.
struct TypedDate {
    int mode;
    const char* typed;
    const char* shown; // after leaving the field
};

// Today is Wednesday 15 May 1996; names and order are British (day, month, year).
const TypedDate kTyped[] = {
    {kDateFieldStart, "tom", "16 May 1996"},
    {kDateFieldStart, "yesterday", "14 May 1996"},
    {kDateFieldStart, "fri", "17 May 1996"},
    {kDateFieldStart, "wed", "22 May 1996"},
    {kDateFieldStart, "31/1/96", "31 January 1996"},
    {kDateFieldStart, "3.10.97", "3 October 1997"},
    {kDateFieldStart, "31 sept 96", "-"}, // a day the month does not have is refused
    {kDateFieldStart, "2027-03-15", "15 March 2027"},
    {kDateFieldStart, "  16 MAY  ", "16 May 1996"},
    {kDateFieldStart, "1/31/96", "-"}, // month-first in a day-first locale: 31 is no month, 2031 no year
    {kDateFieldStart, "29/2/97", "-"},
    {kDateFieldStart, "12 jan", "12 January 1997"},
    {kDateFieldStart, "10", "10 June 1996"},
    {kDateFieldStart, "-", "-"},
    {kDateFieldStart, "  ", "-"},
    {kDateFieldStart, "Smarch 3", "-"},
    {kDateFieldStart, "1/1/79", "-"},
    {kDateFieldStart, "2 weeks", "-"},
    {kDateFieldFuture, "2 weeks", "28 May 1996"},
    {kDateFieldFuture, "1 month", "14 June 1996"},
    {kDateFieldPast, "2 weeks", "1 May 1996"},
    {kDateFieldFuture, "10", "10 June 1996"},
};

// A weekday name means the next such day after today, so "wed" typed on a Wednesday gives 22 May,
// a week on. A bare "10" is already past in May and moves to June, and "12 jan" moves to 1997.
// Future distances count today as the first day: two weeks from 15 May end on 28 May, one month on
// 14 June. Past distances subtract in full, giving 1 May.
TEST_F(DateFieldTest, TypedTextIsReadAndShownInLongFormOnLeaving) {
    for (const TypedDate& c : kTyped) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " typed '" << c.typed << "'");
        // The mode is set at construction, so each row needs a field of its own, deleted before
        // the next row shows another.
        auto* field = new DateField(c.mode);
        Show({field});
        TypeAndLeave(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        delete field;
    }
}

TEST_F(DateFieldTest, LeavingSignalsAfterTheTextIsNormalised) {
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    QString seen;
    // The slot copies the text while the signal is being emitted. Checking the text after
    // TypeAndLeave would pass even if the signal came before the rewrite, and listeners would then
    // see "tom".
    QObject::connect(field, &EntryField::FocusLeft, field, [&] { seen = field->text(); });
    QSignalSpy left(field, &EntryField::FocusLeft);
    TypeAndLeave(field, "tom");
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(seen, "16 May 1996");
}

TEST_F(DateFieldTest, ContextMenuFocusLossKeepsTheTextAsTyped) {
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    // Typed without leaving the field, since TypeAndLeave would already have turned the text into
    // a date.
    QTest::keyClicks(field, "tom");
    // Qt gives this reason when a popup such as a context menu takes the focus. The event is sent
    // by hand, so the test needs no real menu, and the user's half-typed text has to survive it.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &popup);
    EXPECT_EQ(field->text(), "tom");
}

// One key press. The starting text is set raw and may be something not yet read, such as "tom".
struct DateStep {
    const char* shown;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after;
};

// Ctrl steps by a day and Ctrl+Shift by a month, with the full stop going forward and the comma
// back. A month step cuts the day to the length of the new month: 31 January becomes 29 February
// in 1996 but 28 February in 1997. "tom" reads as 16 May and then steps to the 17th.
const DateStep kSteps[] = {
    {"31 January 1996", Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, "29 February 1996"},
    {"31 March 1996", Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier, "29 February 1996"},
    {"31 January 1997", Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, "28 February 1997"},
    {"15 December 1996", Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, "15 January 1997"},
    {"1 March 1996", Qt::Key_Comma, Qt::ControlModifier, "29 February 1996"},
    {"31 December 1996", Qt::Key_Period, Qt::ControlModifier, "1 January 1997"},
    // Layouts that report the shifted symbol.
    {"31 January 1996", Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier, "29 February 1996"},
    {"1 March 1996", Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier, "1 February 1996"},
    // What is typed but not yet read is read first.
    {"tom", Qt::Key_Period, Qt::ControlModifier, "17 May 1996"},
    // Stepping keeps to the years that can be typed, so that the text reads back.
    {"1 January 1980", Qt::Key_Comma, Qt::ControlModifier, "1 January 1980"},
    {"15 January 1980", Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier, "15 January 1980"},
    {"31 December 2030", Qt::Key_Period, Qt::ControlModifier, "31 December 2030"},
    // Not steps: Alt held (Ctrl+Alt types as AltGr does), no Ctrl, or another key.
    {"1 March 1996", Qt::Key_Period, Qt::ControlModifier | Qt::AltModifier, "1 March 1996."},
    {"1 March 1996", Qt::Key_Slash, Qt::ControlModifier, "1 March 1996"},
    {"1 March 1996", Qt::Key_Period, Qt::NoModifier, "1 March 1996."},
};

TEST_F(DateFieldTest, CtrlCommaAndFullStopStepDaysAndWithShiftMonths) {
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    for (const DateStep& c : kSteps) {
        SCOPED_TRACE(testing::Message() << c.shown << " key " << c.key << " mods " << c.modifiers.toInt());
        // Replaces whatever the previous row left, so the rows can share one field without
        // depending on their order.
        field->setText(QString::fromUtf8(c.shown));
        Press(field, c.key, c.modifiers);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
    }
}

TEST_F(DateFieldTest, StepFromNothingStartsAtTheDefault) {
    struct Case {
        int mode;
        TimeValue defaultValue;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    };
    // The step is taken from the default, not just to it: today, 15 May, plus a day gives the
    // 16th, and plus a month 15 June. The future mode has no default of its own, so the dash stays
    // until SetDefault supplies a date.
    const Case cases[] = {
        {kDateFieldStart, kNoDate, Qt::ControlModifier, "16 May 1996"}, // today is the start default
        {kDateFieldStart, kNoDate, Qt::ControlModifier | Qt::ShiftModifier, "15 June 1996"},
        {kDateFieldStart, MakeTime(1, 2, 1996), Qt::ControlModifier, "2 February 1996"},
        {kDateFieldFuture, kNoDate, Qt::ControlModifier, "-"},
        {kDateFieldFuture, MakeTime(10, 6, 1996), Qt::ControlModifier, "11 June 1996"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " default " << c.defaultValue);
        auto* field = new DateField(c.mode);
        field->SetDefault(c.defaultValue);
        Show({field});
        // Cleared text, the dash and text that cannot be read all count as nothing to step from.
        for (const char* empty : {"", "-", "nonsense"}) {
            field->setText(empty);
            Press(field, Qt::Key_Period, c.modifiers);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << "from '" << empty << "'";
        }
        delete field;
    }
}

TEST_F(DateFieldTest, StepKeysReachTheFieldBeforeWindowShortcuts) {
    auto* field = new DateField(kDateFieldStart);
    // The action is a local whose parent is window_. It is destroyed at the end of the test,
    // before the fixture's window, so the window does not delete it a second time.
    QAction forward("forward", &window_);
    forward.setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Period));
    window_.addAction(&forward);
    QSignalSpy triggered(&forward, &QAction::triggered);
    Show({field});
    field->SetValue(MakeTime(1, 3, 1996));
    // Qt offers a key to the focused widget as a ShortcutOverride event before it matches
    // shortcuts. The field has to claim its step keys there, or the window's action would take
    // them.
    Press(field, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "2 March 1996");
    EXPECT_EQ(triggered.count(), 0);
    // Shows that the shortcut is live. Without this press, the count of zero above would also pass
    // with a shortcut that could not fire.
    Press(away_, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1) << "elsewhere the shortcut works";
}

TEST_F(DateFieldTest, StepSignalsAndMarksTheTextModified) {
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    field->SetValue(MakeTime(1, 3, 1996));
    // Cleared after SetValue so that the flag can come only from the step. QLineEdit::setText
    // resets it, so a step that merely set new text would leave the field looking untouched.
    field->setModified(false);
    QSignalSpy stepped(field, &EntryField::Stepped);
    Press(field, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(stepped.count(), 1);
    EXPECT_TRUE(field->isModified());
}

TEST_F(DateFieldTest, PartialInputIsCompletedFromTheReference) {
    auto* field = new DateField(kDateFieldFuture);
    Show({field});
    // Takes the place of today as the starting point: from 15 May, "25" would have been 25 May.
    field->SetReference(MakeTime(20, 3, 1996));
    TypeAndLeave(field, "15");
    EXPECT_EQ(field->text(), "15 April 1996") << "a day before the reference day is next month's";
    TypeAndLeave(field, "25");
    EXPECT_EQ(field->text(), "25 March 1996");
    TypeAndLeave(field, "15 jan");
    EXPECT_EQ(field->text(), "15 January 1997");
}

TEST_F(DateFieldTest, AnotherFieldCanBeTheReference) {
    auto* start = new DateField(kDateFieldStart);
    auto* end = new DateField(kDateFieldFuture);
    end->SetReferenceField(start);
    Show({start, end});
    TypeAndLeave(start, "20/3/96");
    // Set raw and not left, so the text stays "15" and every GetValue below reads it afresh
    // against the current reference. Leaving the field would fix it as a full date.
    end->setText("15");
    EXPECT_EQ(end->GetValue(), MakeTime(15, 4, 1996));
    TypeAndLeave(start, "10/3/96");
    EXPECT_EQ(end->GetValue(), MakeTime(15, 3, 1996)) << "the reference follows the other field";
    // Counting from 15 May, "15" is 15 May itself: the reference day is accepted and does not move
    // on a month.
    start->SetValue(kNoDate);
    EXPECT_EQ(end->GetValue(), MakeTime(15, 5, 1996)) << "an empty reference field means today";

    end->SetReference(MakeTime(20, 8, 1996));
    EXPECT_EQ(end->GetReference(), MakeTime(20, 8, 1996)) << "a fixed reference replaces the field";
    EXPECT_EQ(end->GetValue(), MakeTime(15, 9, 1996));
}

TEST_F(DateFieldTest, ReferenceFieldsThatLoopBackStillRead) {
    auto* a = new DateField(kDateFieldStart);
    auto* b = new DateField(kDateFieldStart);
    // The fixed date must be set before the field, because a later SetReference would replace the
    // field. Setting the field keeps the fixed date as a fallback.
    a->SetReference(MakeTime(20, 3, 1996));
    a->SetReferenceField(b);
    b->SetReferenceField(a);
    Show({a, b});
    a->setText("25");
    b->setText("15");
    // Each field's own fixed reference ends the loop: a's is 20 March, b's is none (today, 15 May).
    EXPECT_EQ(a->GetValue(), MakeTime(25, 4, 1996)) << "a's 25 after b's 15 April";
    EXPECT_EQ(b->GetValue(), MakeTime(15, 6, 1996)) << "b's 15 after a's 25 May";
}

TEST_F(DateFieldTest, ADeletedReferenceFieldIsForgotten) {
    auto* start = new DateField(kDateFieldStart);
    auto* end = new DateField(kDateFieldFuture);
    end->SetReference(MakeTime(20, 3, 1996));
    end->SetReferenceField(start);
    Show({start, end});
    // The end field has to notice the deletion, or GetValue would read a dead object. It falls
    // back to its fixed 20 March and gives 15 April; falling back to today would give 15 May.
    delete start;
    end->setText("15");
    EXPECT_EQ(end->GetValue(), MakeTime(15, 4, 1996));
}

// The order of day and month, in what is typed and in what is shown, comes from the locale's short date
// pattern.
class AmericanDateFieldTest : public FieldFixture {
protected:
    // Same clock and language as the other tests, but month first and with a comma before the
    // year.
    AmericanDateFieldTest() : FieldFixture(QLocale::UnitedStates) {}
};

TEST_F(AmericanDateFieldTest, NumbersAreReadMonthFirst) {
    // "2/3/96" shows the order, since both readings are valid dates. The fallback for "31/1/96"
    // works in this locale alone: the day-first table above refuses "1/31/96".
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1/31/96", "January 31, 1996"},  {"2/3/96", "February 3, 1996"},  {"2/29/97", "-"},
        {"2027-03-15", "March 15, 2027"}, {"31/1/96", "January 31, 1996"}, // 31 cannot be a month, so it is
                                                                           // the day
    };
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    for (const auto& c : cases) {
        TypeAndLeave(field, c.typed);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// Counterpart of the American test: the same text gives 2 March here and 3 February there.
TEST_F(DateFieldTest, NumbersAreReadDayFirst) {
    auto* field = new DateField(kDateFieldStart);
    Show({field});
    TypeAndLeave(field, "2/3/96");
    EXPECT_EQ(field->text(), "2 March 1996");
}

} // namespace
