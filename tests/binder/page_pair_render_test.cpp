// Paints a small section's page pair with the real surface and fonts into PNG files in the build folder, to
// be looked at: the pages, rings, stack edges, divider cards and tab flaps. The test checks a few pixels.
#include "page_pair_fixture.h"
#include "platform/gui/painter_surface.h"
#include "platform/setting_entries.h"
#include "resources/artwork/artwork.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

using namespace pairtest;

namespace {

// A page that also writes its number large and rules the content every 40 pixels.
class RuledNumberPage : public NumberPage {
public:
    using NumberPage::NumberPage;
    void Draw(DrawContext& context, DrawFlag flag) override {
        NumberPage::Draw(context, flag);
        const Rect content = GetContentRect();
        for (int y = content.top + 40; y < content.bottom; y += 40)
            DrawRule(context, y);
        context.SelectFont(17);
        context.Surface()->SetTextColour(QColor(0, 0, 0));
        context.Surface()->TextOut(content.left + 10, content.top + 10, QString::number(number));
    }
};

class RuledPair : public NumberPair {
public:
    explicit RuledPair(const PageContext& context) : NumberPair(context, 0) {
        auto left = std::make_unique<RuledNumberPage>(context.colour, PairSide::Left);
        auto right = std::make_unique<RuledNumberPage>(context.colour, PairSide::Right);
        leftPage = left.get();
        rightPage = right.get();
        SetPages(std::move(left), std::move(right));
    }
};

// A tab drawn as a plain coloured strip with a black outline.
class ColourTab : public Element {
public:
    ColourTab(const Rect& rect, const QColor& colour) : colour_(colour) { SetRect(rect); }
    void Draw(DrawContext& context, DrawFlag) override {
        DrawSurface& s = *context.Surface();
        s.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
        s.SelectBrush(SurfaceBrush::Solid(colour_));
        s.DrawRectangle(rect_);
    }

private:
    QColor colour_;
};

class ImageHost : public RecordingHost {
public:
    explicit ImageHost(QImage& image) : image_(image) {}
    std::unique_ptr<DrawSurface> AcquireWindowSurface() override {
        ++acquired;
        return std::make_unique<PainterSurface>(&image_);
    }
    void ReleaseWindowSurface(std::unique_ptr<DrawSurface>) override {}

private:
    QImage& image_;
};

TEST(PagePairRender, PaintsPagesRingsAndDividerCards) {
    SetDefaultBitmapProvider([](int id, qreal ratio) { return Artwork(id, ratio); });
    Settings::WriteInt(Settings::kAnimatePages, 0);
    QImage image(700, 440, QImage::Format_RGB32);
    image.fill(QColor(96, 64, 48)); // cover
    ImageHost host(image);
    host.context.SetMemorySurfaceFactory([] { return CreateScreenMemorySurface(); });

    ColourTab tab(Rect(6, 60, 26, 130), QColor(224, 0, 0));
    ColourTab nextTab(Rect(645, 150, 665, 240), QColor(255, 255, 0));
    NumberSection section;
    PageContext context;
    context.view = &host;
    context.section = kSection;
    context.sectionObject = &section;
    context.tab = &tab;
    context.nextTab = &nextTab;
    context.colour = QColor(224, 0, 0);
    context.nextColour = QColor(255, 255, 0);
    RuledPair pair(context);
    pair.SetRect(Rect(26, 11, 644, 425));
    {
        PainterSurface paint(&image);
        host.context.Attach(&paint);
        pair.Update(host.context, DrawFlag::Full);
        tab.Update(host.context, DrawFlag::Full);
        nextTab.Update(host.context, DrawFlag::Full);
        host.context.Detach();
    }
    const QString dir = QStringLiteral(TESSARINE_BINARY_DIR) + QStringLiteral("/look");
    QDir().mkpath(dir);
    ASSERT_TRUE(image.save(dir + QStringLiteral("/page_pair_start.png")));
    // Close-ups of the flap and a ring, six times larger.
    image.copy(0, 40, 60, 100).scaled(360, 600).save(dir + QStringLiteral("/page_pair_start_flap.png"));
    image.copy(300, 180, 70, 70).scaled(420, 420).save(dir + QStringLiteral("/page_pair_ring.png"));
    EXPECT_EQ(pair.Spread(), "div|0");
    // The opening card is red, the right page white paper.
    EXPECT_EQ(QColor(image.pixel(150, 250)), QColor(224, 0, 0));
    EXPECT_EQ(QColor(image.pixel(500, 250)), QColor(255, 255, 255));

    pair.TurnPage(TurnDirection::Forwards); // drawn through the window surface
    ASSERT_TRUE(image.save(dir + QStringLiteral("/page_pair_middle.png")));
    EXPECT_EQ(pair.Spread(), "1|2");
    EXPECT_EQ(QColor(image.pixel(150, 250)), QColor(255, 255, 255));

    pair.TurnPage(TurnDirection::Forwards);
    {
        PainterSurface paint(&image);
        host.context.Attach(&paint);
        nextTab.Update(host.context, DrawFlag::Full);
        host.context.Detach();
    }
    ASSERT_TRUE(image.save(dir + QStringLiteral("/page_pair_end.png")));
    image.copy(600, 130, 70, 130).scaled(420, 780).save(dir + QStringLiteral("/page_pair_end_flap.png"));
    EXPECT_EQ(pair.Spread(), "3|div");
    EXPECT_EQ(QColor(image.pixel(500, 250)), QColor(255, 255, 0));
    Settings::Remove(Settings::kAnimatePages);
}

} // namespace
