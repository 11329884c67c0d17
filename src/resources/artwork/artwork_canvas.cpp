// Canvases, the split of a drawn canvas into image and mask, and the seeded hash behind every texture.
#include "resources/artwork/artwork_paint.h"

#include <QPainter>

#include <cmath>

namespace ArtworkPaint {

QImage MakeCanvas(QSize logical, qreal ratio, QColor fill) {
    const int w = int(std::ceil(logical.width() * ratio - 1e-9));
    const int h = int(std::ceil(logical.height() * ratio - 1e-9));
    QImage canvas(w, h, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(fill);
    return canvas;
}

QImage ImageFromCanvas(const QImage& canvas) {
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(canvas.devicePixelRatio());
    image.fill(Qt::black);
    QPainter p(&image);
    p.drawImage(QPointF(0, 0), canvas);
    p.end();
    // Keep pixels that the mask hides black, so XOR drawing leaves the destination untouched there.
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const int a = qAlpha(src[x]);
            if (a < 128) {
                dst[x] = qRgb(0, 0, 0);
            } else if (a < 255) {
                // A half-covered edge pixel shows fully: give it the drawn colour, not a mix with black.
                dst[x] = qRgb(qRed(src[x]) * 255 / a, qGreen(src[x]) * 255 / a, qBlue(src[x]) * 255 / a);
            }
        }
    }
    return image;
}

QImage MaskFromCanvas(const QImage& canvas) {
    QImage mask(canvas.size(), QImage::Format_RGB32);
    mask.setDevicePixelRatio(canvas.devicePixelRatio());
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            dst[x] = qAlpha(src[x]) >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return mask;
}

quint32 Hash(int x, int y, quint32 seed) {
    quint32 h = seed * 0x9E3779B9u;
    h ^= quint32(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= quint32(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Unit(int x, int y, quint32 seed) {
    return (Hash(x, y, seed) >> 8) / double(1u << 24);
}

} // namespace ArtworkPaint
