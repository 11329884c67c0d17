/*
 * Checks the pictures served by id: their sizes at several scales, how images pair with masks,
 * caching, repeatable drawing and a few properties of their look. Artwork returns opaque bitmaps
 * whose transparency lives in a separate mask picture, black where the image shows and white where
 * the background stays. ArtworkBlended and ArtworkIcon return pictures with an alpha channel
 * instead. The pixel tests rely on a picture and its mask having the same size at the same scale.
 */
#include "resources/artwork/artwork.h"
#include "resources/artwork/artwork_paint.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

struct Expected {
    int id;
    // Size at scale 1; other scales multiply it.
    QSize size;
};

// The sizes the binder's geometry is built around: corners overlap the cover's bevel by one pixel and end
// 16 pixels in, clasps are centred at mid - 14, arrows fill an 11-pixel strip 10 high, checkboxes are 11.
const Expected kBitmaps[] = {
    {130, {17, 17}}, {131, {29, 12}}, {132, {128, 128}}, {134, {40, 14}}, {135, {40, 14}}, {136, {17, 17}},
    {137, {17, 17}}, {138, {17, 17}}, {139, {17, 17}},   {140, {29, 12}}, {141, {29, 12}}, {142, {29, 12}},
    {148, {16, 16}}, {149, {16, 16}}, {176, {11, 11}},   {177, {11, 11}}, {180, {11, 11}}, {181, {11, 11}},
    {209, {17, 17}}, {210, {17, 17}}, {211, {17, 17}},   {235, {32, 32}}, {273, {32, 32}}, {276, {11, 10}},
    {277, {11, 10}}, {279, {11, 10}}, {280, {11, 10}},   {282, {11, 10}}, {283, {11, 10}},
};

// Image first, mask second. Masks 282 and 283 each serve two images.
const std::pair<int, int> kMaskedPairs[] = {
    {134, 135}, {139, 209}, {137, 138}, {210, 211}, {136, 130}, {131, 140},
    {141, 142}, {276, 282}, {277, 282}, {280, 283}, {279, 283}, {235, 273},
};

TEST(Artwork, EveryBitmapHasItsSizeAtEachScale) {
    QList<int> listed = ArtworkIds();
    // Together with the lookup of each id below, equal counts mean that the list holds no id
    // missing from the table.
    ASSERT_EQ(listed.size(), int(std::size(kBitmaps)));
    for (const Expected& e : kBitmaps) {
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(listed.contains(e.id));
        EXPECT_EQ(ArtworkSize(e.id), e.size);
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            const QImage image = Artwork(e.id, ratio);
            ASSERT_FALSE(image.isNull());
            // QSize rounds when multiplied, so 17 by 17 at a scale of 1.5 must come out as 26 by
            // 26.
            EXPECT_EQ(image.size(), e.size * ratio);
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            EXPECT_FALSE(image.hasAlphaChannel());
        }
    }
}

TEST(Artwork, UnknownIdsAndBadScalesGiveNothing) {
    // 133 is a valid icon id but not a bitmap id, so the two sets must not be mixed up.
    for (int id : {0, -1, 133, 999})
        EXPECT_TRUE(Artwork(id).isNull()) << id;
    EXPECT_FALSE(ArtworkSize(133).isValid());
    // NaN compares false with any limit, so a plain range check may let it through.
    for (qreal ratio : {0.0, -1.0, 100.0, std::nan("")})
        EXPECT_TRUE(Artwork(132, ratio).isNull()) << ratio;
    EXPECT_TRUE(ArtworkIcon(999).isNull());
    EXPECT_TRUE(ArtworkIcon(134, 4).isNull());
    EXPECT_TRUE(ArtworkBlended(132).isNull()); // the cover has no mask
}

