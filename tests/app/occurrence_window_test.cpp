// The Diary's lines from the keyboard in the real window: one occurrence of a weekly meeting deleted with
// the Delete key (the question names the occurrence, the other Mondays keep the meeting, the saved file
// reads back so, and one Undo brings the series back whole), and Shift+F10 on a selected line.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_menu.h"
#include "binder/command_router_messages.h"
#include "binder/item_sheets.h"
#include "binder/tessarine_view.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "sections/diary/diary_pair.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const TimeValue kMondays[] = {MakeTime(4, 1, 2027), MakeTime(11, 1, 2027), MakeTime(18, 1, 2027),
                              MakeTime(25, 1, 2027)};

// Which of the Mondays hold the meeting, as one string of 0 and 1.
std::string Mondays(const CTessarineDoc& doc) {
    std::string held;
    for (TimeValue day : kMondays) {
        bool found = false;
        for (const auto& item : doc.Diary())
            found = found || static_cast<const CDiaryEvent&>(*item).OccursBetween(day, PlusDays(day, 1));
        held += found ? '1' : '0';
    }
    return held;
}

// A planner file holding one event, written by the document itself.
void WritePlanner(const QString& path, std::unique_ptr<CDiaryEvent> event) {
    CTessarineDoc doc;
    doc.OnNewDocument();
    doc.Diary().Insert(std::move(event));
    doc.SaveAs(path);
    doc.Close();
}

// The program on `path`, its window shown and active.
void Start(CTessarineApp& app, const QString& path) {
    ASSERT_TRUE(app.InitInstance({path}, QSize(1024, 768)));
    app.Frame()->show();
    app.Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
}

TEST(OccurrenceWindow, DeleteTakesOneOccurrenceAndUndoBringsTheSeriesBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScopedTestClock clock(MakeTime(1, 1, 2027, 9, 0));
    Settings::WriteInt(Settings::kAnimatePages, 0);
    MessageRecorder recorder(ScopeButton(OccurrenceScope::This));
    const QString path = dir.filePath(QStringLiteral("Meetings.zmt"));
    DiaryEventFields fields;
    fields.description = QStringLiteral("Meeting");
    fields.date = kMondays[0];
    fields.startTime = MakeSpan(0, 10, 0);
    WritePlanner(
        path, std::make_unique<CRepeatingEvent>(fields, Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr));
    CTessarineApp app;
    ASSERT_NO_FATAL_FAILURE(Start(app, path));
    CTessarineDoc& doc = *app.Document();
    ASSERT_EQ(doc.Diary().size(), 1);
    CDiaryEvent* series = doc.Diary().EventAt(0);
    app.View()->GoToDiaryDate(kMondays[2]);
    auto* pair = dynamic_cast<DiaryPair*>(app.View()->Pair());
    ASSERT_NE(pair, nullptr);
    pair->Select(DiarySelection(series, kMondays[2]));

    QTest::keyClick(app.View(), Qt::Key_Delete);
    EXPECT_EQ(recorder.Texts(), QStringList{LoadString(StringId::DeleteOccurrenceQuestion)});
    EXPECT_EQ(Mondays(doc), "1101");
    EXPECT_EQ(doc.Diary().IndexOf(series), -1);

    ASSERT_TRUE(app.DoSave(false));
    {
        // A copy, as the open planner stays locked.
        const QString copy = dir.filePath(QStringLiteral("Copy.zmt"));
        ASSERT_TRUE(QFile::copy(path, copy));
        CTessarineDoc reopened;
        reopened.Open(copy);
        EXPECT_EQ(Mondays(reopened), "1101");
        reopened.Close();
    }

    QTest::keyClick(app.View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Mondays(doc), "1111");
    ASSERT_EQ(doc.Diary().size(), 1);
    EXPECT_EQ(doc.Diary().EventAt(0), series) << "the series itself comes back";
}

// The texts of a menu's items.
QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

TEST(OccurrenceWindow, ShiftF10AndEnterActOnTheSelectedLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScopedTestClock clock(MakeTime(1, 1, 2027, 9, 0));
    MessageRecorder recorder(QMessageBox::Ok);
    QList<QStringList> shown;
    ScopedHook<SetPopupRunnerForTesting> popups{[&](QMenu& menu, QPoint) {
        shown << Texts(menu);
        return 0;
    }};
    const QString path = dir.filePath(QStringLiteral("Line.zmt"));
    DiaryEventFields fields;
    fields.description = QStringLiteral("Dentist");
    fields.date = kMondays[1];
    WritePlanner(path, std::make_unique<CDiaryEvent>(fields, nullptr));
    CTessarineApp app;
    ASSERT_NO_FATAL_FAILURE(Start(app, path));
    app.View()->GoToDiaryDate(kMondays[1]);
    auto* pair = dynamic_cast<DiaryPair*>(app.View()->Pair());
    ASSERT_NE(pair, nullptr);
    pair->Select(DiarySelection(app.Document()->Diary().EventAt(0), kMondays[1]));
    QTest::keyClick(app.View(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(shown.size(), 1);
    const std::unique_ptr<QMenu> lineMenu =
        BuildPopupMenu(MenuId::EventLine, app.Frame()->Router(), 0, nullptr);
    ASSERT_NE(lineMenu, nullptr);
    EXPECT_EQ(shown[0], Texts(*lineMenu));
    // Enter opens the selected line, as a double click does.
    std::vector<const CDiaryEvent*> opened;
    app.View()->Sheets().event = [&](const ItemSheetRequest& request) {
        opened.push_back(request.Edited<CDiaryEvent>());
    };
    QTest::keyClick(app.View(), Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<const CDiaryEvent*>{app.Document()->Diary().EventAt(0)});
    // With only a day selected, the binder's menu as before.
    pair->Select(DiarySelection(nullptr, kMondays[1]));
    QTest::keyClick(app.View(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[1], Texts(*lineMenu));
}

} // namespace
