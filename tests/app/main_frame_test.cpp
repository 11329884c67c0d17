/*
 * Exercises the main frame without the rest of the application: its bars, timer, drag and drop,
 * and what it stores on closing. Commands go through the frame's Router, while callbacks set on
 * the frame stand in for the reminder check, the drop handling and the document path. Settings are
 * the state the windows share, so several tests build one frame, let it go and build a second to
 * see what was kept. The fixture clears those settings before each test.
 */
#include "app/date_pane.h"
#include "app/main_frame.h"
#include "binder/command_router_menu.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "support/translation_marks.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A command target that notes every id offered to it but claims only GoToDate, returning false for
// the others to show they were not handled.
class Recorder : public CommandTarget {
public:
    std::vector<int> ran;
    bool OnCommand(int id) override {
        ran.push_back(id);
        return id == Cmd::GoToDate;
    }
    bool OnUpdateCommand(int id, CommandState&) override { return id == Cmd::GoToDate; }
};

class FrameTest : public ::testing::Test {
protected:
    // Removes the entries rather than writing values, so each test starts from the frame's
    // defaults whatever ran before it.
    void SetUp() override {
        Settings::Remove(Settings::kShowRibbonBar);
        Settings::Remove(Settings::kFramePlacement);
        Settings::Remove(Settings::kLastUsedFile);
        Settings::Remove(Settings::kBarState);
    }
};

TEST_F(FrameTest, RibbonToggleIsWrittenAtOnceAndReadByTheNextWindow) {
    {
        CMainFrame frame;
        EXPECT_FALSE(frame.RibbonBar()->isHidden());
        ASSERT_TRUE(frame.Router().Execute(Cmd::RibbonBar));
        // Read while the frame still exists, which shows the value is written by the command and
        // not on closing. The default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(Settings::ReadInt(Settings::kShowRibbonBar, -1), 0);
        EXPECT_FALSE(frame.Router().Update(Cmd::RibbonBar).checked);
    }
    {
        CMainFrame frame;
        EXPECT_TRUE(frame.RibbonBar()->isHidden());
        frame.Router().Execute(Cmd::RibbonBar);
        EXPECT_EQ(Settings::ReadInt(Settings::kShowRibbonBar, -1), 1);
        EXPECT_TRUE(frame.Router().Update(Cmd::RibbonBar).checked);
    }
}

// The bars, their buttons and the menu bar say what they say through the translation.
TEST_F(FrameTest, TheWindowsOwnTextsAreTranslated) {
    // Created before the frame so that it is already in place when the frame builds its texts.
    const MarkingTranslator marks;
    CMainFrame frame;
    ExpectAllMarked(&frame);
    for (QAction* menu : frame.menuBar()->actions())
        EXPECT_TRUE(menu->text().startsWith(kMark)) << menu->text().toStdString();
}

TEST_F(FrameTest, TimerChecksRemindersOnlyWhenSwitchedOnAndNotAlreadyChecking) {
    CMainFrame frame;
    int checks = 0;
    frame.SetReminderCheck([&](TimeValue) {
        ++checks;
        // The outer tick has raised checks to 1 and is still inside the callback. The nested tick
        // has to return without calling it again; otherwise the calls would recurse without end.
        frame.OnTimer(); // a nested tick while the alarm is up must not start a second check
        EXPECT_TRUE(frame.IsCheckingReminders());
    });
    frame.OnTimer();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(frame.IsCheckingReminders());
    // With checking off the count stays at 1, though the tick still does its other work.
    frame.SetReminderChecking(false);
    frame.OnTimer();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(frame.DatePaneWidget()->text(), FormatDate(Today(), kDateFormLong))
        << "the date pane still updates";
}

TEST_F(FrameTest, RibbonTakesEachSectionsButtons) {
    CMainFrame frame;
    // A new frame starts with toolbar 133, before any section has asked for its own buttons.
    EXPECT_EQ(frame.RibbonToolbarId(), 133);
    frame.ReplaceRibbonButtons(179, QStringLiteral("Addresses"));
    EXPECT_EQ(frame.RibbonToolbarId(), 179);
    EXPECT_TRUE(frame.RibbonBar()->actions().contains(frame.ButtonAction(Cmd::FullAddress)));
    frame.ReplaceRibbonButtons(0, QString());
    EXPECT_EQ(frame.RibbonToolbarId(), 179) << "id 0 changes nothing";
}

