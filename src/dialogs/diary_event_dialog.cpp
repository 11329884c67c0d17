#include "dialogs/diary_event_dialog.h"

#include "binder/command_router_messages.h"
#include "data/repeating_event.h"
#include "datetime/clock.h"
#include "dialogs/event_details_page.h"
#include "dialogs/event_reminder_page.h"
#include "dialogs/event_repeat_page.h"
#include "dialogs/help.h"
#include "resources/strings.h"

namespace {

enum PageIndex : int { kDetailsPage = 0, kReminderPageIndex = 1, kRepeatPageIndex = 2 };

// The tab the last diary event sheet closed on, for the whole program run.
int& RememberedPageStore() {
    static int page = kDetailsPage;
    return page;
}

int FirstPage(bool editing, SheetMode mode) {
    switch (mode) {
    case SheetMode::MakeRepeating:
        return kRepeatPageIndex;
    case SheetMode::SetReminder:
        return kReminderPageIndex;
    case SheetMode::Plain:
        break;
    }
    return editing ? RememberedPageStore() : kDetailsPage;
}

} // namespace

CDiaryEventDialog::CDiaryEventDialog(const CDiaryEvent* event, TimeValue date, ApplyItemFunction owner,
                                     QWidget* parent, SheetMode mode)
    : CItemPropertySheet(std::move(owner), event, StringId::DiaryEventCaption, HelpId::DiaryEventTabs, parent,
                         FirstPage(event != nullptr, mode), &RememberedPageStore()),
      details_(new CEventDetailsPage(this, event, date)),
      // An existing event's until date is checked against its first start, which need not be the day
      // it was opened from.
      repeat_(new CEventRepeatPage(this, event, details_, event ? event->Fields().date : date)) {
    reminder_ = new CEventReminderPage(this, event, details_);
    AddPage(details_);
    AddPage(reminder_);
    AddPage(repeat_);
    connect(details_, &CEventDetailsPage::StartDateSaved, repeat_, &CEventRepeatPage::SetStartDate);
    if (mode == SheetMode::MakeRepeating)
        repeat_->SetRepeating(true);
    else if (mode == SheetMode::SetReminder)
        reminder_->SetReminderOn(true);
}

int CDiaryEventDialog::RememberedPage() {
    return RememberedPageStore();
}

void CDiaryEventDialog::ForgetRememberedChoices() {
    RememberedPageStore() = kDetailsPage;
    CEventRepeatPage::SetRememberedInterval(Interval::FromUnit(kUnitYear, 1));
}

std::unique_ptr<CDiaryEvent> CDiaryEventDialog::BuildEvent(const DiaryEventFields& fields) {
    if (!repeat_->Repeats())
        return std::make_unique<CDiaryEvent>(fields, reminder_->BuildReminder());
    const auto [interval, until] = repeat_->RepeatChoice();
    // The start may have moved past the until date on Details after the Repeat page last saved.
    if (repeat_->UntilBeforeStart()) {
        if (SetActivePage(kRepeatPageIndex))
            repeat_->CheckUntil();
        return nullptr;
    }
    auto series = std::make_unique<CRepeatingEvent>(fields, interval, until, reminder_->BuildReminder());
    // Reading a file drops an until date not after the first occurrence's end, and the series would run on
    // without one. With a single occurrence it is the plain event it amounts to; with more it is refused.
    if (series->NextOccurrence(series->Start()) == kNoDate)
        return series->FirstOccurrenceOnly();
    const TimeValue firstEnd = AddSpan(series->Start(), series->Duration());
    if (until != kNoDate && until <= firstEnd) {
        if (SetActivePage(kRepeatPageIndex))
            repeat_->RefuseUntilWithin(firstEnd);
        return nullptr;
    }
    return series;
}

std::unique_ptr<CItem> CDiaryEventDialog::BuildItem() {
    std::unique_ptr<CDiaryEvent> event = BuildEvent(details_->GetFields());
    if (!event)
        return nullptr;
    CReminder* reminder = event->Reminder();
    if (!reminder || reminder->Due() == kNoDate || reminder->Due() > Now())
        return event;
    // A series whose first date is gone reminds of its next occurrence still ahead; only when none is
    // left has its reminder time really passed.
    if (const TimeValue next = reminder->OccurrenceAlertedAfter(Now()); next != kNoDate) {
        reminder->SetDue(CReminder::DueFor(next, reminder->GetInterval()));
        return event;
    }
    if (!AskYesNo(this, StringId::ReminderPassedQuestion))
        return nullptr;
    reminder->SetDue(kNoDate); // kept, but no alarm for a time already gone
    return event;
}

bool CDiaryEventDialog::SameAsEdited(const CItem* built, const CItem* edited) const {
    const auto* builtEvent = dynamic_cast<const CDiaryEvent*>(built);
    const auto* editedEvent = dynamic_cast<const CDiaryEvent*>(edited);
    return builtEvent && editedEvent && builtEvent->IsSameAs(*editedEvent);
}
