/*
 * Lets the user choose which days of the Diary to print and keeps that choice in the print
 * settings. Values go from the settings through the private members to the controls by LoadValues
 * and then Exchange(false), and back by Exchange(true) and then SaveValues. In between, handlers
 * on the controls keep the two radio buttons, the date, the count and the unit in step with each
 * other. In a week style they also move the date back to the start of its week page.
 */
#include "sections/diary/diary_range_panel.h"

#include "binder/item_selection.h"
#include "binder/page_formats.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "dialogs/count_field.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "sections/diary/diary_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The combo box index is stored as the setting, so the enum and the setting's range must agree; a
// change to one side alone stops the build here.
static_assert(Settings::kDiaryForType.defaultValue == CDiaryRangePanel::kDays &&
              Settings::kDiaryForType.max == CDiaryRangePanel::kMonths);

} // namespace

// The texts in .units must stand in the order of the Unit enum, because their index is what
// Exchange reads and SaveValues writes.
CDiaryRangePanel::CDiaryRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CDateRangePanel(section, selection, parent,
                      {.panelId = 188,
                       .firstText = QT_TRANSLATE_NOOP("CDateRangePanel", "Selecte&d day"),
                       .first = {1077, HelpId::DiarySelectedDay},
                       .from = {1075, HelpId::DiaryFrom},
                       .field = {1079, HelpId::DiaryFromDate},
                       .count = {1134, HelpId::DiaryCount},
                       .unit = {1136, HelpId::DiaryUnit},
                       .themes = {1140, HelpId::DiaryThemes},
                       .units = {tr("day(s)"), tr("week(s)"), tr("month(s)")}}) {
    OnUserChange(first_, &QRadioButton::clicked, [this] { OnSelectedDay(); });
    OnUserChange(fromButton_, &QRadioButton::clicked, [this] { ApplyWeekRule(); });
    OnUserChange(fromField_, &QLineEdit::textChanged, [this] { OnFromEdited(); });
    // The week rule waits until the field loses focus, so that a half-typed date is not moved
    // under the user's hands.
    OnUserChange(fromField_, &DateField::FocusLeft, [this] { ApplyWeekRule(); });
    // Qt sends textEdited for typing but not for setValue, so the 1 that OnSelectedDay sets does
    // not come back through this connection.
    OnUserChange(count_->findChild<QLineEdit*>(), &QLineEdit::textEdited, [this] { OnCountOrUnitChanged(); });
    OnUserChange(unit_, &QComboBox::currentIndexChanged, [this] { OnCountOrUnitChanged(); });
}

QStringList CDiaryRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kPrintSelection, Settings::kFromDate, Settings::kDiaryForAmount,
                            Settings::kDiaryForType, Settings::kPrintDiaryThemes);
}

bool CDiaryRangePanel::IsWeekStyle() const {
    // The :: is needed: without it the name finds this member, which takes no argument, and not
    // the free function.
    return ::IsWeekStyle(DiaryPrintStyle(style_));
}

// The saved selection choice and From date are not read back: the panel starts at today with the
// From choice on.
void CDiaryRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    printSelection_ = false;
    amount_ = Settings::Read(Settings::kDiaryForAmount, key);
    unitIndex_ = Settings::Read(Settings::kDiaryForType, key);
    printThemes_ = Settings::Read(Settings::kPrintDiaryThemes, key);
    from_ = Today();
    // The style must be known before the week start is worked out from it.
    style_ = ReadPrintLayout(key).style;
    // Week pages begin on the first day of their week; the count and unit stay as the user chose them, a
    // month of week pages being as good a range as a week of them.
    from_ = WeekPageStart(DiaryPrintStyle(style_), from_);
}

void CDiaryRangePanel::OnOpening() {
    // Without a dated selection this choice would give no days to print.
    first_->setEnabled(Selection() && Selection()->Date() != kNoDate);
}

bool CDiaryRangePanel::Exchange(bool save) {
    if (!save) {
        first_->setChecked(printSelection_);
        fromButton_->setChecked(!printSelection_);
        themes_->setChecked(printThemes_);
        fromField_->SetReference(Today());
        fromField_->SetValue(from_);
        unit_->setCurrentIndex(unitIndex_);
        return ExchangeCount(this, false, count_, amount_, kMinCount, kMaxCount);
    }
    // The count is checked on a copy and before anything else is taken over, so a refused count
    // leaves every member as it was.
    int amount = amount_;
    if (!ExchangeCount(this, true, count_, amount, kMinCount, kMaxCount))
        return false;
    amount_ = amount;
    printSelection_ = first_->isChecked();
    printThemes_ = themes_->isChecked();
    // A field emptied by the user keeps the date it last held.
    if (const TimeValue typed = fromField_->GetValue(); typed != kNoDate)
        from_ = DateOf(typed);
    unitIndex_ = unit_->currentIndex();
    return true;
}

void CDiaryRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::Write(Settings::kPrintSelection, key, printSelection_);
    Settings::Write(Settings::kPrintDiaryThemes, key, printThemes_);
    // OnSelectedDay has put 1 day into the controls; leaving these three settings alone keeps the
    // range the user last saved.
    if (!printSelection_) {
        Settings::Write(Settings::kFromDate, key, FormatDate(from_, kDateFormDayMonthShortYear));
        Settings::Write(Settings::kDiaryForAmount, key, amount_);
        Settings::Write(Settings::kDiaryForType, key, unitIndex_);
    }
}

// Moves only the date, never the count or unit; a field without a date counts as today. On a
// five-day page, Wednesday 15 May 2024 becomes Monday 13 May.
void CDiaryRangePanel::ApplyWeekRule() {
    if (!IsWeekStyle())
        return;
    BusyScope busy(busy_);
    const TimeValue shown = fromField_->GetValue();
    fromField_->SetValue(WeekPageStart(DiaryPrintStyle(style_), shown != kNoDate ? DateOf(shown) : Today()));
}

void CDiaryRangePanel::OnSelectedDay() {
    // Filling in the date changes the field's text, which is what OnFromEdited listens for, and
    // that handler would switch the choice back to From.
    BusyScope busy(busy_);
    if (Selection() && Selection()->Date() != kNoDate)
        fromField_->SetValue(DateOf(Selection()->Date()));
    count_->setValue(1);
    unit_->setCurrentIndex(kDays);
}

void CDiaryRangePanel::OnFromEdited() {
    BusyScope busy(busy_);
    fromButton_->setChecked(true);
}

void CDiaryRangePanel::OnCountOrUnitChanged() {
    {
        BusyScope busy(busy_);
        fromButton_->setChecked(true);
    }
    ApplyWeekRule();
}

// style_ is a cached copy, so it is read again here. Only the field moves; from_ follows at the
// next saving Exchange.
void CDiaryRangePanel::LayoutChanged() {
    style_ = ReadPrintLayout(SettingsKey()).style;
    ApplyWeekRule();
}
