#include "printing/date_range_panels.h"

#include "binder/item_selection.h"
#include "binder/page_formats.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "dialogs/count_field.h"
#include "dialogs/help.h"
#include "platform/settings.h"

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

const QString kPrintSelection = QStringLiteral("PrintSelection");
const QString kFromDate = QStringLiteral("FromDate");
const QString kForAmount = QStringLiteral("ForAmount");
const QString kForType = QStringLiteral("ForType");
const QString kPrintDiaryThemes = QStringLiteral("PrintDiaryThemes");
const QString kThisYearButton = QStringLiteral("ThisYearButton");
const QString kFromButton = QStringLiteral("FromButton");

constexpr int kFiveDayStyle = 2;
constexpr int kSevenDayStyle = 3;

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
      mFirst_(Named(new QRadioButton(QString::fromUtf8(form.firstText), this), form.firstId)),
      mFromButton_(Named(new QRadioButton(QStringLiteral("&From"), this), form.fromId)),
      mFromField_(Named(new DateField(kDateFieldStart, this), form.fieldId)),
      mCount_(Named(new QSpinBox(this), form.countId)), mUnit_(Named(new QComboBox(this), form.unitId)),
      mThemes_(Named(new QCheckBox(QStringLiteral("Print Diary &Theme events"), this), form.themesId)) {
    setObjectName(QString::number(form.panelId));
    mUnit_->addItems(form.units);
    LayOut(this, mFirst_, mFromButton_, mFromField_, mCount_, mUnit_, mThemes_);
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
    OnUserChange(mFirst_, &QRadioButton::clicked, [this] { OnSelectedDay(); });
    OnUserChange(mFromButton_, &QRadioButton::clicked, [this] { ApplyWeekRule(); });
    OnUserChange(mFromField_, &QLineEdit::textChanged, [this] { OnFromEdited(); });
    OnUserChange(mFromField_, &DateField::FocusLeft, [this] { ApplyWeekRule(); });
    OnUserChange(mCount_->findChild<QLineEdit*>(), &QLineEdit::textEdited,
                 [this] { OnCountOrUnitChanged(); });
    OnUserChange(mUnit_, &QComboBox::currentIndexChanged, [this] { OnCountOrUnitChanged(); });
}

std::span<const HelpIdPair> CDiaryRangePanel::GetHelpIds() const {
    return kDiaryHelpIds;
}

QStringList CDiaryRangePanel::ValueNames() const {
    return {kPrintSelection, kFromDate, kForAmount, kForType, kPrintDiaryThemes};
}

bool CDiaryRangePanel::IsWeekStyle() const {
    return mStyle_ == kFiveDayStyle || mStyle_ == kSevenDayStyle;
}

void CDiaryRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    mPrintSelection_ = false;
    mAmount_ = Settings::ReadInt(key, kForAmount, 7);
    mUnitIndex_ = std::clamp(Settings::ReadInt(key, kForType, kDays), int(kDays), int(kMonths));
    mPrintThemes_ = Settings::ReadInt(key, kPrintDiaryThemes, 1) != 0;
    mFrom_ = Today();
    mStyle_ = ReadPrintLayout(key).style;
    if (IsWeekStyle()) {
        mFrom_ = StartOfWeek(mFrom_);
        if (mUnitIndex_ != kWeeks) {
            mAmount_ = 1;
            mUnitIndex_ = kWeeks;
        }
    }
}

void CDiaryRangePanel::OnOpening() {
    mUnit_->setEnabled(!IsWeekStyle());
    mFirst_->setEnabled(Selection() && Selection()->Date() != kNoDate);
}

bool CDiaryRangePanel::Exchange(bool save) {
    if (!save) {
        mFirst_->setChecked(mPrintSelection_);
        mFromButton_->setChecked(!mPrintSelection_);
        mThemes_->setChecked(mPrintThemes_);
        mFromField_->SetReference(Today());
        mFromField_->SetValue(mFrom_);
        mUnit_->setCurrentIndex(mUnitIndex_);
        return ExchangeCount(this, false, mCount_, mAmount_, kMinCount, kMaxCount);
    }
    int amount = mAmount_;
    if (!ExchangeCount(this, true, mCount_, amount, kMinCount, kMaxCount))
        return false;
    mAmount_ = amount;
    mPrintSelection_ = mFirst_->isChecked();
    mPrintThemes_ = mThemes_->isChecked();
    // A field emptied by the user keeps the date it last held.
    if (const TimeValue typed = mFromField_->GetValue(); typed != kNoDate)
        mFrom_ = DateOf(typed);
    mUnitIndex_ = mUnit_->currentIndex();
    return true;
}

void CDiaryRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::WriteInt(key, kPrintSelection, mPrintSelection_ ? 1 : 0);
    Settings::WriteInt(key, kPrintDiaryThemes, mPrintThemes_ ? 1 : 0);
    if (!mPrintSelection_) {
        Settings::WriteString(key, kFromDate, FormatDate(mFrom_, kDateFormDayMonthShortYear));
        Settings::WriteInt(key, kForAmount, mAmount_);
        Settings::WriteInt(key, kForType, mUnitIndex_);
    }
}

