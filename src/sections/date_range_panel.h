#pragma once
// The form of the range panels of the sections printed by date, the Diary and the Calendar: a first
// choice or a run of units from a date, and the themes box.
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
    // A control's dialog number and help number.
    struct Numbers {
        int id;
        int helpId;
    };
    // The panel's dialog number, the first choice's text, its controls' numbers in the order of the
    // members below, and the units of the count.
    struct Form {
        int panelId;
        const char* firstText;
        Numbers first, from, field, count, unit, themes;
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
