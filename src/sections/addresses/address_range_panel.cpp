/*
 * Lets the user choose which addresses to print and keeps the choice under the panel's settings
 * key. One number, choice_, ties it together: LoadValues reads it, Exchange carries it to or from
 * the radio buttons, and SaveValues stores it.
 */
#include "sections/addresses/address_range_panel.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "data/address.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "sections/radio_column.h"

#include <algorithm>

namespace {

// The order must follow the Choice enum, which indexes the buttons. The first three also match
// AddressTypeFilter, as their index is stored as the type.
constexpr std::array kAddressChoices{
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&All addresses"), 1100, HelpId::AddressesAll},
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&Marked addresses"), 1102, HelpId::AddressesMarked},
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&Unmarked addresses"), 1103,
                HelpId::AddressesUnmarked},
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "Selecte&d address"), 1101, HelpId::AddressesSelected},
};

} // namespace

CAddressesRangePanel::CAddressesRangePanel(PlannerSection& section, const ItemSelection* selection,
                                           QWidget* parent)
    : CPrintRangePanel(section, selection, parent), choices_(RadioColumn(this, kAddressChoices)) {
    setObjectName(QStringLiteral("191"));
}

QStringList CAddressesRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kAddressType, Settings::kPrintSelection);
}

void CAddressesRangePanel::LoadValues() {
    // The selected address is a choice for one job only: the panel always opens on a kind of address.
    choice_ = Settings::Read(Settings::kAddressType, SettingsKey());
}

void CAddressesRangePanel::OnOpening() {
    // Both a missing selection and a selected item of another kind leave the button disabled.
    const bool hasAddress = Selection() && dynamic_cast<const CAddress*>(Selection()->Item());
    choices_[kSelected]->setEnabled(hasAddress);
}

bool CAddressesRangePanel::Exchange(bool save) {
    ExchangeChoice(choices_, choice_, save);
    return true;
}

void CAddressesRangePanel::SaveValues() {
    // Choosing the selected address sets only the flag and leaves the stored type alone. After
    // Marked and then Selected, the type is still 1, so the panel next opens on Marked.
    Settings::Write(Settings::kPrintSelection, SettingsKey(), choice_ == kSelected);
    if (choice_ != kSelected)
        Settings::Write(Settings::kAddressType, SettingsKey(), choice_);
}
