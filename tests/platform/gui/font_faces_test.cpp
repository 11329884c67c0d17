// Logical fonts become Qt fonts in one place: the stand-in faces, weights clamped to what fonts have, cell
// and character heights, and the sizes the raster face had on screen.
#include "platform/gui/font_faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(FontFaces, StandInsForThePlannersFaces) {
    struct Case {
        const char* face;
        const char* family;
    } const cases[] = {
        {"Arial", "Liberation Sans"},           {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},     {"Century Schoolbook", "C059"},
        {"MS Sans Serif", "DejaVu Sans"},       {"ms sans serif", "DejaVu Sans"},
        {"Some Other Face", "Some Other Face"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StandInFamily(c.face), QString::fromLatin1(c.family)) << c.face;
}

TEST(FontFaces, StandInsAreTheFacesQtResolves) {
    for (const char* face :
         {"Arial", "Century Schoolbook", "MS Sans Serif", "Times New Roman", "Courier New"}) {
        const QFont font = MakeQFont(LogicalFont{-12, 400, false, face});
        const QString wanted = StandInFamily(face);
        if (!QFontDatabase::hasFamily(wanted))
            continue; // a machine without the font packages still runs the rest
        EXPECT_TRUE(QFontInfo(font).family().startsWith(wanted)) << face; // a foundry may follow in brackets
    }
}

TEST(FontFaces, WeightAndItalic) {
    const QFont heavy = MakeQFont(LogicalFont{-11, 1000, false, "Arial"});
    EXPECT_EQ(heavy.weight(), QFont::Black) << "weights above 900 are clamped";
    const QFont italic = MakeQFont(LogicalFont{-12, 400, true, "Century Schoolbook"});
    EXPECT_TRUE(italic.italic());
    EXPECT_EQ(italic.weight(), QFont::Normal);
    EXPECT_EQ(MakeQFont(LogicalFont{-12, 700, false, "Arial"}).weight(), QFont::Bold);
}

TEST(FontFaces, CharacterHeightIsThePixelSize) {
    EXPECT_EQ(MakeQFont(LogicalFont{-15, 700, false, "Century Schoolbook"}).pixelSize(), 15);
    EXPECT_EQ(MakeQFont(LogicalFont{-11, 400, false, "Arial"}, FontTarget::Printer).pixelSize(), 11);
}

TEST(FontFaces, CellHeightIsNotExceeded) {
    for (int cell : {6, 10, 16, 24, 28}) {
        const QFont font = MakeQFont(LogicalFont{cell, 400, false, "Arial"});
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.ascent() + metrics.descent(), cell + 1) << cell;
        EXPECT_GE(metrics.ascent() + metrics.descent(), cell - 3) << cell;
    }
}

TEST(FontFaces, RasterFaceKeepsItsScreenSizes) {
    const auto cell = [](int height, FontTarget target) {
        const QFontMetrics metrics(MakeQFont(LogicalFont{height, 400, false, "MS Sans Serif"}, target));
        return metrics.ascent() + metrics.descent();
    };
    // The smallest raster size serves every smaller request on screen.
    EXPECT_EQ(cell(-8, FontTarget::Screen), cell(10, FontTarget::Screen));
    EXPECT_EQ(cell(13, FontTarget::Screen), cell(10, FontTarget::Screen));
    EXPECT_LE(cell(13, FontTarget::Screen), 14);
    EXPECT_GT(cell(24, FontTarget::Screen), cell(16, FontTarget::Screen));
    // On a printer the size is taken as given.
    EXPECT_LT(cell(-8, FontTarget::Printer), cell(13, FontTarget::Screen));
}

TEST(FontFaces, SurfaceFontKeepsItsDescription) {
    const LogicalFont logical{24, 700, false, "MS Sans Serif"};
    const auto font = CreateSurfaceFont(logical);
    EXPECT_EQ(font->logical, logical);
    EXPECT_EQ(font->font.weight(), QFont::Bold);
}

} // namespace
