// F1 in the real window opens the help page of the section shown; the Help menu's Help Topics the
// contents.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "dialogs/help_window.h"
#include "resources/commands.h"
#include "resources/sections.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Searches the application's top-level windows, because the help window is not reached through the
// frame. Hidden ones are skipped, so a help window that was closed but still exists does not
// count. Returns null when none is visible.
CHelpWindow* ShownHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<CHelpWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

TEST(HelpKey, F1OpensThePageOfTheSectionShown) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Answers every message with Ok, so that no message box waits for a user and stalls the test.
    ScopedHook<SetMessageHandlerForTesting> messageHandler{
        [](const MessageRequest&) { return QMessageBox::Ok; }};
    CTessarineApp app;
    ASSERT_TRUE(
        app.InitInstance({WriteEmptyPlanner(dir.filePath(QStringLiteral("Help.zmt")))}, QSize(1024, 768)));
    app.Frame()->show();
    app.Frame()->activateWindow();
    // Qt matches shortcuts against the active window, so the key presses wait until the frame is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
    for (const SectionTraits& section : AllSectionTraits()) {
        SCOPED_TRACE(section.helpPage);
        app.View()->SwitchToSection(section.id);
        QTest::keyClick(app.View(), Qt::Key_F1);
        // The help window stays open between rounds, so from the second section on F1 has to bring
        // up the new page while an earlier one is still showing.
        CHelpWindow* help = ShownHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->Browser()->source().fileName(), QString::fromLatin1(section.helpPage));
    }
    // Runs through the router as a menu choice would, and must replace the last section's page
    // with the contents.
    app.Frame()->Router().Execute(Cmd::HelpTopics);
    ASSERT_NE(ShownHelpWindow(), nullptr);
    EXPECT_EQ(ShownHelpWindow()->Browser()->source().fileName(), QStringLiteral("index.html"));
    ShownHelpWindow()->close();
}

} // namespace
