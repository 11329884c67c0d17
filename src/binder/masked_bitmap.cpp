/*
 * Loads an image and its mask on demand and combines them on the attached surface. Draw calls Load
 * itself, so no earlier call is needed, and a change of display scale is picked up at the next
 * drawing.
 */
#include "binder/masked_bitmap.h"

#include "binder/draw_context.h"

#include <QColor>

bool MaskedBitmap::Load(DrawContext& context) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return IsLoaded();
    // The image is fetched even when a pair is cached, because its pixel ratio is what shows
    // whether the cache still suits the surface.
    QImage probe = surface->LoadBitmap(imageId_);
    if (IsLoaded() && !probe.isNull() && probe.devicePixelRatio() == ratio_)
        return true;
    // This also discards the print image, which was derived from the old pair. If loading then
    // fails, the object is left unloaded.
    Release();
    QImage mask = surface->LoadBitmap(maskId_);
    if (probe.isNull() || mask.isNull())
        return false;
    image_ = std::move(probe);
    mask_ = std::move(mask);
    ratio_ = image_.devicePixelRatio();
    size_ = BitmapSize(image_);
    return true;
}

void MaskedBitmap::Release() {
    image_ = QImage();
    mask_ = QImage();
    printImage_ = QImage();
    size_ = QSize(0, 0);
    ratio_ = 0;
}

const QImage& MaskedBitmap::PrintImage() {
    if (printImage_.isNull()) {
        QImage result = image_.convertToFormat(QImage::Format_ARGB32);
        // The loop below reads both images at the same x and y, so the mask must have the image's
        // exact pixel size.
        const QImage mask = mask_.convertToFormat(QImage::Format_RGB32)
                                .scaled(result.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int y = 0; y < result.height(); ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(result.scanLine(y));
            const auto* maskPixels = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < result.width(); ++x) {
                // Black in the mask is where the image shows.
                const int alpha = 255 - qGray(maskPixels[x]);
                pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), alpha);
            }
        }
        result.setDevicePixelRatio(image_.devicePixelRatio());
        printImage_ = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return printImage_;
}

void MaskedBitmap::Draw(DrawContext& context, int x, int y) {
    DrawSurface* surface = context.Surface();
    if (!surface || !Load(context))
        return;
    if (surface->IsPrinter()) {
        surface->BitBlt(x, y, PrintImage(), BlitOp::Copy);
        return;
    }
    // With destination 0x5A and image 0x3C, the first step gives 0x66. A black mask turns that
    // into 0 and the last step into 0x3C, the image; a white mask keeps 0x66, which becomes 0x5A
    // again.
    surface->BitBlt(x, y, image_, BlitOp::Invert);
    surface->BitBlt(x, y, mask_, BlitOp::And);
    surface->BitBlt(x, y, image_, BlitOp::Invert);
}
