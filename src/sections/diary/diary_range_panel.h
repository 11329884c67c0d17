#pragma once
// The Diary's range panel: the selected day, or a run of days, weeks or months from a date.
#include "sections/date_range_panel.h"

class CDiaryRangePanel : public CDateRangePanel {
    Q_OBJECT

public:
    enum Unit { kDays = 0, kWeeks = 1, kMonths = 2 };

    CDiaryRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent = nullptr);

    void LayoutChanged() override;
    void LoadValues() override;
    void SaveValues() override;

    QRadioButton* SelectedDayButton() const { return first_; }

protected:
    QStringList ValueNames() const override;
    bool Exchange(bool save) override;
    void OnOpening() override;

private:
    bool IsWeekStyle() const;
    // In a week style: the From date back to the first day of its week page, and the unit weeks.
    void ApplyWeekRule();
    void OnSelectedDay();
    void OnFromEdited();
    void OnCountOrUnitChanged();

    bool printSelection_ = false;
    TimeValue from_ = kNoDate;
    int amount_ = 7;
    int unitIndex_ = kDays;
    bool printThemes_ = true;
    int style_ = 0;
};
