#pragma once
// Chooses the supplements in use from the library of available ones. OK rebuilds the document's list from
// the in-use tree; Cancel changes nothing.
#include "data/supplement_store.h"
#include "dialogs/context_help_dialog.h"

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CInsertSupplementsDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    // `library` is filled from `supplementsFolder` on first use. `resetPositions` runs after OK, so that
    // the Supplements pages forget where they were.
    CInsertSupplementsDialog(SupplementStore& list, SupplementStore& library,
                             const QString& supplementsFolder, std::function<void()> resetPositions,
                             QWidget* parent = nullptr);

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
    // After OK: the list the document had before, which OK put aside.
    SupplementStore::Contents TakeReplaced() { return std::move(replaced_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateDefaultButton();
    void MoveSelectionOn(QTreeWidgetItem* item);

    SupplementStore& list_;
    SupplementStore& library_;
    QString folder_;
    std::function<void()> resetPositions_;
    QTreeWidget* available_;
    QTreeWidget* inUse_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* removeAll_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QLabel* status_;
    SupplementStore::Contents replaced_;
};
