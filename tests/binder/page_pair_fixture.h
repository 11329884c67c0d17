/*
 * Builds a miniature planner section whose content is plain numbers, so that a test can see from
 * the numbers alone how page pairs turn, fill and highlight. The section chooses a starting number
 * and creates the pair, and the pair owns two pages that are filled from a position. Filling a
 * page takes the position's number and moves the position on, so pages filled one after another
 * from the same position show consecutive numbers. The pages and the pair count or record what is
 * done to them for the tests to read.
 */
#pragma once
// A small section for page-pair tests: positions are page numbers, each page shows one number, and the
// section has pages 0 to 3.
#include "binder/binder_host.h"
#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "support/recording_host.h"

#include <QStringList>

#include <vector>

namespace pairtest {

using ::RecordingHost;

inline constexpr SectionId kSection = SectionId::Tasks;
inline constexpr int kLastPage = 3;

using NumberPosition = ValuePosition<int>;

// The position must really be a NumberPosition, as the value is read through that type.
inline int PageOf(const PagePosition& position) {
    return NumberPosition::Of(position).value;
}

// Selects a number; a page highlights it when it shows that number.
class NumberSelection : public ItemSelection {
public:
    explicit NumberSelection(int number = -1) : number(number) {}
    void Assign(const ItemSelection& other) override {
        // The cast is unchecked, so a selection of another kind must not be passed here or to
        // Equals.
        number = static_cast<const NumberSelection&>(other).number;
    }
    bool Equals(const ItemSelection& other) const override {
        return number == static_cast<const NumberSelection&>(other).number;
    }
    int number;
};

class NumberPage : public BinderPage {
public:
    using BinderPage::BinderPage;
    // The base sees the position before it moves. With the position at 1 the page shows 1 and
    // leaves 2 for the next page to fill.
    void Fill(PagePosition& position, const ItemSelection& selection) override {
        BinderPage::Fill(position, selection);
        auto& p = NumberPosition::Of(position);
        number = p.value;
        ++p.value;
        ++fills;
    }
    void SetHighlight(DrawContext&, const ItemSelection& selection, bool on) override {
        // Nothing is drawn. The number and the on or off state are kept in call order, so a test
        // can check that an old highlight is removed before a new one is set.
        highlights.push_back({static_cast<const NumberSelection&>(selection).number, on});
    }
    Element* OnLButtonDown(MouseEvent& event) override {
        // The base gets the click first. One that it answers with an element, such as a page
        // corner, is not counted as a selecting click.
        if (Element* corner = BinderPage::OnLButtonDown(event))
            return corner;
        ++selectingClicks;
        return nullptr;
    }
    QString GetHeaderText() const override {
        return header.isEmpty() ? QStringLiteral("Page %1").arg(number) : header;
    }

    int number = -1;
    int fills = 0;
    int selectingClicks = 0;
    QString header;
    std::vector<std::pair<int, bool>> highlights;
};

class NumberPair : public PagePair {
public:
    explicit NumberPair(const PageContext& context, int start = 0)
        : PagePair(context, std::make_unique<NumberPosition>(context.section, start),
                   std::make_unique<NumberPosition>(context.section, start),
                   std::make_unique<NumberPosition>(context.section, start),
                   std::make_unique<NumberSelection>(), true) {
        auto left = std::make_unique<NumberPage>(context.colour, PairSide::Left);
        auto right = std::make_unique<NumberPage>(context.colour, PairSide::Right);
        left->SetContextMenu(217, 32776);
        right->SetContextMenu(217, 32776);
        // The raw pointers are taken before SetPages, because left and right are empty once they
        // have been moved. They do not own the pages.
        leftPage = left.get();
        rightPage = right.get();
        SetPages(std::move(left), std::move(right));
    }
    // Back by one spread, never before page 0 (which faces the divider).
    void StepPosition(PagePosition& position, PositionStep step) override {
        // The new value is worked out from the pair's first position, not from the one passed in:
        // a first page of 3 gives 1, and a first page of 1 gives 0 instead of -1. Other steps are
        // left to the base.
        if (step == PositionStep::ToFirst)
            NumberPosition::Of(position).value = std::max(0, PageOf(FirstPosition()) - 2);
        else
            PagePair::StepPosition(position, step);
    }
    bool IsStart(const PagePosition& position) const override { return PageOf(position) <= 0; }
    // The last page itself already counts as the end, just as page 0 counts as the start.
    bool IsEnd(const PagePosition& position) const override { return PageOf(position) >= kLastPage; }
    void AfterFill() override { ++afterFills; }

    // "L|R" with the numbers shown, "div" for a divider.
    QString Spread() const {
        auto side = [this](PairSide s) {
            const BinderPage* page = Page(s);
            // The divider test must come before the cast, since a divider page is no NumberPage
            // and has no number.
            return page->IsDivider() ? QStringLiteral("div")
                                     : QString::number(static_cast<const NumberPage*>(page)->number);
        };
        return side(PairSide::Left) + QLatin1Char('|') + side(PairSide::Right);
    }

    NumberPage* leftPage;
    NumberPage* rightPage;
    int afterFills = 0;
};

class NumberSection : public PlannerSection {
public:
    NumberSection() : PlannerSection(kSection, nullptr) {}
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override {
        // A mode other than First or Last leads to page 1. The mode is handed back unchanged.
        NumberPosition::Of(position).value = mode == PositionMode::First  ? 0
                                             : mode == PositionMode::Last ? kLastPage
                                                                          : 1;
        return mode;
    }
    std::unique_ptr<PagePosition> NewPosition() override {
        return std::make_unique<NumberPosition>(kSection);
    }
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override {
        // Without a position the pair opens at page 1, the same page that SetPosition gives for
        // the other modes.
        return std::make_unique<NumberPair>(context, position ? PageOf(*position) : 1);
    }
};

// A tab stand-in: only its rectangle matters to a divider.
class TabStub : public Element {
public:
    // The rectangle is set once, at construction, and Draw leaves the surface untouched, so a stub
    // adds nothing to the recorded calls.
    explicit TabStub(const Rect& rect) { SetRect(rect); }
    void Draw(DrawContext&, DrawFlag) override {}
};

} // namespace pairtest
