// The "Calendar" group. The Easter table is computed, not typed.
#include "content_rules/calendar_rules.h"
#include "supplements/group_texts.h"

#include <QLocale>

namespace shipped_supplements {

namespace {

// Builds four columns parted by ^, with the left and right years 26 apart. The first row reads
// 1980^6 April^2006^16 April. The left side has 26 years and the right 25, so the row for 2005
// would pair with 2031 and ends after its own two cells. To change the span, alter both loop
// bounds, the 26, the 2030 and the years in the page heading together. Month names come from an
// English locale so that they do not follow the settings of the machine that runs this.
QString EasterTable() {
    QString rows = QStringLiteral("{TABLEHEADING}Year^Easter Sunday^Year^Easter Sunday\n{TABLETEXT}");
    const QLocale english(QLocale::English);
    auto cell = [&](int year) {
        const TimeValue easter = calendar_rules::EasterSunday(year);
        return QString::number(year) + u'^' + QString::number(DayOf(easter)) + u' ' +
               english.monthName(MonthOf(easter));
    };
    // Two years to a row: 1980-2005 on the left, 2006-2030 on the right.
    for (int year = 1980; year <= 2005; ++year)
        rows += cell(year) + (year + 26 <= 2030 ? u'^' + cell(year + 26) : QString()) + u'\n';
    // The text ends with a line break, which the caller relies on: the heading it appends next
    // must start a line of its own.
    return rows;
}

} // namespace

// Appends the pages in the order written and leaves what is already in the list alone. The texts
// are raw strings, so their line breaks are part of the page; indenting the continuation lines
// would put spaces into the text.
void AddCalendar(std::vector<Supplement>& out) {
    // The dates are computed but the day counts below them are typed. They can be checked against
    // any year: Easter 2024 was 31 March, so Ash Wednesday, 46 days before, was 14 February, and
    // Whit Sunday, 49 days after, was 19 May. Of the pages added here only this one passes a
    // fourth value.
    out.push_back({"Calendar", "Easter Dates", QStringLiteral(R"({HEADING1}Easter Dates 1980-2030
{NORMAL}Western churches keep Easter on the first Sunday after the first full moon on or after 21 March, using tables of a calculated moon rather than the real one. So Easter Sunday falls between 22 March and 25 April. Many Orthodox churches reckon by the Julian calendar and usually keep Easter later.
)") + EasterTable() + QStringLiteral(R"({HEADING3}Feasts that move with Easter
{LIST2}Shrove Tuesday^47 days before
Ash Wednesday^46 days before
Good Friday^2 days before
Easter Monday^the day after
Ascension Day^39 days after
Whit Sunday^49 days after
)"),
                   true});

    out.push_back({"Calendar", "Moon Phases", QStringLiteral(R"({HEADING1}The Phases of the Moon
{NORMAL}The moon makes no light of its own. Half of it is always lit by the sun; what changes from night to night is how much of that lit half faces us as the moon travels round the earth.
{NORMAL}One round of phases, from new moon to new moon, takes about 29 days and 13 hours. That is a little longer than the moon's orbit itself, because the earth has moved on round the sun meanwhile.
{HEADING2}The eight phases
{LIST2}New moon^The moon sits between us and the sun; its lit side faces away and it cannot be seen.
Waxing crescent^A thin curve appears in the western sky after sunset and grows night by night.
First quarter^About a week after new moon, half the disc is lit. It is high in the south at dusk (in the northern hemisphere).
Waxing gibbous^More than half lit and still growing.
Full moon^The earth lies between sun and moon, and the whole face is lit. It rises as the sun sets.
Waning gibbous^Shrinking again, rising later each night.
Last quarter^Half lit once more, the other half this time; it rises around midnight.
Waning crescent^A thin curve in the east before dawn.
{HEADING3}A way to remember
{NORMAL}In the northern hemisphere a moon lit on its right is growing, and one lit on its left is shrinking. South of the equator it is the other way round.
{HEADING4}Eclipses
{NORMAL}An eclipse of the sun can only happen at new moon and an eclipse of the moon only at full moon, but not every month: the moon's path is tilted a little against the earth's, so the three bodies usually miss lining up exactly.
)")});

    // The figures follow from the three rules: 400 years have 100 that divide by 4, less 4
    // centuries, plus 1 that divides by 400, which makes 97, and 97 / 400 = 0.2425.
    out.push_back({"Calendar", "Leap Years", QStringLiteral(R"({HEADING1}How Leap Years Work
{NORMAL}The earth takes about 365 days, 5 hours and 49 minutes to go round the sun. A calendar of 365 days would drift by almost a quarter of a day each year, and the seasons would wander through the months.
{HEADING2}The rules
{LIST}1.^A year that divides by 4 is a leap year and gets 29 February.
2.^But a year that divides by 100 is not a leap year...
3.^...unless it also divides by 400, in which case it is one after all.
{NORMAL}So 1900 was not a leap year, 2000 was, and 2100 will not be. Over 400 years this gives 97 leap days, an average year of 365.2425 days, which is within about half a minute of the real one.
{HEADING3}Examples
{TABLEHEADING}Year^Leap year?^Why
{TABLETEXT}2024^yes^divides by 4
2025^no^does not divide by 4
1900^no^divides by 100 but not 400
2000^yes^divides by 400
2100^no^divides by 100 but not 400
{HEADING3}Born on 29 February
{DEFAULT}People born on a leap day usually celebrate on 28 February or 1 March in other years; the law of each country decides which date counts for official purposes.
)")});

    // Rows run yearly to 15, then in fives to 60, and end with 70. Each has one ^ to match the two
    // column headings.
    out.push_back({"Calendar", "Anniversaries", QStringLiteral(R"({HEADING1}Wedding Anniversary Names
{NORMAL}Each anniversary has a material, and a present made of it is a traditional choice. The lists differ from country to country; this is one common version.
{TABLEHEADING}Year^Material
{TABLETEXT}1^Paper
2^Cotton
3^Leather
4^Linen
5^Wood
6^Iron
7^Wool
8^Bronze
9^Pottery
10^Tin
11^Steel
12^Silk
13^Lace
14^Ivory
15^Crystal
20^China
25^Silver
30^Pearl
35^Coral
40^Ruby
45^Sapphire
50^Gold
55^Emerald
60^Diamond
70^Platinum
{DEFAULT}The harder and rarer the material, the longer the marriage it stands for.
)")});
}

} // namespace shipped_supplements
