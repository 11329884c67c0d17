#include "sections/date_range_panel.h"

#include "datetime/fields/date_field.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

template <class W> W* Named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// The common form of both panels: the two choices, the start field, "for" count and unit, and the themes box.
void LayOut(QWidget* panel, QRadioButton* first, QRadioButton* from, DateField* field, QSpinBox* count,
            QComboBox* unit, QCheckBox* themes) {
    auto* group = new QButtonGroup(panel);
    group->addButton(first);
    group->addButton(from);
    auto* forLabel = new QLabel(CDateRangePanel::tr("f&or"), panel);
    forLabel->setBuddy(count);
    forLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first, 0, 0, 1, 3);
    layout->addWidget(from, 1, 0);
    layout->addWidget(field, 1, 1, 1, 2);
    layout->addWidget(forLabel, 2, 0);
    layout->addWidget(count, 2, 1);
    layout->addWidget(unit, 2, 2);
    layout->addWidget(themes, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    count->setRange(CPrintRangePanel::kMinCount, CPrintRangePanel::kMaxCount);
    count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
}

} // namespace

CDateRangePanel::CDateRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent,
                                 const Form& form)
    : CPrintRangePanel(section, selection, parent),
      first_(Named(new QRadioButton(tr(form.firstText), this), form.firstId)),
      fromButton_(Named(new QRadioButton(tr("&From"), this), form.fromId)),
      fromField_(Named(new DateField(kDateFieldStart, this), form.fieldId)),
      count_(Named(new QSpinBox(this), form.countId)), unit_(Named(new QComboBox(this), form.unitId)),
      themes_(Named(new QCheckBox(tr("Print Diary &Theme events"), this), form.themesId)) {
    setObjectName(QString::number(form.panelId));
    unit_->addItems(form.units);
    LayOut(this, first_, fromButton_, fromField_, count_, unit_, themes_);
}
