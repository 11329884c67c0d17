// Positions order by section first, then by what each section keeps.
#include "page_pair_fixture.h"

#include <gtest/gtest.h>

using namespace pairtest;

TEST(PagePosition, ComparesSectionsBeforeTheirData) {
    struct Case {
        int sectionA, pageA, sectionB, pageB, expected;
    };
    // Page numbers count only within one section: {1, 99, 2, 0} expects -1 because section 1 comes
    // before section 2, even though page 99 is beyond page 0.
    const Case cases[] = {
        {2, 5, 2, 5, 0}, {2, 4, 2, 5, -1}, {2, 6, 2, 5, 1}, {1, 99, 2, 0, -1}, {3, 0, 2, 99, 1},
    };
    for (const Case& c : cases) {
        const NumberPosition a(SectionAt(c.sectionA), c.pageA);
        const NumberPosition b(SectionAt(c.sectionB), c.pageB);
        EXPECT_EQ(a.Compare(b), c.expected)
            << c.sectionA << ":" << c.pageA << " vs " << c.sectionB << ":" << c.pageB;
        // Swapping the two sides must exactly turn the sign, and equal positions must give 0 both
        // ways.
        EXPECT_EQ(b.Compare(a), -c.expected);
    }
}

TEST(PagePosition, AssignTakesTheSectionAndTheData) {
    NumberPosition a(SectionId::Diary, 3);
    const NumberPosition b(SectionId::Supplements, 7);
    a.Assign(b);
    EXPECT_EQ(a.Section(), SectionId::Supplements);
    EXPECT_EQ(a.value, 7);
    EXPECT_EQ(a.Compare(b), 0);
    // Assigning a position to itself must leave its data as it was.
    a.Assign(a);
    EXPECT_EQ(a.value, 7);
}
