/*
 * Measures, paints and places a coloured tab on the binder's edge. Prepare must come first: it
 * fixes the length and thickness that the view's layout reads, and renders the name once into
 * images turned both ways. Place then gives the tab its rectangle and side, and Draw fills the
 * outline and copies in the image for that side. A click goes to the view, which turns to the
 * tab's section.
 */
#include "binder/section_tab.h"

#include "binder/draw_context.h"
#include "binder/surface_scopes.h"
#include "binder/tessarine_view.h"

#include <QPainter>
#include <QTransform>

namespace {
constexpr int kTabFont = 19;
}

SectionTab::SectionTab(SectionId section, const QString& name, const QColor& colour, int helpId)
    : section_(section), name_(name), colour_(colour), textColour_(DrawContext::ContrastColour(colour)),
      helpId_(helpId) {}

void SectionTab::Prepare(DrawContext& context, qreal devicePixelRatio, int nameWidth) {
    MemorySurfaceScope scope(context);
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    SurfaceState state(context);
    context.SelectFont(kTabFont);
    const int fullWidth = surface->TextExtent(name_).width();
    // The default width of INT_MAX is cut to the name's full width here, so nothing is stretched.
    // With a full width of 80 and 60 asked for, 60 is kept and the font stretch below becomes 75
    // percent.
    nameWidth_ = std::clamp(nameWidth, 1, std::max(1, fullWidth));
    const int nWidth = surface->TextExtent(QStringLiteral("n")).width();
    nameHeight_ = context.FontHeight(kTabFont);
    tabLength_ = nameWidth_ + 2 * nWidth;

    // The name is drawn once horizontally, then turned each way; a narrowed name is drawn in a font
    // stretched to its width, so that it stays a whole word.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage flat(QSize(std::max(1, nameWidth_), std::max(1, nameHeight_)) * ratio, QImage::Format_RGB32);
    flat.setDevicePixelRatio(ratio);
    flat.fill(colour_);
    if (const SurfaceFont* font = context.Font(kTabFont)) {
        QPainter p(&flat);
        QFont drawn = font->font;
        if (nameWidth_ < fullWidth)
            drawn.setStretch(std::max(1, 100 * nameWidth_ / fullWidth));
        p.setFont(drawn);
        p.setPen(textColour_);
        p.drawText(QRect(0, 0, nameWidth_, nameHeight_), Qt::AlignLeft | Qt::AlignVCenter, name_);
    }
    upBitmap_ = flat.transformed(QTransform().rotate(-90));
    upBitmap_.setDevicePixelRatio(ratio);
    downBitmap_ = flat.transformed(QTransform().rotate(90));
    downBitmap_.setDevicePixelRatio(ratio);
}

void SectionTab::Place(int left, int top, int right, int bottom, bool onRight) {
    onRight_ = onRight;
    SetRect(Rect(left, top, right, bottom));
}

Element* SectionTab::OnLButtonDown(MouseEvent& event) {
    if (auto* view = dynamic_cast<CTessarineView*>(event.view))
        view->SwitchToSection(section_);
    // Switching replaces the page pair but keeps the tabs, so this tab is still there to be
    // returned.
    return this;
}

QPolygon SectionTab::Outline() const {
    // `f` is the edge against the binder, `g` the outer one. A right tab from 100 to 120 has f =
    // 100 and g = 119, with its corners cut at 117.
    const int f = onRight_ ? rect_.left : rect_.right;
    const int g = onRight_ ? rect_.right - 1 : rect_.left;
    const int d = onRight_ ? 2 : -2;
    const int top = rect_.top;
    const int bottom = rect_.bottom;
    return QPolygon({QPoint(f, top), QPoint(g - d, top + 3), QPoint(g, top + 7), QPoint(g, bottom - 7),
                     QPoint(g - d, bottom - 3), QPoint(f, bottom), QPoint(f, top)});
}

void SectionTab::Draw(DrawContext& context, DrawFlag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    const QPolygon outline = Outline();
    SurfaceState state(context);
    surface->SelectPen(SurfacePen{PenStyle::Null, Qt::black, 1});
    surface->SelectBrush(SurfaceBrush::Solid(colour_));
    surface->DrawPolygon(outline);
    surface->SelectPen(SurfacePen{PenStyle::Solid, Qt::black, 1});
    // The closing point is left out, so the side against the binder gets no black line.
    surface->DrawPolyline(outline.mid(0, 6));

    const QImage& bitmap = onRight_ ? downBitmap_ : upBitmap_;
    const int bitmapHeight = BitmapSize(bitmap).height();
    surface->BitBlt(rect_.left + 1, rect_.top + (rect_.Height() - bitmapHeight) / 2, bitmap, BlitOp::Copy);
}
