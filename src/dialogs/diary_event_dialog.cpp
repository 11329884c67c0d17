#include "dialogs/diary_event_dialog.h"

#include "binder/command_router_messages.h"
#include "data/repeating_event.h"
#include "datetime/clock.h"
#include "dialogs/event_details_page.h"
#include "dialogs/event_reminder_page.h"
#include "dialogs/event_repeat_page.h"
#include "dialogs/help.h"

namespace {

constexpr int kCaption = 107;
constexpr int kReminderPassedQuestion = 189;

enum PageIndex : int { kDetailsPage = 0, kReminderPageIndex = 1, kRepeatPageIndex = 2 };

// The tab the last diary event sheet closed on, for the whole program run.
int& RememberedPageStore() {
    static int page = kDetailsPage;
    return page;
}

int FirstPage(bool editing, int openMode) {
    switch (openMode) {
    case CDiaryEventDialog::kMakeRepeating:
        return kRepeatPageIndex;
    case CDiaryEventDialog::kSetReminder:
        return kReminderPageIndex;
    default:
        return editing ? RememberedPageStore() : kDetailsPage;
    }
}

} // namespace

CDiaryEventDialog::CDiaryEventDialog(const CDiaryEvent* event, TimeValue date, ApplyItemFunction owner,
                                     QWidget* parent, int openMode)
    : CItemPropertySheet(std::move(owner), event, kCaption, parent, FirstPage(event != nullptr, openMode),
                         &RememberedPageStore()),
      details_(new CEventDetailsPage(this, event, date)),
      // An existing event's until date is checked against its first start, which need not be the day
      // it was opened from.
      repeat_(new CEventRepeatPage(this, event, details_, event ? event->Fields().date : date)) {
    reminder_ = new CEventReminderPage(this, event, details_);
    AddPage(details_);
    AddPage(reminder_);
    AddPage(repeat_);
    connect(details_, &CEventDetailsPage::StartDateSaved, repeat_, &CEventRepeatPage::SetStartDate);
    if (openMode == kMakeRepeating)
        repeat_->SetRepeating(true);
    else if (openMode == kSetReminder)
        reminder_->SetReminderOn(true);
}

int CDiaryEventDialog::RememberedPage() {
    return RememberedPageStore();
}

void CDiaryEventDialog::ForgetRememberedChoices() {
    RememberedPageStore() = kDetailsPage;
    CEventRepeatPage::SetRememberedInterval(Interval::FromUnit(kUnitYear, 1));
}

int CDiaryEventDialog::GetTabHelpId() const {
    return HelpId::DiaryEventTabs;
}

std::unique_ptr<CItem> CDiaryEventDialog::BuildItem() {
    const DiaryEventFields fields = details_->GetFields();
    std::unique_ptr<CReminder> reminder = reminder_->BuildReminder();
    if (reminder && reminder->Due() != kNoDate && reminder->Due() <= Now()) {
        if (!AskYesNo(this, kReminderPassedQuestion))
            return nullptr;
        reminder->SetDue(kNoDate); // kept, but no alarm for a time already gone
    }
    Interval interval;
    TimeValue until = kNoDate;
    if (repeat_->GetRepeatChoice(interval, until))
        return std::make_unique<CRepeatingEvent>(fields, interval, until, std::move(reminder));
    return std::make_unique<CDiaryEvent>(fields, std::move(reminder));
}

bool CDiaryEventDialog::SameAsEdited(const CItem* built, const CItem* edited) const {
    const auto* builtEvent = dynamic_cast<const CDiaryEvent*>(built);
    const auto* editedEvent = dynamic_cast<const CDiaryEvent*>(edited);
    return builtEvent && editedEvent && builtEvent->IsSameAs(*editedEvent);
}
