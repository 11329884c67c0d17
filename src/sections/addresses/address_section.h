#pragma once
// The document's Addresses section: positions are letter groups and rows, the natural place is the book's
// first page, and its pair shows the book in the layout last chosen.
#include "binder/planner_section.h"

class AddressSection : public PlannerSection {
public:
    AddressSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

    // The first page (modes 0 and 1) or the last (2).
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override;
    // The selected address ("PrintSelection"), or the addresses that pass the "Type" filter from the first
    // that passes to just after the last (an empty range at the first page when none does).
    bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                       const ItemSelection* selection) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
    // The printed page for the stored style, type and separate list pages; the selected address prints
    // alone on a Single page of every type.
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag flag) override;
    CPrintRangePanel* MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                     QWidget* parent) override;
};
