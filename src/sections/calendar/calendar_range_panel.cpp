/*
 * Lets the user choose which months of the calendar to print: this year, or a number of months or
 * years from a date. LoadValues brings the settings into members, Exchange moves them to the
 * controls and back, and SaveValues writes the members out, so Exchange(true) must succeed before
 * a save can hold what was typed. The controls also steer each other: This year fills in the date,
 * count and unit, and changing one of those selects From.
 */
#include "sections/calendar/calendar_range_panel.h"

#include "binder/item_selection.h"
#include "binder/page_formats.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "dialogs/count_field.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

namespace {

// The stored unit number is used directly as the index in the unit list, so the setting's default
// and upper limit must agree with these constants; changing one side alone stops the build.
static_assert(Settings::kCalendarForType.defaultValue == CCalendarRangePanel::kMonths &&
              Settings::kCalendarForType.max == CCalendarRangePanel::kYears);

} // namespace

// The order of the units must follow kMonths and kYears, because the list's index is compared with
// and saved as those values.
CCalendarRangePanel::CCalendarRangePanel(PlannerSection& section, const ItemSelection* selection,
                                         QWidget* parent)
    : CDateRangePanel(section, selection, parent,
                      {.panelId = 189,
                       .firstText = QT_TRANSLATE_NOOP("CDateRangePanel", "This &year"),
                       .first = {1090, HelpId::CalendarThisYear},
                       .from = {1091, HelpId::CalendarFrom},
                       .field = {1092, HelpId::CalendarFromDate},
                       .count = {1137, HelpId::CalendarCount},
                       .unit = {1139, HelpId::CalendarUnit},
                       .themes = {1086, HelpId::CalendarThemes},
                       .units = {tr("month(s)"), tr("year(s)")}}) {
    // The clicked signal does not fire on setChecked, which is why Exchange calls ApplyThisYear
    // itself.
    OnUserChange(first_, &QRadioButton::clicked, [this] { ApplyThisYear(); });
    // Unlike textEdited, textChanged also fires when code sets the text, as does
    // currentIndexChanged for the unit. ApplyThisYear therefore holds busy_, or its own writes
    // would move the choice to From.
    OnUserChange(fromField_, &QLineEdit::textChanged, [this] { ChooseFrom(); });
    OnUserChange(count_->findChild<QLineEdit*>(), &QLineEdit::textEdited, [this] { ChooseFrom(); });
    OnUserChange(unit_, &QComboBox::currentIndexChanged, [this] { ChooseFrom(); });
    // The calendar shows whole months, so the date goes back to the first of its month: 17 May
    // becomes 1 May. Waiting until the focus leaves keeps half-typed dates from being rewritten,
    // and a field without a date is left as it stands.
    connect(fromField_, &DateField::FocusLeft, this, [this] {
        const TimeValue shown = fromField_->GetValue();
        if (shown == kNoDate)
            return;
        BusyScope busy(busy_);
        fromField_->SetValue(MakeTime(1, MonthOf(shown), YearOf(shown)));
    });
}

QStringList CCalendarRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kThisYearButton, Settings::kFromButton, Settings::kFromDate,
                            Settings::kCalendarForAmount, Settings::kCalendarForType,
                            Settings::kPrintDiaryThemes);
}

void CCalendarRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    thisYear_ = Settings::Read(Settings::kThisYearButton, key);
    from_ = Settings::Read(Settings::kFromButton, key);
    amount_ = Settings::Read(Settings::kCalendarForAmount, key);
    unitIndex_ = Settings::Read(Settings::kCalendarForType, key);
    printThemes_ = Settings::Read(Settings::kPrintDiaryThemes, key);
    // The start date opens at today rather than at a stored date.
    fromDate_ = Today();
}

bool CCalendarRangePanel::Exchange(bool save) {
    if (!save) {
        first_->setChecked(thisYear_);
        // From is also chosen when neither button was stored as set, so the panel never opens
        // without a choice.
        fromButton_->setChecked(from_ || !thisYear_);
        themes_->setChecked(printThemes_);
        fromField_->SetReference(Today());
        fromField_->SetValue(fromDate_);
        unit_->setCurrentIndex(unitIndex_);
        ExchangeCount(this, false, count_, amount_, kMinCount, kMaxCount);
        // Comes last so that it overrides the stored count and unit: with 3 years stored, This
        // year still shows 12 months from 1 January.
        if (thisYear_)
            ApplyThisYear();
        return true;
    }
    // Checked in a local copy, so a refused count returns with the members unchanged.
    int amount = amount_;
    if (!ExchangeCount(this, true, count_, amount, kMinCount, kMaxCount))
        return false;
    amount_ = amount;
    thisYear_ = first_->isChecked();
    from_ = fromButton_->isChecked();
    printThemes_ = themes_->isChecked();
    // A field without a date keeps the earlier fromDate_, while fromText_ below takes the text
    // exactly as typed.
    if (const TimeValue typed = fromField_->GetValue(); typed != kNoDate)
        fromDate_ = DateOf(typed);
    fromText_ = fromField_->text();
    unitIndex_ = unit_->currentIndex();
    return true;
}

void CCalendarRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::Write(Settings::kThisYearButton, key, thisYear_);
    Settings::Write(Settings::kFromButton, key, from_);
    Settings::Write(Settings::kFromDate, key, fromText_);
    Settings::Write(Settings::kCalendarForAmount, key, amount_);
    Settings::Write(Settings::kCalendarForType, key, unitIndex_);
    Settings::Write(Settings::kPrintDiaryThemes, key, printThemes_);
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
