/*
 * Checks the computed moon phases and season starts in two ways: against a few known moments, to
 * within ten minutes, and over many years for properties that must hold throughout. The known
 * moments catch an error in the time itself, while the long runs catch a skipped, doubled or
 * misplaced event. MakeTime takes day, month, year and then hour and minute.
 */
#include "content_rules/moon.h"
#include "content_rules/seasons.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One tolerance, 600 seconds, serves both the moon and the season checks.
constexpr int kToleranceSeconds = 10 * 60;

// The phase of the given kind nearest to `when`.
TimeValue NearestPhase(moon::Phase phase, TimeValue when) {
    // The window of 40 days is longer than a lunation of about 29.5 days, so each phase occurs in
    // it at least once and sometimes twice, which is why the nearest is sought. kNoDate stands for
    // "none yet" and is tested first, so no distance is measured from it.
    TimeValue best = kNoDate;
    for (const moon::PhaseEvent& event : moon::PhasesBetween(AddDays(when, -20), AddDays(when, 20))) {
        if (event.phase == phase && (best == kNoDate || std::abs(event.time - when) < std::abs(best - when)))
            best = event.time;
    }
    return best;
}

// Phases observed at well-known events: an ordinary full moon, and the total solar and lunar eclipses
// of 1999 and 2000.
TEST(MoonTest, KnownPhasesWithinTenMinutes) {
    const struct {
        moon::Phase phase;
        TimeValue when;
    } cases[] = {
        {moon::Phase::Full, MakeTime(27, 9, 1996, 2, 51)},
        {moon::Phase::New, MakeTime(11, 8, 1999, 11, 8)},
        {moon::Phase::Full, MakeTime(21, 1, 2000, 4, 40)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(NearestPhase(c.phase, c.when), c.when, kToleranceSeconds) << c.when;
}

// Phases follow one another in their order, a quarter of a lunation (6 to 9 days) apart.
TEST(MoonTest, PhasesInOrderAQuarterLunationApart) {
    const std::vector<moon::PhaseEvent> events =
        moon::PhasesBetween(MakeTime(1, 1, 1980), MakeTime(1, 1, 2031));
    // 51 years of about 12.37 lunations with 4 phases each make some 2,520 events. The assertion
    // also stops the test before front() and back() could be called on an empty list.
    ASSERT_GT(events.size(), 2500u);
    // The start of the span is included and its end is not.
    EXPECT_GE(events.front().time, MakeTime(1, 1, 1980));
    EXPECT_LT(events.back().time, MakeTime(1, 1, 2031));
    for (size_t i = 1; i < events.size(); ++i) {
        // The remainder by 4 lets the last phase be followed by the first of the next lunation.
        EXPECT_EQ(static_cast<int>(events[i].phase), (static_cast<int>(events[i - 1].phase) + 1) % 4);
        const TimeValue gap = events[i].time - events[i - 1].time;
        EXPECT_GT(gap, MakeSpan(6, 0, 0));
        EXPECT_LT(gap, MakeSpan(9, 0, 0));
    }
}

TEST(SeasonsTest, KnownEquinoxesAndSolstices) {
    using seasons::Season;
    const struct {
        Season season;
        TimeValue when;
    } cases[] = {
        {Season::MarchEquinox, MakeTime(20, 3, 2000, 7, 35)},
        {Season::JuneSolstice, MakeTime(21, 6, 2000, 1, 48)},
        {Season::SeptemberEquinox, MakeTime(22, 9, 2000, 17, 27)},
        {Season::DecemberSolstice, MakeTime(21, 12, 2000, 13, 37)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(seasons::SeasonTime(2000, c.season), c.when, kToleranceSeconds)
            << static_cast<int>(c.season);
}

TEST(SeasonsTest, DatesWithinTheirUsualDays) {
    using seasons::Season;
    const struct {
        Season season;
        int month, firstDay, lastDay;
    } cases[] = {
        {Season::MarchEquinox, 3, 19, 21},
        {Season::JuneSolstice, 6, 20, 22},
        {Season::SeptemberEquinox, 9, 22, 24},
        {Season::DecemberSolstice, 12, 21, 23},
    };
    // Only the date is compared here, since the exact moment shifts from year to year within these
    // three-day ranges.
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (const auto& c : cases) {
            const TimeValue t = seasons::SeasonTime(year, c.season);
            EXPECT_EQ(MonthOf(DateOf(t)), c.month) << year;
            EXPECT_GE(DayOf(DateOf(t)), c.firstDay) << year;
            EXPECT_LE(DayOf(DateOf(t)), c.lastDay) << year;
        }
    }
}

} // namespace
