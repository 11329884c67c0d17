#pragma once
// Chooses the supplements in use from the library of available ones. OK builds the list the in-use tree
// shows, for the caller to put in place; the dialog changes no list itself.
#include "data/supplement_store.h"
#include "dialogs/context_help_dialog.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CInsertSupplementsDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    // `library` is filled from `supplementsFolder` on first use.
    CInsertSupplementsDialog(const SupplementStore& list, SupplementStore& library,
                             const QString& supplementsFolder, QWidget* parent = nullptr);

    QTreeWidget* AvailableTree() const { return available_; }
    QTreeWidget* InUseTree() const { return inUse_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }
    QPushButton* RemoveAllButton() const { return removeAll_; }
    QPushButton* OkButton() const { return ok_; }

    // Add the available tree's selection; `advance` moves the selection on (the button does, a double
    // click does not).
    void AddSelected(bool advance = true);
    void RemoveSelected();
    void RemoveAll();
    void accept() override;
    // After OK: the list chosen, in order.
    SupplementStore::Contents TakeChosen() { return std::move(chosen_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateDefaultButton();
    void MoveSelectionOn(QTreeWidgetItem* item);

    const SupplementStore& list_;
    SupplementStore& library_;
    QString folder_;
    QTreeWidget* available_;
    QTreeWidget* inUse_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* removeAll_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QLabel* status_;
    SupplementStore::Contents chosen_;
};
