#pragma once
// The planner's pictures, drawn in code under their resource numbers at the screen's scale: the cover
// leather, the rings, the corner fittings and clasps, page corners, checkboxes, scroll arrows, the alarm
// clock, and the icons of the sections.
//
// Bitmaps follow the masked-bitmap convention: an image id is paired with a mask id; the mask is black where
// the image shows and white where the destination stays. Outside its shape an image is black, so that the
// XOR, AND, XOR drawing leaves the destination untouched there.
//
// Bitmap and icon numbers are separate name spaces (bitmap 134 is the ring, icon 134 the diary).
#include <QImage>
#include <QList>
#include <QSize>

namespace ArtworkId {
inline constexpr int CoverMaterial = 132;
inline constexpr int Ring = 134;
inline constexpr int RingMask = 135;
inline constexpr int CornerTopLeft = 139;
inline constexpr int CornerTopLeftMask = 209;
inline constexpr int CornerBottomLeft = 137;
inline constexpr int CornerBottomLeftMask = 138;
inline constexpr int CornerTopRight = 210;
inline constexpr int CornerTopRightMask = 211;
inline constexpr int CornerBottomRight = 136;
inline constexpr int CornerBottomRightMask = 130;
inline constexpr int ClaspTop = 131;
inline constexpr int ClaspTopMask = 140;
inline constexpr int ClaspBottom = 141;
inline constexpr int ClaspBottomMask = 142;
inline constexpr int PageCornerRight = 148;
inline constexpr int PageCornerLeft = 149;
inline constexpr int CheckboxChecked = 176;
inline constexpr int CheckboxUnchecked = 177;
inline constexpr int PrintCheckboxUnchecked = 180;
inline constexpr int PrintCheckboxChecked = 181;
inline constexpr int AlarmClock = 235;
inline constexpr int AlarmClockMask = 273;
inline constexpr int ArrowUp = 276;
inline constexpr int ArrowUpAtLimit = 277;
inline constexpr int ArrowDownAtLimit = 279;
inline constexpr int ArrowDown = 280;
inline constexpr int ArrowUpMask = 282;
inline constexpr int ArrowDownMask = 283;
} // namespace ArtworkId

namespace IconId {
inline constexpr int Application = 128;
inline constexpr int Tasks = 132;
inline constexpr int Addresses = 133;
inline constexpr int Diary = 134;
inline constexpr int Calendar = 135;
inline constexpr int Supplement = 137;
inline constexpr int SupplementGroup = 277;
} // namespace IconId

// The bitmap numbered `resourceId` drawn for `devicePixelRatio` (its pixel size is the logical size times
// the ratio, rounded up; its devicePixelRatio() is set). A null image for an unknown id or a ratio outside
// 0.25 to 16. Images are cached per (id, ratio): a second call returns the same shared image.
QImage Artwork(int resourceId, qreal devicePixelRatio = 1.0);

// The logical size of a bitmap; an invalid size for an unknown id.
QSize ArtworkSize(int resourceId);

// Every bitmap number, ascending.
QList<int> ArtworkIds();

// The mask paired with an image id (the ring's is 135), or -1 when the bitmap is not drawn masked.
int ArtworkMaskOf(int imageId);

// A masked image with its smooth edges kept as alpha (premultiplied ARGB), for surfaces that can blend:
// where the mask is black the result is opaque. A null image for an id that has no mask.
QImage ArtworkBlended(int imageId, qreal devicePixelRatio = 1.0);

// The icon numbered `iconId`, `size` logical pixels square, with alpha; null for an unknown id or a size
// outside 8 to 256. Cached like the bitmaps.
QImage ArtworkIcon(int iconId, int size = 16, qreal devicePixelRatio = 1.0);

// Every icon number, ascending.
QList<int> ArtworkIconIds();
