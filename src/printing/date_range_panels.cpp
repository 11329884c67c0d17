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
      m_first(Named(new QRadioButton(QString::fromUtf8(form.firstText), this), form.firstId)),
      m_fromButton(Named(new QRadioButton(QStringLiteral("&From"), this), form.fromId)),
      m_fromField(Named(new DateField(kDateFieldStart, this), form.fieldId)),
      m_count(Named(new QSpinBox(this), form.countId)), m_unit(Named(new QComboBox(this), form.unitId)),
      m_themes(Named(new QCheckBox(QStringLiteral("Print Diary &Theme events"), this), form.themesId)) {
    setObjectName(QString::number(form.panelId));
    m_unit->addItems(form.units);
    LayOut(this, m_first, m_fromButton, m_fromField, m_count, m_unit, m_themes);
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
    OnUserChange(m_first, &QRadioButton::clicked, [this] { OnSelectedDay(); });
    OnUserChange(m_fromButton, &QRadioButton::clicked, [this] { ApplyWeekRule(); });
    OnUserChange(m_fromField, &QLineEdit::textChanged, [this] { OnFromEdited(); });
    OnUserChange(m_fromField, &DateField::FocusLeft, [this] { ApplyWeekRule(); });
    OnUserChange(m_count->findChild<QLineEdit*>(), &QLineEdit::textEdited,
                 [this] { OnCountOrUnitChanged(); });
    OnUserChange(m_unit, &QComboBox::currentIndexChanged, [this] { OnCountOrUnitChanged(); });
}

std::span<const HelpIdPair> CDiaryRangePanel::GetHelpIds() const {
    return kDiaryHelpIds;
}

QStringList CDiaryRangePanel::ValueNames() const {
    return {kPrintSelection, kFromDate, kForAmount, kForType, kPrintDiaryThemes};
}

bool CDiaryRangePanel::IsWeekStyle() const {
    return m_style == kFiveDayStyle || m_style == kSevenDayStyle;
}

void CDiaryRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    m_printSelection = false;
    m_amount = Settings::readInt(key, kForAmount, 7);
    m_unitIndex = std::clamp(Settings::readInt(key, kForType, kDays), int(kDays), int(kMonths));
    m_printThemes = Settings::readInt(key, kPrintDiaryThemes, 1) != 0;
    m_from = Today();
    m_style = ReadPrintLayout(key).style;
    if (IsWeekStyle()) {
        m_from = StartOfWeek(m_from);
        if (m_unitIndex != kWeeks) {
            m_amount = 1;
            m_unitIndex = kWeeks;
        }
    }
}

void CDiaryRangePanel::OnOpening() {
    m_unit->setEnabled(!IsWeekStyle());
    m_first->setEnabled(Selection() && Selection()->Date() != kNoDate);
}

bool CDiaryRangePanel::Exchange(bool save) {
    if (!save) {
        m_first->setChecked(m_printSelection);
        m_fromButton->setChecked(!m_printSelection);
        m_themes->setChecked(m_printThemes);
        m_fromField->SetReference(Today());
        m_fromField->SetValue(m_from);
        m_unit->setCurrentIndex(m_unitIndex);
        return ExchangeCount(this, false, m_count, m_amount, kMinCount, kMaxCount);
    }
    int amount = m_amount;
    if (!ExchangeCount(this, true, m_count, amount, kMinCount, kMaxCount))
        return false;
    m_amount = amount;
    m_printSelection = m_first->isChecked();
    m_printThemes = m_themes->isChecked();
    // A field emptied by the user keeps the date it last held.
    if (const TimeValue typed = m_fromField->GetValue(); typed != kNoDate)
        m_from = DateOf(typed);
    m_unitIndex = m_unit->currentIndex();
    return true;
}

void CDiaryRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::writeInt(key, kPrintSelection, m_printSelection ? 1 : 0);
    Settings::writeInt(key, kPrintDiaryThemes, m_printThemes ? 1 : 0);
    if (!m_printSelection) {
        Settings::writeString(key, kFromDate, FormatDate(m_from, kDateFormDayMonthShortYear));
        Settings::writeInt(key, kForAmount, m_amount);
        Settings::writeInt(key, kForType, m_unitIndex);
    }
}

void CDiaryRangePanel::ApplyWeekRule() {
    if (!IsWeekStyle())
        return;
    BusyScope busy(m_busy);
    const TimeValue shown = m_fromField->GetValue();
    m_fromField->SetValue(StartOfWeek(shown != kNoDate ? DateOf(shown) : Today()));
    m_unit->setCurrentIndex(kWeeks);
}

