#pragma once
// Makes the five section objects of a planner document: each built section's own, and the placeholder
// for the sections not built yet.
#include "data/section_interface.h"

// The factory the application hands to each document it makes.
SectionFactory MakeSectionFactory();

// The section object of one section.
std::unique_ptr<PlannerSectionData> MakeSection(CTessarineDoc& document, SectionId id);
