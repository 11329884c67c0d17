#pragma once
// The section object of a section not built yet: its pairs show a few blank ruled pages between the
// section's divider cards, so the binder looks and turns like the real thing. The view also uses it for a
// document that has no binder sections of its own.
#include "binder/page_position.h"
#include "binder/planner_section.h"

// A page number within the placeholder's pages.
using PageNumberPosition = ValuePosition<int>;

class PlaceholderSection : public PlannerSection {
public:
    static constexpr int kPages = 6; // pages between the two divider cards

    PlaceholderSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}
    explicit PlaceholderSection(SectionId id) : PlannerSection(id, nullptr) {}

    PositionMode SetPosition(PagePosition& position, PositionMode mode) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
};
