/*
 * Edits a list of calendar URLs and an hour count in widgets alone. The constructor fills the list
 * and the spin box from the caller's values, and Add and Remove change the list items directly, so
 * the list widget itself holds the state. Urls and Hours read the widgets back when asked; closing
 * with OK or Cancel writes nothing here, which leaves it to the caller to read or drop the result.
 */
#include "dialogs/subscriptions_dialog.h"

#include "platform/gui/plain_label.h"
#include "platform/setting_entries.h"
#include "sync/subscriptions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

CSubscriptionsDialog::CSubscriptionsDialog(const QStringList& urls, int hours, QWidget* parent)
    : CContextHelpDialog(parent), list_(new QListWidget(this)), url_(new QLineEdit(this)),
      add_(new QPushButton(tr("&Add"), this)), remove_(new QPushButton(tr("&Remove"), this)),
      hours_(new QSpinBox(this)), message_(NewPlainLabel(this)) {
    setWindowTitle(tr("Calendar Subscriptions"));
    list_->addItems(urls);
    url_->setPlaceholderText(QStringLiteral("https://"));
    // The range has to be set before the value, because a spin box clamps a value to the range it
    // has at that moment.
    hours_->setRange(Settings::kSubscriptionHours.min, Settings::kSubscriptionHours.max);
    hours_->setValue(hours);
    message_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewBuddyLabel(tr("&Calendars shown in the Diary, read only:"), list_, this));
    layout->addWidget(list_);
    auto* adding = new QHBoxLayout;
    adding->addWidget(url_, 1);
    adding->addWidget(add_);
    adding->addWidget(remove_);
    layout->addLayout(adding);
    layout->addWidget(message_);
    auto* every = new QHBoxLayout;
    every->addWidget(NewBuddyLabel(tr("&Fetch them again every"), hours_, this));
    every->addWidget(hours_);
    every->addWidget(NewPlainLabel(this, tr("hours")));
    every->addStretch();
    layout->addLayout(every);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(add_, &QPushButton::clicked, this, &CSubscriptionsDialog::Add);
    connect(url_, &QLineEdit::returnPressed, this, &CSubscriptionsDialog::Add);
    connect(remove_, &QPushButton::clicked, this, &CSubscriptionsDialog::Remove);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Return in the field adds the URL rather than closing the dialog.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    add_->setAutoDefault(false);
}

QStringList CSubscriptionsDialog::Urls() const {
    QStringList urls;
    for (int i = 0; i < list_->count(); ++i)
        urls.append(list_->item(i)->text());
    return urls;
}

int CSubscriptionsDialog::Hours() const {
    return hours_->value();
}

void CSubscriptionsDialog::Add() {
    // Strict parsing refuses malformed text instead of repairing it, so what reaches the check is
    // what was typed, less the blanks around it.
    const QUrl url(url_->text().trimmed(), QUrl::StrictMode);
    if (!IsSubscribableUrl(url)) {
        message_->setText(
            tr("Only https addresses can be subscribed to (plain http only on this computer)."));
        // Leaves before the field is cleared, so a refused address stays there to be corrected.
        return;
    }
    // The encoded form gives one spelling for the comparison below: a path typed with ü is listed
    // as %C3%BC, and typing either form finds the same entry.
    const QString text = url.toString(QUrl::FullyEncoded);
    // An address already listed is not added twice, yet counts as done: the message and the field
    // are cleared as after an addition.
    if (list_->findItems(text, Qt::MatchExactly).isEmpty())
        list_->addItem(text);
    message_->clear();
    url_->clear();
}

void CSubscriptionsDialog::Remove() {
    // Deleting an item also takes it out of its list widget. With no current item this deletes
    // null, which does nothing.
    delete list_->currentItem();
}
