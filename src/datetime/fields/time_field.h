// A single-line field for a time of day: "3:00 PM" once the focus leaves it, whatever was typed ("3",
// "1530", "9:3 am").
#pragma once

#include "datetime/fields/entry_field.h"
#include "datetime/time_value.h"

// How a time field reads what is typed; the number is what the editing pages pass.
enum TimeFieldMode : int {
    kTimeFieldStart = 0, // a time of day
    kTimeFieldEnd = 1,   // also "2 hours" or "90 minutes" after the reference time, when there is one
};

class TimeField : public EntryField {
    Q_OBJECT

public:
    explicit TimeField(int mode = kTimeFieldStart, QWidget* parent = nullptr);

protected:
    qint32 Parse(QStringView text, qint32 reference) const override;
    QString Format(qint32 value) const override;
    // An hour, or with Shift a minute, wrapping around midnight. From an empty field the hour of the
    // default (or of the current time) with minutes 00, or with Shift that time itself.
    qint32 Step(qint32 current, bool forward, bool coarse) const override;
};
