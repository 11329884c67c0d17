#pragma once
// The document's Addresses section: positions are letter groups and rows, the natural place is the book's
// first page, and its pair shows the book in the layout last chosen.
#include "binder/planner_section.h"

class AddressSection : public PlannerSection {
public:
    AddressSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

    // The first page (modes 0 and 1) or the last (2).
    int SetPosition(PagePosition& position, int mode) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
};
