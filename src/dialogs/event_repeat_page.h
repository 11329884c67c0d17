#pragma once
// The Repeat page of a diary event: whether and how often it repeats and until when, with a preview of
// the first dates it falls on.
#include "data/diary_event.h"
#include "datetime/interval.h"
#include "dialogs/item_property_page.h"

class EtchedLine;
class CEventDetailsPage;
class DateField;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class CEventRepeatPage : public CItemPropertyPage {
    Q_OBJECT

public:
    enum ControlId : int {
        kRepeatOnId = 1051,
        kCountId = 1052,
        kUnitId = 1053,
        kUntilId = 1163,
        kSpinId = 1187,
        kRepeatOffId = 1190,
        kSeparatorId = 1196,
        kDatesLine1Id = 1197,
        kDatesLine2Id = 1198,
        kDatesLine3Id = 1199,
        kDetailsLineId = 1200,
        kDatesLine4Id = 1201,
    };

    // Takes the repeat of `edited` when it repeats; otherwise starts from the interval last chosen.
    CEventRepeatPage(CItemPropertySheet* sheet, const CDiaryEvent* edited, const CEventDetailsPage* details,
                     TimeValue openingDate);

    // The start date the until date must not come before (the Details page passes it on each save).
    void SetStartDate(TimeValue date);
    // Turns repeating on and makes "Repeat every" the first field (opening for Make Repeating).
    void SetRepeating(bool on);
    // Whether the event is to repeat.
    bool Repeats() const { return repeating_; }
    // Every how often and until when, as the page shows it whether or not the event is to repeat.
    RepeatRule RepeatChoice() const;
    // False, with a message and the focus on the until field, when the saved until date comes before the
    // start date while repeating. The page must be the active one.
    bool CheckUntil();
    bool UntilBeforeStart() const;
    // Says that the until date falls within the first occurrence, which ends at `firstEnd`, and focuses
    // the until field. The page must be the active one.
    void RefuseUntilWithin(TimeValue firstEnd);

    void ResetForNewItem() override;

    // The interval the Repeat pages of this program run last saved (every 1 year at first).
    static Interval RememberedInterval();
    static void SetRememberedInterval(const Interval& interval);

    QRadioButton* RepeatOffButton() const { return off_; }
    QRadioButton* RepeatOnButton() const { return on_; }
    QSpinBox* CountField() const { return count_; }
    QComboBox* UnitList() const { return unit_; }
    DateField* UntilField() const { return until_; }
    // The preview: the "Details:" line, then the four "Dates:" lines from the top.
    QLabel* DetailsLine() const { return detailsLine_; }
    QLabel* DatesLine(int index) const;

protected:
    bool DoDataExchange(bool save) override;
    void OnSetActive() override;

private:
    void OnRadioClicked(bool on);
    // Shows the remembered interval, as for an event that does not repeat yet.
    void TakeRemembered();
    // The count the preview uses follows the spin box as it is edited.
    void TakeLiveCount();
    void EnableControls();
    void RefreshPreview();

    // The page's data.
    bool repeating_ = false;
    int countValue_ = 1;
    int unitIndex_ = 3; // day(s), week(s), month(s), year(s)
    TimeValue untilValue_ = kNoDate;
    TimeValue startDate_;
    int liveCount_ = 1;
    const CEventDetailsPage* details_;

    QRadioButton* off_;
    QRadioButton* on_;
    QSpinBox* count_;
    QComboBox* unit_;
    QLabel* untilLabel_;
    DateField* until_;
    EtchedLine* separator_;
    QLabel* detailsLine_;
    QLabel* datesLines_[4];
};
