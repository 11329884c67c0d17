#pragma once
// The document's Supplements section: the supplements in use (the document's list) shown one after another
// as binder pages, each starting on a right page. It keeps the screen's style metrics for their layout.
#include "binder/planner_section.h"
#include "content/supplement_layout.h"
#include "sections/supplements/supplement_position.h"

class SupplementsSection : public PlannerSection {
public:
    SupplementsSection(CTessarineDoc& document, SectionId id);

    // Modes 0 and 1: the first page of the first supplement (after the last when there is none); mode 2:
    // after the last.
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override;
    // Every supplement ("AllButton"), or the one named by "Group" and "Supplement", or with no title the
    // whole group: from its first page to the first page after it. False when the list is empty or the
    // named supplement is not in it.
    bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                       const ItemSelection* selection) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
    // A supplements page prepared for the stored layout; it lays its supplement out with the printer's
    // metrics as it is filled.
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag flag) override;
    CPrintRangePanel* MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                     QWidget* parent) override;

    // The first page of the supplement of `group` and `title` (an empty title: the group's first); the
    // first supplement's when there is none, and `found` says so.
    SupplementPlace SupplementPlaceOf(const QString& group, const QString& title,
                                      bool* found = nullptr) const;

    SupplementStore& List() const;
    const SupplementStyleMetrics& ScreenMetrics() const { return metrics_; }
    // The Supplements folder, where the files of the supplements in use are looked up.
    static QString Folder();

private:
    SupplementStyleMetrics metrics_;
};
