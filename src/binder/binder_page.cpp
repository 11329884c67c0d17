/*
 * Lays out and paints one page of the binder: the paper, the coloured header band, the child
 * elements and the corner that turns the page. Layout measures the header before the children,
 * because the content area starts below it. A click in the corner goes to the page pair as a page
 * turn. For paper, ApplyPageFormat sets the size and margins, and PrintUpdate then lays the page
 * out if needed and prints it with a footer in the space those margins keep free. The divider card
 * adds a flap that joins it to its section tab.
 */
#include "binder/binder_page.h"

#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "binder/page_pair.h"
#include "binder/surface_scopes.h"
#include "binder/view_host.h"
#include "resources/artwork/artwork.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"

namespace {

constexpr int kHeaderFont = 3;
constexpr int kFooterFont = 20;
constexpr int kPictureRoom = 22; // what a header picture takes from the text
// Taken from the 22 units of kPictureRoom, this leaves 6 between the picture and the header text.
constexpr int kIconSize = 16;
const QColor kRuleGrey(128, 128, 128);

} // namespace

// The side settles the corner picture, the margins and the direction of a page turn. Margins are
// given as left, top, right and bottom, so a right page keeps its 21 units on the left.
BinderPage::BinderPage(const QColor& sectionColour, PairSide side)
    : cornerBitmap_(side == PairSide::Right ? ArtworkId::PageCornerRight : ArtworkId::PageCornerLeft),
      sectionColour_(sectionColour), headerColour_(Lightened(sectionColour)),
      rightPage_(side == PairSide::Right) {
    // The wider margin lies on the ring side.
    if (rightPage_)
        SetMargins(21, 4, 7, 17);
    else
        SetMargins(7, 4, 21, 17);
}

BinderPage::~BinderPage() = default;

QColor BinderPage::Lightened(const QColor& colour) {
    // Goes half of the way to 256: 0 becomes 128, 100 becomes 178 and 255 stays 255.
    auto lighten = [](int c) { return c + (256 - c) / 2; };
    return QColor(std::min(255, lighten(colour.red())), std::min(255, lighten(colour.green())),
                  std::min(255, lighten(colour.blue())));
}

Rect BinderPage::CornerRect() const {
    const QSize size = ArtworkSize(cornerBitmap_);
    // Without a picture there is no corner to click, and the empty rectangle says so.
    if (!size.isValid())
        return {};
    // The corner sits at the bottom on the outer side, away from the rings.
    const int left = rightPage_ ? rect_.right - size.width() : rect_.left;
    return Rect(left, rect_.bottom - size.height(), left + size.width(), rect_.bottom);
}

Element* BinderPage::OnLButtonDown(MouseEvent& event) {
    // Null leaves the click unclaimed. In the corner the page claims it even when the event
    // carries no pair to turn.
    if (!CornerRect().Contains(event.x, event.y))
        return nullptr;
    if (event.pair)
        event.pair->TurnPage(rightPage_ ? TurnDirection::Forwards : TurnDirection::Back);
    return this;
}

Element* BinderPage::OnContextMenu(MouseEvent& event) {
    int helpId = HelpId::PageCorner;
    // In the corner the left-click step is skipped, since it would turn the page under the menu;
    // the corner has a help topic of its own instead.
    if (!CornerRect().Contains(event.x, event.y)) {
        // A right click selects what lies under it, as a left click would, before the menu opens.
        OnLButtonDown(event);
        helpId = GetHelpId();
    }
    if (event.view && contextMenuId_ != -1) {
        const QPoint client(event.x, event.y);
        // Set before the menu opens, so that the help target is in place whatever is chosen from
        // it.
        event.view->SetWhatsThisTarget(helpId, client);
        event.view->TrackContextMenu(contextMenuId_, event.view->ClientToScreen(client), defaultCommand_,
                                     this);
    }
    return this;
}

int BinderPage::GetHelpId() const {
    return HelpId::View;
}

void BinderPage::Layout(DrawContext& context, DrawFlag flag) {
    // The 6 extra units are the 3 above and 3 below the text that DrawHeader leaves. This must
    // come before the children are laid out, as GetContentRect depends on it.
    headerHeight_ = context.FontHeight(kHeaderFont) + 6;
    ContainerElement::Layout(context, flag);
}

Rect BinderPage::GetContentRect() const {
    // A right page at 0, 0, 300, 400 with a header of 20 has its content from 21, 24 to 293, 383.
    return Rect(rect_.left + marginLeft_, rect_.top + headerHeight_ + marginTop_, rect_.right - marginRight_,
                rect_.bottom - marginBottom_);
}

