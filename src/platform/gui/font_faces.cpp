#include "platform/gui/font_faces.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

struct StandIn {
    const char* face;
    const char* family;
};

constexpr std::array<StandIn, 6> kStandIns{{
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Century Schoolbook", "C059"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
}};

// Fallbacks when the first stand-in is not installed.
QStringList FallbacksFor(const QString& family) {
    if (family == QLatin1String("DejaVu Sans"))
        return {QStringLiteral("Liberation Sans")};
    if (family == QLatin1String("C059"))
        return {QStringLiteral("Century Schoolbook L"), QStringLiteral("Liberation Serif")};
    return {};
}

// Cell heights (ascent + descent, pixels) in which the raster face MS Sans Serif existed on a 96 dpi screen.
// A request is served by the largest that does not exceed it, and by the smallest when every size is larger.
constexpr std::array<int, 6> kRasterCells{13, 16, 20, 24, 29, 37};

int RasterCell(int cell) {
    int chosen = kRasterCells.front();
    for (int size : kRasterCells)
        if (size <= cell)
            chosen = size;
    return chosen;
}

bool IsRasterFace(const QString& face) {
    return face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

// The pixel size whose cell (ascent + descent) comes closest to `cell` without exceeding it.
int PixelSizeForCell(QFont font, int cell) {
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    const qreal cellAt100 = metrics.ascent() + metrics.descent();
    if (cellAt100 <= 0)
        return cell;
    int size = std::max(1, int(std::lround(cell * 100.0 / cellAt100)));
    for (int tries = 0; tries < 4 && size > 1; ++tries) {
        font.setPixelSize(size);
        const QFontMetricsF m(font);
        if (std::lround(m.ascent() + m.descent()) <= cell)
            break;
        --size;
    }
    return size;
}

} // namespace

QString StandInFamily(const QString& face) {
    for (const StandIn& s : kStandIns)
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    return face;
}

QFont MakeQFont(const LogicalFont& logical, FontTarget target) {
    QFont font;
    const QString family = StandInFamily(logical.face);
    QStringList families{family};
    families += FallbacksFor(family);
    font.setFamilies(families);
    font.setStyleHint(family.contains(QLatin1String("Mono")) ? QFont::Monospace : QFont::AnyStyle);
    // Qt's weights share the 1..1000 scale; the tables may ask for more than the 900 a font can have.
    font.setWeight(QFont::Weight(std::clamp(logical.weight <= 0 ? 400 : logical.weight, 1, 900)));
    font.setItalic(logical.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);

    int height = logical.height;
    const bool raster = target == FontTarget::Screen && IsRasterFace(logical.face);
    if (height == 0)
        height = raster ? kRasterCells.front() : 16;
    if (raster) {
        // A character height is the cell without its internal leading (about a fifth of the cell here).
        const int cell = height > 0 ? height : std::abs(height) * 5 / 4;
        font.setPixelSize(PixelSizeForCell(font, RasterCell(cell)));
    } else if (height < 0) {
        // Qt's pixel size is the em height, which is what a character height asks for.
        font.setPixelSize(-height);
    } else {
        font.setPixelSize(PixelSizeForCell(font, height));
    }
    return font;
}

std::unique_ptr<SurfaceFont> CreateSurfaceFont(const LogicalFont& logical, FontTarget target) {
    auto font = std::make_unique<SurfaceFont>();
    font->logical = logical;
    font->font = MakeQFont(logical, target);
    return font;
}
