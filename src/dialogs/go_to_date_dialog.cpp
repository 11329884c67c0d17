/*
 * Lets the user type a date and hands it back only once it can be read. Run builds the dialog on
 * the stack, puts the preset in date_ and blocks in exec(); showEvent copies date_ into the field,
 * and accept copies it back. Since date_ changes only in SetDate and in a successful accept, a
 * cancelled dialog still holds the preset.
 */
#include "dialogs/go_to_date_dialog.h"

#include "binder/command_router_messages.h"
#include "datetime/clock.h"
#include "datetime/fields/date_field.h"
#include "dialogs/context_help.h"
#include "dialogs/etched_line.h"
#include "dialogs/help.h"
#include "resources/strings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {} // namespace

CGoToDateDialog::CGoToDateDialog(QWidget* parent)
    : CContextHelpDialog(parent), label_(new QLabel(tr("&Date:"), this)),
      field_(new DateField(kDateFieldStart, this)), line_(new EtchedLine(EtchedLine::kStandardStyle, this)),
      goTo_(new QPushButton(tr("Go To"), this)), cancel_(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Go to Date"));
    setObjectName(QStringLiteral("166"));
    label_->setObjectName(QStringLiteral("1228"));
    NumberControl(field_, 1046, HelpId::GoToDateField);
    line_->setObjectName(QStringLiteral("1196"));
    NumberControl(goTo_, 1145, HelpId::GoToDateButton);
    NumberControl(cancel_, 2, HelpId::DialogCancel);
    label_->setBuddy(field_);

    goTo_->setDefault(true);
    connect(goTo_, &QPushButton::clicked, this, &CGoToDateDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CGoToDateDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label_);
    row->addWidget(field_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(goTo_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(line_);
    layout->addLayout(buttons);
    setMinimumWidth(260);
}

void CGoToDateDialog::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Refilling the field then would wipe out what the user had begun to type.
    if (!event->spontaneous()) {
        // Partial input ("15", "fri") completes against today, not against the preset date.
        field_->SetReference(Today());
        field_->SetValue(date_);
        field_->setFocus();
        field_->selectAll();
    }
    CContextHelpDialog::showEvent(event);
}

void CGoToDateDialog::accept() {
    const TimeValue typed = field_->GetValue();
    if (typed == kNoDate) {
        // Closing with no date would send the caller to a date that does not exist. The text stays as
        // typed, to be corrected rather than typed again.
        const QString text = field_->text();
        // The field's refusal separates a date beyond the permitted range from text that is no
        // date at all, so each gets its own message.
        ShowMessage(this, field_->Refusal() == DateRefusal::kOutOfRange ? StringId::DateOutOfRange
                                                                        : StringId::UnreadableDate);
        // The text was copied before the message box ran, and goes back before selectAll so that
        // the selection covers it.
        field_->setText(text);
        field_->setFocus();
        field_->selectAll();
        return;
    }
    date_ = typed;
    CContextHelpDialog::accept();
}

bool CGoToDateDialog::Run(QWidget* parent, TimeValue preset, TimeValue* chosen) {
    CGoToDateDialog dialog(parent);
    dialog.SetDate(preset);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A caller that needs only the yes or no may pass null.
    if (chosen)
        *chosen = dialog.GetDate();
    return true;
}
