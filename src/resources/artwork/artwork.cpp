// The table of drawn bitmaps and icons, and the cache that keeps each one drawn once per scale.
#include "resources/artwork/artwork.h"

#include "resources/artwork/artwork_paint.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace ArtworkPaint;
using Painter = std::function<void(QPainter&, QSize)>;

enum class Kind {
    Texture, // computed pixel by pixel
    Opaque,  // drawn over white and copied as it is
    Image,   // the picture of a masked pair
    Mask,    // the mask of a masked pair, from the same drawing
};

// One row of the table. The kind decides how Draw turns the row into pixels; paint is empty for a
// Texture, so such a row must not reach PaintCanvas, where calling an empty std::function would
// throw.
struct Bitmap {
    int id;
    QSize size;
    Kind kind;
    Painter paint;
    int partner; // the mask of an image, or the image a mask was made from; -1 for none
};

const QSize kCorner(17, 17);
const QSize kClasp(29, 12);
const QSize kArrow(11, 10);
const QSize kCheckbox(11, 11);

Painter Corner(bool right, bool bottom) {
    return [=](QPainter& p, QSize s) { CornerFitting(p, s, right, bottom); };
}

Painter Arrow(bool up, bool atLimit) {
    return [=](QPainter& p, QSize s) { ScrollArrow(p, s, up, atLimit); };
}

// Built on the first call and constant afterwards, so the pointers FindBitmap hands out into it
// stay valid for the rest of the run.
const std::vector<Bitmap>& Bitmaps() {
    static const std::vector<Bitmap> table = [] {
        std::vector<Bitmap> t;
        // Both rows get the same painter, so image and mask come from identical drawings, and each
        // names the other as its partner.
        auto pair = [&t](int image, int mask, QSize size, Painter paint) {
            t.push_back({image, size, Kind::Image, paint, mask});
            t.push_back({mask, size, Kind::Mask, paint, image});
        };
        t.push_back({ArtworkId::CoverMaterial, QSize(128, 128), Kind::Texture, {}, -1});
        pair(ArtworkId::Ring, ArtworkId::RingMask, QSize(40, 14), ArtworkPaint::Ring);
        pair(ArtworkId::CornerTopLeft, ArtworkId::CornerTopLeftMask, kCorner, Corner(false, false));
        pair(ArtworkId::CornerBottomLeft, ArtworkId::CornerBottomLeftMask, kCorner, Corner(false, true));
        pair(ArtworkId::CornerTopRight, ArtworkId::CornerTopRightMask, kCorner, Corner(true, false));
        pair(ArtworkId::CornerBottomRight, ArtworkId::CornerBottomRightMask, kCorner, Corner(true, true));
        pair(ArtworkId::ClaspTop, ArtworkId::ClaspTopMask, kClasp, ArtworkPaint::ClaspTop);
        pair(ArtworkId::ClaspBottom, ArtworkId::ClaspBottomMask, kClasp, ArtworkPaint::ClaspBottom);
        pair(ArtworkId::AlarmClock, ArtworkId::AlarmClockMask, QSize(32, 32), ArtworkPaint::AlarmClock);
        // Each arrow mask serves two images of the same outline.
        pair(ArtworkId::ArrowUp, ArtworkId::ArrowUpMask, kArrow, Arrow(true, false));
        // Only the image row is added, since the mask is already in the table. That mask was drawn
        // with atLimit false, so ScrollArrow must keep the same outline in both states.
        t.push_back(
            {ArtworkId::ArrowUpAtLimit, kArrow, Kind::Image, Arrow(true, true), ArtworkId::ArrowUpMask});
        pair(ArtworkId::ArrowDown, ArtworkId::ArrowDownMask, kArrow, Arrow(false, false));
        t.push_back(
            {ArtworkId::ArrowDownAtLimit, kArrow, Kind::Image, Arrow(false, true), ArtworkId::ArrowDownMask});
        auto opaque = [&t](int id, QSize size, Painter paint) {
            t.push_back({id, size, Kind::Opaque, paint, -1});
        };
        opaque(ArtworkId::PageCornerRight, QSize(16, 16),
               [](QPainter& p, QSize s) { PageCorner(p, s, true); });
        opaque(ArtworkId::PageCornerLeft, QSize(16, 16),
               [](QPainter& p, QSize s) { PageCorner(p, s, false); });
        opaque(ArtworkId::CheckboxChecked, kCheckbox,
               [](QPainter& p, QSize s) { ScreenCheckbox(p, s, true); });
        opaque(ArtworkId::CheckboxUnchecked, kCheckbox,
               [](QPainter& p, QSize s) { ScreenCheckbox(p, s, false); });
        opaque(ArtworkId::PrintCheckboxUnchecked, kCheckbox,
               [](QPainter& p, QSize s) { PrintCheckbox(p, s, false); });
        opaque(ArtworkId::PrintCheckboxChecked, kCheckbox,
               [](QPainter& p, QSize s) { PrintCheckbox(p, s, true); });
        // ArtworkIds promises ascending numbers and gets them from this order; FindBitmap scans
        // the rows and does not depend on it.
        std::sort(t.begin(), t.end(), [](const Bitmap& a, const Bitmap& b) { return a.id < b.id; });
        return t;
    }();
    return table;
}

const Bitmap* FindBitmap(int id) {
    for (const Bitmap& b : Bitmaps())
        if (b.id == id)
            return &b;
    return nullptr;
}

