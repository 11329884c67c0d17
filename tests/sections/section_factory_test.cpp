// The factory gives a document the Diary's own section and plain sections with pages for the others.
#include "binder/draw_context.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_position.h"
#include "sections/diary/diary_section.h"
#include "sections/section_factory.h"

#include <gtest/gtest.h>

// Walks the table of section traits instead of a list of its own, so a section added there is
// checked here too.
TEST(SectionFactory, MakesTheDiaryAndPlainSectionsForEveryIndex) {
    CTessarineDoc doc(false, MakeSectionFactory());
    for (const SectionTraits& traits : AllSectionTraits()) {
        const int i = IndexOf(traits.id);
        // The cast gives null for a section of another type, and the fatal check stops the test
        // before the pointer is used.
        auto* section = dynamic_cast<PlannerSection*>(doc.GetSection(traits.id));
        ASSERT_NE(section, nullptr) << i;
        EXPECT_EQ(section->Id(), traits.id);
        EXPECT_EQ(section->Store(), doc.StoreOfSection(traits.id));
        EXPECT_EQ(section->Colour(),
                  QColor(traits.tabColour.red, traits.tabColour.green, traits.tabColour.blue));
        auto position = section->NewPosition();
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->Section(), traits.id);
        const PageContext context = MakePageContext(&doc, nullptr, *section);
        auto pair = section->CreatePagePair(context, position.get());
        ASSERT_NE(pair, nullptr) << i;
        DrawContext draw;
        // The pair gets its rectangle before the layout, and its pages are looked at only after
        // both.
        pair->SetRect(Rect(0, 0, 800, 600));
        pair->Layout(draw, DrawFlag::Full);
        // The first pages of every section face its own divider card or show a page.
        EXPECT_NE(pair->LeftPage(), nullptr);
        EXPECT_NE(pair->RightPage(), nullptr);
    }
    EXPECT_NE(dynamic_cast<DiarySection*>(doc.GetSection(SectionId::Diary)), nullptr);
}

TEST(SectionFactory, TheDiaryOpensAtTodayAndItsEnds) {
    // Stops the clock at 10:00 on 18 September 1996. The Natural case expects that date without
    // the hour, so a position stands for a day and not a moment.
    ScopedTestClock clock{MakeTime(18, 9, 1996, 10, 0)};
    CTessarineDoc doc(false, MakeSectionFactory());
    auto* diary = static_cast<PlannerSection*>(doc.GetSection(SectionId::Diary));
    auto position = diary->NewPosition();
    struct Case {
        PositionMode mode;
        TimeValue date;
    } cases[] = {{PositionMode::Natural, MakeTime(18, 9, 1996)},
                 {PositionMode::First, DiaryRange::First},
                 {PositionMode::Last, DiaryRange::Last}};
    for (const Case& c : cases) {
        // SetPosition returns a mode of its own, which has to match the one asked for in all three
        // cases.
        EXPECT_EQ(diary->SetPosition(*position, c.mode), c.mode);
        EXPECT_EQ(DateOfPosition(*position), c.date) << static_cast<int>(c.mode);
    }
    // A position made straight from a date, here 1 February 2000, gives the same date back.
    EXPECT_EQ(DateOfPosition(*MakeDiaryPosition(MakeTime(1, 2, 2000))), MakeTime(1, 2, 2000));
}
