// Writes the application icon, a small ring binder, into an icon theme folder:
//     make_icons ICONS_FOLDER
// as ICONS_FOLDER/hicolor/NxN/apps/tessarine.png for each size the desktop asks for and
// ICONS_FOLDER/hicolor/scalable/apps/tessarine.svg. Both come from one list of shapes, so they never differ.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

// The icon is designed on a 256-unit square.
constexpr int kDesignSize = 256;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Shape {
    QRectF rect;
    qreal radius;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: no outline
    qreal strokeWidth;
};

// Back to front: the coloured section tabs stand out to the right of the cover, the paper lies on it, and
// the rings hold the paper at the gutter on the left.
std::vector<Shape> Shapes() {
    const QColor cover(122, 46, 31);
    const QColor paper(251, 246, 230);
    const QColor rule(176, 196, 222);
    const QColor ring(150, 156, 163);
    std::vector<Shape> shapes = {
        {{196, 40, 46, 44}, 8, QColor(224, 165, 38), {}, 0},
        {{196, 100, 46, 44}, 8, QColor(63, 143, 79), {}, 0},
        {{196, 160, 46, 44}, 8, QColor(58, 111, 181), {}, 0},
        {{20, 14, 208, 228}, 22, cover, {}, 0},
        {{60, 30, 152, 196}, 8, paper, {}, 0},
    };
    for (int y = 70; y <= 190; y += 30)
        shapes.push_back({{96, qreal(y), 96, 8}, 4, rule, {}, 0});
    for (int y : {50, 116, 182})
        shapes.push_back({{36, qreal(y), 48, 24}, 12, {}, ring, 10});
    return shapes;
}

QString SvgColour(const QColor& colour) {
    return colour.isValid() ? colour.name() : QStringLiteral("none");
}

QString Svg(const std::vector<Shape>& shapes) {
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kDesignSize);
    for (const Shape& s : shapes) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"")
                   .arg(s.rect.x())
                   .arg(s.rect.y())
                   .arg(s.rect.width())
                   .arg(s.rect.height())
                   .arg(s.radius)
                   .arg(SvgColour(s.fill));
        if (s.stroke.isValid())
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                       .arg(SvgColour(s.stroke))
                       .arg(s.strokeWidth);
        svg += QStringLiteral("/>\n");
    }
    return svg + QStringLiteral("</svg>\n");
}

QImage Png(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(size) / kDesignSize, qreal(size) / kDesignSize);
    for (const Shape& s : shapes) {
        painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        painter.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth) : QPen(Qt::NoPen));
        painter.drawRoundedRect(s.rect, s.radius, s.radius);
    }
    return image;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

bool WritePng(const QString& path, const QImage& image) {
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons ICONS_FOLDER\n");
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const std::vector<Shape> shapes = Shapes();
    QString failed;
    const QString svgPath = theme + QStringLiteral("/scalable/apps/tessarine.svg");
    if (!WriteFile(svgPath, Svg(shapes).toUtf8()))
        failed = svgPath;
    for (int size : kSizes) {
        const QString path = theme + QStringLiteral("/%1x%1/apps/tessarine.png").arg(size);
        if (!WritePng(path, Png(shapes, size)))
            failed = path;
    }
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
