// What a diary day and its event lines tell a screen reader.
#include "binder/accessible_description.h"
#include "data/diary_event.h"
#include "datetime/date_format.h"
#include "resources/strings.h"
#include "sections/diary/day_box.h"
#include "sections/diary/event_line.h"

// Gives a screen reader a day box as a focusable, pressable list named by its long date, and an
// event line as its text plus a note when it has a reminder. A box with no date yet leaves the
// description untouched.
void DayBox::Describe(AccessibleDescription& description) const {
    if (date_ == kNoDate)
        return;
    description.role = QAccessible::List;
    description.name = FormatDate(date_, kDateFormLong);
    if (today_)
        description.AddNote(LoadString(StringId::TodayNote));
    description.state.focusable = true;
    description.state.selected = selected_;
    description.press = true;
    description.menu = ContextMenuId() != -1;
}

void EventLine::Describe(AccessibleDescription& description) const {
    TextLine::Describe(description);
    // The base description comes first; a line without an event keeps just that.
    if (const CDiaryEvent* event = Event(); event && event->Reminder())
        description.AddNote(LoadString(StringId::ReminderNote));
}
