#pragma once
// A bitmap drawn transparently with its mask: XOR the image onto the destination, AND the mask, XOR the image
// again. Where the mask is black the image shows; where it is white the destination is unchanged. The image
// is black outside its shape, so the first and last XOR cancel there. A printer cannot combine pixels, so
// there the image is drawn once with the mask turned into transparency.
#include <QImage>
#include <QSize>

class DrawContext;

class MaskedBitmap {
public:
    MaskedBitmap() = default;
    MaskedBitmap(int imageId, int maskId) : imageId_(imageId), maskId_(maskId) {}

    // Loads both bitmaps for the attached surface unless they are loaded for its scale already. False when
    // either is missing (then nothing is drawn).
    bool Load(DrawContext& context);
    // Releases both bitmaps together.
    void Release();
    bool IsLoaded() const { return !image_.isNull() && !mask_.isNull(); }

    int ImageId() const { return imageId_; }
    int MaskId() const { return maskId_; }
    // The image's size in logical units (0 x 0 until loaded).
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    void Draw(DrawContext& context, int x, int y);

private:
    const QImage& PrintImage();

    int imageId_ = -1;
    int maskId_ = -1;
    QImage image_;
    QImage mask_;
    QImage printImage_; // the image with alpha from the mask, made on first use
    QSize size_{0, 0};
    qreal ratio_ = 0;
};
