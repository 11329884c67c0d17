/*
 * Shows numbered blank pages for a section, with 0 and kPages + 1 as the places before and after
 * them. The section object makes positions and pairs; a pair gets three separate positions that
 * start equal. Positions are cast without a check, so one of another section must be filtered out
 * first, as CreatePagePair does.
 */
#include "binder/placeholder_section.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "resources/menus.h"

namespace {

int PageOf(const PagePosition& position) {
    return PageNumberPosition::Of(position).value;
}

class BlankPage : public BinderPage {
public:
    BlankPage(const QColor& colour, PairSide side, const QString& title)
        : BinderPage(colour, side), title_(title) {
        SetContextMenu(MenuId::Bars);
    }
    void Fill(PagePosition& position, const ItemSelection& selection) override {
        BinderPage::Fill(position, selection);
        PageNumberPosition::Of(position).value += 1;
    }
    QString GetHeaderText() const override { return title_; }
    void Draw(DrawContext& context, DrawFlag flag) override {
        BinderPage::Draw(context, flag);
        // Ruled like an empty planner page.
        const Rect content = GetContentRect();
        // Rules are 18 apart and stop short of the last 4 units: content from 0 to 100 gets lines
        // at 18, 36, 54, 72 and 90.
        for (int y = content.top + 18; y < content.bottom - 4; y += 18)
            DrawRule(context, y);
    }

private:
    QString title_;
};

class BlankPagePair : public PagePair {
public:
    BlankPagePair(const PageContext& context, int start)
        : PagePair(context, std::make_unique<PageNumberPosition>(context.section, start),
                   std::make_unique<PageNumberPosition>(context.section, start),
                   std::make_unique<PageNumberPosition>(context.section, start),
                   std::make_unique<ItemSelection>(), false) {
        const QString title = context.sectionObject ? context.sectionObject->Name() : QString();
        SetPages(std::make_unique<BlankPage>(context.colour, PairSide::Left, title),
                 std::make_unique<BlankPage>(context.colour, PairSide::Right, title));
    }
    void StepPosition(PagePosition& position, PositionStep step) override {
        // ToEnd copies the end position's page; any other step goes two pages before the first
        // position, never below 0: from 5 to 3, from 1 to 0.
        PageNumberPosition::Of(position).value =
            step == PositionStep::ToEnd ? PageOf(EndPosition()) : std::max(0, PageOf(FirstPosition()) - 2);
    }
    bool IsStart(const PagePosition& position) const override { return PageOf(position) <= 0; }
    // With kPages at 6, pages 1 to 6 are neither start nor end, and 7 is the first that counts as
    // the end.
    bool IsEnd(const PagePosition& position) const override {
        return PageOf(position) > PlaceholderSection::kPages;
    }
};

} // namespace

PositionMode PlaceholderSection::SetPosition(PagePosition& position, PositionMode mode) {
    int& page = PageNumberPosition::Of(position).value;
    if (mode == PositionMode::Natural)
        page = 1;
    else if (mode == PositionMode::First)
        page = 0;
    else if (mode == PositionMode::Last)
        page = kPages + 1;
    return mode;
}

std::unique_ptr<PagePosition> PlaceholderSection::NewPosition() {
    return std::make_unique<PageNumberPosition>(Id());
}

std::unique_ptr<PagePair> PlaceholderSection::CreatePagePair(const PageContext& context,
                                                             const PagePosition* position) {
    // The section test comes before the cast, so a position of another section is not read as a
    // page number; such a position, or none, opens page 1.
    const int start = position && position->Section() == context.section ? PageOf(*position) : 1;
    return std::make_unique<BlankPagePair>(context, start);
}
