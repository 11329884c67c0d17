/*
 * Tells high-contrast palettes from ordinary ones and checks how an image's colours are mapped
 * onto such a palette. Both tests build their palettes with one helper and then change single
 * roles where a case needs it. The mapping is tried one pixel at a time, so a row needs just a
 * colour in and a colour out.
 */
#include "binder/high_contrast.h"

#include <gtest/gtest.h>

namespace {

// Roles outside these three pairs keep QPalette's own values, so a test that depends on another
// one, such as Highlight, sets it afterwards.
QPalette Palette(QColor ground, QColor ink) {
    QPalette palette;
    for (const auto& [back, fore] :
         {std::pair{QPalette::Window, QPalette::WindowText}, std::pair{QPalette::Base, QPalette::Text},
          std::pair{QPalette::Button, QPalette::ButtonText}}) {
        palette.setColor(back, ground);
        palette.setColor(fore, ink);
    }
    return palette;
}

TEST(HighContrast, TellsHighContrastPalettesFromOrdinaryOnes) {
    struct Row {
        const char* name;
        QPalette palette;
        bool high;
    };
    QPalette ordinary = Palette(QColor(0xef, 0xef, 0xef), Qt::black); // a light grey theme's windows
    ordinary.setColor(QPalette::Base, Qt::white);
    const Row rows[] = {
        {"white on black", Palette(Qt::black, Qt::white), true},
        {"black on white", Palette(Qt::white, Qt::black), true},
        {"yellow on black", Palette(Qt::black, Qt::yellow), true},
        {"light grey theme", ordinary, false},
        {"grey on black", Palette(Qt::black, QColor(110, 110, 110)), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HighContrast::IsHighContrastPalette(row.palette), row.high) << row.name;
}

TEST(HighContrast, MapsGroundsInkAndRedMarksOntoThePalette) {
    QPalette palette = Palette(Qt::black, Qt::yellow);
    palette.setColor(QPalette::Highlight, Qt::cyan);
    struct Row {
        const char* name;
        QRgb in;
        QRgb out;
    };
    // Light grounds turn black, black ink turns yellow and pure red takes the cyan highlight,
    // while the darker red counts as ink. Yellow has red 255 and black has red 0, so the red
    // channel in the last check measures how much ink the grey received.
    const Row rows[] = {
        {"white paper", qRgb(255, 255, 255), qRgb(0, 0, 0)},
        {"pale header", qRgb(192, 192, 192), qRgb(0, 0, 0)},
        {"black text", qRgb(0, 0, 0), qRgb(255, 255, 0)},
        {"today's red", qRgb(255, 0, 0), qRgb(0, 255, 255)},
        {"dark overdue red", qRgb(128, 0, 0), qRgb(255, 255, 0)},
    };
    auto mapped = [&](QRgb in) {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, in);
        return HighContrast::Mapped(image, palette).pixel(0, 0);
    };
    for (const Row& row : rows)
        EXPECT_EQ(mapped(row.in), row.out) << row.name;
    // The grey of theme and holiday events comes out mostly ink, so that it reads.
    EXPECT_GT(qRed(mapped(qRgb(128, 128, 128))), 200);
}

} // namespace
