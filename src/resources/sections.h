#pragma once
// The binder's five sections and what is fixed about each: the one table that the document, the view, the
// sections and printing read, so that a section is described in one row.
#include <span>

enum class SectionId { Calendar, Diary, Tasks, Addresses, Supplements };
inline constexpr int kSectionCount = 5;

constexpr int IndexOf(SectionId id) {
    return static_cast<int>(id);
}
// The section at `index`, clamped to the five.
SectionId SectionAt(int index);
// The section after or before `id`, going round from the last to the first and back.
SectionId NextSectionOf(SectionId id);
SectionId PreviousSectionOf(SectionId id);

struct SectionColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const SectionColour&) const = default;
};

struct SectionTraits {
    SectionId id;
    int nameId;              // string number of the name on the tab and the page header
    SectionColour tabColour; // of the tab, the divider cards and the page tint
    int tabMenu;             // the tab's context menu
    int viewMenu;            // the menu bar's View menu while the section is shown
    int tabHelpId;           // help on the tab
    int pairHelpId;          // help on the section's pages
    int helpContext;         // the help topic of the section
    int ribbonToolbar;       // the ribbon's buttons while the section is shown
    const char* helpPage;    // the section's page in the help folder, which F1 opens
    int recordNameId;        // string number of the kind of record that undo steps name ("Event")
    int insertCommand;       // the command that inserts a record in the section from anywhere; 0 for none
    bool dated;             // the section that dates turn to ("Today", "Go to Date"), and the binder opens on
    int printStyles;        // string number of the first of four print style names; 0 for none
    bool separateListPages; // printing may put the list on pages of its own
    bool continueDays;      // printing may continue a day over the next page
};

const SectionTraits& TraitsOf(SectionId id);
// Every section's row, in binder order.
std::span<const SectionTraits> AllSectionTraits();
// The section whose row has `dated`.
SectionId DatedSection();
// The section whose insert command is `command`; none when no section's is.
const SectionTraits* SectionInsertedBy(int command);
// The section that the binder ends with.
inline constexpr SectionId kLastSection = static_cast<SectionId>(kSectionCount - 1);
