#pragma once
// The Reminder page of a diary event: whether an alarm goes off, how long in advance, with which sound,
// and a preview of when.
#include "datetime/interval.h"
#include "dialogs/item_property_page.h"

#include <memory>
#include <optional>

class CDiaryEvent;
class EtchedLine;
class CEventDetailsPage;
class CReminder;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CEventReminderPage : public CItemPropertyPage {
    Q_OBJECT

public:
    enum ControlId : int {
        kUnitId = 1050,
        kReminderOffId = 1175,
        kReminderOnId = 1176,
        kCountId = 1177,
        kSoundId = 1181,
        kSpinId = 1184,
        kTestId = 1188,
        kSeparatorId = 1196,
        kDateLineId = 1197,
        kDetailsLineId = 1198,
        kReminderLineId = 1199,
    };

    // Takes the reminder of `edited` when it has one; otherwise 10 minutes in advance with the sound last
    // chosen ("DefaultReminderSound").
    // The Repeat page is not consulted: the alarm is set for the first occurrence.
    CEventReminderPage(CItemPropertySheet* sheet, const CDiaryEvent* edited,
                       const CEventDetailsPage* details);

    // Turns the reminder on and makes "Remind me" the first field (opening for Set Reminder).
    void SetReminderOn(bool on);
    bool IsReminderOn() const { return reminder_; }
    // The advance: the controls' choice while the page exists, otherwise the stored one; the edited
    // reminder's own advance while the choice is still what the page showed for it.
    Interval CurrentInterval() const;
    // When the alarm goes off for the Details page's start, or no date without a start date.
    TimeValue AlarmTime() const;
    // A new reminder as the page describes it, or none when the reminder is off.
    std::unique_ptr<CReminder> BuildReminder() const;

    void ResetForNewItem() override;
    std::span<const HelpIdPair> GetHelpIds() const override;

    QRadioButton* ReminderOffButton() const { return off_; }
    QRadioButton* ReminderOnButton() const { return on_; }
    QSpinBox* CountField() const { return count_; }
    QComboBox* UnitList() const { return unit_; }
    QComboBox* SoundList() const { return sound_; }
    QPushButton* TestButton() const { return test_; }
    QLabel* DateLine() const { return dateLine_; }
    QLabel* DetailsLine() const { return detailsLine_; }
    QLabel* ReminderLine() const { return reminderLine_; }

protected:
    bool DoDataExchange(bool save) override;
    void OnInitPage() override;
    void OnSetActive() override;

private:
    void FillSoundList();
    // Takes the list entry the stored sound name or index stands for.
    void ChooseSoundEntry();
    void OnSoundChosen(int index);
    // Minutes and hours before an event without a time count back from its midnight, into the evening
    // before: for such an event a new reminder offers one day instead of the default minutes.
    void OfferDaysForAnUntimedEvent();
    void OnRadioClicked(bool on);
    void EnableControls();
    void RefreshPreview();
    void OnTest();

    // The page's data.
    bool reminder_ = false;
    int countValue_ = 10;
    int unitIndex_ = 0; // minute(s), hour(s), day(s), week(s), month(s)
    int soundIndex_ = 0;
    QString soundName_;
    QString soundsFolder_;
    const CEventDetailsPage* details_;
    // The edited reminder's advance, and how the controls show it.
    std::optional<Interval> stored_;
    Interval storedShownAs_;

    QRadioButton* off_;
    QRadioButton* on_;
    QSpinBox* count_;
    QComboBox* unit_;
    QLabel* inAdvance_;
    QComboBox* sound_;
    QPushButton* test_;
    EtchedLine* separator_;
    QLabel* dateLine_;
    QLabel* detailsLine_;
    QLabel* reminderLine_;
};
