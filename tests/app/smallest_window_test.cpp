// The main window at its smallest size: every section tab shows its whole name, none hidden under the next.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/section_tab.h"
#include "binder/tessarine_view.h"
#include "platform/gui/frame_placement.h"
#include "platform/setting_entries.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SmallestWindow, TheSectionTabsDoNotCoverEachOthersNames) {
    Settings::Remove(Settings::kLastUsedFile);
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    app.Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.Frame()));
    app.Frame()->resize(kMinimumFrameSize);
    QApplication::processEvents();
    ASSERT_EQ(app.Frame()->size(), kMinimumFrameSize);
    CTessarineView& view = *app.View();
    const auto& tabs = view.Tabs();
    for (size_t i = 0; i + 1 < tabs.size(); ++i) {
        const SectionTab& tab = *tabs[i];
        const SectionTab& next = *tabs[i + 1];
        // The name stands in the middle of its tab; the next tab may cover the tab's end, not its name.
        const int nameEnd = tab.Top() + (tab.Height() + tab.NameWidth()) / 2;
        EXPECT_GE(next.Top(), nameEnd) << tab.Name().toStdString() << " under " << next.Name().toStdString();
    }
    EXPECT_LE(view.TabOverlap(), 5);
}

} // namespace
