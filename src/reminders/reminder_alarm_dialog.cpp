#include "reminders/reminder_alarm_dialog.h"

#include "binder/command_router_messages.h"
#include "data/reminder.h"
#include "datetime/clock.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/sunken_panel.h"
#include "reminders/reminder_cursor.h"
#include "reminders/snooze.h"
#include "reminders/snooze_count_box.h"
#include "resources/artwork/artwork.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QColor kPanelColour(225, 255, 255);
constexpr int kKeyGuardMilliseconds = 1000;

std::optional<int>& KeyGuardForTesting() {
    static std::optional<int> guard;
    return guard;
}

} // namespace

CReminderAlarmDialog::CReminderAlarmDialog(ReminderCursor& cursor, QWidget* parent)
    : QDialog(parent), cursor_(cursor), keyGuard_(KeyGuardForTesting().value_or(kKeyGuardMilliseconds)) {
    setWindowTitle(LoadString(StringId::AppTitle));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    normalFont_ = DialogFont();
    setFont(normalFont_);
    // The heading is the body's size in bold: a heading smaller than the text under it reads as a footnote.
    titleFont_ = normalFont_;
    titleFont_.setBold(true);

    const DialogUnits du(normalFont_);
    // Lengths between two places in dialog units, rounded as the places are.
    const auto across = [&](int from, int to) { return du.X(to) - du.X(from); };
    const auto down = [&](int from, int to) { return du.Y(to) - du.Y(from); };
    auto* label = new QLabel(tr("Snooze &delay:"), this);
    label->setMinimumWidth(across(19, 64));
    label->setFixedHeight(down(99, 107));
    count_ = new SnoozeCountBox(this);
    count_->setObjectName(QStringLiteral("snoozeCount"));
    // The boxes keep their height: only their width needs room for a translation.
    count_->setMinimumWidth(across(67, 96));
    count_->setFixedHeight(down(97, 110));
    label->setBuddy(count_);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("snoozeUnit"));
    unit_->addItems(SnoozeUnitNames());
    unit_->setMinimumWidth(across(98, 144));
    unit_->setFixedHeight(down(97, 110));
    next_ = new QPushButton(LoadString(StringId::AlarmNext), this);
    next_->setObjectName(QStringLiteral("next"));
    snooze_ = new QPushButton(tr("&Snooze"), this);
    snooze_->setObjectName(QStringLiteral("snooze"));

    // The painted panel with the snooze delay under it and the buttons beside it, each where the dialog
    // units put it. Those are the least each part takes: a longer translation widens the controls, and
    // the panel above them.
    panelSpace_ = new QSpacerItem(across(7, 156), down(7, 92), QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* delay = new QHBoxLayout;
    delay->setSpacing(0);
    delay->addSpacing(across(7, 19));
    delay->addWidget(label);
    delay->addSpacing(across(64, 67));
    delay->addWidget(count_);
    delay->addSpacing(across(96, 98));
    delay->addWidget(unit_);
    delay->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    next_->setMinimumSize(across(164, 214), down(7, 21));
    snooze_->setMinimumSize(across(164, 214), down(24, 38));
    buttons->addWidget(next_);
    buttons->addSpacing(down(21, 24));
    buttons->addWidget(snooze_);
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(du.X(7), du.Y(7), across(214, 221), down(110, 117));
    layout->setHorizontalSpacing(across(156, 164));
    layout->setVerticalSpacing(down(92, 97));
    layout->addItem(panelSpace_, 0, 0);
    layout->addLayout(delay, 1, 0);
    layout->addLayout(buttons, 0, 1, 2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (QPushButton* button : {next_, snooze_})
        button->setDefault(false);
    connect(next_, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(snooze_, &QPushButton::clicked, this, [this] { OnSnooze(); });

    // A unit outside the list is kept as stored: the list then shows no selection and a snooze counts
    // minutes.
    const SnoozeDelay last = LastSnoozeDelay();
    count_->setValue(last.count);
    unit_->setCurrentIndex(last.unitIndex >= 0 && last.unitIndex < unit_->count() ? last.unitIndex : -1);
    next_->setFocus();
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    ShowCurrent();
}

CReminderAlarmDialog::~CReminderAlarmDialog() = default;

void CReminderAlarmDialog::ShowCurrent() {
    const TimeValue now = Now();
    next_->setText(LoadString(cursor_.AnotherDue(now) ? StringId::AlarmNext : StringId::AlarmOk));
    dateLine_.clear();
    details_.clear();
    CReminder* reminder = cursor_.Current();
    if (!reminder)
        return update();
    const DiaryEventFields occurrence = AlarmOccurrence(*reminder);
    dateLine_ = AlarmDateLine(occurrence);
    details_ = AlarmDetails(occurrence);
    update();
    reminder->PlaySound();
}

void CReminderAlarmDialog::MoveCurrentOn(const std::function<bool(CReminder&, TimeValue now)>& change) {
    const TimeValue now = Now();
    CReminder* reminder = cursor_.Current();
    // After a refused close the head may be a reminder that is not due yet: leave it alone.
    if (!reminder || !reminder->IsDue(now))
        return CloseAsOk();
    const bool more = cursor_.AnotherDue(now);
    cursor_.RemoveCurrent();
    if (change(*reminder, now))
        cursor_.Reinsert(reminder);
    if (more)
        ShowCurrent();
    else
        CloseAsOk();
}

void CReminderAlarmDialog::OnNext() {
    MoveCurrentOn([](CReminder& reminder, TimeValue) { return reminder.AdvanceToNextOccurrence(); });
}

void CReminderAlarmDialog::OnSnooze() {
    const int count = count_->TypedCount();
    const int unitCode = unit_->currentIndex() + 1; // no selection gives 0: minutes
    if (count < kMinSnoozeCount || count > kMaxSnoozeCount) {
        ShowMessage(this, StringId::IncorrectSnooze);
        return;
    }
    MoveCurrentOn([count, unitCode](CReminder& reminder, TimeValue now) {
        reminder.SnoozeUntil(SnoozeTime(now, count, unitCode));
        return true;
    });
}

void CReminderAlarmDialog::CloseAsOk() {
    const int count = count_->TypedCount();
    if (count < kMinSnoozeCount || count > kMaxSnoozeCount) {
        ShowMessage(this, MessageRequest{
                              LoadString(StringId::ParseIntRange).arg(kMinSnoozeCount).arg(kMaxSnoozeCount),
                              {},
                              QMessageBox::Warning,
                              QMessageBox::Ok});
        count_->setFocus();
        return;
    }
    KeepSnoozeDelay({count, unit_->currentIndex()});
    done(QDialog::Accepted);
}

void CReminderAlarmDialog::reject() {
    const TimeValue now = Now();
    if (cursor_.AnotherDue(now)) {
        QString text = LoadString(StringId::RemindersRemaining);
        text.replace(QStringLiteral("%d"), QString::number(cursor_.CountDue(now)));
        const auto answer = ShowMessage(
            this, MessageRequest{text, {}, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No});
        if (answer != QMessageBox::Yes)
            return;
    }
    // Repeating events are not moved on: dismissing clears their reminders too.
    while (CReminder* reminder = cursor_.Current()) {
        if (!reminder->IsDue(now))
            break;
        reminder->SetDue(kNoDate);
        cursor_.RemoveCurrent();
    }
    done(QDialog::Rejected);
}

void CReminderAlarmDialog::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button that has the focus; anywhere else it is the default command, which the
    // alarm ignores.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        event->accept();
        return;
    }
    // Enter gets here only with a button focused, and QDialog then clicks its default button; Esc
    // gets here too and ends in reject().
    QDialog::keyPressEvent(event);
}