void CDiaryRangePanel::ApplyWeekRule() {
    if (!IsWeekStyle())
        return;
    BusyScope busy(mBusy_);
    const TimeValue shown = mFromField_->GetValue();
    mFromField_->SetValue(StartOfWeek(shown != kNoDate ? DateOf(shown) : Today()));
    mUnit_->setCurrentIndex(kWeeks);
}

void CDiaryRangePanel::OnSelectedDay() {
    BusyScope busy(mBusy_);
    if (Selection() && Selection()->Date() != kNoDate)
        mFromField_->SetValue(DateOf(Selection()->Date()));
    mCount_->setValue(1);
    mUnit_->setCurrentIndex(kDays);
}

void CDiaryRangePanel::OnFromEdited() {
    BusyScope busy(mBusy_);
    mFromButton_->setChecked(true);
    if (IsWeekStyle())
        mUnit_->setCurrentIndex(kWeeks);
}

void CDiaryRangePanel::OnCountOrUnitChanged() {
    {
        BusyScope busy(mBusy_);
        mFromButton_->setChecked(true);
        if (IsWeekStyle())
            mUnit_->setCurrentIndex(kWeeks);
    }
    ApplyWeekRule();
}

void CDiaryRangePanel::LayoutChanged() {
    mStyle_ = ReadPrintLayout(SettingsKey()).style;
    ApplyWeekRule();
    mUnit_->setEnabled(!IsWeekStyle());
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
    OnUserChange(mFirst_, &QRadioButton::clicked, [this] { ApplyThisYear(); });
    OnUserChange(mFromField_, &QLineEdit::textChanged, [this] { ChooseFrom(); });
    OnUserChange(mCount_->findChild<QLineEdit*>(), &QLineEdit::textEdited, [this] { ChooseFrom(); });
    OnUserChange(mUnit_, &QComboBox::currentIndexChanged, [this] { ChooseFrom(); });
    connect(mFromField_, &DateField::FocusLeft, this, [this] {
        const TimeValue shown = mFromField_->GetValue();
        if (shown == kNoDate)
            return;
        BusyScope busy(mBusy_);
        mFromField_->SetValue(MakeTime(1, MonthOf(shown), YearOf(shown)));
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
    mThisYear_ = Settings::ReadInt(key, kThisYearButton, 1) != 0;
    mFrom_ = Settings::ReadInt(key, kFromButton, 0) != 0;
    mAmount_ = Settings::ReadInt(key, kForAmount, 12);
    mUnitIndex_ = std::clamp(Settings::ReadInt(key, kForType, kMonths), int(kMonths), int(kYears));
    mPrintThemes_ = Settings::ReadInt(key, kPrintDiaryThemes, 1) != 0;
    mFromDate_ = Today();
}

bool CCalendarRangePanel::Exchange(bool save) {
    if (!save) {
        mFirst_->setChecked(mThisYear_);
        mFromButton_->setChecked(mFrom_ || !mThisYear_);
        mThemes_->setChecked(mPrintThemes_);
        mFromField_->SetReference(Today());
        mFromField_->SetValue(mFromDate_);
        mUnit_->setCurrentIndex(mUnitIndex_);
        ExchangeCount(this, false, mCount_, mAmount_, kMinCount, kMaxCount);
        if (mThisYear_)
            ApplyThisYear();
        return true;
    }
    int amount = mAmount_;
    if (!ExchangeCount(this, true, mCount_, amount, kMinCount, kMaxCount))
        return false;
    mAmount_ = amount;
    mThisYear_ = mFirst_->isChecked();
    mFrom_ = mFromButton_->isChecked();
    mPrintThemes_ = mThemes_->isChecked();
    if (const TimeValue typed = mFromField_->GetValue(); typed != kNoDate)
        mFromDate_ = DateOf(typed);
    mFromText_ = mFromField_->text();
    mUnitIndex_ = mUnit_->currentIndex();
    return true;
}

void CCalendarRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::WriteInt(key, kThisYearButton, mThisYear_ ? 1 : 0);
    Settings::WriteInt(key, kFromButton, mFrom_ ? 1 : 0);
    Settings::WriteString(key, kFromDate, mFromText_);
    Settings::WriteInt(key, kForAmount, mAmount_);
    Settings::WriteInt(key, kForType, mUnitIndex_);
    Settings::WriteInt(key, kPrintDiaryThemes, mPrintThemes_ ? 1 : 0);
}

void CCalendarRangePanel::ApplyThisYear() {
    BusyScope busy(mBusy_);
    mFromField_->SetValue(MakeTime(1, 1, YearOf(Today())));
    mCount_->setValue(12);
    mUnit_->setCurrentIndex(kMonths);
}

void CCalendarRangePanel::ChooseFrom() {
    BusyScope busy(mBusy_);
    mFromButton_->setChecked(true);
}
