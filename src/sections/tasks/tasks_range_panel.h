#pragma once
// The Tasks' range panel: every task, or those uncompleted, completed or overdue.
#include "dialogs/print_range_panel.h"

#include <array>

class QRadioButton;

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

private:
    int status_ = 0;
    std::array<QRadioButton*, 4> choices_;
};
