// The Tasks section in the real window: Ctrl+T opens the task sheet, the typed task stands on the page,
// and it is in the file after a save; the View menu hides completed tasks.
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_menu.h"
#include "binder/command_router_messages.h"
#include "binder/item_selection.h"
#include "binder/tessarine_view.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "datetime/fields/date_field.h"
#include "dialogs/task_details_page.h"
#include "dialogs/task_property_sheet.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "sections/tasks/tasks_page.h"
#include "sections/tasks/tasks_pair.h"
#include "support/scoped_hook.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(TasksWindow, CtrlTAddsADatedTaskThatIsShownAndSaved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The day is fixed at 3 June 1996, so the due date typed below, 10 June, lies a week ahead
    // whenever the test runs.
    ScopedTestClock clock(MakeTime(3, 6, 1996, 9, 0));
    // Answers any message with OK at once, so that an unexpected one cannot stop the test by
    // waiting for a user.
    ScopedHook<SetMessageHandlerForTesting> messageHandler{
        [](const MessageRequest&) { return QMessageBox::Ok; }};
    const QString path = WriteEmptyPlanner(dir.filePath(QStringLiteral("Tasks.zmt")));
    {
        CTessarineApp app;
        ASSERT_TRUE(app.InitInstance({path}, QSize(1024, 768)));
        app.Frame()->show();
        app.Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
        bool filled = false;
        // Has to be queued before the key is sent. Ctrl+T opens the sheet in its own event loop
        // and keyClick does not return until the sheet closes, so only a timer that fires inside
        // that loop can fill it in.
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<CTaskPropertySheet*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves just the lambda. The flag filled then stays false, and the
            // test itself stops at the check after the key click.
            ASSERT_NE(sheet, nullptr);
            CTaskDetailsPage* details = sheet->Details();
            // Whatever the field starts with is selected, so the typed text replaces it. The due
            // date is cleared for the same reason.
            details->DescriptionField()->selectAll();
            QTest::keyClicks(details->DescriptionField(), QStringLiteral("Renew the car insurance"));
            details->DueDateField()->setFocus();
            details->DueDateField()->clear();
            QTest::keyClicks(details->DueDateField(), QStringLiteral("10 Jun 1996"));
            QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
            filled = true;
            if (sheet->isVisible())
                sheet->reject(); // whatever went wrong, the test goes on rather than waiting on the sheet
        });
        QTest::keyClick(app.View(), Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(filled);
        EXPECT_EQ(app.View()->CurrentSection(), SectionId::Tasks);
        ASSERT_EQ(app.Document()->Tasks().size(), 1);
        auto* pair = dynamic_cast<TasksPair*>(app.View()->Pair());
        ASSERT_NE(pair, nullptr);
        TasksPage* left = pair->TasksPageAt(PairSide::Left);
        ASSERT_EQ(left->LineCount(), 1);
        // The page writes the date in its own form: "10 Jun 1996" was typed and "10 Jun 96" is
        // shown, with a tab before the description.
        EXPECT_EQ(left->Line(0)->Text(), QStringLiteral("10 Jun 96\t Renew the car insurance"));
        // The new task is also the selected item after the sheet closes.
        EXPECT_EQ(pair->Selection().Item(), app.Document()->Tasks().TaskAt(0));
        app.Document()->Save();
        EXPECT_FALSE(app.Document()->IsModified());
    }
    // Opened only after the app is gone, since a planner that is open in one document is held
    // against another. What is found here was written by Save.
    CTessarineDoc reopened;
    reopened.Open(path);
    ASSERT_EQ(reopened.Tasks().size(), 1);
    EXPECT_EQ(reopened.Tasks().TaskAt(0)->Description(), QStringLiteral("Renew the car insurance"));
    EXPECT_EQ(reopened.Tasks().TaskAt(0)->DueDate(), MakeTime(10, 6, 1996));
    reopened.Close();
}

