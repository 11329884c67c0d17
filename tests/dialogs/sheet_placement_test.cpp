// Each item sheet opens laid out and centred on the window it belongs to, inside the screen.
#include "data/address.h"
#include "data/diary_event.h"
#include "data/task.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/task_property_sheet.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using SheetMaker = std::function<std::unique_ptr<CItemPropertySheet>(QWidget* parent)>;

// The sheets need a function to hand their item to; nothing is saved in this test.
void Ignore(std::unique_ptr<CItem>, InsertMode) {}

TEST(SheetPlacement, ASheetOpensCentredOnItsWindowInsideTheScreen) {
    const struct {
        const char* name;
        SheetMaker make;
    } sheets[] = {
        {"event",
         [](QWidget* parent) {
             return std::make_unique<CDiaryEventDialog>(nullptr, MakeTime(3, 1, 2027), Ignore, parent,
                                                        SheetMode::Plain);
         }},
        {"task",
         [](QWidget* parent) { return std::make_unique<CTaskPropertySheet>(nullptr, Ignore, parent); }},
        {"address",
         [](QWidget* parent) {
             return std::make_unique<CAddressPropertySheet>(nullptr, Ignore, parent, false);
         }},
    };
    for (const auto& s : sheets) {
        QWidget window;
        const QRect area = window.screen()->availableGeometry();
        // The uneven margins put the window off the screen's centre, by (30 - 10) / 2 = 10 pixels
        // across and (20 - 10) / 2 = 5 down. A sheet centred on the screen would then miss by more
        // than the one pixel allowed.
        window.setGeometry(area.adjusted(30, 20, -10, -10));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<CItemPropertySheet> sheet = s.make(&window);
        sheet->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        // The frame counts, title bar included, and its size is only dependable once the window is
        // exposed.
        const QRect placed = sheet->frameGeometry();
        // Checked first and fatally, because a sheet larger than the screen could not pass the
        // next check and its size tells more.
        ASSERT_TRUE(placed.width() <= area.width() && placed.height() <= area.height())
            << s.name << " " << placed.width() << "x" << placed.height();
        EXPECT_TRUE(area.contains(placed)) << s.name;
        const QPoint offset = placed.center() - window.frameGeometry().center();
        // `QRect::center()` rounds to whole pixels, so odd and even sizes can differ by one.
        EXPECT_LE(std::abs(offset.x()), 1) << s.name;
        EXPECT_LE(std::abs(offset.y()), 1) << s.name;
    }
}

} // namespace
