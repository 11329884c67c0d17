#include "dialogs/event_reminder_page.h"

#include "binder/command_router_messages.h"
#include "data/diary_event.h"
#include "data/reminder.h"
#include "datetime/date_format.h"
#include "dialogs/context_help.h"
#include "dialogs/count_field.h"
#include "dialogs/etched_line.h"
#include "dialogs/event_details_page.h"
#include "dialogs/help.h"
#include "platform/data_paths.h"
#include "platform/gui/plain_label.h"
#include "platform/setting_entries.h"
#include "platform/sound.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int kMinCount = 0;
constexpr int kMaxCount = 99;
constexpr int kDefaultCount = 10;
// The unit list starts at minutes: a list index plus this is the interval's unit code.
constexpr int kFirstUnit = kUnitMinute;
constexpr int kUnitCount = 5;

QString NoSoundText() {
    return QCoreApplication::translate("CEventReminderPage", "(none)");
}

int DefaultSoundIndex() {
    return Settings::Read(Settings::kDefaultReminderSound);
}

} // namespace

CEventReminderPage::CEventReminderPage(CItemPropertySheet* sheet, const CDiaryEvent* edited,
                                       const CEventDetailsPage* details)
    : CItemPropertyPage(sheet, kReminderOffId, tr("Reminder")), details_(details),
      off_(new QRadioButton(tr("&No reminder"), this)), on_(new QRadioButton(tr("&Remind me"), this)),
      count_(new QSpinBox(this)), unit_(new QComboBox(this)), inAdvance_(new QLabel(tr("in advance"), this)),
      sound_(new QComboBox(this)), test_(new QPushButton(tr("&Test"), this)),
      separator_(new EtchedLine(EtchedLine::kStandardStyle, this)), dateLine_(NewPlainLabel(this)),
      detailsLine_(NewPlainLabel(this)), reminderLine_(NewPlainLabel(this)) {
    setObjectName(QString::number(214));
    NumberControl(off_, kReminderOffId, HelpId::ReminderOff);
    NumberControl(on_, kReminderOnId, HelpId::ReminderOn);
    NumberControl(count_, kCountId, HelpId::ReminderAdvance);
    NumberControl(unit_, kUnitId, HelpId::ReminderAdvance);
    NumberControl(sound_, kSoundId, HelpId::ReminderSound);
    NumberControl(test_, kTestId, HelpId::ReminderTest);
    separator_->setObjectName(QString::number(kSeparatorId));
    NumberControl(dateLine_, kDateLineId, HelpId::ReminderPreview);
    NumberControl(detailsLine_, kDetailsLineId, HelpId::ReminderPreview);
    NumberControl(reminderLine_, kReminderLineId, HelpId::ReminderPreview);
    count_->setRange(kMinCount, kMaxCount);
    unit_->addItems({tr("minute(s)"), tr("hour(s)"), tr("day(s)"), tr("week(s)"), tr("month(s)")});
    sound_->setEditable(false);
    auto* soundLabel = new QLabel(tr("&Sound:"), this);
    soundLabel->setBuddy(sound_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(off_, 0, 0, 1, 3);
    layout->addWidget(on_, 1, 0);
    auto* advance = new QHBoxLayout;
    advance->addWidget(count_);
    advance->addWidget(unit_);
    advance->addWidget(inAdvance_);
    advance->addStretch(1);
    layout->addLayout(advance, 1, 1, 1, 2);
    layout->addWidget(soundLabel, 2, 0, Qt::AlignRight);
    auto* sound = new QHBoxLayout;
    sound->addWidget(sound_, 1);
    sound->addWidget(test_);
    layout->addLayout(sound, 2, 1, 1, 2);
    layout->addWidget(separator_, 3, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Date:"), this), 4, 0);
    layout->addWidget(dateLine_, 4, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Details:"), this), 5, 0);
    layout->addWidget(detailsLine_, 5, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Reminder:"), this), 6, 0);
    layout->addWidget(reminderLine_, 6, 1, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(7, 1);

    connect(off_, &QRadioButton::clicked, this, [this] { OnRadioClicked(false); });
    connect(on_, &QRadioButton::clicked, this, [this] { OnRadioClicked(true); });
    connect(unit_, &QComboBox::currentIndexChanged, this, &CEventReminderPage::RefreshPreview);
    connect(count_, &QSpinBox::textChanged, this, &CEventReminderPage::RefreshPreview);
    connect(count_, &QSpinBox::editingFinished, this, &CEventReminderPage::RefreshPreview);
    // Only the user's choice names a sound: showing the stored index keeps a sound the list lacks.
    connect(sound_, &QComboBox::activated, this, &CEventReminderPage::OnSoundChosen);
    connect(test_, &QPushButton::clicked, this, &CEventReminderPage::OnTest);

    soundIndex_ = DefaultSoundIndex();
    soundsFolder_ = ResolveDataPath(DataKind::Sounds);
    if (const CReminder* reminder = edited ? edited->Reminder() : nullptr) {
        const Interval& interval = reminder->GetInterval();
        soundName_ = reminder->Sound();
        // The amount is already reduced to months or minutes without overflow; other units show as
        // built. A count the spin cannot hold shows as its nearest limit.
        const bool listed =
            !interval.monthBased && interval.unit >= kFirstUnit && interval.unit < kFirstUnit + kUnitCount;
        unitIndex_ = listed ? interval.unit - kFirstUnit : interval.monthBased ? kUnitCount - 1 : 0;
        countValue_ = std::clamp(listed ? interval.count : interval.amount, kMinCount, kMaxCount);
        stored_ = interval;
        storedShownAs_ = Interval::FromUnit(unitIndex_ + kFirstUnit, countValue_);
        reminder_ = true;
        SetFirstFieldId(kReminderOnId);
    }
}

void CEventReminderPage::SetReminderOn(bool on) {
    reminder_ = on;
    SetFirstFieldId(on ? kReminderOnId : kReminderOffId);
    if (IsInitialised()) {
        if (on)
            OfferDaysForAnUntimedEvent();
        (on ? on_ : off_)->setChecked(true);
        EnableControls();
        RefreshPreview();
    }
}

Interval CEventReminderPage::CurrentInterval() const {
    const Interval shown =
        IsInitialised() ? Interval::FromUnit(std::max(unit_->currentIndex(), 0) + kFirstUnit, count_->value())
                        : Interval::FromUnit(unitIndex_ + kFirstUnit, countValue_);
    // Until the user changes the advance, the stored one stands, even where the controls cannot show it.
    if (stored_ && shown == storedShownAs_)
        return *stored_;
    return shown;
}

// Uses the Details page's saved values. An event on 5 March at 09:00 counts from that time, an
// untimed one from the start of 5 March; without a start date there is no alarm time.
TimeValue CEventReminderPage::AlarmTime() const {
    const DiaryEventFields fields = details_ ? details_->GetFields() : DiaryEventFields{};
    if (fields.date == kNoDate)
        return kNoDate;
    const TimeValue start =
        fields.startTime != kNoTime ? AddSpan(fields.date, fields.startTime) : fields.date;
    return CReminder::DueFor(start, CurrentInterval());
}

std::unique_ptr<CReminder> CEventReminderPage::BuildReminder() const {
    if (!reminder_)
        return nullptr;
    // The sound is stored by name, since its place in the list shifts as files come and go.
    return std::make_unique<CReminder>(CurrentInterval(), soundName_, AlarmTime());
}

void CEventReminderPage::ResetForNewItem() {
    countValue_ = kDefaultCount;
    unitIndex_ = 0;
    stored_.reset();
    soundIndex_ = DefaultSoundIndex();
    // The sound follows the list entry of the default index, not the previous item's sound.
    soundName_.clear();
    CItemPropertyPage::ResetForNewItem();
    if (IsInitialised() && soundIndex_ > 0)
        soundName_ = sound_->itemText(soundIndex_);
}

bool CEventReminderPage::DoDataExchange(bool save) {
    if (save) {
        unitIndex_ = std::clamp(unit_->currentIndex(), 0, kUnitCount - 1);
        if (!ExchangeCount(this, true, count_, countValue_, kMinCount, kMaxCount))
            return false;
        soundIndex_ = std::max(sound_->currentIndex(), 0);
        Settings::Write(Settings::kDefaultReminderSound, soundIndex_);
        return true;
    }
    unit_->setCurrentIndex(unitIndex_);
    ExchangeCount(this, false, count_, countValue_, kMinCount, kMaxCount);
    if (sound_->count() > 0) {
        if (soundIndex_ < 0 || soundIndex_ >= sound_->count())
            soundIndex_ = 0;
        sound_->setCurrentIndex(soundIndex_);
    }
    (reminder_ ? on_ : off_)->setChecked(true);
    SetFirstFieldId(reminder_ ? kReminderOnId : kReminderOffId);
    EnableControls();
    RefreshPreview();
    return true;
}

void CEventReminderPage::OnInitPage() {
    // The list must be filled before ChooseSoundEntry searches it, and the entry selected before
    // EnableControls, which reads it to decide on the Test button.
    FillSoundList();
    (reminder_ ? on_ : off_)->setChecked(true);
    SetFirstFieldId(reminder_ ? kReminderOnId : kReminderOffId);
    ChooseSoundEntry();
    sound_->setCurrentIndex(soundIndex_);
    EnableControls();
}

void CEventReminderPage::OnSetActive() {
    // The Details page may have saved other dates or text since this page was last shown.
    RefreshPreview();
}

void CEventReminderPage::FillSoundList() {
    const QSignalBlocker blocker(sound_);
    sound_->clear();
    QStringList names;
    const QDir folder(soundsFolder_);
    for (const QString& file : folder.entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable)) {
        const QString name = file.section(u'.', 0, 0);
        // Files such as Bell.wav and BELL.WAV give one entry, because sounds are looked up by name
        // without regard to case.
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // Added after the sorting so that it stays at index 0, which the rest of the page takes to
    // mean no sound.
    sound_->addItem(NoSoundText());
    sound_->addItems(names);
}

// Brings index and name into line. Without a name, the index supplies it; with one, the name is
// looked up to find the index. A name that is not found leaves the list on "(none)" but stays in
// soundName_, so BuildReminder still passes it on.
void CEventReminderPage::ChooseSoundEntry() {
    if (soundIndex_ < 0 || soundIndex_ >= sound_->count())
        soundIndex_ = 0;
    if (soundName_.isEmpty()) {
        if (soundIndex_ != 0)
            soundName_ = sound_->itemText(soundIndex_);
        return;
    }
    // Without a device the list is out of use, and a stored name is not looked up.
    soundIndex_ = 0;
    if (!Sound().HasWaveOutputDevice())
        return;
    // Starts at 1 because entry 0 is no sound.
    for (int i = 1; i < sound_->count(); ++i) {
        if (sound_->itemText(i).compare(soundName_, Qt::CaseInsensitive) == 0) {
            soundIndex_ = i;
            return;
        }
    }
}

void CEventReminderPage::OnSoundChosen(int index) {
    if (index < 0)
        return;
    soundIndex_ = index;
    // "(none)" is kept as an empty name, not as its label.
    soundName_ = index == 0 ? QString() : sound_->itemText(index);
    EnableControls();
}

void CEventReminderPage::OfferDaysForAnUntimedEvent() {
    const DiaryEventFields fields = details_ ? details_->GetFields() : DiaryEventFields{};
    if (stored_ || fields.startTime != kNoTime || !IsInitialised())
        return;
    // Only the untouched default gives way: an advance the user chose stays.
    if (unit_->currentIndex() != 0 || count_->value() != kDefaultCount)
        return;
    unit_->setCurrentIndex(kUnitDay - kFirstUnit);
    count_->setValue(1);
}

void CEventReminderPage::OnRadioClicked(bool on) {
    if (on)
        OfferDaysForAnUntimedEvent();
    reminder_ = on;
    EnableControls();
    RefreshPreview();
}

void CEventReminderPage::EnableControls() {
    const bool device = Sound().HasWaveOutputDevice();
    count_->setEnabled(reminder_);
    unit_->setEnabled(reminder_);
    inAdvance_->setEnabled(reminder_);
    sound_->setEnabled(reminder_ && device);
    // Test also needs a real sound selected, so this must run again whenever the selection
    // changes.
    test_->setEnabled(reminder_ && device && sound_->currentIndex() > 0);
}

void CEventReminderPage::RefreshPreview() {
    if (!IsInitialised())
        return;
    const DiaryEventFields fields = details_ ? details_->GetFields() : DiaryEventFields{};
    dateLine_->setText(FormatDate(fields.date, kDateFormLong));
    detailsLine_->setText(PreviewDetailsText(fields));
    if (!reminder_) {
        reminderLine_->setText(LoadString(StringId::NoReminderText));
        return;
    }
    const TimeValue alarm = AlarmTime();
    if (alarm == kNoDate) {
        reminderLine_->clear();
        return;
    }
    const TimeSpan time = TimeOfDay(alarm);
    const QString timeText = FormatTimeOfDay(time, true);
    // An alarm on another day than the event's says which day, whether the event has a time or not.
    if (DateOf(alarm) == fields.date) {
        reminderLine_->setText(timeText);
        return;
    }
    const QString dateText = FormatDate(alarm, kDateFormLong);
    reminderLine_->setText(time != 0 ? timeText + QStringLiteral(", ") + dateText : dateText);
}

void CEventReminderPage::OnTest() {
    const int index = sound_->currentIndex();
    if (index <= 0)
        return;
    const QString path = soundsFolder_ + u'/' + sound_->itemText(index) + QStringLiteral(".wav");
    if (!FileIsReadable(path) || !Sound().PlayWaveFile(path)) {
        MessageRequest request;
        request.text = LoadString(StringId::CannotPlaySound);
        ShowMessage(this, request);
    }
}
