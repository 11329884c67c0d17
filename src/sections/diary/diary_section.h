#pragma once
// The document's Diary section: positions are dates, the natural place is today, and its pair shows the
// days in the layout last chosen.
#include "binder/planner_section.h"
#include "datetime/time_value.h"

class DiaryStore;

class DiarySection : public PlannerSection {
public:
    DiarySection(CTessarineDoc& document, SectionId id);

    // Today (0), 31 December 1979 (1) or 31 December 2030 (2).
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
    // The days the print settings under `key` name (the selected day alone, or a stretch of days). A daily
    // list that would show no event at all has found nothing.
    bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                       const ItemSelection* selection) override;
    // A daily list for the "Daily list" style and for the selected day, else a page of one, five or seven
    // days; sized and given its fonts by the layout settings under `key`.
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag flag) override;
    CPrintRangePanel* MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                     QWidget* parent) override;

private:
    const DiaryStore* Diary() const;
};

// A Diary position for a date (what the view needs to go to a date).
std::unique_ptr<PagePosition> MakeDiaryPosition(TimeValue date);
// A Diary selection of a date with no event (what the view selects before going to a date).
std::unique_ptr<ItemSelection> MakeDiaryDateSelection(TimeValue date);
