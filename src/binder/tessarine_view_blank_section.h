#pragma once
// The section object the view uses where the document has no section of that kind yet: its pairs show a few
// blank ruled pages between the section's divider cards, so the binder looks and turns like the real thing.
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"

// A page number within the blank section.
class BlankPosition : public PagePosition {
public:
    explicit BlankPosition(int section, int page = 0) : PagePosition(section), page_(page) {}
    void CopyData(const PagePosition& other) override;
    int CompareData(const PagePosition& other) const override;
    int page_;
};

class BlankSection : public PlannerSection {
public:
    static constexpr int kPages = 6; // pages between the two divider cards

    BlankSection(int nameId, const QColor& colour, int helpContext, int ribbonId);

    int SetPosition(PagePosition& position, int mode) override;
    std::unique_ptr<PagePosition> NewPosition(int section) override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;

private:
    int ribbonId_;
};
