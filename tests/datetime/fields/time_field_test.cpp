/*
 * Types, steps and reads times in a TimeField on a twelve-hour clock, with the time held at 14:20.
 * As with dates, text is read and rewritten when the focus leaves or a step key is pressed. A time
 * without a marker is guessed to be morning or afternoon, and an end field can also read a
 * distance from its reference, which may be another field. Steps run round the clock past
 * midnight, with no date to carry into.
 */
#include "datetime/fields/time_field.h"

#include "field_fixture.h"

namespace {

// American markers are capitals, as the field's form shows them.
class TimeFieldTest : public FieldFixture {
protected:
    // The country also turns on the guess at the afternoon, which a 24-hour locale does not make.
    TimeFieldTest() : FieldFixture(QLocale::UnitedStates) {}
};

TEST_F(TimeFieldTest, ShowsValueWithMarkerOrDashForNone) {
    auto* field = new TimeField(kTimeFieldStart);
    EXPECT_EQ(field->text(), "-");
    Show({field});
    field->SetValue(MakeSpan(0, 15, 5));
    EXPECT_EQ(field->text(), "3:05 PM");
    EXPECT_EQ(field->GetValue(), MakeSpan(0, 15, 5));
    field->SetValue(0);
    EXPECT_EQ(field->text(), "12:00 AM");
    EXPECT_EQ(field->GetValue(), 0) << "midnight is a time, not none";
    field->SetValue(kNoTime);
    EXPECT_EQ(field->text(), "-");
    EXPECT_EQ(field->GetValue(), kNoTime);
}

TEST_F(TimeFieldTest, TypedTextIsReadAndShownWithMarkerOnLeaving) {
    // A bare "3" is taken as the afternoon, but a leading zero, as in "03", keeps it in the
    // morning. "930" splits into 9 and 30, and the single minute digit in "9:3" counts as tens. A
    // marker alone, "pm", means noon.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"3", "3:00 PM"},      {"03", "3:00 AM"},  {"930", "9:30 AM"}, {"9:3", "9:30 AM"},
        {"12 am", "12:00 AM"}, {"12", "12:00 PM"}, {"11", "11:00 AM"}, {"4:45p", "4:45 PM"},
        {"pm", "12:00 PM"},    {"-", "-"},         {"", "-"},          {";;", "-"},
        {"half past", "-"},    {"2 hours", "-"}, // no reference, no distance
    };
    auto* field = new TimeField(kTimeFieldEnd);
    Show({field});
    for (const auto& c : cases) {
        TypeAndLeave(field, c.typed);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << "typed '" << c.typed << "'";
    }
}

struct TimeStep {
    const char* shown;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const char* after;
};

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Ctrl steps by an hour and keeps the minutes; with Shift it steps by a minute. Unlike dates,
// which stop at their limits, times wrap: 12:30 AM less an hour is 11:30 PM.
const TimeStep kSteps[] = {
    {"12:30 AM", kCtrl, Qt::Key_Comma, "11:30 PM"},
    {"1:00 AM", kCtrl, Qt::Key_Comma, "12:00 AM"},
    {"11:30 PM", kCtrl, Qt::Key_Period, "12:30 AM"},
    {"3:15 PM", kCtrl, Qt::Key_Period, "4:15 PM"},
    {"12:00 AM", kCtrlShift, Qt::Key_Comma, "11:59 PM"},
    {"12:01 AM", kCtrlShift, Qt::Key_Comma, "12:00 AM"},
    {"11:59 PM", kCtrlShift, Qt::Key_Period, "12:00 AM"},
    {"9:59 AM", kCtrlShift, Qt::Key_Period, "10:00 AM"},
    {"12:00 AM", kCtrlShift, Qt::Key_Less, "11:59 PM"},
    {"930", kCtrl, Qt::Key_Period, "10:30 AM"}, // typed text is read first
    {"3:15 PM", Qt::ControlModifier | Qt::AltModifier, Qt::Key_Period, "3:15 PM."}, // typed as AltGr
};

TEST_F(TimeFieldTest, CtrlCommaAndFullStopStepHoursAndWithShiftMinutes) {
    auto* field = new TimeField(kTimeFieldStart);
    Show({field});
    for (const TimeStep& c : kSteps) {
        SCOPED_TRACE(testing::Message() << c.shown << " key " << c.key << " mods " << c.modifiers.toInt());
        field->setText(QString::fromUtf8(c.shown));
        Press(field, c.key, c.modifiers);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.after));
    }
}

// The clock says 14:20.
TEST_F(TimeFieldTest, StepFromNothingStartsAtTheDefaultOrTheClock) {
    // From nothing, an hour step goes to the nearest whole hour in its direction: from 14:20
    // forward to 15:00, back to 14:00. A minute step shows the starting time itself, whichever key
    // is pressed. From 23:10 the next whole hour is midnight, shown as 12:00 AM.
    const struct {
        TimeSpan defaultTime;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {kNoTime, kCtrl, Qt::Key_Period, "3:00 PM"},
        {kNoTime, kCtrl, Qt::Key_Comma, "2:00 PM"},
        {kNoTime, kCtrlShift, Qt::Key_Period, "2:20 PM"},
        {kNoTime, kCtrlShift, Qt::Key_Comma, "2:20 PM"},
        {MakeSpan(0, 9, 45), kCtrl, Qt::Key_Period, "10:00 AM"},
        {MakeSpan(0, 9, 45), kCtrl, Qt::Key_Comma, "9:00 AM"},
        {MakeSpan(0, 9, 45), kCtrlShift, Qt::Key_Period, "9:45 AM"},
        {MakeSpan(0, 23, 10), kCtrl, Qt::Key_Period, "12:00 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "default " << c.defaultTime << " key " << c.key);
        // A new field for each row, so no default or text carries over from the one before.
        auto* field = new TimeField(kTimeFieldStart);
        field->SetDefault(c.defaultTime);
        Show({field});
        for (const char* empty : {"", "-", "soon"}) {
            field->setText(empty);
            Press(field, c.key, c.modifiers);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << "from '" << empty << "'";
        }
        delete field;
    }
}

TEST_F(TimeFieldTest, AnEndTimeIsReadAfterTheStartTimeField) {
    auto* start = new TimeField(kTimeFieldStart);
    auto* end = new TimeField(kTimeFieldEnd);
    end->SetReferenceField(start);
    Show({start, end});
    TypeAndLeave(end, "11");
    EXPECT_EQ(end->text(), "11:00 AM") << "without a start, 11 is the morning";
    TypeAndLeave(start, "2");
    EXPECT_EQ(start->text(), "2:00 PM");
    TypeAndLeave(end, "11");
    EXPECT_EQ(end->text(), "11:00 AM") << "a time before the start is no guess at the evening";
    // Counted from the start's 14:00, giving 16:00. Nothing is taken off, unlike a future distance
    // in days, which counts its first day.
    TypeAndLeave(end, "2 hours");
    EXPECT_EQ(end->text(), "4:00 PM");
    TypeAndLeave(end, "90 min");
    EXPECT_EQ(end->text(), "3:30 PM");
}

TEST_F(TimeFieldTest, OnlyTheEndModeReadsDistances) {
    auto* field = new TimeField(kTimeFieldStart);
    // With a reference set, the refusal below can come only from the mode and not from having
    // nothing to count from.
    field->SetReference(MakeSpan(0, 14, 0));
    Show({field});
    TypeAndLeave(field, "2 hours");
    EXPECT_EQ(field->text(), "-");
}

} // namespace
