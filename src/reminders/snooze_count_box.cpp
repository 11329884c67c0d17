/*
 * Separates what may be typed from where the arrows may go: the spin box range admits 0 to 999,
 * while stepping reads the typed text and clamps it to the snooze limits.
 */
#include "reminders/snooze_count_box.h"

#include "reminders/snooze.h"

#include <algorithm>

SnoozeCountBox::SnoozeCountBox(QWidget* parent) : QSpinBox(parent) {
    // Three digits at most: enough to type a wrong count, not enough to overflow.
    setRange(0, 999);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setGroupSeparatorShown(false);
    setKeyboardTracking(true);
}

int SnoozeCountBox::TypedCount() const {
    bool ok = false;
    const int typed = cleanText().trimmed().toInt(&ok);
    return ok ? typed : 0;
}

void SnoozeCountBox::stepBy(int steps) {
    // Clamped before and after the step: a typed 250 stepped down once starts from 99 and becomes
    // 98; blank text counts as 0 and starts from 1.
    const int from = std::clamp(TypedCount(), kMinSnoozeCount, kMaxSnoozeCount);
    setValue(std::clamp(from + steps, kMinSnoozeCount, kMaxSnoozeCount));
    selectAll();
}

QAbstractSpinBox::StepEnabled SnoozeCountBox::stepEnabled() const {
    const int typed = TypedCount();
    StepEnabled enabled = StepNone;
    if (typed < kMaxSnoozeCount)
        enabled |= StepUpEnabled;
    if (typed > kMinSnoozeCount)
        enabled |= StepDownEnabled;
    return enabled;
}