void BinderPage::Draw(DrawContext& context, DrawFlag flag) {
    // The order is the stacking: the sheet would cover the children, and children drawn last could
    // cover the corner.
    DrawSheet(context, flag);
    ContainerElement::Draw(context, flag);
    DrawCorner(context, flag);
}

void BinderPage::DrawSheet(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    SurfaceState state(context);
    if (flag != DrawFlag::Immediate) {
        surface->SelectPen(SurfacePen{PenStyle::Solid, border_ ? QColor(0, 0, 0) : QColor(255, 255, 255)});
        surface->SelectBrush(SurfaceBrush::Solid(paperColour_));
        surface->DrawRectangle(rect_);
    } else if (eraseContent_) {
        // An immediate redraw clears the content area alone and leaves the outline and margins as
        // they are. With eraseContent_ off, nothing is cleared.
        surface->SelectPen(SurfacePen{PenStyle::Solid, paperColour_});
        surface->SelectBrush(SurfaceBrush::Solid(paperColour_));
        surface->DrawRectangle(GetContentRect());
    }
    surface->SetBackMode(BackMode::Transparent);
    if (headerHeight_ != 0)
        DrawHeader(context, flag);
}

void BinderPage::DrawHeader(DrawContext& context, DrawFlag flag) {
    DrawSurface& surface = *context.Surface();
    const bool printing = flag == DrawFlag::Print;
    const int bandBottom = rect_.top + headerHeight_;
    if (printing) {
        // On paper the band gets a black outline of its own from the pen; on screen it is filled
        // without one.
        surface.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
        surface.SelectBrush(SurfaceBrush::Solid(headerColour_));
        surface.DrawRectangle(Rect(rect_.left, rect_.top, rect_.right, bandBottom));
    } else {
        // Inside the outline, which stays black.
        surface.FillRect(Rect(rect_.left + 1, rect_.top + 1, rect_.right - 1, bandBottom),
                         SurfaceBrush::Solid(headerColour_));
    }
    surface.SetTextColour(DrawContext::ContrastColour(headerColour_));
    context.SelectFont(kHeaderFont);

    int outer = rightPage_ ? marginRight_ : marginLeft_;
    // ApplyPageFormat gives a page without a planner format no side margins, and the header would
    // otherwise start at the very edge of the sheet.
    if (printing && outer == 0)
        outer = 14;
    Rect text(rect_.left + outer, rect_.top + 3, rect_.right - outer, bandBottom - 3);
    // An icon of the program's own is drawn for the surface, so that it stays sharp at any ratio and zoom.
    const QImage icon =
        headerIconId_ >= 0 ? ArtworkIcon(headerIconId_, kIconSize, surface.DevicePixelRatio()) : headerIcon_;
    const bool hasPicture = !headerBitmap_.isNull() || !icon.isNull();
    // Pictures are for the screen only, so a printed header keeps its full width for text. The
    // picture takes the outer end and the text gives way on that side.
    if (hasPicture && !printing) {
        const int pictureX = rightPage_ ? rect_.right - outer - kIconSize : rect_.left + outer;
        // In a band 27 high the picture starts (27 - 21) / 2 + 3 = 6 below the page's top.
        const int pictureY = rect_.top + (headerHeight_ - 21) / 2 + 3;
        if (rightPage_)
            text.right -= kPictureRoom;
        else
            text.left += kPictureRoom;
        // An icon wins over a header bitmap when both are set.
        if (!icon.isNull())
            surface.StretchBlt(Rect(pictureX, pictureY, pictureX + kIconSize, pictureY + kIconSize), icon);
        else
            surface.BitBlt(pictureX, pictureY, headerBitmap_, BlitOp::Copy);
    }
    const QString header = GetHeaderText();
    if (!header.isEmpty())
        context.DrawClippedText(header, -1, text, rightPage_ ? TextAlignment::Right : TextAlignment::Left);
}

void BinderPage::Fill(PagePosition&, const ItemSelection&) {
    // The base page has nothing to fill in; it marks the layout as stale, which PrintUpdate looks
    // at.
    needsLayout_ = true;
}

void BinderPage::FillForPrint(DrawContext&, PagePosition&, const PagePosition&) {}

void BinderPage::OnItemChanged(DrawContext&, const CItem*, const CItem*) {}

void BinderPage::SetHighlight(DrawContext&, const ItemSelection&, bool) {}

