/*
 * Edits a repeat rule held in three places: the stored fields, the controls and a live count. The
 * constructor fills the fields from the edited event or from an interval shared within the program
 * run; DoDataExchange copies them into the controls and, on save, back again, refusing an until
 * date before the start. Edits to the controls lead to RefreshPreview, which asks a temporary
 * CRepeatingEvent for the dates, so the preview can run ahead of what RepeatChoice returns. Until
 * the page is initialised, the setters change fields alone and the load carries them into the
 * controls.
 */
#include "dialogs/event_repeat_page.h"

#include "data/repeating_event.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "dialogs/context_help.h"
#include "dialogs/count_field.h"
#include "dialogs/etched_line.h"
#include "dialogs/event_details_page.h"
#include "dialogs/help.h"
#include "platform/gui/plain_label.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int kMinCount = 1;
constexpr int kMaxCount = 99;
// The unit list starts at days: a list index plus this is the interval's unit code.
constexpr int kFirstUnit = kUnitDay;
constexpr int kUnitCount = 4;

// A single function-local object holds the interval, so what one page saves is the starting choice
// of the next page built. Returning a reference lets callers assign through it.
Interval& Remembered() {
    static Interval interval = Interval::FromUnit(kUnitYear, 1);
    return interval;
}

} // namespace

