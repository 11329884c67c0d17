// The Addresses' index strips: a column of letter cells on each outer edge of the binder, the cells of the
// groups before the right page's first group on the left, the rest on the right.
#include "sections/addresses/address_pair.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/surface_scopes.h"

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
    if (group > AddressGroup::Other || !Cell(group).contains(x, y))
        return 0;
    return group;
}

void AddressPair::Layout(DrawContext& context, int flag) {
    const int width = kStripCharacters * AverageCharWidth(context, kStripFont);
    SetMargins(width, 0, width, 0);
    PagePair::Layout(context, flag);
}

Element* AddressPair::HitTest(int x, int y) {
    if (m_strips.GroupAt(x, y) != 0)
        return this;
    return PagePair::HitTest(x, y);
}

Element* AddressPair::OnLButtonDown(MouseEvent& event) {
    const int group = m_strips.GroupAt(event.x, event.y);
    if (group == 0)
        return PagePair::OnLButtonDown(event);
    GoToGroup(group);
    return this;
}

void AddressPair::Draw(DrawContext& context, int flag) {
    PagePair::Draw(context, flag);
    if (context.Surface() && flag != DrawFlag::Print)
        DrawStrips(context, flag == DrawFlag::Full);
}

void AddressPair::DrawStrips(DrawContext& context, bool full) {
    bool sideDrawn[2] = {false, false};
    for (int side : {PairSide::Left, PairSide::Right}) {
        // A divider card coming or going has painted over that side's strip.
        if (full || m_drawnDivider[side] != Page(side)->IsDivider()) {
            DrawStripColumn(context, side);
            sideDrawn[side] = true;
        }
    }
    // Otherwise only the cells that changed side are painted: cleared where they stood, drawn where they
    // stand now, except on a side painted whole just now.
    const IndexStrips drawn{m_strips.left, m_strips.right, m_strips.top, m_strips.cellHeight,
                            m_drawnRightFirst};
    int vacated = -1;
    for (int group = AddressGroup::First; group <= AddressGroup::Other; ++group) {
        if (drawn.OnRight(group) == m_strips.OnRight(group))
            continue;
        if (!sideDrawn[drawn.OnRight(group) ? PairSide::Right : PairSide::Left]) {
            const Rect cell = drawn.Cell(group);
            context.Surface()->FillRect(Rect(cell.left, cell.top, cell.right, cell.bottom + 1),
                                        SurfaceBrush::solid(GutterColour()));
            vacated = drawn.OnRight(group) ? PairSide::Right : PairSide::Left;
        }
        if (!sideDrawn[m_strips.OnRight(group) ? PairSide::Right : PairSide::Left])
            DrawCell(context, group);
    }
    // Clearing took the line the cell shared with the one beside it on the side it left.
    if (vacated >= 0) {
        const int neighbour = vacated == PairSide::Left ? m_strips.rightFirst - 1 : m_strips.rightFirst;
        if (neighbour >= AddressGroup::First && neighbour <= AddressGroup::Other)
            DrawCell(context, neighbour);
    }
    m_drawnRightFirst = m_strips.rightFirst;
    for (int side : {PairSide::Left, PairSide::Right})
        m_drawnDivider[side] = Page(side)->IsDivider();
}

void AddressPair::DrawStripColumn(DrawContext& context, int side) {
    DrawSurface& surface = *context.Surface();
    const Rect& column = side == PairSide::Left ? m_strips.left : m_strips.right;
    const SurfacePen previousPen = surface.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
    if (Page(side)->IsDivider()) {
        // Over the card, the strip stands on that side's tab colour.
        const SurfaceBrush previousBrush =
            surface.SelectBrush(SurfaceBrush::solid(Page(side)->PaperColour()));
        surface.DrawRectangle(column);
        surface.SelectBrush(previousBrush);
    } else {
        surface.FillRect(column, SurfaceBrush::solid(GutterColour()));
    }
    surface.SelectPen(previousPen);
    for (int group = AddressGroup::First; group <= AddressGroup::Other; ++group)
        if (m_strips.OnRight(group) == (side == PairSide::Right))
            DrawCell(context, group);
}

void AddressPair::DrawCell(DrawContext& context, int group) {
    DrawSurface& surface = *context.Surface();
    const Rect cell = m_strips.Cell(group);
    const SurfacePen previousPen = surface.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
    const SurfaceBrush previousBrush = surface.SelectBrush(SurfaceBrush::solid(Context().colour));
    // Each cell's outline gives the line above it and, for the last, the line below.
    surface.DrawRectangle(Rect(cell.left, cell.top, cell.right, cell.bottom + 1));
    surface.SelectBrush(previousBrush);
    surface.SelectPen(previousPen);
    const SurfaceFont* previousFont = context.SelectFont(kStripFont);
    const QColor previousColour = surface.SetTextColour(QColor(0, 0, 0));
    const BackMode previousMode = surface.SetBackMode(BackMode::Transparent);
    const QString letter = GroupLetter(group);
    const QSize extent = surface.TextExtent(letter);
    surface.TextOut(cell.left + (cell.width() - extent.width()) / 2,
                    cell.top + (cell.height() - extent.height()) / 2, letter);
    surface.SetBackMode(previousMode);
    surface.SetTextColour(previousColour);
    surface.SelectFont(previousFont);
}
