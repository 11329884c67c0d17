// A binder page on its own: margins, header, sheet, corner, rules, the printed footer and divider cards.
#include "page_pair_fixture.h"
#include "platform/gui/painter_surface.h"
#include "resources/artwork/artwork.h"
#include "resources/strings.h"

#include <functional>

#include <gtest/gtest.h>

using namespace pairtest;

namespace {

// Pins the page's geometry and drawing by running it against surfaces that write each drawing call
// down as text, then comparing that text with exact coordinates and colours. A test builds a page
// for one side, gives it a rectangle, and lets the fixture attach a recording surface to the
// shared drawing context, draw, and detach again. The calls come back as the result, while the
// text calls, with their positions and colours, stay in the fixture until the next draw. The icon
// ratio test compares real pixels instead. Expected numbers follow from the two rectangles below
// and from fixed font measures, so changing either shifts most of them.
const Rect kLeftRect(30, 11, 324, 408);
// The same size as the left rectangle, 294 by 397, so mirrored cases differ only in x. The pair
// leaves a gap of 5 between the sheets, from 324 to 329.
const Rect kRightRect(329, 11, 623, 408);

// Holds one drawing context for the whole test. A surface is only lent to it, so each one is
// detached before it goes out of scope.
class BinderPageTest : public ::testing::Test {
protected:
    BinderPageTest() {
        context_.CreateFonts(DrawContext::ScreenFontTable(), 100);
        // Memory surfaces that the context asks for become recorders too, so drawing through them
        // needs no real bitmap.
        context_.SetMemorySurfaceFactory([] { return std::make_unique<RecordingSurface>(); });
    }
    // Lays the page out and draws it with `flag` on a fresh recording surface.
    QStringList Drawn(BinderPage& page, DrawFlag flag, bool printer = false) {
        RecordingSurface surface(printer);
        context_.Attach(&surface);
        page.Update(context_, flag);
        context_.Detach();
        // Copied out because the surface dies with this call. The copy replaces that of the
        // previous draw, so a test reads texts_ before drawing again.
        texts_ = surface.texts;
        return surface.calls;
    }
    DrawContext context_;
    std::vector<RecordingSurface::TextCall> texts_;
};

// The wide margin of 21 lies on the inner side, where the two pages meet: right on a left page,
// left on a right page. The outer side gets 7.
TEST_F(BinderPageTest, TheWideMarginAndTheCornerFollowTheSide) {
    struct Case {
        bool right;
        int marginLeft, marginRight, corner;
    };
    for (const Case& c : {Case{false, 7, 21, 149}, Case{true, 21, 7, 148}}) {
        BinderPage page(QColor(0, 0, 200), c.right ? PairSide::Right : PairSide::Left);
        EXPECT_EQ(page.MarginLeft(), c.marginLeft);
        EXPECT_EQ(page.MarginRight(), c.marginRight);
        EXPECT_EQ(page.MarginTop(), 4);
        EXPECT_EQ(page.MarginBottom(), 17);
        EXPECT_EQ(page.CornerBitmapId(), c.corner);
        EXPECT_EQ(page.PaperColour(), QColor(255, 255, 255));
        EXPECT_TRUE(page.HasBorder());
        EXPECT_FALSE(page.EraseContent());
        EXPECT_EQ(page.GetHelpId(), 65785);
    }
}

// Each channel goes halfway to white, as c / 2 + 128 in whole numbers: 200 gives 228, 0 gives 128,
// and 255 gives 127 + 128 = 255, so nothing overflows.
TEST_F(BinderPageTest, TheHeaderIsTheSectionColourLightened) {
    struct Case {
        QColor section, header;
    };
    const Case cases[] = {
        {QColor(0, 0, 200), QColor(128, 128, 228)},   {QColor(224, 0, 0), QColor(240, 128, 128)},
        {QColor(255, 255, 0), QColor(255, 255, 128)}, {QColor(0, 144, 0), QColor(128, 200, 128)},
        {QColor(0, 255, 255), QColor(128, 255, 255)}, {QColor(128, 128, 128), QColor(192, 192, 192)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BinderPage(c.section, PairSide::Left).HeaderColour(), c.header)
            << c.section.name().toStdString();
}

TEST_F(BinderPageTest, LayoutMeasuresTheHeaderAndPlacesChildrenBelowIt) {
    BinderPage page(QColor(0, 0, 200), PairSide::Left);
    page.SetRect(kLeftRect);
    // Starts at the origin, so the position checked below can only come from the page's layout.
    auto* child = page.AddNew<TabStub>(Rect(0, 0, 50, 20));
    Drawn(page, DrawFlag::Full);
    // Font 3 is 15 high on the recording surface: header 21.
    EXPECT_EQ(page.HeaderHeight(), 21);
    // Left 30 + 7, top 11 + 4 + 21 (margin, then header), right 324 - 21, bottom 408 - 17.
    EXPECT_EQ(page.GetContentRect(), Rect(37, 36, 303, 391));
    EXPECT_EQ(child->Left(), 37);
    EXPECT_EQ(child->Top(), 36);
    EXPECT_FALSE(page.NeedsLayout());
}

// The order of calls matters here: the sheet comes first because it covers the whole rectangle,
// the header band goes over it, and the corner is last so that nothing paints over it. The corner
// sits at the outer bottom end, 16 up from the bottom: 408 - 16 = 392, and on the right page 623 -
// 16 = 607.
TEST_F(BinderPageTest, AFullPaintDrawsTheSheetTheHeaderTextAndTheCorner) {
    struct Case {
        bool right;
        Rect rect;
        int textX;
        const char* corner;
    };
    // "Page 1" is 6 characters of 7 (font 3): 42 wide; the right page's text ends at right - 7.
    const Case cases[] = {{false, kLeftRect, 37, "BitBlt 30,392 149 copy"},
                          {true, kRightRect, 616 - 42, "BitBlt 607,392 148 copy"}};
    for (const Case& c : cases) {
        NumberPage page(QColor(0, 0, 200), c.right ? PairSide::Right : PairSide::Left);
        page.number = 1;
        page.SetRect(c.rect);
        const QStringList calls = Drawn(page, DrawFlag::Full);
        const QString sheet = QStringLiteral("Rectangle %1,%2,%3,%4 pen solid #000000 brush solid #ffffff")
                                  .arg(c.rect.left)
                                  .arg(c.rect.top)
                                  .arg(c.rect.right)
                                  .arg(c.rect.bottom);
        ASSERT_GE(calls.size(), 2);
        EXPECT_EQ(calls[0], sheet);
        // The band stays one pixel inside the sheet, so the black outline remains visible: 12 to
        // 32 is top + 1 to top + the header height of 21.
        EXPECT_EQ(
            calls[1],
            QStringLiteral("FillRect %1,12,%2,32 solid #8080e4").arg(c.rect.left + 1).arg(c.rect.right - 1));
        ASSERT_EQ(texts_.size(), 1u);
        EXPECT_EQ(texts_[0].x, c.textX);
        EXPECT_EQ(texts_[0].y, 14);
        EXPECT_EQ(texts_[0].text, "Page 1");
        EXPECT_EQ(texts_[0].colour, QColor(0, 0, 0)); // black over the light tint
        EXPECT_EQ(calls.last(), c.corner);
    }
}

TEST_F(BinderPageTest, AnImmediateRedrawKeepsTheSheetAndClearsOnlyTheContentWhenAsked) {
    BinderPage page(QColor(0, 0, 200), PairSide::Left);
    page.SetRect(kLeftRect);
    // No full paint has come before this, so an immediate redraw has to manage without one, and
    // the content rectangle expected below must already be measured.
    EXPECT_TRUE(Drawn(page, DrawFlag::Immediate).filter("Rectangle").isEmpty());
    page.SetEraseContent(true);
    // Pen and brush are both the paper colour, so clearing leaves no frame around the content.
    EXPECT_EQ(Drawn(page, DrawFlag::Immediate).filter("Rectangle"),
              QStringList{"Rectangle 37,36,303,391 pen solid #ffffff brush solid #ffffff"});
    page.SetBorder(false);
    // Without a border the sheet is still filled over its whole rectangle; only the outline takes
    // the paper colour.
    EXPECT_EQ(Drawn(page, DrawFlag::Full).first(),
              "Rectangle 30,11,324,408 pen solid #ffffff brush solid #ffffff");
}

TEST_F(BinderPageTest, PrintingOutlinesTheHeaderSkipsTheCornerAndAddsTheFooter) {
    NumberPage page(QColor(0, 0, 200), PairSide::Left);
    page.SetRect(kLeftRect);
    RecordingSurface printer(true);
    context_.Attach(&printer);
    // Nothing has laid the page out yet, so PrintUpdate has to do it itself, as the next check
    // shows.
    page.PrintUpdate(context_);
    context_.Detach();
    EXPECT_FALSE(page.NeedsLayout());
    // On paper the band is an outlined rectangle over the full width, 11 to 32, not a fill set one
    // pixel inside the sheet.
    EXPECT_TRUE(printer.calls.contains("Rectangle 30,11,324,32 pen solid #000000 brush solid #8080e4"));
    EXPECT_TRUE(printer.CallsStartingWith("BitBlt").isEmpty());
    ASSERT_FALSE(printer.texts.empty());
    // The footer is the last text printed, after the header's.
    const auto& footer = printer.texts.back();
    EXPECT_EQ(footer.text, QString::fromUtf8("Printed with Zemrik\u00AE Tessarine 1.0"));
    // Ties the footer to string 185 as well as to the literal, so a change to either one alone
    // fails.
    EXPECT_EQ(footer.text, LoadString(185));
    // Font 20 is 6 high: bottom - (6 + 8).
    EXPECT_EQ(footer.x, 37);
    EXPECT_EQ(footer.y, 408 - 14);
    EXPECT_EQ(footer.fontHeight, 6);
}

TEST_F(BinderPageTest, APrintedPageWithoutAnOuterMarginKeepsItsHeaderTextFourteenIn) {
    for (const bool right : {false, true}) {
        NumberPage page(QColor(0, 0, 200), right ? PairSide::Right : PairSide::Left);
        page.number = 1;
        // In the order left, top, right, bottom. With both sides at 0, the header text can no
        // longer take its distance from the margin.
        page.SetMargins(0, 4, 0, 17);
        page.SetRect(Rect(0, 0, 300, 400));
        RecordingSurface printer(true);
        context_.Attach(&printer);
        page.PrintUpdate(context_);
        context_.Detach();
        ASSERT_FALSE(printer.texts.empty());
        EXPECT_EQ(printer.texts[0].text, "Page 1");
        // "Page 1" is 42 wide, so on the right page it starts at 300 - 14 - 42 = 244 and ends 14
        // from the edge.
        EXPECT_EQ(printer.texts[0].x, right ? 300 - 14 - 42 : 14);
    }
}

// The text and its dots are separate calls, accepted in either order. The dots take 3 x 7 = 21,
// which leaves 280 - 21 = 259, room for at most 37 characters. On a right page the dots must end
// exactly at the text's right limit; on a left page the text starts at its left limit and the dots
// only have to fit.
TEST_F(BinderPageTest, ALongHeaderIsCutOnItsInnerSideAndKeepsToTheOuterEdge) {
    for (const bool right : {false, true}) {
        NumberPage page(QColor(0, 0, 200), right ? PairSide::Right : PairSide::Left);
        page.header = QString(60, QLatin1Char('W')); // 420 wide, far more than the 280 available
        page.SetRect(right ? kRightRect : kLeftRect);
        Drawn(page, DrawFlag::Full);
        ASSERT_EQ(texts_.size(), 2u);
        const bool dotsFirst = texts_[0].text == "...";
        const auto& prefix = dotsFirst ? texts_[1] : texts_[0];
        const auto& dots = dotsFirst ? texts_[0] : texts_[1];
        EXPECT_EQ(dots.text, "...");
        const int textLeft = page.Left() + 7;
        const int textRight = page.Right() - 7;
        if (right) {
            EXPECT_EQ(dots.x + 21, textRight);
            EXPECT_EQ(prefix.x + prefix.text.size() * 7, dots.x);
        } else {
            EXPECT_EQ(prefix.x, textLeft);
            EXPECT_EQ(dots.x, textLeft + prefix.text.size() * 7);
            EXPECT_LE(dots.x + 21, textRight);
        }
    }
}

// The icon is 16 wide with a gap of 6, hence the 22. On the left page it covers 37 to 53 and the
// text starts at 59; on the right it covers 600 to 616 and the text ends at 594.
TEST_F(BinderPageTest, AHeaderIconSitsAtTheOuterEndAndPushesTheTextInwards) {
    struct Case {
        bool right;
        Rect rect;
        const char* icon;
        int textX;
    };
    const Case cases[] = {{false, kLeftRect, "StretchBlt 37,14,53,30", 37 + 22},
                          {true, kRightRect, "StretchBlt 600,14,616,30", 616 - 22 - 42}};
    for (const Case& c : cases) {
        NumberPage page(QColor(0, 0, 200), c.right ? PairSide::Right : PairSide::Left);
        page.number = 1;
        page.SetHeaderIcon(QImage(16, 16, QImage::Format_ARGB32));
        page.SetRect(c.rect);
        const QStringList calls = Drawn(page, DrawFlag::Full);
        EXPECT_EQ(calls.filter("StretchBlt").size(), 1);
        EXPECT_TRUE(calls.filter("StretchBlt").value(0).startsWith(c.icon));
        ASSERT_EQ(texts_.size(), 1u);
        EXPECT_EQ(texts_[0].x, c.textX);
        // Not on the printer.
        RecordingSurface printer(true);
        context_.Attach(&printer);
        // Drawn has already laid the page out, so Print is called directly.
        page.Print(context_);
        context_.Detach();
        EXPECT_TRUE(printer.CallsStartingWith("StretchBlt").isEmpty());
    }
}

// A program icon is drawn for the surface: at a higher ratio it is the icon made for that ratio, not the
// small one blown up.
TEST_F(BinderPageTest, AProgramIconInTheHeaderIsDrawnAtTheSurfacesRatio) {
    for (const qreal ratio : {1.5, 2.0}) {
        // Draws the page with the icon set by the given function and returns just the icon's
        // pixels.
        auto icon = [&](const std::function<void(BinderPage&)>& set) {
            NumberPage page(QColor(0, 0, 200), PairSide::Left);
            page.number = 1;
            set(page);
            page.SetRect(kLeftRect);
            // Only the header is looked at, so 60 high is enough for a page that reaches down to
            // 408.
            MemorySurface surface(QSize(330, 60), ratio);
            context_.Attach(&surface);
            page.Update(context_, DrawFlag::Full);
            context_.Detach();
            // The image is in device pixels, so the icon's place is scaled: at ratio 2 it is 32 by
            // 32 at 74,28.
            return surface.Image().copy(QRectF(37 * ratio, 14 * ratio, 16 * ratio, 16 * ratio).toRect());
        };
        const QImage drawn = icon([](BinderPage& page) { page.SetHeaderIcon(IconId::Tasks); });
        EXPECT_EQ(drawn,
                  icon([&](BinderPage& page) { page.SetHeaderIcon(ArtworkIcon(IconId::Tasks, 16, ratio)); }))
            << ratio;
        // Guards the comparison above: if the icon made without the ratio gave the same pixels,
        // equality would prove nothing.
        EXPECT_NE(drawn, icon([](BinderPage& page) { page.SetHeaderIcon(ArtworkIcon(IconId::Tasks, 16)); }))
            << ratio;
    }
}

// With a border the rule runs from 34 to 320, clear of the outline by 4 on each side; without one
// it spans 30 to 324. It is one pixel high in both cases.
TEST_F(BinderPageTest, RulesAreInsetOnlyOnBorderedPages) {
    BinderPage page(QColor(0, 0, 200), PairSide::Left);
    page.SetRect(kLeftRect);
    for (const bool border : {true, false}) {
        page.SetBorder(border);
        RecordingSurface surface;
        context_.Attach(&surface);
        page.DrawRule(context_, 100);
        context_.Detach();
        const int inset = border ? 4 : 0;
        ASSERT_EQ(surface.CallsStartingWith("PatternFill").size(), 1);
        EXPECT_TRUE(surface.CallsStartingWith("PatternFill")[0].startsWith(
            QStringLiteral("PatternFill %1,100,%2,101 halftone #808080").arg(30 + inset).arg(324 - inset)));
    }
}

// The flap reaches 3 above and below the tab, and across the page's outer edge from 4 outside to 1
// inside. For the left card that is 30 - 4 = 26 to 31, and for the right 623 - 1 = 622 to 627. The
// pixel inside covers the card's black outline, so tab and card look joined.
TEST_F(BinderPageTest, DividerCardsAreInTheirColourWithTheTabsFlapAcrossTheEdge) {
    TabStub leftTab(Rect(10, 100, 26, 160));
    TabStub rightTab(Rect(624, 200, 640, 250));
    struct Case {
        bool right;
        Rect rect;
        const Element* tab;
        Rect flap;
    };
    const Case cases[] = {{false, Rect(30, 11, 324, 408), &leftTab, Rect(26, 97, 31, 163)},
                          {true, Rect(329, 11, 623, 408), &rightTab, Rect(622, 197, 627, 253)}};
    for (const Case& c : cases) {
        DividerPage card(QColor(0, 0, 200), c.right ? PairSide::Right : PairSide::Left, c.tab);
        card.SetRect(c.rect);
        EXPECT_TRUE(card.IsDivider());
        EXPECT_EQ(card.PaperColour(), QColor(0, 0, 200));
        EXPECT_EQ(card.ContextMenuId(), 226);
        EXPECT_EQ(card.DefaultCommand(), -1);
        EXPECT_EQ(card.FlapRect(), c.flap);
        const QStringList calls = Drawn(card, DrawFlag::Full);
        const QString fill = QStringLiteral("FillRect %1,%2,%3,%4 solid #0000c8")
                                 .arg(c.flap.left)
                                 .arg(c.flap.top)
                                 .arg(c.flap.right)
                                 .arg(c.flap.bottom);
        EXPECT_TRUE(calls.contains(fill)) << calls.join('\n').toStdString();
        // The card has to be drawn first, or its outline would cut across the flap.
        EXPECT_EQ(calls.first(), QStringLiteral("Rectangle %1,%2,%3,%4 pen solid #000000 brush solid #0000c8")
                                     .arg(c.rect.left)
                                     .arg(c.rect.top)
                                     .arg(c.rect.right)
                                     .arg(c.rect.bottom));
    }
}

} // namespace
