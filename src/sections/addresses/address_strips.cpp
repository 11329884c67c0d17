// The Addresses' index strips: a column of letter cells on each outer edge of the binder, the cells of the
// groups before the right page's first group on the left, the rest on the right.
#include "sections/addresses/address_pair.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/surface_scopes.h"
#include "resources/help_ids.h"

#include <optional>

namespace {

constexpr int kStripFont = 4;
constexpr int kStripCharacters = 3;

// The font's average character width, measured on a surface made for the purpose outside a paint.
int AverageCharWidth(DrawContext& context, int font) {
    std::unique_ptr<MemorySurfaceScope> scope;
    if (!context.IsAttached())
        scope = std::make_unique<MemorySurfaceScope>(context);
    DrawSurface* surface = context.Surface();
    if (!surface || !context.Font(font))
        return 0;
    const SurfaceFont* previous = context.SelectFont(font);
    const int width = surface->TextMetrics().averageCharWidth;
    surface->SelectFont(previous);
    return width;
}

} // namespace

Rect IndexStrips::Cell(int group) const {
    const Rect& column = OnRight(group) ? right : left;
    const int top = this->top + (group - 1) * cellHeight;
    return Rect(column.left, top, column.right, top + cellHeight);
}

int IndexStrips::GroupAt(int x, int y) const {
    if (cellHeight <= 0 || y < top)
        return 0;
    const int group = (y - top) / cellHeight + 1;
    if (group > AddressGroup::Other || !Cell(group).Contains(x, y))
        return 0;
    return group;
}

void AddressPair::Layout(DrawContext& context, DrawFlag flag) {
    const int width = kStripCharacters * AverageCharWidth(context, kStripFont);
    SetMargins(width, 0, width, 0);
    PagePair::Layout(context, flag);
}

int AddressIndexCells::GetHelpId() const {
    return HelpId::AddressIndex;
}

Element* AddressPair::HitTest(int x, int y) {
    if (strips_.GroupAt(x, y) != 0)
        return &cells_;
    return PagePair::HitTest(x, y);
}

Element* AddressPair::OnLButtonDown(MouseEvent& event) {
    const int group = strips_.GroupAt(event.x, event.y);
    if (group == 0)
        return PagePair::OnLButtonDown(event);
    GoToGroup(group);
    return this;
}

void AddressPair::Draw(DrawContext& context, DrawFlag flag) {
    PagePair::Draw(context, flag);
    if (context.Surface() && flag != DrawFlag::Print)
        DrawStrips(context, flag == DrawFlag::Full);
}

void AddressPair::DrawStrips(DrawContext& context, bool full) {
    bool sideDrawn[2] = {false, false};
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        // A divider card coming or going has painted over that side's strip.
        if (full || drawnDivider_[int(side)] != Page(side)->IsDivider()) {
            DrawStripColumn(context, side);
            sideDrawn[int(side)] = true;
        }
    }
    // Otherwise only the cells that changed side are painted: cleared where they stood, drawn where they
    // stand now, except on a side painted whole just now.
    const IndexStrips drawn{strips_.left, strips_.right, strips_.top, strips_.cellHeight, drawnRightFirst_};
    std::optional<PairSide> vacated;
    for (int group = AddressGroup::First; group <= AddressGroup::Other; ++group) {
        if (drawn.OnRight(group) == strips_.OnRight(group))
            continue;
        if (!sideDrawn[int(drawn.OnRight(group) ? PairSide::Right : PairSide::Left)]) {
            const Rect cell = drawn.Cell(group);
            context.Surface()->FillRect(Rect(cell.left, cell.top, cell.right, cell.bottom + 1),
                                        SurfaceBrush::Solid(GutterColour()));
            vacated = drawn.OnRight(group) ? PairSide::Right : PairSide::Left;
        }
        if (!sideDrawn[int(strips_.OnRight(group) ? PairSide::Right : PairSide::Left)])
            DrawCell(context, group);
    }
    // Clearing took the line the cell shared with the one beside it on the side it left.
    if (vacated) {
        const int neighbour = *vacated == PairSide::Left ? strips_.rightFirst - 1 : strips_.rightFirst;
        if (neighbour >= AddressGroup::First && neighbour <= AddressGroup::Other)
            DrawCell(context, neighbour);
    }
    drawnRightFirst_ = strips_.rightFirst;
    for (PairSide side : {PairSide::Left, PairSide::Right})
        drawnDivider_[int(side)] = Page(side)->IsDivider();
}

void AddressPair::DrawStripColumn(DrawContext& context, PairSide side) {
    DrawSurface& surface = *context.Surface();
    const Rect& column = side == PairSide::Left ? strips_.left : strips_.right;
    const SurfacePen previousPen = surface.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
    if (Page(side)->IsDivider()) {
        // Over the card, the strip stands on that side's tab colour.
        const SurfaceBrush previousBrush =
            surface.SelectBrush(SurfaceBrush::Solid(Page(side)->PaperColour()));
        surface.DrawRectangle(column);
        surface.SelectBrush(previousBrush);
    } else {
        surface.FillRect(column, SurfaceBrush::Solid(GutterColour()));
    }
    surface.SelectPen(previousPen);
    for (int group = AddressGroup::First; group <= AddressGroup::Other; ++group)
        if (strips_.OnRight(group) == (side == PairSide::Right))
            DrawCell(context, group);
}

void AddressPair::DrawCell(DrawContext& context, int group) {
    DrawSurface& surface = *context.Surface();
    const Rect cell = strips_.Cell(group);
    const SurfacePen previousPen = surface.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
    const SurfaceBrush previousBrush = surface.SelectBrush(SurfaceBrush::Solid(Context().colour));
    // Each cell's outline gives the line above it and, for the last, the line below.
    surface.DrawRectangle(Rect(cell.left, cell.top, cell.right, cell.bottom + 1));
    surface.SelectBrush(previousBrush);
    surface.SelectPen(previousPen);
    const SurfaceFont* previousFont = context.SelectFont(kStripFont);
    const QColor previousColour = surface.SetTextColour(QColor(0, 0, 0));
    const BackMode previousMode = surface.SetBackMode(BackMode::Transparent);
    const QString letter = GroupLetter(group);
    const QSize extent = surface.TextExtent(letter);
    surface.TextOut(cell.left + (cell.Width() - extent.width()) / 2,
                    cell.top + (cell.Height() - extent.height()) / 2, letter);
    surface.SetBackMode(previousMode);
    surface.SetTextColour(previousColour);
    surface.SelectFont(previousFont);
}
