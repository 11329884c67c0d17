#include "sections/section_factory.h"

#include "binder/binder_page.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "resources/menus.h"
#include "sections/diary/diary_section.h"

#include <algorithm>

namespace {

// Sections not built yet: a page number within a few empty pages.
constexpr int kPlainPages = 4;
constexpr int kRibbons[SectionIndex::Count] = {218, 133, 219, 179, 102};
constexpr int kPairHelpIds[SectionIndex::Count] = {65782, 65788, 65791, 65794, 65797};

class PageNumber : public PagePosition {
public:
    PageNumber(int section, int page) : PagePosition(section), page(page) {}
    void CopyData(const PagePosition& other) override { page = static_cast<const PageNumber&>(other).page; }
    int CompareData(const PagePosition& other) const override {
        const int theirs = static_cast<const PageNumber&>(other).page;
        return page < theirs ? -1 : page > theirs ? 1 : 0;
    }
    int page;
};

class PlainPage : public BinderPage {
public:
    PlainPage(const QColor& colour, bool rightPage, const QString& title)
        : BinderPage(colour, rightPage), m_title(title) {}
    void Fill(PagePosition& position, const ItemSelection& selection) override {
        BinderPage::Fill(position, selection);
        static_cast<PageNumber&>(position).page += 1;
    }
    QString GetHeaderText() const override { return m_title; }

private:
    QString m_title;
};

class PlainPair : public PagePair {
public:
    PlainPair(const PageContext& context, int start)
        : PagePair(context, std::make_unique<PageNumber>(context.section, start),
                   std::make_unique<PageNumber>(context.section, start),
                   std::make_unique<PageNumber>(context.section, start), std::make_unique<ItemSelection>(),
                   false) {
        const QString title = context.sectionObject ? context.sectionObject->Name() : QString();
        SetPages(std::make_unique<PlainPage>(context.colour, false, title),
                 std::make_unique<PlainPage>(context.colour, true, title));
    }
    void InsertItem(std::unique_ptr<CItem>, int) override {}
    int GetRibbonId() const override { return kRibbons[std::clamp(Context().section, 0, 4)]; }
    int GetHelpId() const override { return kPairHelpIds[std::clamp(Context().section, 0, 4)]; }
    void StepPosition(PagePosition& position, int step) override {
        auto& p = static_cast<PageNumber&>(position);
        if (step == 1)
            p.page = static_cast<const PageNumber&>(EndPosition()).page;
        else if (step == 2)
            p.page = std::max(0, static_cast<const PageNumber&>(FirstPosition()).page - 2);
    }
    bool IsStart(const PagePosition& position) const override {
        return static_cast<const PageNumber&>(position).page <= 0;
    }
    bool IsEnd(const PagePosition& position) const override {
        return static_cast<const PageNumber&>(position).page > kPlainPages;
    }
};

class PlainPlannerSection : public PlannerSection {
public:
    using PlannerSection::PlannerSection;
    int SetPosition(PagePosition& position, int mode) override {
        auto* p = dynamic_cast<PageNumber*>(&position);
        if (p && mode >= 0)
            p->page = mode == PositionMode::First ? 0 : mode == PositionMode::Last ? kPlainPages + 1 : 1;
        return mode;
    }
    std::unique_ptr<PagePosition> NewPosition(int section) override {
        return std::make_unique<PageNumber>(section, 1);
    }
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override {
        const auto* p = dynamic_cast<const PageNumber*>(position);
        return std::make_unique<PlainPair>(context, p ? p->page : 1);
    }
};

} // namespace

std::unique_ptr<PlannerSectionData> MakeSection(CTessarineDoc& document, int index) {
    if (index < 0 || index >= SectionIndex::Count)
        return nullptr;
    if (index == SectionIndex::Diary)
        return std::make_unique<DiarySection>(document, index);
    return std::make_unique<PlainPlannerSection>(document, index);
}

SectionFactory MakeSectionFactory() {
    return [](CTessarineDoc& document, int index) { return MakeSection(document, index); };
}