void CReminderAlarmDialog::showEvent(QShowEvent* event) {
    shownFor_.start();
    QDialog::showEvent(event);
}

bool CReminderAlarmDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (key && shownFor_.isValid() && shownFor_.elapsed() < keyGuard_) {
        event->accept(); // a shortcut overridden is one the window does not run either
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SetAlarmKeyGuardForTesting(std::optional<int> milliseconds) {
    KeyGuardForTesting() = milliseconds;
}

void CReminderAlarmDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The panel's lines keep their places in dialog units from its corner, and widen with it.
    const DialogUnits du(normalFont_);
    panel_ = panelSpace_->geometry();
    const QRect planned = du.Rect(7, 7, 149, 85);
    const QPoint shift = panel_.topLeft() - planned.topLeft();
    const int wider = panel_.width() - planned.width();
    const auto place = [&](const QRect& rect) { return rect.translated(shift).adjusted(0, 0, wider, 0); };
    pictureAt_ = du.Rect(15, 12, 15, 13).translated(shift);
    titleRect_ = place(du.Rect(49, 20, 101, 8));
    dateRect_ = place(du.Rect(49, 31, 101, 8));
    detailsRect_ = place(du.Rect(49, 50, 101, 32));
}

void CReminderAlarmDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawSunkenPanel(painter, panel_, palette(), kPanelColour);

    painter.setPen(Qt::black);
    const auto drawIn = [&](const QRect& rect, int flags, const QString& text) {
        painter.save();
        painter.setClipRect(rect);
        painter.drawText(rect, flags, text);
        painter.restore();
    };
    painter.setFont(titleFont_);
    drawIn(titleRect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
           LoadString(StringId::AlarmTitle));
    painter.setFont(normalFont_);
    drawIn(dateRect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, dateLine_);
    drawIn(detailsRect_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, details_);

    const QImage picture = ArtworkBlended(ArtworkId::AlarmClock, devicePixelRatioF());
    if (!picture.isNull())
        painter.drawImage(pictureAt_.topLeft(), picture);
}
