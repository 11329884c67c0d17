#pragma once
// The Addresses' two facing pages, with the A-Z index strips along the binder's outer edges like the cut
// letter tabs of a paper address book. The layout (Full Address, Compact Address, Telephone List) fixes the
// rows of a page; the pages run through the book group after group, and a click on a letter cell turns to
// that letter's first page. The pair carries out the Addresses' editing, mark, layout and checkbox commands.
#include "binder/command_router.h"
#include "binder/page_pair.h"
#include "sections/addresses/address_position.h"

class AddressPage;
struct AddressFields;
class AddressStore;
class QWidget;

// Where the index strips stand: a column `width` wide on each outer edge, cells `cellHeight` high from
// `top`, one per letter group, the groups from `rightFirst` on the right-hand strip, the rest on the left.
struct IndexStrips {
    Rect left; // the columns, from the pages' top to their bottom
    Rect right;
    int top = 0;
    int cellHeight = 0;
    int rightFirst = AddressGroup::First;

    // The cell of a group (1 to 27), on the side it stands on now.
    Rect Cell(int group) const;
    bool OnRight(int group) const { return group >= rightFirst; }
    // The group whose cell holds the point, or 0.
    int GroupAt(int x, int y) const;
};

// The letter cells as the pointer meets them: clicks and menus are the pair's, What's This is their own.
class AddressIndexCells : public Element {
public:
    explicit AddressIndexCells(Element& pair) : pair_(pair) {}
    Element* OnLButtonDown(MouseEvent& event) override { return pair_.OnLButtonDown(event); }
    Element* OnLButtonDblClk(MouseEvent& event) override { return pair_.OnLButtonDblClk(event); }
    Element* OnRButtonDown(MouseEvent& event) override { return pair_.OnRButtonDown(event); }
    Element* OnContextMenu(MouseEvent& event) override { return pair_.OnContextMenu(event); }
    int GetHelpId() const override;
    void Draw(DrawContext&, DrawFlag) override {} // the pair draws the strips

private:
    Element& pair_;
};

class AddressPair : public PagePair, public CommandTarget {
public:
    // Shows the pages holding `position`; layout and checkboxes come from the settings.
    AddressPair(const PageContext& context, const PagePosition& position);
    // Remembers the layout and the checkboxes for next time.
    ~AddressPair() override;

    // Makes room for the strips beside the pages, then lays the pair out.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // The pair, then the strips: all of them on a full paint, the cells that changed side otherwise.
    void Draw(DrawContext& context, DrawFlag flag) override;
    // A letter cell claims the point even over a divider card.
    Element* HitTest(int x, int y) override;
    // The index strips' letters, as parts.
    void Describe(AccessibleDescription& description) const override;
    // A click on a letter cell turns to the letter's first page.
    Element* OnLButtonDown(MouseEvent& event) override;
    // Up and Down select the address before or after the selected one, turning the pages to it; Enter opens
    // the selected address.
    void OnKeyDown(KeyEvent& event) override;
    // A letter turns to its group and selects the group's first address, as its cell on the strip does.
    void OnChar(KeyEvent& event) override;

    bool TurnPage(TurnDirection direction) override;
    void SelectItem(CItem* item) override;
    void Paste(std::unique_ptr<CItem> item) override;
    void PasteText(const QString& text) override;
    bool TakesContactCards() const override { return true; }
    void ShowStoreChange(const StoreChange& change) override;
    // Step 1: the end position; step 2: two pages back.
    void StepPosition(PagePosition& position, PositionStep step) override;
    void PositionOfItem(PagePosition& position, const CItem* item) override;
    bool IsAtEnd() const override;
    // Moves the position back to the start of the pair that shows it, then compares it with the first.
    int CompareWithFirst(PagePosition& position) override;
    void OnLayout(DrawContext& context) override;
    void AfterFill() override;
    bool IsStart(const PagePosition& position) const override;
    bool IsEnd(const PagePosition& position) const override;

    // Layouts (a radio group) and Show/Hide Checkboxes.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // Shows the layout of a layout command, keeping the selection in view; others are ignored.
    void SetLayout(int command);
    int GetLayout() const { return layout_; }
    void ShowCheckboxes(bool show);
    bool CheckboxesShown() const { return checkboxes_; }
    // Turns to the first page of a letter group.
    void GoToGroup(int group);

    int RowsPerPage() const { return rows_; }
    const IndexStrips& Strips() const { return strips_; }
    AddressPage* AddressPageAt(PairSide side) const {
        return side == PairSide::Left ? leftPage_ : rightPage_;
    }
    CAddress* SelectedAddress() const;
    AddressBook Book() const;

protected:
    ItemStore* RecordStore() const override;
    const ItemSheet* RecordSheet() const override;

private:
    AddressStore* Store() const;
    // Selects the address at `index` of the store (kept within it), on the pages that show it.
    void SelectAddressAt(int index);
    void MarkAddress(CAddress& address, bool marked);
    // Shows `address`'s mark on the lines of the pages that show it, in place; false when none does.
    bool ShowMarkInPlace(const CAddress& address);
    // Adds the addresses of the vCard text as one step; a damaged card is told and adds none.
    void PasteCards(const QString& text);
    // Measures the rows again and hands the shape to the pages.
    void Reshape(DrawContext* context);
    // Fills both pages again from `place` and repaints the pair in full.
    void RefillAt(const AddressPlace& place);
    void DrawStrips(DrawContext& context, bool full);
    void DrawStripColumn(DrawContext& context, PairSide side);
    void DrawCell(DrawContext& context, int group);

    int layout_;
    bool checkboxes_;
    int rows_ = 1;
    IndexStrips strips_;
    AddressIndexCells cells_{*this};
    // What the strips showed when last drawn: the first group on the right, and the dividers.
    int drawnRightFirst_ = 0;
    bool drawnDivider_[2] = {false, false};
    AddressPage* leftPage_ = nullptr;
    AddressPage* rightPage_ = nullptr;
};
