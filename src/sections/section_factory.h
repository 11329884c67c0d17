#pragma once
// Makes the five section objects of a planner document: the Diary's own, and for the other sections a
// plain section whose pairs show empty pages between the section's divider cards.
#include "data/section_interface.h"

// The factory the application hands to each document it makes.
SectionFactory MakeSectionFactory();

// The section object of one index (none outside 0..4).
std::unique_ptr<PlannerSectionData> MakeSection(CTessarineDoc& document, int index);
