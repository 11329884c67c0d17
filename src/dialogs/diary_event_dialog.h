#pragma once
// The property sheet of a diary event: Details, Reminder and Repeat. It builds a plain or a repeating
// event, with a reminder when one is chosen.
#include "datetime/time_value.h"
#include "dialogs/item_property_sheet.h"

class CDiaryEvent;
struct DiaryEventFields;
class CEventDetailsPage;
class CEventReminderPage;
class CEventRepeatPage;

class CDiaryEventDialog : public CItemPropertySheet {
    Q_OBJECT

public:
    // `event` is the stored event to edit (null for a new one); `date` is the selected diary date, the
    // start of a new event. An existing event opens on the page used last, or ready to make it repeat
    // or remind as `mode` asks; a new one on Details.
    CDiaryEventDialog(const CDiaryEvent* event, TimeValue date, ApplyItemFunction owner, QWidget* parent,
                      SheetMode mode = SheetMode::Plain);

    CEventDetailsPage* Details() const { return details_; }
    CEventReminderPage* ReminderPage() const { return reminder_; }
    CEventRepeatPage* RepeatPage() const { return repeat_; }

    // The page an existing event opens on: the one active when a diary event sheet last closed.
    static int RememberedPage();
    // Forgets the page and the repeat interval remembered in this program run.
    static void ForgetRememberedChoices();

protected:
    std::unique_ptr<CItem> BuildItem() override;
    bool SameAsEdited(const CItem* built, const CItem* edited) const override;

private:
    // The plain or repeating event of the pages, or none when the repeat until date cannot stand.
    std::unique_ptr<CDiaryEvent> BuildEvent(const DiaryEventFields& fields);

    CEventDetailsPage* details_;
    CEventReminderPage* reminder_;
    CEventRepeatPage* repeat_;
};
