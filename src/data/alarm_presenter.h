#pragma once

#include "datetime/time_value.h"

class CTessarineDoc;

// Shows the reminder alarm for the reminders due at `now`, starting at the head of the document's queue.
// The reminders layer implements it; the document calls it from its reminder check and marks itself
// modified afterwards.
class AlarmPresenter {
public:
    virtual ~AlarmPresenter() = default;
    virtual void ShowReminderAlarm(CTessarineDoc& document, TimeValue now) = 0;
};
