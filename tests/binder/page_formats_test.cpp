// The planner page formats, the stored print layout, and how a print page takes a format.
#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "platform/setting_entries.h"
#include "support/print_settings_reset.h"
#include "support/recording_surface.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <utility>

namespace {

const QString kKey = QStringLiteral("Diary");
const Rect kFullPage(50, 30, 450, 770);

class PageFormatTest : public ::testing::Test {
protected:
    PageFormatTest() {
        // Memory surfaces are created as printer surfaces too, matching the one Prepare attaches.
        context_.SetMemorySurfaceFactory([] { return std::make_unique<RecordingSurface>(true); });
        // The settings outlive a test, so values left by an earlier one are removed before the
        // fixture is used again.
        RemovePrintSettings(kKey, PrintLayoutKeys());
    }
    // A page prepared from the stored layout, as every section's print page is.
    void Prepare() {
        // The surface is local, so it must be detached before the function ends or the context
        // would keep a dangling pointer. The page and the context's font scale keep what the
        // preparation set, and the tests read them afterwards.
        RecordingSurface printer(true);
        context_.Attach(&printer);
        PreparePrintPage(kKey, page_, context_, kFullPage);
        context_.Detach();
    }
    DrawContext context_;
    BinderPage page_{QColor(0, 0, 200), PairSide::Right};
};

TEST_F(PageFormatTest, TheListHasFullPageThenTheSixteenPlannerFormats) {
    const QStringList texts = PageFormatTexts();
    ASSERT_EQ(texts.size(), kPageFormatCount);
    EXPECT_EQ(texts[0], "Full page");
    EXPECT_EQ(texts[1], QString::fromUtf8("Standard Filofax (6 \u00BE\" x 3 \u00BE\")"));
    EXPECT_EQ(texts[4], QString::fromUtf8("Filofax System (8 \u00BD\" x 5 \u00BD\")"));
    EXPECT_EQ(texts[16], QString::fromUtf8("Rolodex Large (8 \u00BD\" x 5 \u00BD\")"));
    // Index 0 has a list text but no format entry, so callers must treat a null result as the full
    // page. With 17 entries in the list, 16 is the last valid index.
    for (int index : {-1, 0, 17})
        EXPECT_EQ(FindPageFormat(index), nullptr) << index;
}

// The size a list text names, "(6 \u00BE\" x 3 \u00BE\")" or "(120mm x 81mm)", in points: long side, short
// side.
std::pair<double, double> NamedSize(const QString& text) {
    // Each size is three groups, a whole number, an optional fraction and an optional unit: 1 to 3
    // for the long side, 4 to 6 for the short one. The match is tied to the end of the text, so
    // digits earlier in a name do not count.
    static const QRegularExpression size(QStringLiteral("\\((\\d+)( ?[\u00BD\u00BE])?(mm|\")? x "
                                                        "(\\d+)( ?[\u00BD\u00BE])?(mm|\")\\)$"));
    const QRegularExpressionMatch match = size.match(text);
    // A text that names no size gives zeros, which the caller stops on before comparing anything.
    if (!match.hasMatch())
        return {0, 0};
    const auto points = [&match](int number, int fraction, int unit) {
        double value = match.captured(number).toDouble();
        const QString part = match.captured(fraction).trimmed();
        value += part == QStringLiteral("\u00BD") ? 0.5 : part == QStringLiteral("\u00BE") ? 0.75 : 0;
        // "5\" x 2 \u00BE\"" names its unit once, after the second size.
        const QString name = match.captured(unit).isEmpty() ? match.captured(6) : match.captured(unit);
        return name == QStringLiteral("mm") ? value * 72 / 25.4 : value * 72;
    };
    return {points(1, 2, 3), points(4, 5, 6)};
}

TEST_F(PageFormatTest, EveryFormatPrintsTheSizeItsNameSaysAndKeepsItsMargins) {
    constexpr double kMillimetre = 72 / 25.4;
    for (int index = 1; index < kPageFormatCount; ++index) {
        const PageFormat& format = *FindPageFormat(index);
        SCOPED_TRACE(format.text.toStdString());
        const auto [longSide, shortSide] = NamedSize(format.text);
        ASSERT_GT(shortSide, 0) << "no size in the list text";
        // A wide page lies on its side, so the long side is measured across instead of down, and
        // the ring side moves from the left margin to the top one.
        for (bool wide : {false, true}) {
            Settings::WriteInt(Settings::kPageFormat, kKey, index);
            Settings::WriteInt(Settings::kWidePageFormat, kKey, wide);
            Prepare();
            // Neighbouring pages share their outline: a page's cut size is one unit less than its own.
            const int across = page_.Width() - 1;
            const int down = page_.Height() - 1;
            // The tolerance is one millimetre, about 2.8 points. Format 1 is 485 high, so its cut
            // size of 484 lies 2 below the 486 that its name gives.
            EXPECT_NEAR(wide ? across : down, longSide, kMillimetre) << "wide " << wide;
            EXPECT_NEAR(wide ? down : across, shortSide, kMillimetre) << "wide " << wide;
            EXPECT_EQ(wide ? page_.MarginTop() : page_.MarginLeft(), format.left) << "the ring side";
        }
    }
}

TEST_F(PageFormatTest, StoredValuesOutsideTheTableReadAsTheDefaults) {
    struct Case {
        int pageFormat, fontSize;
        int expectedFormat, expectedSize;
    };
    // The two values fall back independently: {5, -1} keeps format 5 and replaces just the font
    // size. Formats 0 to 16 and sizes 0 to 2 are kept; outside them the format becomes 0 and the
    // size Medium.
    const Case cases[] = {
        {0, 0, 0, FontSize::Small},   {16, 2, 16, FontSize::Large}, {17, 1, 0, FontSize::Medium},
        {-1, 3, 0, FontSize::Medium}, {5, -1, 5, FontSize::Medium},
    };
    for (const Case& c : cases) {
        Settings::WriteInt(Settings::kPageFormat, kKey, c.pageFormat);
        Settings::WriteInt(Settings::kFontSize, kKey, c.fontSize);
        const PrintLayout layout = ReadPrintLayout(kKey);
        EXPECT_EQ(layout.pageFormat, c.expectedFormat) << c.pageFormat;
        EXPECT_EQ(layout.fontSize, c.expectedSize) << c.fontSize;
    }
    const PrintLayout written{4, true, FontSize::Large, 3, true};
    WritePrintLayout(kKey, written);
    EXPECT_EQ(ReadPrintLayout(kKey), written);
}

TEST_F(PageFormatTest, APlannerFormatGivesTheCutSizeTheMarginsAndTheFooterRoom) {
    struct Case {
        int format;
        bool wide;
        int width, height, left, top, right, bottom;
    };
    // The footer font 20 is 6 high on the recording surface: 14 more at the bottom.
    const Case cases[] = {
        {1, false, 270, 485, 28, 14, 14, 11 + 14},
        {1, true, 485, 270, 11, 28, 14, 14 + 14},
        {5, false, 253, 468, 17, 25, 5, 5 + 14},
        {5, true, 468, 253, 5, 17, 25, 5 + 14},
    };
    // A wide page turns the margins with the sheet: left becomes top, top becomes right, right
    // becomes bottom and bottom becomes left. Format 5 goes from 17, 25, 5, 5 to 5, 17, 25, 5. The
    // 14 for the footer is added after the turn, so it stays at the bottom.
    for (const Case& c : cases) {
        Settings::WriteInt(Settings::kPageFormat, kKey, c.format);
        Settings::WriteInt(Settings::kWidePageFormat, kKey, c.wide);
        // Switched off before each round, so the last check proves that the preparation itself
        // turns the outline on.
        page_.SetBorder(false);
        Prepare();
        EXPECT_EQ(page_.Width(), c.width) << c.format << c.wide;
        EXPECT_EQ(page_.Height(), c.height) << c.format << c.wide;
        EXPECT_EQ(page_.GetRect().left, kFullPage.left);
        EXPECT_EQ(page_.MarginLeft(), c.left);
        EXPECT_EQ(page_.MarginTop(), c.top);
        EXPECT_EQ(page_.MarginRight(), c.right);
        EXPECT_EQ(page_.MarginBottom(), c.bottom);
        EXPECT_TRUE(page_.HasBorder()) << "the outline is the cutting line";
    }
}

TEST_F(PageFormatTest, FullPageTakesTheRectangleWithoutOutlineAndKeepsTheTopMargin) {
    Settings::WriteInt(Settings::kPageFormat, kKey, 17); // outside the table: Full page
    // The wide setting has no effect on a full page: the rectangle below comes back unturned.
    Settings::WriteInt(Settings::kWidePageFormat, kKey, 1);
    Prepare();
    EXPECT_EQ(page_.GetRect(), kFullPage);
    EXPECT_FALSE(page_.HasBorder());
    EXPECT_EQ(page_.MarginLeft(), 0);
    EXPECT_EQ(page_.MarginTop(), 4);
    EXPECT_EQ(page_.MarginRight(), 0);
    EXPECT_EQ(page_.MarginBottom(), 14);
}

TEST_F(PageFormatTest, TheFontSizeScalesEveryPrinterFontTruncating) {
    struct Case {
        int fontSize, percent;
    };
    // The stored size 7 is out of range and reads as Medium, hence 100 percent. The division drops
    // fractions: 15 * 150 / 100 gives 22, not 22.5.
    for (const Case& c : {Case{0, 75}, Case{1, 100}, Case{2, 150}, Case{7, 100}}) {
        Settings::WriteInt(Settings::kFontSize, kKey, c.fontSize);
        Prepare();
        EXPECT_EQ(context_.FontScale(), c.percent) << c.fontSize;
        // Font 3 is 15 high on the screen: 11 (not 11.25) at 75 percent.
        EXPECT_EQ(context_.FontHeight(3), 15 * c.percent / 100) << c.fontSize;
    }
}

TEST_F(PageFormatTest, ThePrinterUsesArialWhereTheScreenUsesTheDialogFont) {
    const FontTable& screen = DrawContext::ScreenFontTable();
    const FontTable& print = DrawContext::PrintFontTable();
    for (int i = 0; i < kFontCount; ++i) {
        // Font 19 is the exception: it has the dialog font's face on the screen and keeps it in
        // print. Only the face may differ between the tables; height and weight have to agree.
        const bool dialogFont = screen[i].face == "MS Sans Serif" && i != 19;
        EXPECT_EQ(print[i].face, dialogFont ? QString("Arial") : screen[i].face) << i;
        EXPECT_EQ(print[i].height, screen[i].height) << i;
        EXPECT_EQ(print[i].weight, screen[i].weight) << i;
    }
    EXPECT_EQ(print[19].face, "MS Sans Serif");
    EXPECT_EQ(print[0].face, "Arial");
}

} // namespace