TEST_F(FrameTest, DoubleClickOnTheDatePaneAsksForGoToDate) {
    CMainFrame frame;
    Recorder recorder;
    // Placed first so the command reaches the recorder ahead of the router's other targets.
    frame.Router().SetFirstTarget(&recorder);
    QTest::mouseDClick(frame.DatePaneWidget(), Qt::LeftButton);
    // Delivers whatever the double click has posted before the recorder is taken out.
    QCoreApplication::processEvents();
    // The recorder is destroyed before the frame, so the router must let go of its pointer first.
    frame.Router().RemoveTarget(&recorder);
    EXPECT_EQ(recorder.ran, std::vector<int>{Cmd::GoToDate});
}

TEST_F(FrameTest, AFileDroppedOnTheWindowIsHandedOn) {
    CMainFrame frame;
    QString dropped;
    frame.SetDropHandler([&](const QString& path) { dropped = path; });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/Planner.zmt"))});
    // The events are sent straight to the frame, with no real drag. Acceptance is checked
    // separately because in a real drag Qt delivers the drop only where the drag was accepted.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(dropped, QStringLiteral("/tmp/Planner.zmt"));
}

TEST_F(FrameTest, ClosingMinimisedIsRecordedAsRestored) {
    {
        CMainFrame frame;
        // The frame asks this callback for the document's path, and closing stores the answer as
        // the last used file.
        frame.SetDocumentPath([] { return QStringLiteral("/tmp/x.zmt"); });
        frame.setGeometry(100, 80, 700, 500);
        frame.showMinimized();
        frame.close();
    }
    EXPECT_EQ(Settings::ReadString(Settings::kLastUsedFile), QStringLiteral("/tmp/x.zmt"));
    const auto record = FramePlacement::Decode(Settings::ReadBinary(Settings::kFramePlacement));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->showCommand, ShowCommand::Restore);
    CMainFrame next;
    // The second frame reads the record back and turns the stored Restore into Normal, so the
    // window does not open minimised.
    EXPECT_EQ(next.ApplyStartPlacement(ShowCommand::Normal, {QRect(0, 0, 1024, 768)}).showCommand,
              ShowCommand::Normal);
}

TEST_F(FrameTest, MinimumSizeKeepsTheBinderUsable) {
    CMainFrame frame;
    EXPECT_EQ(frame.minimumSize(), QSize(584, 410));
}

// While a sheet runs its own event loop after a section switch, the ribbon's old buttons must not linger
// hidden beside the new ones (screen readers list them twice).
TEST_F(FrameTest, ReplacedRibbonButtonsLeaveTheBarAtOnce) {
    CMainFrame frame;
    frame.resize(1280, 900);
    frame.show();
    QApplication::processEvents();
    frame.ReplaceRibbonButtons(179, QStringLiteral("Addresses"));
    // Collects the actions behind the tool buttons that exist as children of the bar, hidden ones
    // included, since findChildren ignores visibility. Buttons without a default action stand for
    // no command and are left out.
    const auto buttonsWithActions = [&frame] {
        QList<QAction*> shown;
        for (QToolButton* button : frame.RibbonBar()->findChildren<QToolButton*>())
            if (button->defaultAction())
                shown << button->defaultAction();
        return shown;
    };
    QList<QAction*> expected;
    for (QAction* action : frame.RibbonBar()->actions())
        if (!action->isSeparator())
            expected << action;
    // Compares order as well as content. No events are processed after the replacement, so an old
    // button merely queued for deletion would still be found and fail the test.
    EXPECT_EQ(buttonsWithActions(), expected);
    // Going back to the Diary's toolbar repeats the check with the Addresses buttons as the ones
    // to be removed.
    frame.ReplaceRibbonButtons(133, QStringLiteral("Diary"));
    expected.clear();
    for (QAction* action : frame.RibbonBar()->actions())
        if (!action->isSeparator())
            expected << action;
    EXPECT_EQ(buttonsWithActions(), expected) << "no button of the Addresses left behind";
    EXPECT_EQ(frame.RibbonBar()->windowTitle(), QStringLiteral("Diary"));
}

} // namespace