void BinderPage::Print(DrawContext& context) {
    Draw(context, DrawFlag::Print);
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    SurfaceState state(context);
    context.SelectFont(kFooterFont);
    surface->SetTextColour(QColor(0, 0, 0));
    surface->SetBackMode(BackMode::Transparent);
    // The same height that ApplyPageFormat adds to the bottom margin, so the footer falls below
    // the content area.
    const int y = rect_.bottom - (context.FontHeight(kFooterFont) + 8);
    surface->TextOut(rect_.left + marginLeft_, y, LoadString(StringId::PrintFooter));
    if (!footerNote_.isEmpty())
        surface->TextOut(rect_.right - marginRight_ - context.TextWidth(kFooterFont, footerNote_), y,
                         footerNote_);
}

void BinderPage::DrawCorner(DrawContext& context, DrawFlag flag) {
    // Either sign of printing is enough, as nobody can turn a page by its corner on paper.
    if (flag == DrawFlag::Print || context.IsPrinter())
        return;
    const QImage corner = context.LoadBitmap(cornerBitmap_);
    if (corner.isNull())
        return;
    const Rect at = CornerRect();
    context.Surface()->BitBlt(at.left, at.top, corner, BlitOp::Copy);
}

QString BinderPage::GetHeaderText() const {
    return {};
}

void BinderPage::DrawRule(DrawContext& context, int y) {
    // Four units keep the dots clear of the outline; a page without one is ruled from edge to
    // edge.
    const int inset = border_ ? 4 : 0;
    context.DrawDottedLine(Rect(rect_.left + inset, y, rect_.right - inset, y + 1), kRuleGrey);
}

void BinderPage::PrintUpdate(DrawContext& context) {
    if (needsLayout_)
        Layout(context, DrawFlag::Print);
    Print(context);
}

void BinderPage::ApplyPageFormat(DrawContext& context, int format, const Rect& fullPage, bool wide) {
    const PageFormat* planner = FindPageFormat(format);
    // An unknown format means the whole sheet: no side margins, no outline, and only the footer's
    // room at the bottom.
    if (!planner) {
        SetRect(fullPage);
        SetMargins(0, marginTop_, 0, 0);
        border_ = false;
    } else {
        // The extra unit lets neighbouring pages on a sheet share their outline, the cutting line.
        border_ = true;
        if (wide) {
            SetRect(Rect(fullPage.left, fullPage.top, fullPage.left + planner->longSide + 1,
                         fullPage.top + planner->shortSide + 1));
            // The margins turn with the page: the ring side goes to the top.
            SetMargins(planner->bottom, planner->left, planner->top, planner->right);
        } else {
            SetRect(Rect(fullPage.left, fullPage.top, fullPage.left + planner->shortSide + 1,
                         fullPage.top + planner->longSide + 1));
            SetMargins(planner->left, planner->top, planner->right, planner->bottom);
        }
    }
    // Both branches have just set the bottom margin anew, so the footer's room is added once
    // however often a format is applied.
    SetMargins(marginLeft_, marginTop_, marginRight_, marginBottom_ + context.FontHeight(kFooterFont) + 8);
}

DividerPage::DividerPage(const QColor& colour, PairSide side, const Element* tab)
    : BinderPage(colour, side), tab_(tab) {
    // The paper takes the section's colour, which makes the whole card, and not just its header,
    // coloured.
    SetPaperColour(colour);
    SetContextMenu(MenuId::Bars);
}

Rect DividerPage::FlapRect() const {
    if (!tab_)
        return {};
    // It bridges the edges of the page stack between the tab and the card, over the card's outline.
    const Rect& tab = tab_->GetRect();
    // The flap is 5 wide and covers one unit of the card. On a right page ending at 300 it runs
    // from 299 to 304; on a left page starting at 40, from 36 to 41.
    const int left = IsRightPage() ? rect_.right - 1 : rect_.left - 4;
    return Rect(left, tab.top - 3, left + 5, tab.bottom + 3);
}

void DividerPage::Draw(DrawContext& context, DrawFlag flag) {
    // The card comes first, because the flap has to paint over its outline.
    BinderPage::Draw(context, flag);
    DrawSurface* surface = context.Surface();
    const Rect flap = FlapRect();
    if (!surface || flap.IsEmpty() || flag == DrawFlag::Print)
        return;
    SurfaceState state(context);
    surface->FillRect(flap, SurfaceBrush::Solid(SectionColour()));
    surface->SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
    // Only the top and bottom edges are drawn. The sides stay open, so that card, flap and tab
    // look like one piece.
    surface->DrawPolyline(QPolygon({QPoint(flap.left, flap.top), QPoint(flap.right, flap.top)}));
    surface->DrawPolyline(
        QPolygon({QPoint(flap.left, flap.bottom - 1), QPoint(flap.right, flap.bottom - 1)}));
}
