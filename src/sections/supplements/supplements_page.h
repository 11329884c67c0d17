#pragma once
// One page of a supplement: the header in the Supplements' purple with the supplement's title and its
// group's icon, and the typeset page in the content rectangle. A page without a supplement is a blank
// page headed "Supplements"; a double click on it asks for supplements to insert.
#include "binder/binder_page.h"
#include "sections/supplements/supplement_position.h"

#include <memory>

class CSupplement;
class SupplementBook;
class SupplementStyleMetrics;

class SupplementsPage : public BinderPage {
public:
    SupplementsPage(const QColor& sectionColour, PairSide side, const SupplementBook& book);
    // A page with a book of its own: the printed page, which no pair shares a book with.
    SupplementsPage(const QColor& sectionColour, PairSide side, std::unique_ptr<SupplementBook> book);
    ~SupplementsPage() override;

    Element* OnLButtonDblClk(MouseEvent& event) override;
    int GetHelpId() const override;
    // The base layout, then the supplement laid out for the content rectangle.
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    // Shows the page at `position` and moves the position one page on.
    void Fill(PagePosition& position, const ItemSelection& selection) override;
    // The same on the printer, with the printer's metrics: printed pages are not padded to spreads. A
    // position at `end` shows nothing and stays.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) override;
    QString GetHeaderText() const override;

    const SupplementPlace& Place() const { return place_; }
    // The supplement shown; none on a page without one.
    CSupplement* Supplement() const;

private:
    SupplementsPage(const QColor& sectionColour, PairSide side, std::unique_ptr<SupplementBook> own,
                    const SupplementBook* shared);
    void Show(const SupplementPlace& place);

    std::unique_ptr<SupplementBook> ownBook_; // before book_, which may refer to it
    const SupplementBook& book_;
    SupplementPlace place_;
    std::unique_ptr<SupplementStyleMetrics> printMetrics_;
};