struct Icon {
    int id;
    void (*paint)(QPainter&);
};

constexpr Icon kIcons[] = {
    {IconId::Application, ApplicationIcon}, {IconId::Tasks, TasksIcon},
    {IconId::Addresses, AddressesIcon},     {IconId::Diary, DiaryIcon},
    {IconId::Calendar, CalendarIcon},       {IconId::Supplement, SupplementIcon},
    {IconId::SupplementGroup, GroupIcon},
};

// Both bounds are included, and NaN and infinity are refused. Each public drawing function checks
// this before it makes a key or a canvas.
bool RatioAccepted(qreal ratio) {
    return std::isfinite(ratio) && ratio >= 0.25 && ratio <= 16;
}

// Cache key: what was asked (bitmap, blended picture or icon), the number, the icon size, the ratio.
enum class Space { Bitmap, Blended, Icon };
using Key = std::tuple<Space, int, int, qint64>;

std::map<Key, QImage>& Cache() {
    static std::map<Key, QImage> cache;
    return cache;
}

Key MakeKey(Space space, int id, int size, qreal ratio) {
    return {space, id, size, qRound64(ratio * 4096)};
}

QImage PaintCanvas(const Bitmap& b, qreal ratio, QColor fill) {
    QImage canvas = MakeCanvas(b.size, ratio, fill);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    b.paint(p, b.size);
    // Ended explicitly so that no painter is active on the canvas when the caller converts or
    // splits it.
    p.end();
    return canvas;
}

// Image and Mask repeat the same drawing on a transparent canvas and differ only in how its alpha
// is read afterwards. An Opaque picture starts on white, so dropping the alpha channel loses
// nothing.
QImage Draw(const Bitmap& b, qreal ratio) {
    switch (b.kind) {
    case Kind::Texture:
        return ArtworkPaint::CoverMaterial(b.size, ratio);
    case Kind::Opaque:
        return PaintCanvas(b, ratio, Qt::white).convertToFormat(QImage::Format_RGB32);
    case Kind::Image:
        return ImageFromCanvas(PaintCanvas(b, ratio, Qt::transparent));
    case Kind::Mask:
        return MaskFromCanvas(PaintCanvas(b, ratio, Qt::transparent));
    }
    return {};
}

// Draws on a miss and returns the stored picture on a hit. Entries are not evicted, so each
// combination of space, id, size and ratio asked for stays in memory until the program ends.
// QImage shares its pixels between copies, so a hit is cheap, and a caller that paints on its copy
// detaches it from the cached one.
template <typename Make> QImage Cached(const Key& key, Make make) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QImage image = make();
    cache.emplace(key, image);
    return image;
}

} // namespace

// The id and ratio are checked before the cache is touched, so refused requests leave no null
// images behind in it.
QImage Artwork(int resourceId, qreal devicePixelRatio) {
    const Bitmap* b = FindBitmap(resourceId);
    if (!b || !RatioAccepted(devicePixelRatio))
        return {};
    return Cached(MakeKey(Space::Bitmap, resourceId, 0, devicePixelRatio),
                  [&] { return Draw(*b, devicePixelRatio); });
}

QSize ArtworkSize(int resourceId) {
    const Bitmap* b = FindBitmap(resourceId);
    return b ? b->size : QSize();
}

QList<int> ArtworkIds() {
    QList<int> ids;
    for (const Bitmap& b : Bitmaps())
        ids.append(b.id);
    return ids;
}

// The kind is tested because a mask row has a partner too, namely its image; asking for the mask
// of a mask gives -1.
int ArtworkMaskOf(int imageId) {
    const Bitmap* b = FindBitmap(imageId);
    return b && b->kind == Kind::Image ? b->partner : -1;
}

QImage ArtworkBlended(int imageId, qreal devicePixelRatio) {
    const Bitmap* b = FindBitmap(imageId);
    if (!b || b->kind != Kind::Image || !RatioAccepted(devicePixelRatio))
        return {};
    // Keeps the canvas as painted instead of passing it through ImageFromCanvas, which would cut
    // the soft edges hard. The separate key space stops it from colliding with the black-backed
    // picture of the same id.
    return Cached(MakeKey(Space::Blended, imageId, 0, devicePixelRatio),
                  [&] { return PaintCanvas(*b, devicePixelRatio, Qt::transparent); });
}

QImage ArtworkIcon(int iconId, int size, qreal devicePixelRatio) {
    const Icon* icon = nullptr;
    for (const Icon& candidate : kIcons)
        if (candidate.id == iconId)
            icon = &candidate;
    if (!icon || size < 8 || size > 256 || !RatioAccepted(devicePixelRatio))
        return {};
    // The references captured here need only last for this call, since Cached runs the function at
    // once and does not keep it.
    return Cached(MakeKey(Space::Icon, iconId, size, devicePixelRatio), [&] {
        QImage canvas = MakeCanvas(QSize(size, size), devicePixelRatio);
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        // The icon painters draw in 16 x 16 units. At size 32 this doubles them, and the canvas
        // ratio comes on top: at 1.5 one design unit covers 3 pixels.
        p.scale(size / 16.0, size / 16.0);
        icon->paint(p);
        p.end();
        return canvas;
    });
}

QList<int> ArtworkIconIds() {
    QList<int> ids;
    for (const Icon& icon : kIcons)
        ids.append(icon.id);
    // Sorted here so that the promised order does not depend on how kIcons is arranged.
    std::sort(ids.begin(), ids.end());
    return ids;
}