void CDiaryRangePanel::OnSelectedDay() {
    BusyScope busy(m_busy);
    if (Selection() && Selection()->Date() != kNoDate)
        m_fromField->SetValue(DateOf(Selection()->Date()));
    m_count->setValue(1);
    m_unit->setCurrentIndex(kDays);
}

void CDiaryRangePanel::OnFromEdited() {
    BusyScope busy(m_busy);
    m_fromButton->setChecked(true);
    if (IsWeekStyle())
        m_unit->setCurrentIndex(kWeeks);
}

void CDiaryRangePanel::OnCountOrUnitChanged() {
    {
        BusyScope busy(m_busy);
        m_fromButton->setChecked(true);
        if (IsWeekStyle())
            m_unit->setCurrentIndex(kWeeks);
    }
    ApplyWeekRule();
}

void CDiaryRangePanel::LayoutChanged() {
    m_style = ReadPrintLayout(SettingsKey()).style;
    ApplyWeekRule();
    m_unit->setEnabled(!IsWeekStyle());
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
    OnUserChange(m_first, &QRadioButton::clicked, [this] { ApplyThisYear(); });
    OnUserChange(m_fromField, &QLineEdit::textChanged, [this] { ChooseFrom(); });
    OnUserChange(m_count->findChild<QLineEdit*>(), &QLineEdit::textEdited, [this] { ChooseFrom(); });
    OnUserChange(m_unit, &QComboBox::currentIndexChanged, [this] { ChooseFrom(); });
    connect(m_fromField, &DateField::FocusLeft, this, [this] {
        const TimeValue shown = m_fromField->GetValue();
        if (shown == kNoDate)
            return;
        BusyScope busy(m_busy);
        m_fromField->SetValue(MakeTime(1, MonthOf(shown), YearOf(shown)));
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
    m_thisYear = Settings::readInt(key, kThisYearButton, 1) != 0;
    m_from = Settings::readInt(key, kFromButton, 0) != 0;
    m_amount = Settings::readInt(key, kForAmount, 12);
    m_unitIndex = std::clamp(Settings::readInt(key, kForType, kMonths), int(kMonths), int(kYears));
    m_printThemes = Settings::readInt(key, kPrintDiaryThemes, 1) != 0;
    m_fromDate = Today();
}

bool CCalendarRangePanel::Exchange(bool save) {
    if (!save) {
        m_first->setChecked(m_thisYear);
        m_fromButton->setChecked(m_from || !m_thisYear);
        m_themes->setChecked(m_printThemes);
        m_fromField->SetReference(Today());
        m_fromField->SetValue(m_fromDate);
        m_unit->setCurrentIndex(m_unitIndex);
        ExchangeCount(this, false, m_count, m_amount, kMinCount, kMaxCount);
        if (m_thisYear)
            ApplyThisYear();
        return true;
    }
    int amount = m_amount;
    if (!ExchangeCount(this, true, m_count, amount, kMinCount, kMaxCount))
        return false;
    m_amount = amount;
    m_thisYear = m_first->isChecked();
    m_from = m_fromButton->isChecked();
    m_printThemes = m_themes->isChecked();
    if (const TimeValue typed = m_fromField->GetValue(); typed != kNoDate)
        m_fromDate = DateOf(typed);
    m_fromText = m_fromField->text();
    m_unitIndex = m_unit->currentIndex();
    return true;
}

void CCalendarRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::writeInt(key, kThisYearButton, m_thisYear ? 1 : 0);
    Settings::writeInt(key, kFromButton, m_from ? 1 : 0);
    Settings::writeString(key, kFromDate, m_fromText);
    Settings::writeInt(key, kForAmount, m_amount);
    Settings::writeInt(key, kForType, m_unitIndex);
    Settings::writeInt(key, kPrintDiaryThemes, m_printThemes ? 1 : 0);
}

void CCalendarRangePanel::ApplyThisYear() {
    BusyScope busy(m_busy);
    m_fromField->SetValue(MakeTime(1, 1, YearOf(Today())));
    m_count->setValue(12);
    m_unit->setCurrentIndex(kMonths);
}

void CCalendarRangePanel::ChooseFrom() {
    BusyScope busy(m_busy);
    m_fromButton->setChecked(true);
}
