#pragma once
// The Supplements' range panel: every supplement, or one supplement or group chosen from the list.
#include "dialogs/print_range_panel.h"

class QRadioButton;
class QTreeWidget;
class SupplementsPagePair;

class CSupplementsRangePanel : public CPrintRangePanel {
    Q_OBJECT

public:
    // `pair` is the page pair on screen when the dialog was opened from the Supplements, else none.
    CSupplementsRangePanel(PlannerSection& section, const ItemSelection* selection,
                           const SupplementsPagePair* pair, QWidget* parent = nullptr);

    void LoadValues() override;
    void SaveValues() override;
    QRadioButton* AllButton() const { return all_; }
    QRadioButton* SupplementButton() const { return one_; }
    QTreeWidget* List() const { return list_; }

protected:
    QStringList ValueNames() const override;
    bool Exchange(bool save) override;
    void OnOpening() override;

private:
    const SupplementsPagePair* pair_;
    bool allChosen_ = true;
    bool oneChosen_ = false;
    QString group_;
    QString title_;
    QRadioButton* all_;
    QRadioButton* one_;
    QTreeWidget* list_;
};
