// How the view shows the binder: its zoom (the binder laid out smaller or larger than the window and drawn
// at the matching pixel ratio, the commands and Ctrl+wheel that change it, and the coordinates on either
// side of it) and high contrast.
#include "binder/tessarine_view.h"

#include "binder/view_zoom.h"
#include "resources/commands.h"

#include <QWheelEvent>

#include <cmath>

using ViewZoom::ZoomStep;

void CTessarineView::SetZoom(int percent) {
    percent = ViewZoom::ClampZoom(percent);
    if (percent == zoom_)
        return;
    zoom_ = percent;
    StoreZoom(zoom_);
    RecomputeGeometry();
    EnsureBacking();
    backingValid_ = false;
    update();
    SendCommandStateChanged();
}

QSize CTessarineView::LogicalSize() const {
    // Rounded up, so that the binder covers every pixel of the window.
    return QSize(int(std::ceil(width() * 100.0 / zoom_)), int(std::ceil(height() * 100.0 / zoom_)));
}

qreal CTessarineView::PaintRatio() const {
    return devicePixelRatioF() * zoom_ / 100.0;
}

QPoint CTessarineView::ToWidget(QPoint point) const {
    return QPoint(int(std::floor(point.x() * zoom_ / 100.0)), int(std::floor(point.y() * zoom_ / 100.0)));
}

QRect CTessarineView::ToWidget(const Rect& rect) const {
    const QPoint topLeft = ToWidget(rect.TopLeft());
    const int right = int(std::ceil(rect.right * zoom_ / 100.0));
    const int bottom = int(std::ceil(rect.bottom * zoom_ / 100.0));
    return QRect(topLeft, QPoint(right - 1, bottom - 1));
}

QPoint CTessarineView::FromWidget(QPointF point) const {
    return QPoint(int(std::floor(point.x() * 100.0 / zoom_)), int(std::floor(point.y() * 100.0 / zoom_)));
}

bool CTessarineView::OnDisplayCommand(int id) {
    switch (id) {
    case Cmd::ZoomIn:
        SetZoom(ViewZoom::NextZoom(zoom_, ZoomStep::In));
        return true;
    case Cmd::ZoomOut:
        SetZoom(ViewZoom::NextZoom(zoom_, ZoomStep::Out));
        return true;
    case Cmd::ActualSize:
        SetZoom(ViewZoom::kActualSize);
        return true;
    case Cmd::HighContrast:
        // Away from what is shown now, whatever the desktop's palette says.
        contrast_ = HighContrastShown() ? HighContrast::Choice::Off : HighContrast::Choice::On;
        HighContrast::StoreChoice(contrast_);
        update();
        return true;
    default:
        return false;
    }
}

bool CTessarineView::OnUpdateDisplayCommand(int id, CommandState& state) {
    switch (id) {
    case Cmd::ZoomIn:
        state.enabled = zoom_ < ViewZoom::kLargest;
        return true;
    case Cmd::ZoomOut:
        state.enabled = zoom_ > ViewZoom::kSmallest;
        return true;
    case Cmd::ActualSize:
        state.enabled = zoom_ != ViewZoom::kActualSize;
        return true;
    case Cmd::HighContrast:
        state.checked = HighContrastShown();
        return true;
    default:
        return false;
    }
}

void CTessarineView::ZoomByWheel(int angle) {
    // A step a notch, a finer wheel summed until it makes one; turned away from the user is larger.
    zoomWheelRest_ += angle;
    const int steps = zoomWheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    zoomWheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    int percent = zoom_;
    for (int i = 0; i < std::abs(steps); ++i)
        percent = ViewZoom::NextZoom(percent, steps > 0 ? ZoomStep::In : ZoomStep::Out);
    SetZoom(percent);
}
