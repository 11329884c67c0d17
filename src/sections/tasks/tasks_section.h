#pragma once
// The document's Tasks section: positions are indexes into the task list; it opens on its first page. It
// keeps the page starts its pairs found.
#include "binder/planner_section.h"
#include "sections/tasks/task_page_starts.h"

class TasksSection : public PlannerSection {
public:
    TasksSection(CTessarineDoc& document, SectionId id);

    // The first task (modes 0 and 1) or past the last one, which the pair shows as its last page (2).
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override;
    // The tasks that pass the printout's "Status": from the first that passes to just after the last; both 0,
    // and false, when none does.
    bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                       const ItemSelection* selection) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
    // The printed page for the "Status", prepared for the stored layout and laid out for the printer.
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag flag) override;
    CPrintRangePanel* MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                     QWidget* parent) override;

    TaskPageStarts& PageStarts() { return pageStarts_; }

private:
    TaskPageStarts pageStarts_;
};