// A task inserted at the top pushes the left page's last line over to the right page. The window is
// brought up to date where the lines moved, and what it then shows is what a full repaint shows.
TEST(TasksWindow, AnInsertedTaskShowsAsAFullRepaintWouldShowIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScopedTestClock clock(MakeTime(3, 6, 1996, 9, 0));
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    // A hundred tasks are more than both pages can hold. The number is padded to two digits, as in
    // "Undated 07", so the order by text and the order by number are the same.
    for (int i = 0; i < 100; ++i) {
        DiaryEventFields fields;
        fields.description = QStringLiteral("Undated %1").arg(i, 2, 10, QChar(u'0'));
        app.Document()->Tasks().Insert(std::make_unique<CTask>(fields, false));
    }
    app.View()->SwitchToSection(SectionId::Tasks);
    app.Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.Frame()));
    auto* pair = dynamic_cast<TasksPair*>(app.View()->Pair());
    ASSERT_NE(pair, nullptr);
    app.View()->BackingImage(); // drawn whole once
    TasksPage* left = pair->TasksPageAt(PairSide::Left);
    const int perPage = left->LineCount();
    // Both pages must be full with tasks to spare. Otherwise the left page's last line might not
    // be pushed anywhere and the test would show nothing.
    ASSERT_LT(2 * perPage, 100);
    const CTask* pushed = left->Line(perPage - 1)->Task();

    DiaryEventFields fields;
    fields.description = QStringLiteral("Dated first");
    fields.date = MakeTime(30, 9, 1996);
    pair->InsertItem(std::make_unique<CTask>(fields, false), InsertMode::Add);

    EXPECT_EQ(left->Line(0)->Task()->Description(), QStringLiteral("Dated first"));
    EXPECT_EQ(pair->TasksPageAt(PairSide::Right)->Line(0)->Task(), pushed);
    // The copy keeps these pixels apart from the backing image, which is painted again before the
    // two are compared.
    const QImage updated = app.View()->BackingImage().copy();
    app.View()->RecomputeGeometry(); // the next picture is painted whole
    EXPECT_TRUE(updated == app.View()->BackingImage()) << "the window shows what the pages no longer hold";
    app.Document()->SetModifiedFlag(false);
}

TEST(TasksWindow, TheViewMenuHidesCompletedTasks) {
    Settings::Remove(Settings::kLastUsedFile);
    // With no stored value, completed tasks start out visible, which the first line count relies
    // on.
    Settings::Remove(Settings::kHideCompletedTasks);
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    DiaryEventFields fields;
    fields.description = QStringLiteral("Done already");
    // The second argument marks the task as completed.
    app.Document()->Tasks().Insert(std::make_unique<CTask>(fields, true));
    app.View()->SwitchToSection(SectionId::Tasks);
    auto* pair = dynamic_cast<TasksPair*>(app.View()->Pair());
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->TasksPageAt(PairSide::Left)->LineCount(), 1);
    QAction* hide = nullptr;
    for (QAction* action : app.Frame()->menuBar()->actions()) {
        if (action->text() != QLatin1String("&View") || !action->menu())
            continue;
        // Sent in place of opening the menu, so that whatever prepares its items has run before
        // they are searched and their check marks read.
        emit action->menu()->aboutToShow();
        for (QAction* item : action->menu()->actions())
            if (CommandOfAction(item) == Cmd::HideCompletedTasks)
                hide = item;
    }
    ASSERT_NE(hide, nullptr);
    EXPECT_FALSE(hide->isChecked());
    hide->trigger();
    // The same pair is asked again without leaving the section: the command must refresh the open
    // pages at once, from one line to none.
    EXPECT_EQ(pair->TasksPageAt(PairSide::Left)->LineCount(), 0);
    // The default of -1 would show that nothing was stored, which a default of 0 or 1 could hide.
    EXPECT_EQ(Settings::ReadInt(Settings::kHideCompletedTasks, -1), 1);
    Settings::Remove(Settings::kHideCompletedTasks);
}

} // namespace
