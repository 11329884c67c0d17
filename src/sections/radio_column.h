#pragma once
// The choices of the range panels that print a list one way of several: a column of radio buttons.
#include "dialogs/context_help.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

// One radio button: its text, marked for translation in the context "CPrintRangePanel", its dialog number
// and its help number.
struct RadioChoice {
    const char* text;
    int id;
    int helpId;
};

// A column of radio buttons, one per choice.
template <std::size_t N>
inline std::array<QRadioButton*, N> RadioColumn(QWidget* panel, const std::array<RadioChoice, N>& choices) {
    std::array<QRadioButton*, N> buttons{};
    auto* group = new QButtonGroup(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < N; ++i) {
        const RadioChoice& choice = choices[i];
        buttons[i] =
            Numbered(new QRadioButton(QCoreApplication::translate("CPrintRangePanel", choice.text), panel),
                     choice.id, choice.helpId);
        group->addButton(buttons[i], int(i));
        layout->addWidget(buttons[i]);
    }
    layout->addStretch(1);
    return buttons;
}

// The index of the checked button of a column, 0 when none is checked.
inline int CheckedIndex(const auto& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return int(i);
    return 0;
}

// Moves the chosen index between a column and `choice`: from the buttons when `save`, else onto them.
inline void ExchangeChoice(const auto& buttons, int& choice, bool save) {
    if (save)
        choice = CheckedIndex(buttons);
    else
        buttons[std::size_t(choice)]->setChecked(true);
}
