/*
 * Two print-range panels, for the diary and the calendar, share one form built by CDateRangePanel:
 * a fixed choice, or a start date with a count and unit. Values go from the settings through
 * LoadValues into members, through Exchange(false) into the controls, back through Exchange(true),
 * and out through SaveValues. Handlers keep the choice, date and count consistent while the user
 * edits, holding busy_ while they change controls themselves. The diary panel also follows the
 * print layout, whose week styles need a start on a Monday.
 */
#include "printing/date_range_panels.h"

#include "binder/item_selection.h"
#include "binder/page_formats.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "dialogs/count_field.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace {

// The stored unit is used directly as the index in the unit box, so the setting's default and
// largest value must agree with the panel's unit constants; a change to one side alone stops the
// build.
static_assert(Settings::kDiaryForType.defaultValue == CDiaryRangePanel::kDays &&
              Settings::kDiaryForType.max == CDiaryRangePanel::kMonths);
static_assert(Settings::kCalendarForType.defaultValue == CCalendarRangePanel::kMonths &&
              Settings::kCalendarForType.max == CCalendarRangePanel::kYears);

constexpr int kFiveDayStyle = 2;
constexpr int kSevenDayStyle = 3;

// The numbers repeat the ids in the form description that CDiaryRangePanel passes on, which become
// the widgets' object names, so change both together.
constexpr std::array kDiaryHelpIds{
    HelpIdPair{1077, HelpId::DiarySelectedDay}, HelpIdPair{1075, HelpId::DiaryFrom},
    HelpIdPair{1079, HelpId::DiaryFromDate},    HelpIdPair{1134, HelpId::DiaryCount},
    HelpIdPair{1136, HelpId::DiaryUnit},        HelpIdPair{1140, HelpId::DiaryThemes},
};

constexpr std::array kCalendarHelpIds{
    HelpIdPair{1090, HelpId::CalendarThisYear}, HelpIdPair{1091, HelpId::CalendarFrom},
    HelpIdPair{1092, HelpId::CalendarFromDate}, HelpIdPair{1137, HelpId::CalendarCount},
    HelpIdPair{1139, HelpId::CalendarUnit},     HelpIdPair{1086, HelpId::CalendarThemes},
};

// Returns the widget it names, so that a member can be created and named in one initializer.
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
    auto* forLabel = new QLabel(QStringLiteral("f&or"), panel);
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

// ---- Both ----

CDateRangePanel::CDateRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent,
                                 const Form& form)
    : CPrintRangePanel(section, selection, parent),
      first_(Named(new QRadioButton(QString::fromUtf8(form.firstText), this), form.firstId)),
      fromButton_(Named(new QRadioButton(QStringLiteral("&From"), this), form.fromId)),
      fromField_(Named(new DateField(kDateFieldStart, this), form.fieldId)),
      count_(Named(new QSpinBox(this), form.countId)), unit_(Named(new QComboBox(this), form.unitId)),
      themes_(Named(new QCheckBox(QStringLiteral("Print Diary &Theme events"), this), form.themesId)) {
    setObjectName(QString::number(form.panelId));
    // The order of the texts fixes what a stored unit index means; reordering them would change
    // the meaning of saved values.
    unit_->addItems(form.units);
    LayOut(this, first_, fromButton_, fromField_, count_, unit_, themes_);
}

// ---- Diary ----

CDiaryRangePanel::CDiaryRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CDateRangePanel(
          section, selection, parent,
          {.panelId = 188,
           .firstText = "Selecte&d day",
           .firstId = 1077,
           .fromId = 1075,
           .fieldId = 1079,
           .countId = 1134,
           .unitId = 1136,
           .themesId = 1140,
           .units = {QStringLiteral("day(s)"), QStringLiteral("week(s)"), QStringLiteral("month(s)")}}) {
    // These connections come after the base constructor has filled the unit box: its first item
    // moves the index from -1 to 0, which would otherwise look like a choice by the user.
    OnUserChange(first_, &QRadioButton::clicked, [this] { OnSelectedDay(); });
    OnUserChange(fromButton_, &QRadioButton::clicked, [this] { ApplyWeekRule(); });
    // Text changes only select From; the week rule waits until the focus leaves, since moving the
    // date during typing would overwrite a half-typed one.
    OnUserChange(fromField_, &QLineEdit::textChanged, [this] { OnFromEdited(); });
    OnUserChange(fromField_, &DateField::FocusLeft, [this] { ApplyWeekRule(); });
    OnUserChange(count_->findChild<QLineEdit*>(), &QLineEdit::textEdited, [this] { OnCountOrUnitChanged(); });
    OnUserChange(unit_, &QComboBox::currentIndexChanged, [this] { OnCountOrUnitChanged(); });
}

std::span<const HelpIdPair> CDiaryRangePanel::GetHelpIds() const {
    return kDiaryHelpIds;
}

