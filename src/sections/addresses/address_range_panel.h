#pragma once
// The Addresses' range panel: every address, the marked or unmarked ones, or the selected address alone.
#include "dialogs/print_range_panel.h"

#include <array>

class QRadioButton;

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

private:
    int choice_ = kAll;
    std::array<QRadioButton*, 4> choices_;
};
