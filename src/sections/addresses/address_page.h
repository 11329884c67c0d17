#pragma once
// An address page: rows of equal height down the page, one address to a row in the layout shown, grey
// dotted rules between the rows (not in the Telephone List), and a header naming the first and last
// addresses of the page, or the letter of a page without addresses.
#include "binder/binder_page.h"
#include "sections/addresses/address_line.h"

#include <vector>

class AddressStore;
class CAddress;
class ViewHost;

// The header of a page showing `shown` (in book order) of letter group `group`, with `rows` rows a page.
QString AddressHeaderText(const std::vector<const CAddress*>& shown, int rows, int group);

class AddressPage : public BinderPage {
public:
    AddressPage(const QColor& sectionColour, PairSide side, const AddressStore* store, AddressMarker marker,
                ViewHost* view);

    int GetHelpId() const override;
    // A double click outside the lines inserts an address.
    Element* OnLButtonDblClk(MouseEvent& event) override;
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    // Gives each line its row and lets it measure itself there.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;
    // Shows the rows of the position's group from its offset; the position moves past them, to the next
    // group when the group is done.
    void Fill(PagePosition& position, const ItemSelection& selection) override;
    void SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) override;
    QString GetHeaderText() const override;

    // How the next Fill shows the book.
    void SetShape(int layout, int rows, bool checkboxes);
    // The rows a page `pageHeight` high holds in `layout`.
    int MeasureRows(DrawContext& context, int pageHeight, int layout) const;

    int ShownLayout() const { return layout_; }
    int Rows() const { return rows_; }
    int RowHeight() const { return rowHeight_; }
    int Group() const { return group_; }
    AddressLine* LineAt(int index) const;

private:
    const AddressStore* store_;
    AddressMarker marker_;
    ViewHost* view_;
    int layout_ = 1;
    int rows_ = 1;
    int rowHeight_ = 0;
    int numbersWidth_ = 0; // the widest numbers of the Telephone List on this page
    bool checkboxes_ = false;
    int group_ = 1;
};
