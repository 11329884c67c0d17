// A Week to View pair painted with QPainter, as a person sees it; the picture is left in the build folder
// (diary_week_to_view.png) for looking at.
#include "diary_fixture.h"

#include "platform/gui/painter_surface.h"

#include <QImage>
#include <QPainter>

using namespace diarytest;

namespace {

// Stands in for a window by painting into an image. It keeps only a reference, so the image must
// outlive the host.
class ImageHost : public Host {
public:
    explicit ImageHost(QImage& image) : image_(image) {
        context.SetMemorySurfaceFactory([] { return CreateScreenMemorySurface(); });
    }
    std::unique_ptr<DrawSurface> AcquireWindowSurface() override {
        // Each call makes a new surface on the same image, and the caller owns it.
        return std::make_unique<PainterSurface>(&image_);
    }

private:
    QImage& image_;
};

} // namespace

TEST_F(DiaryTest, AWeekToViewPairPaintsLikeAPlannerWeek) {
    const TimeValue monday = Day(16, 9, 1996);
    AddEvent(QStringLiteral("Team meeting about the autumn catalogue and the printers' new prices"), monday,
             MakeSpan(0, 9, 30), MakeSpan(0, 11, 0));
    AddEvent(QStringLiteral("Lunch with Marion"), monday, MakeSpan(0, 12, 30));
    AddEvent(QStringLiteral("Pay the gas bill"), PlusDays(monday, 1));
    AddEvent(QStringLiteral("Dentist"), PlusDays(monday, 2), MakeSpan(0, 16, 0));
    AddEvent(QStringLiteral("Harvest moon"), PlusDays(monday, 3), kNoTime, kNoTime, true);
    AddRepeating(QStringLiteral("Swimming"), Day(2, 9, 1996), Interval::FromUnit(4, 1));
    AddEvent(QStringLiteral("Conference in Leeds"), PlusDays(monday, 4), MakeSpan(0, 8, 0));
    AddEvent(QStringLiteral("Train home"), PlusDays(monday, 5), MakeSpan(0, 17, 45), MakeSpan(0, 20, 10));
    AddEvent(QStringLiteral("Sunday roast at Mum's"), PlusDays(monday, 6), MakeSpan(0, 13, 0));

    QImage image(852, 630, QImage::Format_ARGB32_Premultiplied);
    // The background grey differs from the colours checked below, so a spot the page failed to
    // paint cannot pass for header or paper.
    image.fill(QColor(128, 128, 128));
    ImageHost painterHost(image);
    painterHost.context.CreateFonts(DrawContext::ScreenFontTable(), 100);
    Settings::WriteInt(Settings::kDefaultDiaryView, 3);
    const PageContext context = MakePageContext(&doc_, &painterHost, section_);
    DiaryPair week(context, DiaryPosition(Day(18, 9, 1996)));
    week.SetRect(Rect(26, 11, 826, 611));
    {
        // The context is detached before the surface is destroyed, so it is not left pointing at
        // it. The block ends the surface's life before the image is saved and read.
        PainterSurface surface(&image);
        painterHost.context.Attach(&surface);
        week.Update(painterHost.context, DrawFlag::Full);
        painterHost.context.Detach();
    }
    image.save(QStringLiteral(TESSARINE_BINARY_DIR "/diary_week_to_view.png"));

    // The header band is light grey, the paper white, and today's number has red in it.
    DiaryPage* left = week.DiaryPageAt(PairSide::Left);
    EXPECT_EQ(QColor(image.pixel(left->Left() + 60, left->Top() + 4)), QColor(192, 192, 192));
    const Rect content = left->GetContentRect();
    // The sample lies near the lower right of the content area, where none of the week's texts is
    // expected to reach.
    EXPECT_EQ(QColor(image.pixel(content.right - 3, content.bottom - 30)), QColor(255, 255, 255));
    // Today is Wednesday the 18th, so its box is looked for on the left page.
    DayBox* today = nullptr;
    for (int i = 0; i < left->Days(); ++i)
        if (left->Box(i)->IsToday())
            today = left->Box(i);
    ASSERT_NE(today, nullptr);
    // The scan covers the first 30 pixels of the heading and stops at the first match. It uses
    // thresholds rather than pure red because smoothed glyph edges blend with the paper.
    bool red = false;
    for (int y = today->Top(); y < today->Top() + today->HeadingHeight() && !red; ++y)
        for (int x = today->Left(); x < today->Left() + 30 && !red; ++x) {
            const QColor c(image.pixel(x, y));
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(red);
}
