/*
 * Fills a list with the save times of the backups and turns the chosen row back into a file path.
 * The link between the two is position alone, so list_ and backups_ must keep the same order.
 */
#include "dialogs/revert_backup_dialog.h"

#include "datetime/date_format.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "dialogs/list_choice_layout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kBackupList = 1710;
constexpr int kRevertButton = 1711;
constexpr int kCancelButton = 2;

} // namespace

QString KeptTimeText(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    // Seconds are dropped: 9:05:10 and 9:05:50 both become MakeSpan(0, 9, 5), so such rows differ
    // only by their place in the list.
    return FormatDate(MakeTime(date.day(), date.month(), date.year()), kDateFormLong) + QStringLiteral(", ") +
           FormatTimeOfDay(MakeSpan(0, clock.hour(), clock.minute()));
}

CRevertToBackupDialog::CRevertToBackupDialog(std::vector<PlannerBackups::Backup> backups, QWidget* parent)
    : CContextHelpDialog(parent), backups_(std::move(backups)), list_(new QListWidget(this)),
      revert_(new QPushButton(tr("&Revert"), this)), cancel_(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Revert to Backup"));
    auto* label = new QLabel(tr("&Versions saved earlier:"), this);
    label->setBuddy(list_);
    NumberControl(list_, kBackupList, HelpId::BackupList);
    NumberControl(revert_, kRevertButton, HelpId::BackupRevert);
    NumberControl(cancel_, kCancelButton, HelpId::DialogCancel);
    for (const PlannerBackups::Backup& backup : backups_)
        list_->addItem(KeptTimeText(backup.saved));
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    list_->setMinimumWidth(300);

    revert_->setEnabled(!backups_.empty());
    LayOutListChoice(this, label, list_, revert_, cancel_);
}

void CRevertToBackupDialog::accept() {
    const int row = list_->currentRow();
    // With no current row the index is -1; the dialog then stays open and chosen_ is left as it
    // was.
    if (row < 0 || row >= int(backups_.size()))
        return;
    // Stored before the base call ends the dialog, so the path is ready for the caller.
    chosen_ = backups_[size_t(row)].path;
    CContextHelpDialog::accept();
}
