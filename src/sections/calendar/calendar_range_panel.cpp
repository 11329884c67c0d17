#include "sections/calendar/calendar_range_panel.h"

#include "binder/item_selection.h"
#include "binder/page_formats.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "dialogs/count_field.h"
#include "dialogs/help.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace {

using namespace DateRangeSettings;

const QString kThisYearButton = QStringLiteral("ThisYearButton");
const QString kFromButton = QStringLiteral("FromButton");

constexpr std::array kCalendarHelpIds{
    HelpIdPair{1090, HelpId::CalendarThisYear}, HelpIdPair{1091, HelpId::CalendarFrom},
    HelpIdPair{1092, HelpId::CalendarFromDate}, HelpIdPair{1137, HelpId::CalendarCount},
    HelpIdPair{1139, HelpId::CalendarUnit},     HelpIdPair{1086, HelpId::CalendarThemes},
};

} // namespace

CCalendarRangePanel::CCalendarRangePanel(PlannerSection& section, const ItemSelection* selection,
                                         QWidget* parent)
    : CDateRangePanel(section, selection, parent,
                      {.panelId = 189,
                       .firstText = "This &year",
                       .firstId = 1090,
                       .fromId = 1091,
                       .fieldId = 1092,
                       .countId = 1137,
                       .unitId = 1139,
                       .themesId = 1086,
                       .units = {QStringLiteral("month(s)"), QStringLiteral("year(s)")}}) {
    OnUserChange(first_, &QRadioButton::clicked, [this] { ApplyThisYear(); });
    OnUserChange(fromField_, &QLineEdit::textChanged, [this] { ChooseFrom(); });
    OnUserChange(count_->findChild<QLineEdit*>(), &QLineEdit::textEdited, [this] { ChooseFrom(); });
    OnUserChange(unit_, &QComboBox::currentIndexChanged, [this] { ChooseFrom(); });
    connect(fromField_, &DateField::FocusLeft, this, [this] {
        const TimeValue shown = fromField_->GetValue();
        if (shown == kNoDate)
            return;
        BusyScope busy(busy_);
        fromField_->SetValue(MakeTime(1, MonthOf(shown), YearOf(shown)));
    });
}

std::span<const HelpIdPair> CCalendarRangePanel::GetHelpIds() const {
    return kCalendarHelpIds;
}

QStringList CCalendarRangePanel::ValueNames() const {
    return {kThisYearButton, kFromButton, kFromDate, kForAmount, kForType, kPrintDiaryThemes};
}

void CCalendarRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    thisYear_ = Settings::ReadInt(key, kThisYearButton, 1) != 0;
    from_ = Settings::ReadInt(key, kFromButton, 0) != 0;
    amount_ = Settings::ReadInt(key, kForAmount, 12);
    unitIndex_ = std::clamp(Settings::ReadInt(key, kForType, kMonths), int(kMonths), int(kYears));
    printThemes_ = Settings::ReadInt(key, kPrintDiaryThemes, 1) != 0;
    fromDate_ = Today();
}

bool CCalendarRangePanel::Exchange(bool save) {
    if (!save) {
        first_->setChecked(thisYear_);
        fromButton_->setChecked(from_ || !thisYear_);
        themes_->setChecked(printThemes_);
        fromField_->SetReference(Today());
        fromField_->SetValue(fromDate_);
        unit_->setCurrentIndex(unitIndex_);
        ExchangeCount(this, false, count_, amount_, kMinCount, kMaxCount);
        if (thisYear_)
            ApplyThisYear();
        return true;
    }
    int amount = amount_;
    if (!ExchangeCount(this, true, count_, amount, kMinCount, kMaxCount))
        return false;
    amount_ = amount;
    thisYear_ = first_->isChecked();
    from_ = fromButton_->isChecked();
    printThemes_ = themes_->isChecked();
    if (const TimeValue typed = fromField_->GetValue(); typed != kNoDate)
        fromDate_ = DateOf(typed);
    fromText_ = fromField_->text();
    unitIndex_ = unit_->currentIndex();
    return true;
}

void CCalendarRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::WriteInt(key, kThisYearButton, thisYear_ ? 1 : 0);
    Settings::WriteInt(key, kFromButton, from_ ? 1 : 0);
    Settings::WriteString(key, kFromDate, fromText_);
    Settings::WriteInt(key, kForAmount, amount_);
    Settings::WriteInt(key, kForType, unitIndex_);
    Settings::WriteInt(key, kPrintDiaryThemes, printThemes_ ? 1 : 0);
}

void CCalendarRangePanel::ApplyThisYear() {
    BusyScope busy(busy_);
    fromField_->SetValue(MakeTime(1, 1, YearOf(Today())));
    count_->setValue(12);
    unit_->setCurrentIndex(kMonths);
}

void CCalendarRangePanel::ChooseFrom() {
    BusyScope busy(busy_);
    fromButton_->setChecked(true);
}
