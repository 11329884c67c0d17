#pragma once
// The snooze count: an edit box with arrows. The arrows keep to 1..99, but the box takes any number the
// user types, so that the alarm can refuse an out-of-range delay with its own message.
#include <QSpinBox>

class SnoozeCountBox : public QSpinBox {
public:
    explicit SnoozeCountBox(QWidget* parent = nullptr);

    // The number typed, or 0 when the text is not a number.
    int TypedCount() const;

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};
