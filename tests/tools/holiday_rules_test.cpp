/*
 * Checks Easter and the public holidays of each country, first against known dates and then by
 * rules that must hold for every set in every year. The known dates cover substitute days,
 * single-year moves and days that must stay empty. On gathers the texts for one day and is used
 * for the single cases, while the sweeps over all sets call HolidaysOf directly, so that they see
 * the order and repeats within one year's list.
 */
#include "content_rules/calendar_rules.h"
#include "content_rules/holiday_rules.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

using namespace holiday_rules;

namespace {

const Country& CountryNamed(const char* name) {
    for (const Country* country : Countries()) {
        if (QString::fromLatin1(country->name) == QLatin1String(name))
            return *country;
    }
    // Marks the test as failed but lets it run on; the first set is returned so that the caller
    // still has a valid reference.
    ADD_FAILURE() << "no set " << name;
    return *Countries().front();
}

// The entries of a set on one day.
QStringList On(const char* country, int day, int month, int year) {
    QStringList texts;
    const TimeValue date = MakeTime(day, month, year);
    // A substitute may fall in the year before the holiday (a Saturday 1 January).
    for (int y : {year, year + 1}) {
        for (const DiaryEntry& entry : HolidaysOf(CountryNamed(country), y)) {
            // Comparing the full date keeps out the other entries of both years, so looking into
            // the next year adds only what falls on this day.
            if (entry.date == date)
                texts.append(entry.text);
        }
    }
    return texts;
}

TEST(EasterTest, KnownEasterSundays) {
    // The fields run year, month, day here, while MakeTime takes day, month, year.
    const struct {
        int year, month, day;
    } cases[] = {{1981, 4, 19}, {2000, 4, 23}, {2019, 4, 21}, {2027, 3, 28}};
    for (const auto& c : cases)
        EXPECT_EQ(calendar_rules::EasterSunday(c.year), MakeTime(c.day, c.month, c.year)) << c.year;
}

// These are the limits of Easter in the Gregorian calendar, so they need no table of dates and
// hold for the whole range of years.
TEST(EasterTest, EasterAlwaysASundayBetween22MarchAnd25April) {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const TimeValue easter = calendar_rules::EasterSunday(year);
        EXPECT_EQ(WeekdayOf(easter), calendar_rules::kSunday) << year;
        EXPECT_GE(easter, MakeTime(22, 3, year)) << year;
        EXPECT_LE(easter, MakeTime(25, 4, year)) << year;
    }
}

// Known holidays, among them substitute days and dates moved for one year.
TEST(HolidayRulesTest, KnownHolidays) {
    // Weekend holidays move in different ways. In the United States a Saturday goes back to
    // Friday: 4 July 2026 to the 3rd, and 1 January 2022 to 31 December 2021. In the United
    // Kingdom they go forward: in 2021 Christmas and Boxing Day fall on Saturday and Sunday and
    // take Monday the 27th and Tuesday the 28th. In 2022 Christmas is a Sunday but Monday is
    // Boxing Day itself, so the substitute is Tuesday the 27th.
    const struct {
        const char* country;
        int day, month, year;
        const char* text;
    } cases[] = {
        {"Germany", 29, 3, 2027, "Easter Monday (Ostermontag)"},
        {"United Kingdom", 29, 3, 2027, "Easter Monday"},
        {"United States", 26, 11, 2026, "Thanksgiving Day"},
        {"United States", 3, 7, 2026, "Independence Day (observed)"},
        {"United States", 31, 12, 2021, "New Year's Day (observed)"},
        {"United Kingdom", 8, 5, 1995, "Early May Bank Holiday (VE Day)"},
        {"United Kingdom", 8, 5, 2020, "Early May Bank Holiday (VE Day)"},
        {"United Kingdom", 4, 6, 2012, "Spring Bank Holiday (moved for the Queen's Diamond Jubilee)"},
        {"United Kingdom", 5, 6, 2012, "Queen's Diamond Jubilee"},
        {"United Kingdom", 28, 12, 2026, "Boxing Day (substitute day)"},
        {"United Kingdom", 27, 12, 2021, "Christmas Day (substitute day)"},
        {"United Kingdom", 28, 12, 2021, "Boxing Day (substitute day)"},
        {"United Kingdom", 27, 12, 2022, "Christmas Day (substitute day)"},
        {"Scotland", 3, 1, 2022, "New Year's Day (substitute day)"},
        {"Scotland", 4, 1, 2022, "2nd January (substitute day)"},
        {"Scotland", 1, 12, 2025, "St Andrew's Day (substitute day)"},
        {"Ireland", 17, 3, 2026, "St Patrick's Day (Lá Fhéile Pádraig)"},
        {"Ireland", 1, 2, 2030, "St Brigid's Day (Lá Fhéile Bríde)"},
        {"Ireland", 2, 2, 2026, "St Brigid's Day (Lá Fhéile Bríde)"},
        {"Netherlands", 26, 4, 2025, "King's Day (Koningsdag)"},
        {"Canada", 18, 5, 2026, "Victoria Day (Fête de la Reine)"},
        {"Canada", 1, 7, 1982, "Dominion Day (Fête du Dominion)"},
        {"Italy", 3, 6, 1990, "Republic Day (Festa della Repubblica)"},
        {"Japan", 22, 9, 2009, "Citizens' Holiday (Kokumin no Kyujitsu)"},
        {"Japan", 4, 5, 1987, "Substitute Holiday (Furikae Kyujitsu)"}, // not also a day between holidays
        {"Japan", 23, 7, 2020, "Marine Day (Umi no Hi)"},
        {"New Zealand", 27, 4, 2015, "Anzac Day (substitute day)"},
    };
    // Other cases turn on their own rules. St Brigid's Day is 1 February when that is a Friday, as
    // in 2030, and otherwise the first Monday of the month. Victoria Day is the Monday before 25
    // May, so in 2026, when the 25th is itself a Monday, it is the 18th. 22 September 2009 is a
    // holiday because it lies between two others.
    for (const auto& c : cases)
        EXPECT_TRUE(On(c.country, c.day, c.month, c.year).contains(QString::fromUtf8(c.text)))
            << c.country << " " << c.day << "/" << c.month << "/" << c.year << ": "
            << On(c.country, c.day, c.month, c.year).join(", ").toStdString();
}

