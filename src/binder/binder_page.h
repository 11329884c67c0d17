#pragma once
// One sheet of the binder: a left or a right page with a coloured header band, a turned-up corner that turns
// the pair, and the content a section fills in. Sections derive their pages from BinderPage; the pair uses
// DividerPage for the coloured cards at either end of a section.
#include "binder/container_element.h"
#include "binder/pair_side.h"

#include <QColor>
#include <QImage>
#include <QString>

class CItem;
class ItemSelection;
class PagePosition;

class BinderPage : public ContainerElement {
public:
    BinderPage(const QColor& sectionColour, PairSide side);
    ~BinderPage() override;

    // A click on the corner turns the pair (forwards on a right page, back on a left page) and returns this
    // page; any other click returns none.
    Element* OnLButtonDown(MouseEvent& event) override;
    // Selects like a left click (except on the corner), then shows the page's menu.
    Element* OnContextMenu(MouseEvent& event) override;
    int GetHelpId() const override;
    // Measures the header, then places the children below it.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // The sheet with its header, the children, then the corner.
    void Draw(DrawContext& context, DrawFlag flag) override;
    // The rectangle inside the margins and below the header.
    Rect GetContentRect() const override;
    // A page named by its header; a divider card shows nothing.
    void Describe(AccessibleDescription& description) const override;

    // Shows what lies at `position` and moves the position past it. The base shows nothing.
    virtual void Fill(PagePosition& position, const ItemSelection& selection);
    // The same for a printed page, which stops at `end`. The base shows nothing.
    virtual void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end);
    // A stored record was inserted (previous none) or replaced `previous`.
    virtual void OnItemChanged(DrawContext& context, const CItem* item, const CItem* previous);
    // Highlights (on) or clears the highlight of whatever shows the selection.
    virtual void SetHighlight(DrawContext& context, const ItemSelection& selection, bool on);
    // Draws for the printer, then the footer, with the footer note at its right end.
    virtual void Print(DrawContext& context);
    // Text printed at the right of the footer line (the page number and date); none when empty.
    void SetFooterNote(const QString& note) { footerNote_ = note; }
    const QString& FooterNote() const { return footerNote_; }
    // The turned-up corner at the bottom outer corner; nothing on the printer.
    virtual void DrawCorner(DrawContext& context, DrawFlag flag);
    virtual QString GetHeaderText() const;

    // A grey dotted rule across the page at `y`, inset 4 at each end when the page has a border.
    void DrawRule(DrawContext& context, int y);
    // Lays out for the printer if needed, then prints.
    void PrintUpdate(DrawContext& context);
    // Sizes the page for print format `format` (Full page or a planner format, upright or wide) within
    // `fullPage`, with the format's margins and room for the footer line below them.
    virtual void ApplyPageFormat(DrawContext& context, int format, const Rect& fullPage, bool wide);

    virtual bool IsDivider() const { return false; }
    bool IsRightPage() const { return rightPage_; }
    PairSide Side() const { return rightPage_ ? PairSide::Right : PairSide::Left; }
    // Where the corner bitmap lies; clicks there turn the page.
    Rect CornerRect() const;
    int CornerBitmapId() const { return cornerBitmap_; }

    QColor PaperColour() const { return paperColour_; }
    QColor SectionColour() const { return sectionColour_; }
    QColor HeaderColour() const { return headerColour_; }
    void SetHeaderColour(const QColor& colour) { headerColour_ = colour; }
    int HeaderHeight() const { return headerHeight_; }
    bool EraseContent() const { return eraseContent_; }
    void SetEraseContent(bool erase) { eraseContent_ = erase; }
    bool HasBorder() const { return border_; }
    void SetBorder(bool border) { border_ = border; }
    // A picture in the header's outer end: a bitmap drawn as it is, or an icon drawn 16 x 16.
    void SetHeaderBitmap(const QImage& bitmap) { headerBitmap_ = bitmap; }
    void SetHeaderIcon(const QImage& icon) { headerIcon_ = icon; }
    // The program's icon `iconId`, drawn at the surface's pixel ratio each time the header is.
    void SetHeaderIcon(int iconId) { headerIconId_ = iconId; }

    // Each of red, green and blue moved halfway towards 256: the header tint of a section colour.
    static QColor Lightened(const QColor& colour);

protected:
    // The paper with its outline and the header band; what Draw paints before the children.
    void DrawSheet(DrawContext& context, DrawFlag flag);
    void SetPaperColour(const QColor& colour) { paperColour_ = colour; }
    void SetHeaderHeight(int height) { headerHeight_ = height; }

private:
    void DrawHeader(DrawContext& context, DrawFlag flag);

    int cornerBitmap_;
    QString footerNote_;
    QColor paperColour_ = QColor(255, 255, 255);
    QColor sectionColour_;
    QColor headerColour_;
    int headerHeight_ = 0;
    bool eraseContent_ = false;
    bool border_ = true;
    bool rightPage_;
    QImage headerBitmap_;
    QImage headerIcon_;
    int headerIconId_ = -1;
};

// The coloured card at either end of a section. Its paper is the colour of the section it opens (or of the
// next section, on the right), and the flap of that section's tab is drawn over its outer edge.
class DividerPage : public BinderPage {
public:
    // `tab` is the tab whose flap shows; none for the grey card after the last section.
    DividerPage(const QColor& colour, PairSide side, const Element* tab);

    void Draw(DrawContext& context, DrawFlag flag) override;
    bool IsDivider() const override { return true; }
    const Element* Tab() const { return tab_; }
    // The flap: 5 wide across the outer edge towards the tab, 3 beyond the tab at each end; empty without a
    // tab.
    Rect FlapRect() const;

private:
    const Element* tab_;
};
