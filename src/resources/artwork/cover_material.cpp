// The cover leather: a pebbled oxblood grain. Pebbles are the cells of a periodic Worley pattern, lit from
// the top left, with creases along the cell borders, a soft mottle and a fine grain. Every random value
// comes from the seeded hash and wraps at the tile's edge, so the tile repeats without a seam.
#include "resources/artwork/artwork_paint.h"

#include <algorithm>
#include <cmath>

namespace ArtworkPaint {
namespace {

constexpr int kCells = 26;      // pebbles across the tile
constexpr int kMottleCells = 6; // mottle blotches across the tile
constexpr quint32 kPebbleSeed = 1327;
constexpr quint32 kMottleSeed = 2719;
constexpr quint32 kGrainSeed = 4733;

int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Pebble {
    double f1 = 1e9; // distance to the nearest pebble centre
    double f2 = 1e9; // distance to the second nearest
    double dx = 0;   // offset from the nearest centre
    double dy = 0;
};

// u and v run over [0, 1) across the tile.
Pebble NearestPebbles(double u, double v) {
    const double gx = u * kCells;
    const double gy = v * kCells;
    const int ci = int(std::floor(gx));
    const int cj = int(std::floor(gy));
    Pebble result;
    for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
            const int i = ci + di;
            const int j = cj + dj;
            const int wi = Wrap(i, kCells);
            const int wj = Wrap(j, kCells);
            const double px = i + 0.15 + 0.7 * Unit(wi, wj, kPebbleSeed);
            const double py = j + 0.15 + 0.7 * Unit(wi, wj, kPebbleSeed + 1);
            const double ex = gx - px;
            const double ey = gy - py;
            const double d = std::sqrt(ex * ex + ey * ey);
            if (d < result.f1) {
                result.f2 = result.f1;
                result.f1 = d;
                result.dx = ex;
                result.dy = ey;
            } else if (d < result.f2) {
                result.f2 = d;
            }
        }
    }
    return result;
}

// Smooth value noise over a lattice that wraps at the tile's edge.
double Mottle(double u, double v) {
    const double gx = u * kMottleCells;
    const double gy = v * kMottleCells;
    const int i = int(std::floor(gx));
    const int j = int(std::floor(gy));
    const double fx = SmoothStep(0, 1, gx - i);
    const double fy = SmoothStep(0, 1, gy - j);
    auto at = [](int x, int y) { return Unit(Wrap(x, kMottleCells), Wrap(y, kMottleCells), kMottleSeed); };
    const double top = at(i, j) * (1 - fx) + at(i + 1, j) * fx;
    const double bottom = at(i, j + 1) * (1 - fx) + at(i + 1, j + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

} // namespace

QImage CoverMaterial(QSize logical, qreal ratio) {
    QImage tile = MakeCanvas(logical, ratio, Qt::black);
    const int w = tile.width();
    const int h = tile.height();
    // Cell sizes in pixels, to keep the crease width about one logical pixel at any scale.
    const double cellPx = double(w) / kCells;
    const double creaseWidth = std::max(0.6, ratio) / cellPx;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / w;
            const double v = (y + 0.5) / h;
            const Pebble pebble = NearestPebbles(u, v);
            const double border = (pebble.f2 - pebble.f1) * 0.5;
            const double crease = 1 - SmoothStep(0, creaseWidth * 1.6, border);
            // A dome lit from the top left: its upper left side is brighter.
            const double shade = std::clamp(-(pebble.dx + pebble.dy) * 0.55, -0.5, 0.5);
            const double mottle = Mottle(u, v);
            const double grain = Unit(x, y, kGrainSeed) - 0.5;
            const bool pore = Unit(x, y, kGrainSeed + 7) < 0.035;
            double light = (1 + 0.42 * shade) * (1 - 0.6 * crease) * (0.86 + 0.28 * mottle);
            if (pore)
                light *= 0.78;
            auto channel = [&](double base) {
                return std::clamp(int(std::lround(base * light + grain * 7)), 0, 255);
            };
            line[x] = qRgb(channel(96), channel(34), channel(27));
        }
    }
    return tile.convertToFormat(QImage::Format_RGB32);
}

} // namespace ArtworkPaint
