#pragma once
// The Details page of a diary event: description, start and end dates and times. Leaving a date or time
// field keeps the four consistent (an end never before its start).
#include "data/diary_event.h"
#include "dialogs/item_property_page.h"

class DateField;
class QPlainTextEdit;
class TimeField;

// The "Details:" line of the Reminder and Repeat previews: the time range and a space when the event is
// timed, then the description.
QString PreviewDetailsText(const DiaryEventFields& fields);

class CEventDetailsPage : public CItemPropertyPage {
    Q_OBJECT

public:
    enum ControlId : int {
        kStartDateId = 1030,
        kEndDateId = 1031,
        kStartTimeId = 1032,
        kEndTimeId = 1033,
        kDescriptionId = 1034,
    };

    // `edited` is the event being edited (its fields for `openingDate` are loaded), or null for a new
    // event starting on `openingDate`.
    CEventDetailsPage(CItemPropertySheet* sheet, const CDiaryEvent* edited, TimeValue openingDate);

    // The page's saved data, as the other pages and the built event take it.
    DiaryEventFields GetFields() const;

    void ResetForNewItem() override;

    DateField* StartDateField() const { return startDate_; }
    DateField* EndDateField() const { return endDate_; }
    TimeField* StartTimeField() const { return startTime_; }
    TimeField* EndTimeField() const { return endTime_; }
    QPlainTextEdit* DescriptionField() const { return description_; }

signals:
    // Each time the page saves: the start date its events now begin on.
    void StartDateSaved(TimeValue date);

protected:
    bool DoDataExchange(bool save) override;

private:
    enum class Left { StartDate, EndDate, StartTime, EndTime };
    enum class EndChoice { NextDay, Evening, Change };
    // The question of an end time typed before the start on the same day.
    EndChoice AskEndBeforeStart(TimeSpan start, TimeSpan end);
    // Reads the four fields, moves the others so that the end does not come before the start, and shows
    // the result.
    void OnLeaveField(Left field);
    void UpdateReferences();
    void LoadDefaults();

    TimeValue openingDate_;
    QString descriptionText_;
    TimeValue startDateValue_ = kNoDate;
    TimeValue endDateValue_ = kNoDate;
    TimeSpan startTimeValue_ = kNoTime;
    TimeSpan endTimeValue_ = kNoTime;

    DateField* startDate_;
    TimeField* startTime_;
    DateField* endDate_;
    TimeField* endTime_;
    QPlainTextEdit* description_;
};
