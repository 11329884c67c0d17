// The address sheet from the real window's keys: Ctrl+A opens the size the settings name, Ctrl+Shift+A
// the other one, as holding Shift while choosing Insert > Address does.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "dialogs/address_property_sheet.h"
#include "platform/setting_entries.h"
#include "support/scoped_hook.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AddressWindow, CtrlShiftAOpensTheOtherSizeOfSheet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScopedHook<SetMessageHandlerForTesting> messageHandler{
        [](const MessageRequest&) { return QMessageBox::Ok; }};
    const QString path = WriteEmptyPlanner(dir.filePath(QStringLiteral("Addresses.zmt")));
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({path}, QSize(1024, 768)));
    app.Frame()->show();
    app.Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
    const struct {
        int largeSetting;
        Qt::KeyboardModifiers keys;
        bool large;
    } cases[] = {
        {0, Qt::ControlModifier, false},
        {0, Qt::ControlModifier | Qt::ShiftModifier, true},
        {1, Qt::ControlModifier, true},
        {1, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largeSetting * 10 + int(c.keys == (Qt::ControlModifier | Qt::ShiftModifier)));
        Settings::WriteInt(Settings::kLargeAddressDialog, c.largeSetting);
        int opened = 0;
        bool large = false;
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<CAddressPropertySheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            ++opened;
            large = sheet->IsLarge();
            sheet->reject();
        });
        // The window's own shortcut, run with the modifiers held as a key press leaves them (Qt Test's
        // key clicks do not reach shortcuts with Shift on the off-screen platform).
        const QKeySequence keys(QKeyCombination(c.keys, Qt::Key_A));
        QAction* shortcut = nullptr;
        for (QAction* action : app.Frame()->actions())
            shortcut = action->shortcut() == keys ? action : shortcut;
        ASSERT_NE(shortcut, nullptr) << keys.toString().toStdString();
        QTest::keyPress(app.View(), Qt::Key_Shift, c.keys & Qt::ShiftModifier);
        shortcut->trigger();
        QTest::keyRelease(app.View(), Qt::Key_Shift);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(large, c.large);
    }
    Settings::Remove(Settings::kLargeAddressDialog);
}

} // namespace
