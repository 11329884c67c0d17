/*
 * Checks the entries of the diary themes: changes to and from summer time, week numbers, moon
 * phases and seasons. Each test builds a whole theme, picks single days out of it with On and
 * compares their texts. Counts, or the first and last entries, then show that the theme covers its
 * full span.
 */
#include "content_rules/diary_themes.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Returns a list because one day can hold several entries: on 27 October 1996 both regions put
// their clocks back.
QStringList On(const std::vector<DiaryEntry>& entries, int day, int month, int year) {
    QStringList texts;
    for (const DiaryEntry& entry : entries) {
        if (entry.date == MakeTime(day, month, year))
            texts.append(entry.text);
    }
    return texts;
}

TEST(DiaryThemesTest, SummerTimeChangesUnderEachYearsRules) {
    const std::vector<DiaryEntry> entries = diary_themes::SummerTime();
    // The dates sit on both sides of rule changes. The EU end moved from the last Sunday of
    // September (1995) to that of October (1996). The North American start moved from the last
    // Sunday of April (1986) to the first (1987), then to the second Sunday of March (2007).
    const struct {
        int day, month, year;
        const char* text;
    } cases[] = {
        {29, 3, 2026, "Summer Time begins (EU): clocks forward 1 hour"},
        {25, 10, 2026, "Summer Time ends (EU): clocks back 1 hour"},
        {24, 9, 1995, "Summer Time ends (EU): clocks back 1 hour"},
        {27, 10, 1996, "Summer Time ends (EU): clocks back 1 hour"}, // the same day in North America
        {27, 10, 1996, "Summer Time ends (North America): clocks back 1 hour"},
        {27, 4, 1986, "Summer Time begins (North America): clocks forward 1 hour"},
        {5, 4, 1987, "Summer Time begins (North America): clocks forward 1 hour"},
        {11, 3, 2007, "Summer Time begins (North America): clocks forward 1 hour"},
        {8, 3, 2026, "Summer Time begins (North America): clocks forward 1 hour"},
        {1, 11, 2026, "Summer Time ends (North America): clocks back 1 hour"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(On(entries, c.day, c.month, c.year).contains(QString::fromLatin1(c.text)))
            << c.day << "/" << c.month << "/" << c.year;
    // Two changes a year in each region: the EU from 1981, North America from 1980.
    EXPECT_EQ(entries.size(), size_t(2 * (2030 - 1981 + 1) + 2 * (2030 - 1980 + 1)));
}

TEST(DiaryThemesTest, WeekNumbersOnMondays) {
    const std::vector<DiaryEntry> entries = diary_themes::WeekNumbers();
    // 2026 begins on a Thursday and so has 53 weeks. 1 January 2021, a Friday, still belongs to
    // the last week of 2020, which makes Monday the 4th the start of week 1.
    const struct {
        int day, month, year;
        const char* text;
    } cases[] = {
        {7, 1, 1980, "Week 2"}, // 1 January 1980, a Tuesday, lies in week 1
        {28, 12, 2026, "Week 53"},
        {4, 1, 2021, "Week 1"},
        {14, 9, 2026, "Week 38"},
    };
    // Joining the texts demands exactly one entry: none gives an empty string and two give a "|"
    // between them.
    for (const auto& c : cases)
        EXPECT_EQ(On(entries, c.day, c.month, c.year).join(u'|').toStdString(), c.text);
    EXPECT_TRUE(std::all_of(entries.begin(), entries.end(),
                            [](const DiaryEntry& e) { return WeekdayOf(e.date) == 1; }));
    EXPECT_EQ(entries.front().date, MakeTime(7, 1, 1980));
    EXPECT_EQ(entries.back().date, MakeTime(30, 12, 2030));
}

TEST(DiaryThemesTest, AstronomicalEntriesNameTheirUtcTime) {
    const std::vector<DiaryEntry> moon = diary_themes::MoonPhases();
    const QStringList full = On(moon, 27, 9, 1996);
    // Must hold before front() is called.
    ASSERT_EQ(full.size(), 1);
    // The full moon was at 02:51, so ten minutes either way reaches from 02:41 to 03:01 and the
    // hour may be 02 or 03. The equinox below, at 07:35, stays within hour 07.
    EXPECT_TRUE(full.front().contains(QRegularExpression("^Full Moon 0[2-3]:[0-5][0-9] UTC$")))
        << full.front().toStdString();
    const QStringList equinox = On(diary_themes::Seasons(), 20, 3, 2000);
    ASSERT_EQ(equinox.size(), 1);
    EXPECT_TRUE(equinox.front().contains(QRegularExpression("^March Equinox 07:[0-5][0-9] UTC$")));
}

} // namespace
