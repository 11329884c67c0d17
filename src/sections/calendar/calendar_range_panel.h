#pragma once
// The Calendar's range panel: this year, or a run of months or years from a month.
#include "sections/date_range_panel.h"

class CCalendarRangePanel : public CDateRangePanel {
    Q_OBJECT

public:
    enum Unit { kMonths = 0, kYears = 1 };

    CCalendarRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent = nullptr);

    void LoadValues() override;
    void SaveValues() override;

    QRadioButton* ThisYearButton() const { return first_; }

protected:
    QStringList ValueNames() const override;
    bool Exchange(bool save) override;

private:
    // 1 January of this year, for 12 months.
    void ApplyThisYear();
    // Any edit of the start or the length means a range of the user's own.
    void ChooseFrom();

    bool thisYear_ = true;
    bool from_ = false;
    TimeValue fromDate_ = kNoDate;
    QString fromText_;
    int amount_ = 12;
    int unitIndex_ = kMonths;
    bool printThemes_ = true;
};
