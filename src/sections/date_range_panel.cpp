/*
 * Builds the form shared by the range panels of sections printed by date. The constructor creates
 * the controls with the texts, numbers and units a derived panel hands over, and then arranges
 * them in a grid. Loading, saving and reacting to edits are left to the derived panels, which
 * reach the controls through the protected members.
 */
#include "sections/date_range_panel.h"

#include "datetime/fields/date_field.h"
#include "dialogs/context_help.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The common form of both panels: the two choices, the start field, "for" count and unit, and the themes box.
void LayOut(QWidget* panel, QRadioButton* first, QRadioButton* from, DateField* field, QSpinBox* count,
            QComboBox* unit, QCheckBox* themes) {
    // The group lets only one of the two choices be checked at a time, and the panel owns it.
    auto* group = new QButtonGroup(panel);
    group->addButton(first);
    group->addButton(from);
    auto* forLabel = new QLabel(CDateRangePanel::tr("f&or"), panel);
    // As the count's buddy, the label passes its Alt+O shortcut on to the spin box.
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
    // Spare width goes to the last column and spare height to the empty row under the themes box,
    // so the controls keep together at the top.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    count->setRange(CPrintRangePanel::kMinCount, CPrintRangePanel::kMaxCount);
    count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
}

} // namespace

CDateRangePanel::CDateRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent,
                                 const Form& form)
    : CPrintRangePanel(section, selection, parent),
      first_(Numbered(new QRadioButton(tr(form.firstText), this), form.first.id, form.first.helpId)),
      fromButton_(Numbered(new QRadioButton(tr("&From"), this), form.from.id, form.from.helpId)),
      fromField_(Numbered(new DateField(kDateFieldStart, this), form.field.id, form.field.helpId)),
      count_(Numbered(new QSpinBox(this), form.count.id, form.count.helpId)),
      unit_(Numbered(new QComboBox(this), form.unit.id, form.unit.helpId)),
      themes_(Numbered(new QCheckBox(tr("Print Diary &Theme events"), this), form.themes.id,
                       form.themes.helpId)) {
    setObjectName(QString::number(form.panelId));
    // A unit's index in the list is its place in form.units, so a panel's Unit values must follow
    // the same order.
    unit_->addItems(form.units);
    LayOut(this, first_, fromButton_, fromField_, count_, unit_, themes_);
}
