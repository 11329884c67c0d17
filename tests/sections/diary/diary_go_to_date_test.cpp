// Go to Date on the real view with the real sections: the dialog starts on the Diary's selected day when
// the Diary is current and on today elsewhere; a cancelled dialog leaves the binder where it was.
#include "binder/item_sheets.h"
#include "binder/tessarine_view.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_position.h"
#include "sections/section_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const TimeValue kToday = MakeTime(18, 9, 1996);
const TimeValue kSelected = MakeTime(3, 10, 1996); // on a later pair than today in Week to View
const TimeValue kPicked = MakeTime(1, 2, 2000);

class DiaryGoToDateTest : public ::testing::Test {
protected:
    DiaryGoToDateTest() : clock_(MakeTime(18, 9, 1996, 10, 0)), doc_(false, MakeSectionFactory()) {
        Settings::WriteInt(Settings::kAnimatePages, 0);
        Settings::WriteInt(Settings::kDefaultDiaryView, 3);
        view_ = std::make_unique<CTessarineView>(&doc_, nullptr);
        view_->SetDiaryPositionMaker(
            [](TimeValue date) { return std::make_unique<DiaryPosition>(DateOf(date)); });
        // The dialog records its preset, puts `picked_` in the field and answers `accept_`.
        view_->SetGoToDateDialog([this](TimeValue& date) {
            presets_.push_back(date);
            date = kPicked;
            return accept_;
        });
        view_->resize(900, 700);
        view_->OnInitialUpdate();
    }

    DiaryPair* Diary() const { return dynamic_cast<DiaryPair*>(view_->Pair()); }

    void SelectInDiary(TimeValue date) {
        ASSERT_NE(Diary(), nullptr);
        Diary()->MoveSelectedDate(date, 1);
        ASSERT_EQ(Diary()->CurrentSelection().Date(), date);
    }

    ScopedTestClock clock_;
    CTessarineDoc doc_;
    std::unique_ptr<CTessarineView> view_;
    std::vector<TimeValue> presets_;
    bool accept_ = true;
};

TEST_F(DiaryGoToDateTest, TheDialogStartsOnTheDiarysSelectedDayElseOnToday) {
    struct Case {
        const char* name;
        SectionId section; // where the command is given, after a day was selected in the Diary
        TimeValue preset;
    } cases[] = {{"Diary", SectionId::Diary, kSelected},
                 {"Addresses", SectionId::Addresses, kToday},
                 {"Tasks", SectionId::Tasks, kToday}};
    for (const Case& c : cases) {
        view_->SwitchToSection(SectionId::Diary);
        SelectInDiary(kSelected);
        view_->SwitchToSection(c.section);
        presets_.clear();
        EXPECT_TRUE(view_->OnCommand(Cmd::GoToDate));
        EXPECT_EQ(presets_, std::vector<TimeValue>{c.preset}) << c.name;
        // The date the dialog gave back is shown in the Diary.
        EXPECT_EQ(view_->CurrentSection(), SectionId::Diary) << c.name;
        ASSERT_NE(Diary(), nullptr);
        EXPECT_TRUE(Diary()->IsDateShown(kPicked)) << c.name;
    }
}

TEST_F(DiaryGoToDateTest, TheDiaryWithoutASelectedDayStartsOnToday) {
    ASSERT_NE(Diary(), nullptr);
    Diary()->Select(DiarySelection());
    ASSERT_EQ(Diary()->CurrentSelection().Date(), kNoDate);
    view_->OnCommand(Cmd::GoToDate);
    EXPECT_EQ(presets_, std::vector<TimeValue>{kToday});
}

TEST_F(DiaryGoToDateTest, CancelLeavesTheBinderWhereItWas) {
    accept_ = false;
    SelectInDiary(kSelected);
    const TimeValue first = Diary()->FirstDate();
    view_->OnCommand(Cmd::GoToDate);
    EXPECT_EQ(presets_, std::vector<TimeValue>{kSelected});
    ASSERT_EQ(view_->CurrentSection(), SectionId::Diary);
    EXPECT_EQ(Diary()->FirstDate(), first);
    EXPECT_EQ(Diary()->CurrentSelection().Date(), kSelected);
    EXPECT_FALSE(Diary()->IsDateShown(kPicked));

    view_->SwitchToSection(SectionId::Addresses);
    view_->OnCommand(Cmd::GoToDate);
    EXPECT_EQ(view_->CurrentSection(), SectionId::Addresses) << "a cancel from another section stays there";
}

TEST_F(DiaryGoToDateTest, TheDayGoneToIsSelectedWhenTheDiaryIsAlreadyShown) {
    std::vector<TimeValue> sheetDates;
    view_->Sheets().event = [&](const ItemSheetRequest& request) { sheetDates.push_back(request.date); };
    struct Case {
        const char* name;
        int command;
        TimeValue target;
    } cases[] = {{"Go to Date", Cmd::GoToDate, kPicked},
                 {"Today", Cmd::Today, kToday},
                 {"calendar Insert Diary Event", Cmd::CalendarInsertDiaryEvent, kPicked}};
    view_->SetLastPickedCalendarDate(kPicked);
    for (const Case& c : cases) {
        view_->SwitchToSection(SectionId::Diary);
        SelectInDiary(kSelected);
        sheetDates.clear();
        view_->OnCommand(c.command);
        ASSERT_NE(Diary(), nullptr) << c.name;
        EXPECT_TRUE(Diary()->IsDateShown(c.target)) << c.name;
        EXPECT_EQ(Diary()->CurrentSelection().Date(), c.target) << c.name;
        if (c.command == Cmd::CalendarInsertDiaryEvent) {
            EXPECT_EQ(sheetDates, std::vector<TimeValue>{c.target})
                << "the new event goes on the day gone to";
        }
        // The next Go to Date starts from the day gone to.
        presets_.clear();
        view_->OnCommand(Cmd::GoToDate);
        EXPECT_EQ(presets_, std::vector<TimeValue>{c.target}) << c.name;
    }
}

} // namespace
