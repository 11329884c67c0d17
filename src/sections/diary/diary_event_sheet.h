#pragma once
// Where the Diary opens the property sheet for an event: the diary event dialog unless another function
// is put in its place (tests answer the requests themselves). With an empty one, Insert and Properties do
// nothing.
#include "datetime/time_value.h"

#include <functional>
#include <memory>

class CDiaryEvent;
class QWidget;

// How the sheet opens: plainly, or on an existing event ready to make it repeat or to set its reminder.
enum class EventSheetMode { Plain = 0, MakeRepeating = 1, SetReminder = 2 };

struct EventSheetRequest {
    QWidget* parent = nullptr;
    // The event to edit (a stored one, not to be changed in place), or none for a new event.
    const CDiaryEvent* event = nullptr;
    // The selected date: where a new event goes.
    TimeValue date = kNoDate;
    EventSheetMode mode = EventSheetMode::Plain;
    // Hands a built event to the diary, which puts it in place of the edited event when `replacing`, and
    // adds it otherwise.
    std::function<void(std::unique_ptr<CDiaryEvent> event, bool replacing)> apply;
};

using DiaryEventSheet = std::function<void(const EventSheetRequest&)>;

// Puts a function in the sheet's place (an empty function turns editing off).
void SetDiaryEventSheet(DiaryEventSheet sheet);
const DiaryEventSheet& CurrentDiaryEventSheet();