TEST(Artwork, MasksAreTwoColouredAndImagesAreBlackWhereMasked) {
    for (auto [image, mask] : kMaskedPairs) {
        SCOPED_TRACE(image);
        EXPECT_EQ(ArtworkMaskOf(image), mask);
        for (qreal ratio : {1.0, 2.0}) {
            const QImage m = Artwork(mask, ratio);
            const QImage i = Artwork(image, ratio);
            int black = 0;
            int white = 0;
            for (int y = 0; y < m.height(); ++y) {
                for (int x = 0; x < m.width(); ++x) {
                    // Drops the alpha byte so that only the colour is compared.
                    const QRgb pixel = m.pixel(x, y) & 0xFFFFFF;
                    ASSERT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << x << "," << y;
                    if (pixel == 0) {
                        ++black;
                    } else {
                        ++white;
                        // XOR, AND, XOR leaves the destination alone only where the image is black.
                        ASSERT_EQ(i.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
                    }
                }
            }
            // Both colours have to occur, since a mask of one colour would show the whole image or
            // none of it.
            EXPECT_GT(black, 0);
            EXPECT_GT(white, 0);
        }
    }
    EXPECT_EQ(ArtworkMaskOf(132), -1);
    // 135 is itself a mask and has none of its own.
    EXPECT_EQ(ArtworkMaskOf(135), -1);
}

TEST(Artwork, BlendedPictureAgreesWithItsMask) {
    const QImage blended = ArtworkBlended(134, 2.0);
    const QImage mask = Artwork(135, 2.0);
    ASSERT_EQ(blended.size(), mask.size());
    // A pixel counts as visible from half opacity upwards, which lets soft edges in the blended
    // picture agree with a mask that has only two colours.
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            ASSERT_EQ(qAlpha(blended.pixel(x, y)) >= 128, (mask.pixel(x, y) & 0xFFFFFF) == 0);
}

// Equal cache keys mean the same image data, not just equal pixels, so a repeated request is not
// drawn again. Each scale and each icon size needs its own entry.
TEST(Artwork, CacheReturnsTheSameImage) {
    EXPECT_EQ(Artwork(134).cacheKey(), Artwork(134).cacheKey());
    EXPECT_EQ(Artwork(134, 2).cacheKey(), Artwork(134, 2.0).cacheKey());
    EXPECT_NE(Artwork(134, 1).cacheKey(), Artwork(134, 2).cacheKey());
    EXPECT_EQ(ArtworkIcon(134, 16).cacheKey(), ArtworkIcon(134, 16).cacheKey());
    EXPECT_NE(ArtworkIcon(134, 16).cacheKey(), ArtworkIcon(134, 32).cacheKey());
}

TEST(Artwork, LeatherIsDeterministic) {
    // Both calls go straight to the drawing code; two calls to Artwork would only compare the
    // cached image with itself.
    const QImage a = ArtworkPaint::CoverMaterial({128, 128}, 1.0);
    const QImage b = ArtworkPaint::CoverMaterial({128, 128}, 1.0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, Artwork(132));
    // Drawn pictures repeat exactly too (nothing depends on time or a random device).
    QImage c = ArtworkPaint::MakeCanvas({40, 14}, 2.0);
    QImage d = ArtworkPaint::MakeCanvas({40, 14}, 2.0);
    for (QImage* canvas : {&c, &d}) {
        QPainter p(canvas);
        p.setRenderHint(QPainter::Antialiasing);
        ArtworkPaint::Ring(p, {40, 14});
    }
    EXPECT_EQ(c, d);
}

// The cover is filled with the tile repeated: the step across the tile's edge must look like any step
// inside it, or the binder shows a grid of seams.
TEST(Artwork, LeatherTilesWithoutASeam) {
    for (qreal ratio : {1.0, 2.0}) {
        const QImage tile = Artwork(132, ratio);
        // Mean change in red plus green per pixel between two columns, or between two rows when
        // columns is false.
        auto step = [&](int x0, int x1, bool columns) {
            long total = 0;
            const int n = columns ? tile.height() : tile.width();
            for (int i = 0; i < n; ++i) {
                const QRgb a = columns ? tile.pixel(x0, i) : tile.pixel(i, x0);
                const QRgb b = columns ? tile.pixel(x1, i) : tile.pixel(i, x1);
                total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b));
            }
            return double(total) / n;
        };
        // Taken from the width but used for rows as well, which holds because the tile is square.
        const int last = tile.width() - 1;
        for (bool columns : {true, false}) {
            double inside = 0;
            for (int x = 1; x < last; ++x)
                inside += step(x - 1, x, columns);
            // The loop adds the steps 0 to 1 up to last - 2 to last - 1, which makes last - 1 of
            // them: 126 for a tile of 128.
            inside /= last - 1;
            EXPECT_LT(step(last, 0, columns), inside * 1.6) << ratio;
        }
    }
}

TEST(Artwork, LeatherIsDarkRedWithGrain) {
    const QImage tile = Artwork(132);
    std::set<QRgb> colours;
    long red = 0;
    long green = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            colours.insert(tile.pixel(x, y));
            red += qRed(tile.pixel(x, y));
            green += qGreen(tile.pixel(x, y));
        }
    const long n = tile.width() * tile.height();
    // A flat fill would give one colour, so a large number of them shows the grain.
    EXPECT_GT(colours.size(), 200u);
    EXPECT_LT(red / n, 140);
    EXPECT_GT(red, green * 2);
}

TEST(Artwork, CheckboxFormsDiffer) {
    // The checked form comes first in each pair, although its id is the lower one in the first
    // pair and the higher one in the second.
    for (auto [checked, unchecked] : {std::pair{176, 177}, std::pair{181, 180}}) {
        EXPECT_NE(Artwork(checked), Artwork(unchecked));
        // The box's middle is ink when checked and paper when not.
        int ink = 0;
        const QImage on = Artwork(checked);
        const QImage off = Artwork(unchecked);
        // Pixels 2 to 8 each way, 49 in all, keep clear of the frame of the 11-pixel box.
        for (int y = 2; y < 9; ++y)
            for (int x = 2; x < 9; ++x) {
                ink += qGray(on.pixel(x, y)) < 64;
                EXPECT_EQ(off.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
            }
        EXPECT_GT(ink, 10);
    }
}

TEST(Artwork, IconsAtEverySize) {
    const QList<int> ids = ArtworkIconIds();
    // Compares the order as well as the ids.
    EXPECT_EQ(ids, (QList<int>{128, 132, 133, 134, 135, 137, 277}));
    for (int id : ids)
        for (int size : {16, 32})
            for (qreal ratio : {1.0, 2.0}) {
                const QImage icon = ArtworkIcon(id, size, ratio);
                ASSERT_FALSE(icon.isNull()) << id;
                EXPECT_EQ(icon.size(), QSize(size, size) * ratio);
                EXPECT_TRUE(icon.hasAlphaChannel());
                int clear = 0;
                int solid = 0;
                for (int y = 0; y < icon.height(); ++y)
                    for (int x = 0; x < icon.width(); ++x) {
                        clear += qAlpha(icon.pixel(x, y)) == 0;
                        solid += qAlpha(icon.pixel(x, y)) == 255;
                    }
                // Some pixels must be fully clear, so the icon does not fill its square, and over
                // a quarter fully solid, so it is not faint or blank: more than 64 of 256 at size
                // 16.
                EXPECT_GT(clear, 0) << id;
                EXPECT_GT(solid, icon.width() * icon.height() / 4) << id;
            }
}

} // namespace
