#include "resources/sections.h"

#include "resources/help_ids.h"
#include "resources/menus.h"

#include <algorithm>
#include <array>

namespace {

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
     "calendar.html"},
    {SectionId::Diary,
     109,
     {0, 0, 200},
     MenuId::FirstTab + 1,
     MenuId::DiaryView,
     HelpId::DiaryTab,
     HelpId::DiaryPage,
     134,
     ToolbarId::Diary,
     "diary.html"},
    {SectionId::Tasks,
     110,
     {224, 0, 0},
     MenuId::FirstTab + 2,
     MenuId::TasksView,
     HelpId::TasksTab,
     HelpId::TasksPage,
     132,
     ToolbarId::Tasks,
     "tasks.html"},
    {SectionId::Addresses,
     111,
     {255, 255, 0},
     MenuId::FirstTab + 3,
     MenuId::AddressesView,
     HelpId::AddressesTab,
     HelpId::AddressesPage,
     133,
     ToolbarId::Addresses,
     "addresses.html"},
    {SectionId::Supplements,
     113,
     {0, 144, 0},
     MenuId::SupplementsPair,
     MenuId::StandardView,
     HelpId::SupplementsTab,
     HelpId::SupplementsPage,
     137,
     ToolbarId::Supplements,
     "supplements.html"},
}};

} // namespace

SectionId SectionAt(int index) {
    return static_cast<SectionId>(std::clamp(index, 0, kSectionCount - 1));
}

SectionId NextSectionOf(SectionId id) {
    return static_cast<SectionId>((IndexOf(id) + 1) % kSectionCount);
}

SectionId PreviousSectionOf(SectionId id) {
    return static_cast<SectionId>((IndexOf(id) + kSectionCount - 1) % kSectionCount);
}

const SectionTraits& TraitsOf(SectionId id) {
    return kSections[size_t(std::clamp(IndexOf(id), 0, kSectionCount - 1))];
}

std::span<const SectionTraits> AllSectionTraits() {
    return kSections;
}