CEventRepeatPage::CEventRepeatPage(CItemPropertySheet* sheet, const CDiaryEvent* edited,
                                   const CEventDetailsPage* details, TimeValue openingDate)
    : CItemPropertyPage(sheet, kRepeatOffId, tr("Repeat")), startDate_(openingDate), details_(details),
      off_(new QRadioButton(tr("&No repeat"), this)), on_(new QRadioButton(tr("&Repeat every"), this)),
      count_(new QSpinBox(this)), unit_(new QComboBox(this)),
      untilLabel_(new QLabel(tr("Repeat &until:"), this)), until_(new DateField(kDateFieldFuture, this)),
      separator_(new EtchedLine(EtchedLine::kStandardStyle, this)), detailsLine_(NewPlainLabel(this)) {
    setObjectName(QString::number(165));
    NumberControl(off_, kRepeatOffId, HelpId::RepeatOff);
    NumberControl(on_, kRepeatOnId, HelpId::RepeatOn);
    NumberControl(count_, kCountId, HelpId::RepeatInterval);
    NumberControl(unit_, kUnitId, HelpId::RepeatInterval);
    NumberControl(until_, kUntilId, HelpId::RepeatUntil);
    separator_->setObjectName(QString::number(kSeparatorId));
    NumberControl(detailsLine_, kDetailsLineId, HelpId::RepeatPreview);
    constexpr int kDatesIds[] = {kDatesLine1Id, kDatesLine2Id, kDatesLine3Id, kDatesLine4Id};
    for (int i = 0; i < 4; ++i) {
        datesLines_[i] = NewPlainLabel(this);
        NumberControl(datesLines_[i], kDatesIds[i], HelpId::RepeatPreview);
    }
    untilLabel_->setBuddy(until_);
    count_->setRange(kMinCount, kMaxCount);
    unit_->addItems({tr("day(s)"), tr("week(s)"), tr("month(s)"), tr("year(s)")});

    auto* layout = new QGridLayout(this);
    layout->addWidget(off_, 0, 0, 1, 3);
    layout->addWidget(on_, 1, 0);
    auto* every = new QHBoxLayout;
    every->addWidget(count_);
    every->addWidget(unit_);
    every->addStretch(1);
    layout->addLayout(every, 1, 1, 1, 2);
    layout->addWidget(untilLabel_, 2, 0, Qt::AlignRight);
    layout->addWidget(until_, 2, 1, 1, 2);
    layout->addWidget(separator_, 3, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Details:"), this), 4, 0);
    layout->addWidget(detailsLine_, 4, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Dates:"), this), 5, 0);
    for (int i = 0; i < 4; ++i)
        layout->addWidget(datesLines_[i], 5 + i, 1, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(9, 1);

    connect(off_, &QRadioButton::clicked, this, [this] { OnRadioClicked(false); });
    connect(on_, &QRadioButton::clicked, this, [this] { OnRadioClicked(true); });
    connect(count_, &QSpinBox::valueChanged, this, [this](int value) {
        liveCount_ = std::clamp(value, kMinCount, kMaxCount);
        RefreshPreview();
    });
    connect(count_, &QSpinBox::editingFinished, this, &CEventRepeatPage::TakeLiveCount);
    connect(until_, &DateField::FocusLeft, this, &CEventRepeatPage::TakeLiveCount);
    connect(unit_, &QComboBox::activated, this, &CEventRepeatPage::TakeLiveCount);

    // The remembered interval goes in first as the fallback; a repeating event then overwrites it.
    TakeRemembered();
    if (const std::optional<RepeatRule> repeat = edited ? edited->Repeat() : std::nullopt) {
        const Interval& interval = repeat->interval;
        repeating_ = true;
        if (interval.unit >= kFirstUnit && interval.unit < kFirstUnit + kUnitCount) {
            unitIndex_ = interval.unit - kFirstUnit;
            countValue_ = std::clamp(interval.count, kMinCount, kMaxCount);
        } else {
            // Repeats shorter than a day cannot be chosen here; they are shown as whole days.
            unitIndex_ = 0;
            // Turns minutes into whole days and drops the rest: 2160 gives 1. An amount of 720
            // gives 0, which the clamp lifts to 1, the lowest count the spin box takes.
            countValue_ = std::clamp(interval.amount / 1440, kMinCount, kMaxCount);
        }
        untilValue_ = repeat->until;
        SetFirstFieldId(kRepeatOnId);
    }
    liveCount_ = countValue_;
}

void CEventRepeatPage::SetStartDate(TimeValue date) {
    startDate_ = date;
    if (IsInitialised())
        until_->SetReference(date);
}

void CEventRepeatPage::SetRepeating(bool on) {
    repeating_ = on;
    SetFirstFieldId(on ? kRepeatOnId : kRepeatOffId);
    // Checking a radio button from code emits no clicked signal, so OnRadioClicked does not run
    // and its two follow-up calls are made here.
    if (IsInitialised()) {
        (on ? on_ : off_)->setChecked(true);
        EnableControls();
        RefreshPreview();
    }
}

// Reads the fields, not the controls, so typed changes appear here only after DoDataExchange has
// saved them.
RepeatRule CEventRepeatPage::RepeatChoice() const {
    return {Interval::FromUnit(unitIndex_ + kFirstUnit, countValue_), untilValue_};
}

// An until date equal to the start passes, and kNoDate, a repeat without end, is ruled out before
// the comparison.
bool CEventRepeatPage::UntilBeforeStart() const {
    return repeating_ && untilValue_ != kNoDate && untilValue_ < startDate_;
}

bool CEventRepeatPage::CheckUntil() {
    if (!UntilBeforeStart())
        return true;
    return Fail(
        until_,
        LoadString(StringId::UntilBeforeStart).arg(FormatDate(startDate_, kDateFormDayMonthShortYear)));
}

void CEventRepeatPage::RefuseUntilWithin(TimeValue firstEnd) {
    Fail(
        until_,
        LoadString(StringId::UntilWithinFirst).arg(FormatDate(DateOf(firstEnd), kDateFormDayMonthShortYear)));
}

// SetRememberedInterval stores its argument unchecked, so the limits are applied here: a unit
// below kFirstUnit gives a negative index and becomes 0, days, and a count of 120 becomes 99.
void CEventRepeatPage::TakeRemembered() {
    const Interval remembered = Remembered();
    unitIndex_ = std::clamp(remembered.unit - kFirstUnit, 0, kUnitCount - 1);
    countValue_ = std::clamp(remembered.count, kMinCount, kMaxCount);
}

void CEventRepeatPage::ResetForNewItem() {
    repeating_ = false;
    TakeRemembered();
    liveCount_ = countValue_;
    untilValue_ = kNoDate;
    SetFirstFieldId(kRepeatOffId);
    CItemPropertyPage::ResetForNewItem();
}

Interval CEventRepeatPage::RememberedInterval() {
    return Remembered();
}

void CEventRepeatPage::SetRememberedInterval(const Interval& interval) {
    Remembered() = interval;
}

QLabel* CEventRepeatPage::DatesLine(int index) const {
    return index >= 0 && index < 4 ? datesLines_[index] : nullptr;
}

bool CEventRepeatPage::DoDataExchange(bool save) {
    if (save) {
        if (!ExchangeCount(this, true, count_, countValue_, kMinCount, kMaxCount))
            return false;
        unitIndex_ = std::max(unit_->currentIndex(), 0);
        untilValue_ = until_->GetValue();
        // CheckUntil tests the stored field, so it has to follow the assignment above. A refusal
        // returns before the remembered interval changes, though the unit and until fields already
        // hold the new choice.
        if (!CheckUntil())
            return false;
        // Happens with repeating off as well, since repeating_ is not consulted.
        Remembered() = Interval::FromUnit(unitIndex_ + kFirstUnit, countValue_);
        return true;
    }
    ExchangeCount(this, false, count_, countValue_, kMinCount, kMaxCount);
    // The spin box signals only a change of value; if it already held this number, valueChanged
    // stays silent and the live count must be set here.
    liveCount_ = countValue_;
    unit_->setCurrentIndex(unitIndex_);
    until_->SetValue(untilValue_);
    until_->SetReference(startDate_);
    (repeating_ ? on_ : off_)->setChecked(true);
    SetFirstFieldId(repeating_ ? kRepeatOnId : kRepeatOffId);
    EnableControls();
    RefreshPreview();
    return true;
}

// The preview draws on the Details page, which may have been edited since this page was last in
// front.
void CEventRepeatPage::OnSetActive() {
    RefreshPreview();
}

void CEventRepeatPage::OnRadioClicked(bool on) {
    repeating_ = on;
    EnableControls();
    RefreshPreview();
}

void CEventRepeatPage::TakeLiveCount() {
    liveCount_ = std::clamp(count_->value(), kMinCount, kMaxCount);
    RefreshPreview();
}

void CEventRepeatPage::EnableControls() {
    for (QWidget* control : {static_cast<QWidget*>(count_), static_cast<QWidget*>(unit_),
                             static_cast<QWidget*>(untilLabel_), static_cast<QWidget*>(until_)})
        control->setEnabled(repeating_);
}

void CEventRepeatPage::RefreshPreview() {
    if (!IsInitialised())
        return;
    const TimeValue until = until_->GetValue();
    const DiaryEventFields fields = details_ ? details_->GetFields() : DiaryEventFields{};
    if (fields.description.isEmpty())
        return;
    detailsLine_->setText(PreviewDetailsText(fields));
    datesLines_[0]->setText(FormatDate(fields.date, kDateFormLong));

    // Taken from the unit list and the live count so that unsaved edits show: index 1 with a live
    // count of 2 means every 2 weeks.
    const Interval interval = Interval::FromUnit(unit_->currentIndex() + kFirstUnit, liveCount_);
    const CRepeatingEvent event(fields, interval, until, nullptr);
    int shown = 1;
    const bool further = repeating_ && (until == kNoDate || until > startDate_) && countValue_ >= kMinCount &&
                         countValue_ < kMaxCount;
    if (further && startDate_ != kNoDate) {
        // A copy: the start date itself must not move however often the preview is refreshed.
        TimeValue at = startDate_;
        // The search starts from the event's own time of day. kNoTime is a marker, not a span, and
        // must not be added.
        if (fields.startTime != kNoTime)
            at = AddSpan(at, fields.startTime);
        for (; shown < 4; ++shown) {
            at = event.NextOccurrence(at);
            if (at == kNoDate)
                break;
            datesLines_[shown]->setText(FormatDate(at, kDateFormLong));
        }
    }
    // Wipes dates left by an earlier preview: if the series ends after its second date, shown is 2
    // and the last two lines are cleared.
    for (; shown < 4; ++shown)
        datesLines_[shown]->clear();
}
