/*
 * Keeps one constant row of properties per binder section and answers lookups into it by section,
 * by position, by the dated flag or by insert command. Rows are reached through their enum value,
 * so the order of SectionId, the order of the rows and kSectionCount have to change together.
 */
#include "resources/sections.h"

#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"

#include <algorithm>
#include <array>

namespace {

// The print style names: "Style 1" ... as each section's Print Layout lists them.
constexpr int kDiaryStyles = 61452;
constexpr int kAddressStyles = 61448;

// Values match the fields of SectionTraits by position, so a field added there needs a value at
// the same place in each row.
constexpr std::array<SectionTraits, kSectionCount> kSections{{
    {SectionId::Calendar,
     108,
     {0, 255, 255},
     MenuId::FirstTab + 0,
     MenuId::CalendarView,
     HelpId::CalendarTab,
     HelpId::Calendar,
     135,
     ToolbarId::Calendar,
     "calendar.html",
     StringId::EventRecordName,
     0,
     false,
     0,
     false,
     false},
    {SectionId::Diary,
     109,
     {0, 0, 200},
     MenuId::FirstTab + 1,
     MenuId::DiaryView,
     HelpId::DiaryTab,
     HelpId::DiaryPage,
     134,
     ToolbarId::Diary,
     "diary.html",
     StringId::EventRecordName,
     Cmd::InsertDiaryEvent,
     true,
     kDiaryStyles,
     false,
     true},
    {SectionId::Tasks,
     110,
     {224, 0, 0},
     MenuId::FirstTab + 2,
     MenuId::TasksView,
     HelpId::TasksTab,
     HelpId::TasksPage,
     132,
     ToolbarId::Tasks,
     "tasks.html",
     StringId::TaskRecordName,
     Cmd::InsertTask,
     false,
     0,
     false,
     false},
    {SectionId::Addresses,
     111,
     {255, 255, 0},
     MenuId::FirstTab + 3,
     MenuId::AddressesView,
     HelpId::AddressesTab,
     HelpId::AddressesPage,
     133,
     ToolbarId::Addresses,
     "addresses.html",
     StringId::AddressRecordName,
     Cmd::InsertAddress,
     false,
     kAddressStyles,
     true,
     false},
    {SectionId::Supplements,
     113,
     {0, 144, 0},
     MenuId::SupplementsPair,
     MenuId::StandardView,
     HelpId::SupplementsTab,
     HelpId::SupplementsPage,
     137,
     ToolbarId::Supplements,
     "supplements.html",
     StringId::EventRecordName,
     0,
     false,
     0,
     false,
     false},
}};

} // namespace

SectionId SectionAt(int index) {
    return static_cast<SectionId>(std::clamp(index, 0, kSectionCount - 1));
}

SectionId NextSectionOf(SectionId id) {
    return static_cast<SectionId>((IndexOf(id) + 1) % kSectionCount);
}

SectionId PreviousSectionOf(SectionId id) {
    // Adding kSectionCount - 1 steps back without going below zero: Calendar gives (0 + 5 - 1) % 5
    // = 4, Supplements.
    return static_cast<SectionId>((IndexOf(id) + kSectionCount - 1) % kSectionCount);
}

const SectionTraits& TraitsOf(SectionId id) {
    // A value outside the enum gets the nearest row: 7 gives Supplements.
    return kSections[size_t(std::clamp(IndexOf(id), 0, kSectionCount - 1))];
}

std::span<const SectionTraits> AllSectionTraits() {
    return kSections;
}

SectionId DatedSection() {
    // The result is dereferenced untested, so one row must have dated set; with several, the first
    // would win.
    return std::ranges::find_if(kSections, &SectionTraits::dated)->id;
}

const SectionTraits* SectionInsertedBy(int command) {
    const auto found = std::ranges::find(kSections, command, &SectionTraits::insertCommand);
    // Calendar and Supplements store 0, so a search for 0 stops at Calendar; the test against 0
    // turns that into nullptr.
    return command != 0 && found != kSections.end() ? &*found : nullptr;
}
