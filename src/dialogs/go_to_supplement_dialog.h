#pragma once
// Asks which supplement in use to turn to. The dialog only reads the choice; the caller does the turning.
#include "dialogs/context_help_dialog.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class SupplementStore;

class CGoToSupplementDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    // Shows the list's supplements with the one of `group` and `title` (the one now shown) selected.
    CGoToSupplementDialog(const SupplementStore& list, const QString& group, const QString& title,
                          QWidget* parent = nullptr);

    // After "Go To": the chosen supplement's group name and title (a group stands for its first supplement).
    const QString& ChosenGroup() const { return group_; }
    const QString& ChosenTitle() const { return title_; }

    QTreeWidget* Tree() const { return tree_; }
    QPushButton* GoToButton() const { return goTo_; }

    void accept() override;

protected:
private:
    QString group_;
    QString title_;
    QTreeWidget* tree_;
    QPushButton* goTo_;
    QPushButton* cancel_;
};
