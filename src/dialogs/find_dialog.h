#pragma once
// Find: asks for a word, lists the diary events, tasks and addresses that hold it (where, the date or
// name, and the line that matched) and reads which one to turn to. The caller does the turning.
#include "data/planner_search.h"
#include "dialogs/context_help_dialog.h"

#include <vector>

class CTessarineDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CFindDialog : public CContextHelpDialog {
    Q_OBJECT

public:
    // Opens with `text` in the field and, when it is not empty, its results listed.
    CFindDialog(const CTessarineDoc& document, const QString& text, const FindOptions& options,
                QWidget* parent = nullptr);

    // Lists the records that hold the field's text and selects the first.
    void Search();

    QString Query() const;
    FindOptions Options() const;
    const std::vector<FindHit>& Hits() const { return hits_; }
    // After "Go To": the record chosen (none before).
    const FindHit& Chosen() const { return chosen_; }
    // Its index in the list.
    int ChosenIndex() const { return chosenIndex_; }

    QLineEdit* TextField() const { return text_; }
    QCheckBox* ThemeBox() const { return themes_; }
    QTreeWidget* Results() const { return results_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* FindButton() const { return find_; }
    QPushButton* GoToButton() const { return goTo_; }

    void accept() override;

protected:
private:
    const CTessarineDoc& document_;
    std::vector<FindHit> hits_;
    FindHit chosen_;
    int chosenIndex_ = -1;
    QLineEdit* text_;
    QCheckBox* themes_;
    QTreeWidget* results_;
    QLabel* summary_;
    QPushButton* find_;
    QPushButton* goTo_;
    QPushButton* close_;
};

// The result list's "date or name" of a record found.
QString FoundPlace(const FindHit& hit);
