// National holiday sets of North America, Australasia and Japan.
#include "content_rules/holiday_table.h"

#include "content_rules/seasons.h"

namespace holiday_rules::table {

namespace {

// Holidays tied to a Monday or Thursday cannot meet a weekend, so only the fixed dates are marked
// Substituted. Thanksgiving is counted from the start of the month and is not always the last
// Thursday: November 2023 had five, and the fourth was the 23rd.
constexpr Holiday kUnitedStatesRows[] = {
    Substituted(Fixed("New Year's Day", nullptr, 1, 1)),
    Nth("Martin Luther King Jr. Day", nullptr, 3, kMonday, 1, 1986),
    Nth("Washington's Birthday", nullptr, 3, kMonday, 2),
    Nth("Memorial Day", nullptr, -1, kMonday, 5),
    Substituted(Fixed("Juneteenth National Independence Day", nullptr, 19, 6, 2021)),
    Substituted(Fixed("Independence Day", nullptr, 4, 7)),
    Nth("Labor Day", nullptr, 1, kMonday, 9),
    Nth("Columbus Day", nullptr, 2, kMonday, 10),
    Substituted(Fixed("Veterans Day", nullptr, 11, 11)),
    Nth("Thanksgiving Day", nullptr, 4, kThursday, 11),
    Substituted(Fixed("Christmas Day", nullptr, 25, 12)),
};

// Victoria Day falls from 18 to 24 May: 24 May 2024 was a Friday, so the Monday found is the 20th.
// Dominion Day and Canada Day share a date and split at 1982 and 1983, so the name changes without
// a gap. The days of 30 September and 11 November are not marked Substituted and keep their date
// on a weekend, as 30 September did on a Saturday in 2023.
constexpr Holiday kCanadaRows[] = {
    Substituted(Fixed("New Year's Day", "Jour de l'An", 1, 1)),
    Easter("Good Friday", "Vendredi saint", kGoodFriday),
    Easter("Easter Monday", "Lundi de Pâques", kEasterMonday),
    // The Monday before 25 May.
    OnOrBefore("Victoria Day", "Fête de la Reine", kMonday, 24, 5),
    Substituted(Fixed("Dominion Day", "Fête du Dominion", 1, 7, kFirstYear, 1982)),
    Substituted(Fixed("Canada Day", "Fête du Canada", 1, 7, 1983)),
    Nth("Labour Day", "Fête du Travail", 1, kMonday, 9),
    Fixed("National Day for Truth and Reconciliation",
          "Journée nationale de la vérité et de la réconciliation", 30, 9, 2021),
    Nth("Thanksgiving", "Action de grâce", 2, kMonday, 10),
    Fixed("Remembrance Day", "Jour du Souvenir", 11, 11),
    Substituted(Fixed("Christmas Day", "Noël", 25, 12)),
    Substituted(Fixed("Boxing Day", "Lendemain de Noël", 26, 12)),
};

// The sovereign's birthday holidays of Australia and New Zealand, renamed with the new reign.
constexpr int kLastQueensBirthday = 2022;

// Up to 1993 the Australia Day rule can run into February: 26 January 1993 was a Tuesday, so the
// holiday was Monday 1 February. Anzac Day has no Substituted mark here, though it has one in New
// Zealand's list. The birthday rows take both their bounds from kLastQueensBirthday, so they
// always meet without a gap or an overlap.
constexpr Holiday kAustraliaRows[] = {
    Substituted(Fixed("New Year's Day", nullptr, 1, 1)),
    // On the Monday after until 1993, on the day itself since.
    OnOrAfter("Australia Day", nullptr, kMonday, 26, 1, kFirstYear, 1993),
    Substituted(Fixed("Australia Day", nullptr, 26, 1, 1994)),
    Easter("Good Friday", nullptr, kGoodFriday),
    Easter("Easter Monday", nullptr, kEasterMonday),
    Fixed("Anzac Day", nullptr, 25, 4),
    Nth("Queen's Birthday", nullptr, 2, kMonday, 6, kFirstYear, kLastQueensBirthday),
    Nth("King's Birthday", nullptr, 2, kMonday, 6, kLastQueensBirthday + 1),
    Once("National Day of Mourning for Queen Elizabeth II", nullptr, 22, 9, 2022),
    Substituted(Fixed("Christmas Day", nullptr, 25, 12)),
    Substituted(Fixed("Boxing Day", nullptr, 26, 12)),
};

// Waitangi Day and Anzac Day are made up on the Monday from 2014.
constexpr int kMondayisedFrom = 2014;

// The year given to Substituted limits only the making up, not the holiday. Anzac Day was a Sunday
// in 2010 and had no substitute, but a Saturday in 2015, when the Monday, 27 April, was due.
// Labour Day is the fourth Monday of October, not the last: in 2022 that was the 24th, although
// the 31st was a Monday too.
constexpr Holiday kNewZealandRows[] = {
    Substituted(Fixed("New Year's Day", nullptr, 1, 1)),
    Substituted(Fixed("Day after New Year's Day", nullptr, 2, 1)),
    Substituted(Fixed("Waitangi Day", nullptr, 6, 2), kMondayisedFrom),
    Easter("Good Friday", nullptr, kGoodFriday),
    Easter("Easter Monday", nullptr, kEasterMonday),
    Substituted(Fixed("Anzac Day", nullptr, 25, 4), kMondayisedFrom),
    Nth("Queen's Birthday", nullptr, 1, kMonday, 6, kFirstYear, kLastQueensBirthday),
    Nth("King's Birthday", nullptr, 1, kMonday, 6, kLastQueensBirthday + 1),
    Once("Queen Elizabeth II Memorial Day", nullptr, 26, 9, 2022),
    Nth("Labour Day", nullptr, 4, kMonday, 10),
    Substituted(Fixed("Christmas Day", nullptr, 25, 12)),
    Substituted(Fixed("Boxing Day", nullptr, 26, 12)),
};

// Japan's equinox days fall on the date of the equinox in Japan Standard Time (UTC+9).
TimeValue EquinoxDayInJapan(int year, seasons::Season season) {
    constexpr TimeSpan kJapanOffset = MakeSpan(0, 9, 0);
    // The offset has to be added before the time of day is dropped, because an equinox at or after
    // 15:00 UTC belongs to the next day in Japan. In March 2023 it came at about 21:24 UTC on the
    // 20th, which is 06:24 on the 21st there, and the holiday was the 21st.
    return DateOf(AddSpan(seasons::SeasonTime(year, season), kJapanOffset));
}
// The season is bound here because the table's Computed rows call a function that takes just the
// year.
TimeValue VernalEquinoxDay(int year) {
    return EquinoxDayInJapan(year, seasons::Season::MarchEquinox);
}
// The autumn day moves as well: the equinox of 2024 came at about 12:44 UTC on 22 September, still
// the 22nd in Japan, while in many other years it is the 23rd.
TimeValue AutumnalEquinoxDay(int year) {
    return EquinoxDayInJapan(year, seasons::Season::SeptemberEquinox);
}

// Holidays moved to the second, third or fourth Monday of their month from 2000 and 2003 ("Happy
// Monday"), and the summer holidays moved round the Tokyo Olympic Games of 2020 and 2021.
constexpr Holiday kJapanRows[] = {
    Fixed("New Year's Day", "Ganjitsu", 1, 1),
    Fixed("Coming of Age Day", "Seijin no Hi", 15, 1, kFirstYear, 1999),
    Nth("Coming of Age Day", "Seijin no Hi", 2, kMonday, 1, 2000),
    Fixed("National Foundation Day", "Kenkoku Kinen no Hi", 11, 2),
    Fixed("Emperor's Birthday", "Tenno Tanjobi", 23, 2, 2020),
    Computed("Vernal Equinox Day", "Shunbun no Hi", VernalEquinoxDay),
    Fixed("Emperor's Birthday", "Tenno Tanjobi", 29, 4, kFirstYear, 1988),
    Fixed("Greenery Day", "Midori no Hi", 29, 4, 1989, 2006),
    Fixed("Showa Day", "Showa no Hi", 29, 4, 2007),
    Fixed("Constitution Memorial Day", "Kenpo Kinenbi", 3, 5),
    Fixed("Greenery Day", "Midori no Hi", 4, 5, 2007),
    Fixed("Children's Day", "Kodomo no Hi", 5, 5),
    Fixed("Marine Day", "Umi no Hi", 20, 7, 1996, 2002),
    Except(Nth("Marine Day", "Umi no Hi", 3, kMonday, 7, 2003), 2020, 2021),
    Once("Marine Day", "Umi no Hi", 23, 7, 2020),
    Once("Marine Day", "Umi no Hi", 22, 7, 2021),
    Except(Fixed("Mountain Day", "Yama no Hi", 11, 8, 2016), 2020, 2021),
    Once("Mountain Day", "Yama no Hi", 10, 8, 2020),
    Once("Mountain Day", "Yama no Hi", 8, 8, 2021),
    Fixed("Respect for the Aged Day", "Keiro no Hi", 15, 9, kFirstYear, 2002),
    Nth("Respect for the Aged Day", "Keiro no Hi", 3, kMonday, 9, 2003),
    Computed("Autumnal Equinox Day", "Shubun no Hi", AutumnalEquinoxDay),
    Fixed("Health and Sports Day", "Taiiku no Hi", 10, 10, kFirstYear, 1999),
    Nth("Health and Sports Day", "Taiiku no Hi", 2, kMonday, 10, 2000, 2019),
    Once("Sports Day", "Supotsu no Hi", 24, 7, 2020),
    Once("Sports Day", "Supotsu no Hi", 23, 7, 2021),
    Nth("Sports Day", "Supotsu no Hi", 2, kMonday, 10, 2022),
    Fixed("Culture Day", "Bunka no Hi", 3, 11),
    Fixed("Labour Thanksgiving Day", "Kinro Kansha no Hi", 23, 11),
    Fixed("Emperor's Birthday", "Tenno Tanjobi", 23, 12, 1989, 2018),
    Once("Funeral of Emperor Showa", "Showa Tenno no Taiso no Rei", 24, 2, 1989),
    Once("Enthronement Ceremony", "Sokui Rei Seiden no Gi", 12, 11, 1990),
    Once("Wedding of Crown Prince Naruhito", "Kotaishi Naruhito Shinno no Kekkon no Gi", 9, 6, 1993),
    Once("Enthronement Day", "Sokui no Hi", 1, 5, 2019),
    Once("Enthronement Ceremony", "Sokui Rei Seiden no Gi", 22, 10, 2019),
};

} // namespace

// Of the sets here this one alone can move a holiday back. 4 July 2020 was a Saturday, so the
// nearest weekday was Friday the 3rd; in 2021 it was a Sunday, which gives Monday the 5th. When 1
// January is a Saturday, as in 2022, the nearest weekday lies in the year before, on 31 December.
const Country kUnitedStates{"United States", Observance::NearestWeekday, kUnitedStatesRows};
// A Saturday holiday moves forward here, not back: 1 July 2023 was a Saturday, and the next
// weekday was Monday the 3rd.
const Country kCanada{"Canada", Observance::NextFreeWeekday, kCanadaRows};
const Country kAustralia{"Australia", Observance::NextFreeWeekday, kAustraliaRows};
// Two pairs of neighbouring days are marked Substituted, at New Year and at Christmas. On 1 and 2
// January 2022, a Saturday and a Sunday, both needed a weekday, which is why a substitute must
// also be free: the 3rd serves one and the 4th the other.
const Country kNewZealand{"New Zealand", Observance::NextFreeWeekday, kNewZealandRows};
// No Japanese row is marked Substituted, unlike the other sets here, so days made up for a holiday
// depend on this observance value and not on the table.
const Country kJapan{"Japan", Observance::Japanese, kJapanRows};

} // namespace holiday_rules::table
