#pragma once
// The painters behind artwork.h. Each draws one picture in logical coordinates onto a painter whose device
// already carries the screen's scale; masked pictures are drawn on a transparent canvas and split into image
// and mask afterwards, so that the two always agree.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSize>

class QPainter;

namespace ArtworkPaint {

// A canvas of `logical` size for `ratio`, its devicePixelRatio set, filled with `fill`.
QImage MakeCanvas(QSize logical, qreal ratio, QColor fill = Qt::transparent);

// The opaque image of a masked bitmap: the canvas over black (black where nothing was drawn).
QImage ImageFromCanvas(const QImage& canvas);
// The mask: black where the canvas is at least half covered, white elsewhere.
QImage MaskFromCanvas(const QImage& canvas);

// A well-mixed 32-bit hash of two coordinates and a seed; the same on every run and machine.
quint32 Hash(int x, int y, quint32 seed);
// The hash as a value in [0, 1).
double Unit(int x, int y, quint32 seed);

// A sheet of paper for an icon: a rounded rectangle outlined with `edge`, shaded from white to `shade`.
void Sheet(QPainter& p, QRectF r, qreal radius, const QPen& edge, QColor shade);
// The outline of a leaf in `r` whose top right corner is folded down by `fold`.
QPainterPath FoldedLeaf(QRectF r, qreal fold);
// `count` level lines from `left` to `right`, the first at `top`, `step` apart.
void Lines(QPainter& p, qreal left, qreal right, qreal top, qreal step, int count, const QPen& pen);

// Pixel-computed cover leather, seamless when tiled.
QImage CoverMaterial(QSize logical, qreal ratio);

// Masked pictures (drawn on a transparent canvas).
void Ring(QPainter& p, QSize size);
void CornerFitting(QPainter& p, QSize size, bool right, bool bottom);
void ClaspTop(QPainter& p, QSize size);
void ClaspBottom(QPainter& p, QSize size);
void ScrollArrow(QPainter& p, QSize size, bool up, bool atLimit);
void AlarmClock(QPainter& p, QSize size);

// Opaque pictures (drawn over white).
void PageCorner(QPainter& p, QSize size, bool rightPage);
void ScreenCheckbox(QPainter& p, QSize size, bool checked);
void PrintCheckbox(QPainter& p, QSize size, bool checked);

// Icons, drawn in a 16 x 16 design space (the caller scales).
void ApplicationIcon(QPainter& p);
void TasksIcon(QPainter& p);
void AddressesIcon(QPainter& p);
void DiaryIcon(QPainter& p);
void CalendarIcon(QPainter& p);
void SupplementIcon(QPainter& p);
void GroupIcon(QPainter& p);

} // namespace ArtworkPaint
