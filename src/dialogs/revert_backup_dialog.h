#pragma once
// File > Revert to Backup: lists the versions of the planner kept when it was saved, newest first, and
// reads which one to go back to. The caller reads the file chosen into the document.
#include "data/planner_backups.h"
#include "dialogs/context_help_dialog.h"

#include <vector>

class QListWidget;
class QPushButton;

class CRevertToBackupDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    CRevertToBackupDialog(std::vector<PlannerBackups::Backup> backups, QWidget* parent = nullptr);

    // After "Revert": the file of the version chosen.
    const QString& ChosenPath() const { return chosen_; }

    QListWidget* List() const { return list_; }
    QPushButton* RevertButton() const { return revert_; }

    void accept() override;

protected:
private:
    std::vector<PlannerBackups::Backup> backups_;
    QString chosen_;
    QListWidget* list_;
    QPushButton* revert_;
    QPushButton* cancel_;
};

// "Thursday 31 December 2026, 9:05 AM": a local time as the planner writes dates and times.
QString KeptTimeText(const QDateTime& time);
