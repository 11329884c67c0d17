#include "dialogs/event_details_page.h"

#include "binder/command_router_messages.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "datetime/fields/time_field.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "resources/strings.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

bool IsSet(qint32 value) {
    return value != EntryField::kNone;
}

} // namespace

// An untimed event gives an empty range, and then no leading blank is added.
QString PreviewDetailsText(const DiaryEventFields& fields) {
    const QString range = TimeRangeText(fields);
    return range.isEmpty() ? fields.description : range + u' ' + fields.description;
}

CEventDetailsPage::CEventDetailsPage(CItemPropertySheet* sheet, const CDiaryEvent* edited,
                                     TimeValue openingDate)
    : CItemPropertyPage(sheet, kDescriptionId, tr("Details")), openingDate_(openingDate),
      startDate_(new DateField(kDateFieldStart, this)), startTime_(new TimeField(kTimeFieldStart, this)),
      endDate_(new DateField(kDateFieldFuture, this)), endTime_(new TimeField(kTimeFieldEnd, this)),
      description_(new QPlainTextEdit(this)) {
    if (edited) {
        const DiaryEventFields fields = edited->Fields(); // a repeating event shows its first occurrence
        descriptionText_ = QString(fields.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        startDateValue_ = fields.date;
        endDateValue_ = fields.endDate;
        startTimeValue_ = fields.startTime;
        endTimeValue_ = fields.endTime;
        if (descriptionText_.isEmpty())
            descriptionText_ = LoadString(StringId::NewEventText);
    } else {
        LoadDefaults();
    }

    NumberControl(startDate_, kStartDateId, HelpId::EventStartDate);
    NumberControl(startTime_, kStartTimeId, HelpId::EventStartTime);
    NumberControl(endDate_, kEndDateId, HelpId::EventEndDate);
    NumberControl(endTime_, kEndTimeId, HelpId::EventEndTime);
    NumberControl(description_, kDescriptionId, HelpId::EventDescription);
    description_->setTabChangesFocus(true);

    auto* startLabel = new QLabel(tr("&Start:"), this);
    auto* startAt = new QLabel(tr("&at"), this);
    auto* endLabel = new QLabel(tr("&End:"), this);
    auto* endAt = new QLabel(tr("a&t"), this);
    auto* descriptionLabel = new QLabel(tr("&Description:"), this);
    startLabel->setBuddy(startDate_);
    startAt->setBuddy(startTime_);
    endLabel->setBuddy(endDate_);
    endAt->setBuddy(endTime_);
    descriptionLabel->setBuddy(description_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(startLabel, 0, 0);
    grid->addWidget(startDate_, 0, 1);
    grid->addWidget(startAt, 0, 2);
    grid->addWidget(startTime_, 0, 3);
    grid->addWidget(endLabel, 1, 0);
    grid->addWidget(endDate_, 1, 1);
    grid->addWidget(endAt, 1, 2);
    grid->addWidget(endTime_, 1, 3);
    grid->addWidget(descriptionLabel, 2, 0, 1, 4);
    grid->addWidget(description_, 3, 0, 1, 4);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    grid->setRowStretch(3, 1);
    setTabOrder(description_, startDate_);
    setTabOrder(startDate_, startTime_);
    setTabOrder(startTime_, endDate_);
    setTabOrder(endDate_, endTime_);

    connect(startDate_, &EntryField::FocusLeft, this, [this] { OnLeaveField(Left::StartDate); });
    connect(endDate_, &EntryField::FocusLeft, this, [this] { OnLeaveField(Left::EndDate); });
    connect(startTime_, &EntryField::FocusLeft, this, [this] { OnLeaveField(Left::StartTime); });
    connect(endTime_, &EntryField::FocusLeft, this, [this] { OnLeaveField(Left::EndTime); });
}

void CEventDetailsPage::LoadDefaults() {
    descriptionText_ = LoadString(StringId::NewEventText);
    startDateValue_ = openingDate_;
    endDateValue_ = kNoDate;
    startTimeValue_ = kNoTime;
    endTimeValue_ = kNoTime;
}

DiaryEventFields CEventDetailsPage::GetFields() const {
    DiaryEventFields fields;
    fields.description = WithCarriageReturns(descriptionText_);
    fields.date = startDateValue_;
    fields.endDate = endDateValue_;
    fields.startTime = startTimeValue_;
    fields.endTime = endTimeValue_;
    return fields;
}

void CEventDetailsPage::ResetForNewItem() {
    LoadDefaults();
    CItemPropertyPage::ResetForNewItem();
}

void CEventDetailsPage::UpdateReferences() {
    endDate_->SetReference(startDate_->GetValue());
    const qint32 start = startDate_->GetValue();
    const qint32 end = endDate_->GetValue();
    // The start time is a reference for the end time only when both fall on one day. With a start
    // on the 5th and an end on the 6th, an earlier end time is in order, so no reference is given.
    endTime_->SetReference(!IsSet(end) || end == start ? startTime_->GetValue() : EntryField::kNone);
}

bool CEventDetailsPage::DoDataExchange(bool save) {
    if (!save) {
        startDate_->SetValue(startDateValue_);
        startTime_->SetValue(startTimeValue_);
        endDate_->SetValue(endDateValue_);
        endTime_->SetValue(endTimeValue_);
        description_->setPlainText(descriptionText_);
        UpdateReferences();
        return true;
    }
    const TimeValue startDate = startDate_->GetValue();
    const TimeSpan startTime = startTime_->GetValue();
    const TimeValue endDate = endDate_->GetValue();
    const TimeSpan endTime = endTime_->GetValue();
    QString description = description_->toPlainText();
    while (!description.isEmpty() && description.back().isSpace())
        description.chop(1);
    if (description.isEmpty())
        return Fail(description_, LoadString(StringId::NoEventDescription));
    // An event without a start lies on no page, where it could be neither seen nor deleted.
    if (startDate == kNoDate)
        return Fail(startDate_, LoadString(StringId::NoStartDate));
    startDateValue_ = startDate;
    startTimeValue_ = startTime;
    endDateValue_ = endDate;
    endTimeValue_ = endTime;
    descriptionText_ = description;
    emit StartDateSaved(startDateValue_);
    return true;
}

CEventDetailsPage::EndChoice CEventDetailsPage::AskEndBeforeStart(TimeSpan start, TimeSpan end) {
    // The same time twelve hours on is offered when it falls after the start and before midnight.
    const TimeSpan evening = end + 12 * 3600;
    const bool eveningFits = end < 12 * 3600 && evening > start;
    MessageRequest request;
    request.text =
        LoadString(StringId::EndBeforeStartQuestion).arg(FormatTimeOfDay(end), FormatTimeOfDay(start));
    request.icon = QMessageBox::Question;
    request.buttons =
        QMessageBox::Yes | QMessageBox::Cancel | (eveningFits ? QMessageBox::No : QMessageBox::NoButton);
    const ButtonTexts texts = {
        {QMessageBox::Yes, LoadString(StringId::EndsNextDay)},
        {QMessageBox::No, LoadString(StringId::EndsInTheEvening).arg(FormatTimeOfDay(evening))},
        {QMessageBox::Cancel, LoadString(StringId::ChangeEndTime)}};
    switch (ShowChoice(this, request, texts)) {
    case QMessageBox::Yes:
        return EndChoice::NextDay;
    case QMessageBox::No:
        return eveningFits ? EndChoice::Evening : EndChoice::Change;
    default:
        return EndChoice::Change;
    }
}

void CEventDetailsPage::OnLeaveField(Left field) {
    qint32 startDate = startDate_->GetValue();
    qint32 endDate = endDate_->GetValue();
    qint32 startTime = startTime_->GetValue();
    qint32 endTime = endTime_->GetValue();
    // An end time before the start time on the same day (or with no end day) means the next day.
    const auto endsBeforeStart = [&] {
        return IsSet(endTime) && endTime < startTime &&
               (endDate == startDate || (!IsSet(endDate) && IsSet(startDate)));
    };
    auto endTimeRule = [&] {
        if (endsBeforeStart())
            endDate = AddDays(startDate, 1);
    };
    switch (field) {
    case Left::StartDate:
        if (IsSet(endDate) && endDate < startDate)
            endDate = startDate;
        if (IsSet(endTime) && endTime < startTime && IsSet(endDate) && endDate == startDate)
            endDate = AddDays(startDate, 1);
        break;
    case Left::EndDate:
        if (IsSet(endDate) && endDate < startDate)
            startDate = endDate;
        endTimeRule();
        break;
    case Left::EndTime:
        // Typed there, such an end time is as likely a slip or the evening: the user says which.
        if (endsBeforeStart()) {
            switch (AskEndBeforeStart(startTime, endTime)) {
            case EndChoice::NextDay:
                endDate = AddDays(startDate, 1);
                break;
            case EndChoice::Evening:
                endTime += 12 * 3600;
                break;
            case EndChoice::Change:
                endTime_->setFocus();
                endTime_->selectAll();
                return;
            }
        }
        break;
    case Left::StartTime:
        if (IsSet(endTime) && endTime < startTime &&
            (endDate == startDate || !IsSet(startDate) || !IsSet(endDate)))
            endTime = startTime;
        break;
    }
    startDate_->SetValue(startDate);
    endDate_->SetValue(endDate);
    startTime_->SetValue(startTime);
    endTime_->SetValue(endTime);
    UpdateReferences();
}
