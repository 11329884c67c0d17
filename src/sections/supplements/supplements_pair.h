#pragma once
// The Supplements' two facing pages. Every supplement begins on a right page and fills whole spreads, so
// an even page is always shown on the right with the page before it on the left; the first supplement's
// first page faces the section's divider card. A new page size lays the supplements out again and keeps
// the paragraph that opened the right page in view.
#include "binder/command_router.h"
#include "binder/page_pair.h"
#include "sections/supplements/supplement_book.h"

class SupplementsPage;
class SupplementsSection;

class SupplementsPagePair : public PagePair, public CommandTarget {
public:
    SupplementsPagePair(const PageContext& context, SupplementsSection& section, const PagePosition& start);

    void Layout(DrawContext& context, DrawFlag flag) override;
    // Step 2 (back) goes two pages before the first position.
    void StepPosition(PagePosition& position, PositionStep step) override;
    // Moves an even page (or the place after the last) back one page, so that it shows on the right.
    int CompareWithFirst(PagePosition& position) override;
    bool IsStart(const PagePosition& position) const override;
    bool IsEnd(const PagePosition& position) const override;
    // With no supplements in use there is nowhere to turn.
    bool IsAtStart() const override;
    bool IsAtEnd() const override;
    bool TurnPage(TurnDirection direction) override;

    // Next Supplement and Previous Supplement.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    // To the first page of the supplement after the one on the right page.
    void NextSupplement();
    // To the first page of the supplement on the left page: its start, or the previous supplement's.
    void PreviousSupplement();

    // Shows the spread that holds `place`.
    void GoToPlace(const SupplementPlace& place);
    // Forgets the places shown (the list in use was replaced), so that the next move fills afresh.
    void ResetPositions();
    // Fills both pages afresh at `place` and paints them.
    void Refill(const SupplementPlace& place);

    // The page on `side` (kept even while a divider card stands in for it).
    SupplementsPage* SupplementsPageAt(PairSide side) const {
        return side == PairSide::Left ? left_ : right_;
    }
    // The place on the right page; after the last when a card stands there.
    SupplementPlace RightPlace() const;
    // The supplement being read: the right page's, or the left page's when the right is a card.
    CSupplement* ShownSupplement() const;
    const SupplementBook& Book() const { return book_; }

private:
    // The first place of the first supplement; after the last with none in use.
    SupplementPlace FirstPlace() const;

    SupplementBook book_;
    SupplementsPage* left_ = nullptr;
    SupplementsPage* right_ = nullptr;
};
