#pragma once
// The range panels of the sections printed as lists: Tasks by status, Addresses by mark or the selected
// address alone, Supplements all or one supplement or group.
#include "dialogs/print_range_panel.h"

#include <array>

class QCheckBox;
class QRadioButton;
class QTreeWidget;
class SupplementsPagePair;

class CTasksRangePanel : public CPrintRangePanel {
    Q_OBJECT

public:
    CTasksRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent = nullptr);

    void LoadValues() override;
    void SaveValues() override;
    // "&All tasks", "&Uncompleted tasks", "&Completed tasks", "&Overdue tasks": status 0 to 3.
    QRadioButton* Choice(int status) const { return choices_[size_t(status)]; }

protected:
    QStringList ValueNames() const override;
    bool Exchange(bool save) override;
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    int status_ = 0;
    std::array<QRadioButton*, 4> choices_;
};

class CAddressesRangePanel : public CPrintRangePanel {
    Q_OBJECT

public:
    enum Choice { kAll = 0, kMarked = 1, kUnmarked = 2, kSelected = 3 };

    CAddressesRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent = nullptr);

    void LoadValues() override;
    void SaveValues() override;
    QRadioButton* ChoiceButton(Choice choice) const { return choices_[size_t(choice)]; }

protected:
    QStringList ValueNames() const override;
    bool Exchange(bool save) override;
    void OnOpening() override;
    std::span<const HelpIdPair> GetHelpIds() const override;

private:
    int choice_ = kAll;
    std::array<QRadioButton*, 4> choices_;
};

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
    std::span<const HelpIdPair> GetHelpIds() const override;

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