// Days that a rule would give but that were moved away, or that no rule makes a holiday.
TEST(HolidayRulesTest, NoHolidayWhereTheDateMoved) {
    // Most of these are the usual dates of holidays held on another day that year, such as 4 May
    // 2020, given up for 8 May. 27 April 2025 is a Sunday, so King's Day is the 26th. 16 May 2005
    // was Whit Monday.
    const struct {
        const char* country;
        int day, month, year;
    } cases[] = {
        {"United Kingdom", 1, 5, 1995}, {"United Kingdom", 4, 5, 2020}, {"United Kingdom", 28, 5, 2012},
        {"Japan", 20, 7, 2020},         {"Japan", 23, 12, 2019},        {"Netherlands", 27, 4, 2025},
        {"France", 16, 5, 2005},
    };
    // The day must hold no entry at all, whatever its text.
    for (const auto& c : cases)
        EXPECT_TRUE(On(c.country, c.day, c.month, c.year).isEmpty())
            << c.country << " " << c.day << "/" << c.month << "/" << c.year;
}

// The year of the accession and enthronement: Golden Week ran for ten days.
TEST(HolidayRulesTest, JapanIn2019) {
    // The pairs are day, then month. 30 April and 2 May count because they lie between holidays; 6
    // May, 12 August and 4 November stand in for Sundays.
    const std::pair<int, int> expected[] = {
        {1, 1}, {14, 1}, {11, 2}, {21, 3}, {29, 4}, {30, 4}, {1, 5},   {2, 5},   {3, 5},  {4, 5},  {5, 5},
        {6, 5}, {15, 7}, {11, 8}, {12, 8}, {16, 9}, {23, 9}, {14, 10}, {22, 10}, {3, 11}, {4, 11}, {23, 11},
    };
    std::vector<TimeValue> dates;
    for (const DiaryEntry& entry : HolidaysOf(CountryNamed("Japan"), 2019))
        dates.push_back(entry.date);
    std::vector<TimeValue> want;
    for (const auto& [day, month] : expected)
        want.push_back(MakeTime(day, month, 2019));
    // Equality of the lists also fixes the order and rules out an extra or repeated date.
    EXPECT_EQ(dates, want);
    EXPECT_EQ(On("Japan", 1, 5, 2019).join(u'|').toStdString(), "Enthronement Day (Sokui no Hi)");
    EXPECT_EQ(On("Japan", 22, 10, 2019).join(u'|').toStdString(),
              "Enthronement Ceremony (Sokui Rei Seiden no Gi)");
    EXPECT_EQ(On("Japan", 6, 5, 2019).join(u'|').toStdString(), "Substitute Holiday (Furikae Kyujitsu)");
}

// Every set, every year: entries in date order, none twice, none outside the year's neighbourhood.
TEST(HolidayRulesTest, EverySetIsOrderedWithoutRepeats) {
    for (const Country* country : Countries()) {
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            const std::vector<DiaryEntry> entries = HolidaysOf(*country, year);
            // Equal dates are allowed, since two holidays may share a day; the set below then
            // rejects the same text twice on that day.
            EXPECT_TRUE(
                std::is_sorted(entries.begin(), entries.end(),
                               [](const DiaryEntry& a, const DiaryEntry& b) { return a.date < b.date; }));
            std::set<std::pair<TimeValue, QString>> seen;
            for (const DiaryEntry& entry : entries) {
                EXPECT_TRUE(seen.insert({entry.date, entry.text}).second)
                    << country->name << " " << entry.text.toStdString() << " twice in " << year;
                // The one day of the year before that is allowed is 31 December, for a Saturday 1
                // January observed on the Friday. Nothing may run over into the following year.
                EXPECT_GE(entry.date, MakeTime(31, 12, year - 1)) << country->name;
                EXPECT_LE(entry.date, MakeTime(31, 12, year)) << country->name;
            }
            // A low floor, so that an empty or nearly empty list cannot pass the checks above.
            EXPECT_GE(entries.size(), 8u) << country->name << " " << year;
        }
    }
}

// Substitute days never fall on a weekend or on another holiday.
TEST(HolidayRulesTest, SubstituteDaysAreFreeWeekdays) {
    for (const Country* country : Countries()) {
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            const std::vector<DiaryEntry> entries = HolidaysOf(*country, year);
            for (const DiaryEntry& entry : entries) {
                // The search is case-sensitive, so Japan's "Substitute Holiday" entries are not
                // looked at here.
                if (!entry.text.contains(QLatin1String("substitute day")) &&
                    !entry.text.contains(QLatin1String("(observed)")))
                    continue;
                EXPECT_FALSE(calendar_rules::IsWeekend(entry.date)) << country->name << " " << year;
                // The count includes the entry itself, so 1 means that no other holiday in this
                // year's list shares its date.
                EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                        [&](const DiaryEntry& e) { return e.date == entry.date; }),
                          1)
                    << country->name << " " << entry.text.toStdString() << " " << year;
            }
        }
    }
}

} // namespace
