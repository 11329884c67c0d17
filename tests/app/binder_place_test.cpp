// The binder keeps its place in the real window: a section opens again where the user left it during the
// session (a new planner starts each at its natural place), and cutting or deleting an event leaves the
// pages where they are.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/section_tab.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "sections/diary/diary_pair.h"
#include "support/message_recorder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const TimeValue kToday = MakeTime(3, 1, 2027, 9, 0);

class BinderPlace : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(Settings::kLastUsedFile);
        Settings::WriteInt(Settings::kAnimatePages, 0);
        Settings::WriteInt(Settings::kReminderChecking, 0);
        Settings::Remove(Settings::kDefaultDiaryView);
        ASSERT_TRUE(app_.InitInstance({}, QSize(1024, 768)));
        app_.Frame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app_.Frame()));
    }
    void TearDown() override { Settings::Remove(Settings::kReminderChecking); }

    DiaryPair& Diary() {
        auto* pair = dynamic_cast<DiaryPair*>(app_.View()->Pair());
        EXPECT_NE(pair, nullptr);
        return *pair;
    }
    void ClickTab(SectionId section) {
        CTessarineView& view = *app_.View();
        const Rect tab = view.TabOf(section)->GetRect();
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          QPoint((tab.left + tab.right) / 2, tab.top + tab.Height() / 2));
        ASSERT_EQ(view.CurrentSection(), section);
    }
    bool Shows(TimeValue date) { return Diary().FirstDate() <= date && date < Diary().EndDate(); }

    ScopedTestClock clock_{kToday};
    MessageRecorder recorder_{QMessageBox::Yes, MessageRecorder::Answering::Questions};
    CTessarineApp app_;
};

TEST_F(BinderPlace, ASectionOpensAgainWhereItWasLeft) {
    const TimeValue september = MakeTime(10, 9, 1996);
    app_.View()->GoToDiaryDate(september);
    ClickTab(SectionId::Tasks);
    ClickTab(SectionId::Diary);
    EXPECT_TRUE(Shows(september)) << "not back at today";

    // The keys that step through the sections keep it too.
    QTest::keyClick(app_.View(), Qt::Key_Tab);
    QTest::keyClick(app_.View(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(app_.View()->CurrentSection(), SectionId::Diary);
    EXPECT_TRUE(Shows(september));

    // Today and Go to Date still go where they say.
    ClickTab(SectionId::Addresses);
    ASSERT_TRUE(app_.Frame()->Router().Execute(Cmd::Today));
    EXPECT_TRUE(Shows(Today()));

    // Another planner starts at today again.
    app_.View()->GoToDiaryDate(september);
    ClickTab(SectionId::Tasks);
    ASSERT_TRUE(app_.NewDocument());
    ClickTab(SectionId::Tasks);
    ClickTab(SectionId::Diary);
    EXPECT_TRUE(Shows(Today()));
}

// An event from Sunday 14 to Wednesday 17 February, selected on the Monday page of the week it runs into.
TEST_F(BinderPlace, CuttingOrDeletingAnEventStaysOnThePageShown) {
    for (const int command : {Cmd::Cut, Cmd::Delete}) {
        SCOPED_TRACE(command);
        DiaryEventFields fields;
        fields.description = QStringLiteral("Conference");
        fields.date = MakeTime(14, 2, 2027);
        fields.endDate = MakeTime(17, 2, 2027);
        auto owned = std::make_unique<CDiaryEvent>(fields, nullptr);
        CDiaryEvent* event = owned.get();
        app_.Document()->Diary().Insert(std::move(owned));
        const TimeValue monday = MakeTime(15, 2, 2027);
        app_.View()->GoToDiaryDate(Today()); // the pages are filled again when they turn to the week
        app_.View()->GoToDiaryDate(monday);
        ASSERT_FALSE(Shows(MakeTime(14, 2, 2027))) << "the week begins on Monday 15 February";
        Diary().Select(DiarySelection(event, monday));

        ASSERT_TRUE(app_.Frame()->Router().Execute(command));
        EXPECT_EQ(app_.Document()->Diary().IndexOf(event), -1);
        EXPECT_TRUE(Shows(monday)) << "not turned back to the week of the first day";
    }
}

} // namespace
