/*
 * Checks that SortByTimeKey orders pairs exactly as a stable comparison sort does, and that
 * EarliestFirst and LatestFirst turn signed times into keys whose unsigned order is right. The
 * sort looks at keys alone, so times before 1970 end up in place only if the key functions handle
 * the sign.
 */
#include "data/time_key_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Pairs = std::vector<std::pair<std::uint32_t, int>>;

// The counting passes must give what a stable comparison sort gives: every key byte used, ties in the
// order they came.
TEST(TimeKeySortTest, GivesTheStableOrderOfAComparisonSort) {
    struct Row {
        const char* name;
        std::vector<TimeValue> times; // drawn from at random, so that most times repeat
    };
    const std::vector<Row> rows = {
        {"empty", {}},
        {"one time", {MakeTime(1, 1, 2000)}},
        {"every byte differs", {0x01020304, 0x04030201, 0x7F000000, 0x00000001, 0x00FF0000, 0x0000FF00}},
        {"only the top byte differs", {0x10000000, 0x20000000, 0x7F000000, 0x01000000}},
        {"before and after 1970", {-86400, -1, 0, 1, 86400, INT32_MIN, INT32_MAX}},
        {"minutes of one day", {MakeTime(5, 3, 2001), MakeTime(5, 3, 2001) + 60, MakeTime(5, 3, 2001) + 120}},
    };
    // A fixed seed gives the same draws in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto key : {EarliestFirst, LatestFirst}) {
            Pairs pairs;
            // The number beside each key is its draw index, so two swapped ties make the pairs
            // unequal. An empty row draws nothing, which also avoids a remainder by zero.
            for (int i = 0; !row.times.empty() && i < 500; ++i)
                pairs.emplace_back(key(row.times[random() % row.times.size()]), i);
            Pairs expected = pairs;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            SortByTimeKey(pairs);
            EXPECT_EQ(pairs, expected);
        }
    }
}

TEST(TimeKeySortTest, KeysOrderTimesAcrossTheSign) {
    // Taken as plain unsigned bits, -1 would be 0xFFFFFFFF and sort after INT32_MAX.
    const std::vector<TimeValue> ascending = {INT32_MIN, -86400, -1, 0, 1, 86400, INT32_MAX};
    for (size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_LT(EarliestFirst(ascending[i - 1]), EarliestFirst(ascending[i])) << ascending[i];
        EXPECT_GT(LatestFirst(ascending[i - 1]), LatestFirst(ascending[i])) << ascending[i];
    }
}

} // namespace
