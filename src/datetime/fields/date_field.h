// A single-line field for a date: "27 September 1996" once the focus leaves it, whatever was typed
// ("tom", "fri", "3/10", "2 weeks" where the mode allows it).
#pragma once

#include "datetime/date_parse.h"
#include "datetime/fields/entry_field.h"
#include "datetime/time_value.h"

// How a date field reads what is typed; the number is what the editing pages pass.
enum DateFieldMode : int {
    kDateFieldStart = 0,  // no distances; an empty field steps from today
    kDateFieldFuture = 1, // "2 weeks" is a distance ahead; no default
    kDateFieldPast = 2,   // "2 weeks" is a distance back; no default
};

class DateField : public EntryField {
    Q_OBJECT

public:
    explicit DateField(int mode = kDateFieldStart, QWidget* parent = nullptr);

    // The set default, or today in the start mode when none is set.
    qint32 GetDefault() const override;
    // Why the text gives no date (kNone when it gives one, or says nothing).
    DateRefusal Refusal() const;

protected:
    qint32 Parse(QStringView text, qint32 reference) const override;
    QString Format(qint32 value) const override;
    // A day, or with Shift a calendar month (the day cut to the month's length), kept within the years a
    // user may type so that what is shown can always be read back.
    qint32 Step(qint32 current, bool forward, bool coarse) const override;
};
