#pragma once
// The range panels of the two sections printed by date: the Diary (a selected day, or a run of days, weeks
// or months from a date) and the Calendar (this year, or a run of months or years from a month).
#include "datetime/time_value.h"
#include "dialogs/print_range_panel.h"

#include <QStringList>

class DateField;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// The form both panels share: a first choice (the selected day, this year) or a range from a date for a
// count of units, and the themes box.
class CDateRangePanel : public CPrintRangePanel {
    Q_OBJECT

public:
    QRadioButton* FromButton() const { return fromButton_; }
    DateField* FromField() const { return fromField_; }
    QSpinBox* CountField() const { return count_; }
    QComboBox* UnitList() const { return unit_; }
    QCheckBox* ThemesBox() const { return themes_; }

protected:
    // The panel's dialog number, the first choice's text, its controls' dialog numbers in the order of the
    // members below, and the units of the count.
    struct Form {
        int panelId;
        const char* firstText;
        int firstId, fromId, fieldId, countId, unitId, themesId;
        QStringList units;
    };
    CDateRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent,
                    const Form& form);

    QRadioButton* first_;
    QRadioButton* fromButton_;
    DateField* fromField_;
    QSpinBox* count_;
    QComboBox* unit_;
    QCheckBox* themes_;
};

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
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    bool IsWeekStyle() const;
    // In a week style: the From date back to its Monday, and the unit weeks.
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
    std::span<const HelpIdPair> GetHelpIds() const override;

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
