// Asks for a date to turn the Diary to. The dialog only reads the date; the caller does the turning.
#pragma once

#include "datetime/time_value.h"
#include "dialogs/context_help_dialog.h"

class EtchedLine;
class DateField;
class QLabel;
class QPushButton;

class CGoToDateDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    explicit CGoToDateDialog(QWidget* parent = nullptr);

    // The date shown when the dialog opens, and after "Go To" the date chosen. Cancel leaves it alone.
    void SetDate(TimeValue date) { date_ = date; }
    TimeValue GetDate() const { return date_; }

    // Shows the dialog modally with `preset` in the field. True after "Go To", with the date in `chosen`;
    // false after Cancel, leaving `chosen` untouched.
    static bool Run(QWidget* parent, TimeValue preset, TimeValue* chosen);

    DateField* Field() const { return field_; }
    QPushButton* GoToButton() const { return goTo_; }
    QPushButton* CancelButton() const { return cancel_; }

    // "Go To": reads the typed date against today. Text that names no date keeps the dialog open.
    void accept() override;

protected:
    std::span<const HelpIdPair> GetHelpIds() const override;
    void showEvent(QShowEvent* event) override;

private:
    TimeValue date_ = kNoDate;
    QLabel* label_;
    DateField* field_;
    EtchedLine* line_;
    QPushButton* goTo_;
    QPushButton* cancel_;
};
