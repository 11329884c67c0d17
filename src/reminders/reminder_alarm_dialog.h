#pragma once
// The reminder alarm: a small modal window that shows the due reminder on a pale panel, plays its sound,
// and lets the user step through every due reminder (Next), put one off (Snooze) or dismiss them all
// (Esc or close).
#include "datetime/time_value.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class CReminder;
class QComboBox;
class QPushButton;
class SnoozeCountBox;
class QSpacerItem;
class ReminderCursor;

class CReminderAlarmDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 219;

    // Reads the snooze settings; the cursor is not owned and must outlive the dialog.
    CReminderAlarmDialog(ReminderCursor& cursor, QWidget* parent = nullptr);
    ~CReminderAlarmDialog() override;

    // What the panel shows for the current reminder.
    const QString& DateLine() const { return dateLine_; }
    const QString& Details() const { return details_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* SnoozeButton() const { return snooze_; }
    SnoozeCountBox* CountBox() const { return count_; }
    QComboBox* UnitList() const { return unit_; }
    // The fonts of the "Reminder..." heading and of the lines under it.
    const QFont& HeadingFont() const { return titleFont_; }
    const QFont& BodyFont() const { return normalFont_; }

    // Enter does nothing: only the buttons close the alarm.
    void accept() override {}
    // Esc and the window's close: dismisses every due reminder (asking first when more than one is due).
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Swallows the keys of the first moments on view, on the alarm and every control of it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCurrent();
    // Takes the due reminder shown out of the queue and lets `change` move it on (true: it goes back in,
    // in its new place), then shows the next due one or closes.
    void MoveCurrentOn(const std::function<bool(CReminder&, TimeValue now)>& change);
    void OnNext();
    void OnSnooze();
    // Closes as OK when the snooze settings are valid, and keeps them for the next alarm.
    void CloseAsOk();

    ReminderCursor& cursor_;
    QFont normalFont_;
    QFont titleFont_;
    QSpacerItem* panelSpace_ = nullptr; // where the layout leaves room for the panel; owned by the layout
    QRect panel_;
    QRect pictureAt_;
    QRect titleRect_;
    QRect dateRect_;
    QRect detailsRect_;
    QString dateLine_;
    QString details_;
    SnoozeCountBox* count_ = nullptr;
    QComboBox* unit_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* snooze_ = nullptr;
    int keyGuard_;           // milliseconds
    QElapsedTimer shownFor_; // since the alarm came on view
};

// Keys pressed within a second of the alarm appearing were meant for what the user was typing in, and are
// ignored. Tests set another length (none: back to a second).
void SetAlarmKeyGuardForTesting(std::optional<int> milliseconds);
