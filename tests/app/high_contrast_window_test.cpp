// High contrast in the real window: View > High Contrast shows the pages in the palette's base colour and
// is kept for the next start, while the binder's own picture (what printing and --render use) stays.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/binder_page.h"
#include "binder/command_router.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "platform/settings.h"
#include "resources/commands.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kHighContrast = QStringLiteral("HighContrast");

TEST(HighContrastWindow, TheCommandShowsThePagesInThePalettesColoursAndIsKept) {
    // Clears the stored switch so the first window starts with high contrast off, and the last
    // used file so that an earlier run's planner is not picked up.
    Settings::Remove(kSettings, kHighContrast);
    Settings::Remove(kSettings, QStringLiteral("LastUsedFile"));
    {
        CTessarineApp app;
        ASSERT_TRUE(app.InitInstance({}, QSize(1000, 700)));
        app.Frame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.Frame()));
        CTessarineView& view = *app.View();
        QPalette palette = view.palette();
        // Dark blue and yellow differ from white paper and black ink, so a pixel shows which
        // colours were used.
        palette.setColor(QPalette::Base, QColor(0, 0, 96));
        palette.setColor(QPalette::Text, Qt::yellow);
        view.setPalette(palette);
        const Rect page = view.Pair()->LeftPage()->GetRect();
        // A point in the binder's coordinates, halfway across the left page and 20 above its
        // bottom edge.
        const QPoint inPage(page.left + page.Width() / 2, page.bottom - 20); // blank paper
        // ToWidget maps the point into the view, and the device pixel ratio then scales it to the
        // grabbed image, which holds device pixels. Before the command the paper is white despite
        // the changed palette.
        EXPECT_EQ(view.grab().toImage().pixel(view.ToWidget(inPage) * view.devicePixelRatioF()),
                  qRgb(255, 255, 255));

        app.Frame()->Router().Execute(Cmd::HighContrast);
        EXPECT_TRUE(view.HighContrastShown());
        EXPECT_EQ(view.grab().toImage().pixel(view.ToWidget(inPage) * view.devicePixelRatioF()),
                  qRgb(0, 0, 96));
        // The backing image has its own scale, so the point is multiplied by PaintRatio and does
        // not pass through ToWidget.
        EXPECT_EQ(view.BackingImage().pixel(inPage * view.PaintRatio()), qRgb(255, 255, 255))
            << "the binder's own picture is untouched";
    }
    // The default is 0, so a 1 can only come from a stored value. The first application is gone by
    // now, and the second one has to take the state from the settings.
    EXPECT_EQ(Settings::ReadInt(kSettings, kHighContrast, 0), 1);
    CTessarineApp again;
    ASSERT_TRUE(again.InitInstance({}, QSize(1000, 700)));
    EXPECT_TRUE(again.View()->HighContrastShown());
    again.Frame()->Router().Execute(Cmd::HighContrast);
    EXPECT_FALSE(again.View()->HighContrastShown());
    // Leaves no stored switch behind for tests that run later.
    Settings::Remove(kSettings, kHighContrast);
}

} // namespace