QStringList CDiaryRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kPrintSelection, Settings::kFromDate, Settings::kDiaryForAmount,
                            Settings::kDiaryForType, Settings::kPrintDiaryThemes);
}

bool CDiaryRangePanel::IsWeekStyle() const {
    return style_ == kFiveDayStyle || style_ == kSevenDayStyle;
}

// The panel opens on a range from today: neither the last "Selected day" choice nor the saved
// start date is read back.
void CDiaryRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    printSelection_ = false;
    amount_ = Settings::Read(Settings::kDiaryForAmount, key);
    unitIndex_ = Settings::Read(Settings::kDiaryForType, key);
    printThemes_ = Settings::Read(Settings::kPrintDiaryThemes, key);
    from_ = Today();
    style_ = ReadPrintLayout(key).style;
    // Week pages begin on a Monday; the count and unit stay as the user chose them, a month of week
    // pages being as good a range as a week of them.
    if (IsWeekStyle())
        from_ = StartOfWeek(from_);
}

void CDiaryRangePanel::OnOpening() {
    first_->setEnabled(Selection() && Selection()->Date() != kNoDate);
}

bool CDiaryRangePanel::Exchange(bool save) {
    if (!save) {
        first_->setChecked(printSelection_);
        // An exclusive button that is on ignores setChecked(false); it is checking From that
        // switches the first one off.
        fromButton_->setChecked(!printSelection_);
        themes_->setChecked(printThemes_);
        fromField_->SetReference(Today());
        fromField_->SetValue(from_);
        unit_->setCurrentIndex(unitIndex_);
        return ExchangeCount(this, false, count_, amount_, kMinCount, kMaxCount);
    }
    // The count goes into a local first, so a refused count returns before a member has changed.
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
    // The selected day is a single job: OnSelectedDay has put 1 day in the fields, and writing
    // that would replace the usual range. A saved range of 2 weeks stays 2 weeks.
    if (!printSelection_) {
        Settings::Write(Settings::kFromDate, key, FormatDate(from_, kDateFormDayMonthShortYear));
        Settings::Write(Settings::kDiaryForAmount, key, amount_);
        Settings::Write(Settings::kDiaryForType, key, unitIndex_);
    }
}

// Moves the shown date back to its week's Monday, so a Wednesday the 15th becomes Monday the 13th;
// an empty field gets the Monday of the current week. Other styles leave the field alone.
void CDiaryRangePanel::ApplyWeekRule() {
    if (!IsWeekStyle())
        return;
    BusyScope busy(busy_);
    const TimeValue shown = fromField_->GetValue();
    fromField_->SetValue(StartOfWeek(shown != kNoDate ? DateOf(shown) : Today()));
}

// Shows the selected day as a range of one day. Writing the field emits textChanged, whose handler
// would check From and undo the user's choice; busy_ is held to prevent that.
void CDiaryRangePanel::OnSelectedDay() {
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

// Reads the style again from the saved layout, so the new layout must be stored before this call.
// Changing to a week style moves the date at once; changing away leaves it on the Monday.
void CDiaryRangePanel::LayoutChanged() {
    style_ = ReadPrintLayout(SettingsKey()).style;
    ApplyWeekRule();
}

// ---- Calendar ----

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
    // Calendar ranges start with a whole month, so 17 May becomes 1 May when the focus leaves; an
    // empty field stays empty.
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
    return Settings::KeysOf(Settings::kThisYearButton, Settings::kFromButton, Settings::kFromDate,
                            Settings::kCalendarForAmount, Settings::kCalendarForType,
                            Settings::kPrintDiaryThemes);
}

void CCalendarRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    thisYear_ = Settings::Read(Settings::kThisYearButton, key);
    // Here from_ is the state of the From button, not a date as in the diary panel; the date is in
    // fromDate_.
    from_ = Settings::Read(Settings::kFromButton, key);
    amount_ = Settings::Read(Settings::kCalendarForAmount, key);
    unitIndex_ = Settings::Read(Settings::kCalendarForType, key);
    printThemes_ = Settings::Read(Settings::kPrintDiaryThemes, key);
    fromDate_ = Today();
}

bool CCalendarRangePanel::Exchange(bool save) {
    if (!save) {
        first_->setChecked(thisYear_);
        // The two buttons are stored apart, so both or neither may be set; From is chosen in
        // either case, being checked last.
        fromButton_->setChecked(from_ || !thisYear_);
        themes_->setChecked(printThemes_);
        fromField_->SetReference(Today());
        fromField_->SetValue(fromDate_);
        unit_->setCurrentIndex(unitIndex_);
        ExchangeCount(this, false, count_, amount_, kMinCount, kMaxCount);
        // Has to come last, since it replaces the date, count and unit just shown: 3 months from
        // today become 12 months from 1 January.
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
    // SaveValues writes this text as it stands, even when empty, while fromDate_ keeps the last
    // date the field gave.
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

// Shows the whole current year as a range: 12 months from 1 January. busy_ is held because a
// changed field would otherwise reach ChooseFrom and switch the choice to From.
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
