#pragma once
// Where the Diary opens the property sheet for an event. The sheet itself lives with the other dialogs; it
// is plugged in here with SetDiaryEventSheet. Without one, Insert and Properties do nothing.
#include "datetime/time_value.h"

#include <functional>
#include <memory>

class CDiaryEvent;
class QWidget;

// The page the sheet opens on.
enum class EventSheetPage { Details = 0, Reminder = 1, Repeat = 2 };

struct EventSheetRequest {
    QWidget* parent = nullptr;
    // The event to edit (a stored one, not to be changed in place), or none for a new event.
    const CDiaryEvent* event = nullptr;
    // The selected date: where a new event goes.
    TimeValue date = kNoDate;
    EventSheetPage page = EventSheetPage::Details;
    // Hands a built event to the diary: the first call for an edited event replaces it; "Add Another" calls
    // it again for each further event (which is then added).
    std::function<void(std::unique_ptr<CDiaryEvent>)> apply;
};

using DiaryEventSheet = std::function<void(const EventSheetRequest&)>;

// Installs the sheet (an empty function removes it).
void SetDiaryEventSheet(DiaryEventSheet sheet);
const DiaryEventSheet& CurrentDiaryEventSheet();
