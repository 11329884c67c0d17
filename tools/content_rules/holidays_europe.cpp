// National holiday sets of the British Isles and continental Europe.
#include "content_rules/holiday_table.h"

namespace holiday_rules::table {

namespace {

// The bank holidays of England and Wales and of Scotland alike, with the days proclaimed for royal and
// national occasions and the bank holidays moved to make room for them.
constexpr Holiday kBritishRows[] = {
    Substituted(Fixed("New Year's Day", nullptr, 1, 1)),
    Easter("Good Friday", nullptr, kGoodFriday),
    Except(Nth("Early May Bank Holiday", nullptr, 1, kMonday, 5), 1995, 2020),
    Once("Early May Bank Holiday (VE Day)", nullptr, 8, 5, 1995),
    Once("Early May Bank Holiday (VE Day)", nullptr, 8, 5, 2020),
    Except(Nth("Spring Bank Holiday", nullptr, -1, kMonday, 5), 2002, 2012, 2022),
    Once("Spring Bank Holiday (moved for the Queen's Golden Jubilee)", nullptr, 4, 6, 2002),
    Once("Spring Bank Holiday (moved for the Queen's Diamond Jubilee)", nullptr, 4, 6, 2012),
    Once("Spring Bank Holiday (moved for the Queen's Platinum Jubilee)", nullptr, 2, 6, 2022),
    Once("Queen's Golden Jubilee", nullptr, 3, 6, 2002),
    Once("Queen's Diamond Jubilee", nullptr, 5, 6, 2012),
    Once("Queen's Platinum Jubilee", nullptr, 3, 6, 2022),
    Once("Wedding of the Prince of Wales and Lady Diana Spencer", nullptr, 29, 7, 1981),
    Once("Millennium Day", nullptr, 31, 12, 1999),
    Once("Wedding of Prince William and Catherine Middleton", nullptr, 29, 4, 2011),
    Once("State Funeral of Queen Elizabeth II", nullptr, 19, 9, 2022),
    Once("Coronation of King Charles III", nullptr, 8, 5, 2023),
    Substituted(Fixed("Christmas Day", nullptr, 25, 12)),
    Substituted(Fixed("Boxing Day", nullptr, 26, 12)),
};

// Easter Monday and the August holiday are what sets this list apart from Scotland's, so they stay
// out of kBritishRows. A count of -1 takes the last such weekday of the month: the Mondays of
// August 2024 were the 5th, 12th, 19th and 26th, so this row gives the 26th, while Scotland's row,
// with a count of 1, gives the 5th.
constexpr Holiday kEnglandAndWalesRows[] = {
    Easter("Easter Monday", nullptr, kEasterMonday),
    Nth("Summer Bank Holiday", nullptr, -1, kMonday, 8),
};

// 2 January stands next to the New Year's Day of kBritishRows, and both can need a substitute at
// once, as in 2022 when they were a Saturday and a Sunday. In the St Andrew's Day row the inner
// 2007 is the first year of the holiday and the outer one the first year its substitution applies.
constexpr Holiday kScotlandRows[] = {
    Substituted(Fixed("2nd January", nullptr, 2, 1)),
    Nth("Summer Bank Holiday", nullptr, 1, kMonday, 8),
    Substituted(Fixed("St Andrew's Day", nullptr, 30, 11, 2007), 2007),
};

// From 2023 the first Monday of February, unless 1 February is a Friday.
TimeValue StBrigidsDay(int year) {
    const TimeValue first = MakeTime(1, 2, year);
    // Friday has to be tested first, because the search for a Monday would carry it on to the 4th.
    // 1 February 2030 is a Friday and stays. 1 February 2023 was a Wednesday, which gives Monday
    // the 6th. A 1 February that is itself a Monday, as in 2027, is kept, since the search
    // includes its starting day. The function works for any year; the 2023 in the table row is
    // what keeps earlier years out.
    return WeekdayOf(first) == kFriday ? first : WeekdayOnOrAfter(first, kMonday);
}

// Rows whose rule already names a Monday need no Substituted, so the mark is found only on fixed
// dates. The day of remembrance in 2022 is a plain single date: 18 March was the Friday after St
// Patrick's Day. Good Friday is not in this set, unlike the British one.
constexpr Holiday kIrelandRows[] = {
    Substituted(Fixed("New Year's Day", nullptr, 1, 1)),
    Computed("St Brigid's Day", "Lá Fhéile Bríde", StBrigidsDay, 2023),
    Substituted(Fixed("St Patrick's Day", "Lá Fhéile Pádraig", 17, 3)),
    Once("Day of Remembrance and Recognition", nullptr, 18, 3, 2022),
    Easter("Easter Monday", nullptr, kEasterMonday),
    Nth("May Day", nullptr, 1, kMonday, 5, 1994),
    Nth("June Holiday", nullptr, 1, kMonday, 6),
    Nth("August Holiday", nullptr, 1, kMonday, 8),
    Nth("October Holiday", nullptr, -1, kMonday, 10),
    Substituted(Fixed("Christmas Day", "Lá Nollag", 25, 12)),
    Substituted(Fixed("St Stephen's Day", "Lá Fhéile Stiofáin", 26, 12)),
};

// Year bounds include both ends, so 1990 belongs to both rows for the Day of German Unity and has
// the holiday on 17 June and again on 3 October. The Day of Repentance and Prayer can fall from 16
// to 22 November: 22 November 1994 was a Tuesday, so the Wednesday found is the 16th.
constexpr Holiday kGermanyRows[] = {
    Fixed("New Year's Day", "Neujahr", 1, 1),
    Easter("Good Friday", "Karfreitag", kGoodFriday),
    Easter("Easter Monday", "Ostermontag", kEasterMonday),
    Fixed("Labour Day", "Tag der Arbeit", 1, 5),
    Easter("Ascension Day", "Christi Himmelfahrt", kAscension),
    Easter("Whit Monday", "Pfingstmontag", kWhitMonday),
    Fixed("Day of German Unity", "Tag der deutschen Einheit", 17, 6, kFirstYear, 1990),
    Fixed("Day of German Unity", "Tag der Deutschen Einheit", 3, 10, 1990),
    Once("Reformation Day", "Reformationstag", 31, 10, 2017),
    // The Wednesday before 23 November; no longer a holiday outside Saxony from 1995.
    OnOrBefore("Day of Repentance and Prayer", "Buß- und Bettag", kWednesday, 22, 11, kFirstYear, 1994),
    Fixed("Christmas Day", "Erster Weihnachtstag", 25, 12),
    Fixed("St Stephen's Day", "Zweiter Weihnachtstag", 26, 12),
};

// Each row is worked out without regard to the others, so two can name the same date. Easter 2008
// was on 23 March, which puts Ascension Day, 39 days later, on 1 May together with Labour Day.
constexpr Holiday kFranceRows[] = {
    Fixed("New Year's Day", "Jour de l'an", 1, 1),
    Easter("Easter Monday", "Lundi de Pâques", kEasterMonday),
    Fixed("Labour Day", "Fête du Travail", 1, 5),
    Fixed("Victory in Europe Day", "Victoire 1945", 8, 5, 1982),
    Easter("Ascension Day", "Ascension", kAscension),
    // A working day of solidarity with the elderly in 2005-2007.
    Easter("Whit Monday", "Lundi de Pentecôte", kWhitMonday, kFirstYear, 2004),
    Easter("Whit Monday", "Lundi de Pentecôte", kWhitMonday, 2008),
    Fixed("Bastille Day", "Fête nationale", 14, 7),
    Fixed("Assumption Day", "Assomption", 15, 8),
    Fixed("All Saints' Day", "Toussaint", 1, 11),
    Fixed("Armistice Day", "Armistice 1918", 11, 11),
    Fixed("Christmas Day", "Noël", 25, 12),
};

// The monarch's birthday holiday moves to the Saturday before when it falls on a Sunday.
TimeValue DutchRoyalDay(int day, int year) {
    const TimeValue date = MakeTime(day, 4, year);
    // Only a Sunday is moved; a Saturday stays where it is. Stepping back one day cannot leave
    // April, as both callers pass a day late in the month.
    return WeekdayOf(date) == kSunday ? AddDays(date, -1) : date;
}
// Computed takes a function of the year alone, so the day of the month is bound here. 30 April
// 2006 was a Sunday, which gives 29 April.
TimeValue QueensDay(int year) {
    return DutchRoyalDay(30, year);
}
// The move applied in the first year of this holiday: 27 April 2014 was a Sunday, so the date is
// 26 April.
TimeValue KingsDay(int year) {
    return DutchRoyalDay(27, year);
}

// The rows for Queen's Day and King's Day meet at 2013 and 2014, so no year has both or neither; a
// change to one bound needs the same change to the other. An offset of 0 means Easter Sunday
// itself. Liberation Day and Ascension Day can coincide, as on 5 May 2016, 39 days after Easter on
// 27 March.
constexpr Holiday kNetherlandsRows[] = {
    Fixed("New Year's Day", "Nieuwjaarsdag", 1, 1),
    Easter("Good Friday", "Goede Vrijdag", kGoodFriday),
    Easter("Easter Sunday", "Eerste Paasdag", 0),
    Easter("Easter Monday", "Tweede Paasdag", kEasterMonday),
    Computed("Queen's Day", "Koninginnedag", QueensDay, kFirstYear, 2013),
    Computed("King's Day", "Koningsdag", KingsDay, 2014),
    // Every fifth year until 1990, every year since.
    Once("Liberation Day", "Bevrijdingsdag", 5, 5, 1980),
    Once("Liberation Day", "Bevrijdingsdag", 5, 5, 1985),
    Fixed("Liberation Day", "Bevrijdingsdag", 5, 5, 1990),
    Easter("Ascension Day", "Hemelvaartsdag", kAscension),
    Easter("Whit Sunday", "Eerste Pinksterdag", kWhitSunday),
    Easter("Whit Monday", "Tweede Pinksterdag", kWhitMonday),
    Fixed("Christmas Day", "Eerste Kerstdag", 25, 12),
    Fixed("Boxing Day", "Tweede Kerstdag", 26, 12),
};

// None of these rows has a first or last year, so the set has the same holidays in every year, and
// Good Friday is the only one whose date moves.
constexpr Holiday kSpainRows[] = {
    Fixed("New Year's Day", "Año Nuevo", 1, 1),
    Fixed("Epiphany", "Epifanía del Señor", 6, 1),
    Easter("Good Friday", "Viernes Santo", kGoodFriday),
    Fixed("Labour Day", "Fiesta del Trabajo", 1, 5),
    Fixed("Assumption Day", "Asunción de la Virgen", 15, 8),
    Fixed("National Day", "Fiesta Nacional de España", 12, 10),
    Fixed("All Saints' Day", "Todos los Santos", 1, 11),
    Fixed("Constitution Day", "Día de la Constitución", 6, 12),
    Fixed("Immaculate Conception", "Inmaculada Concepción", 8, 12),
    Fixed("Christmas Day", "Natividad del Señor", 25, 12),
};

// The two Republic Day rows must not overlap, or a year would have the holiday twice. The first
// gives 4 June for 2000, the first Sunday of that month, and the second takes over with 2 June
// 2001.
constexpr Holiday kItalyRows[] = {
    Fixed("New Year's Day", "Capodanno", 1, 1),
    Fixed("Epiphany", "Epifania", 6, 1, 1986), // restored after nine years without it
    Easter("Easter Sunday", "Pasqua", 0),
    Easter("Easter Monday", "Lunedì dell'Angelo", kEasterMonday),
    Fixed("Liberation Day", "Festa della Liberazione", 25, 4),
    Fixed("Labour Day", "Festa del Lavoro", 1, 5),
    // Kept on the first Sunday of June until 2000, on 2 June again since.
    Nth("Republic Day", "Festa della Repubblica", 1, kSunday, 6, kFirstYear, 2000),
    Fixed("Republic Day", "Festa della Repubblica", 2, 6, 2001),
    Fixed("Assumption Day", "Ferragosto", 15, 8),
    Fixed("All Saints' Day", "Ognissanti", 1, 11),
    Fixed("Immaculate Conception", "Immacolata Concezione", 8, 12),
    Fixed("Christmas Day", "Natale", 25, 12),
    Fixed("St Stephen's Day", "Santo Stefano", 26, 12),
};

} // namespace

// The country's own rows come first and the shared ones second. Christmas Day and Boxing Day are
// both marked Substituted, and in 2021 they were a Saturday and a Sunday, so two different
// weekdays had to be found for them.
const Country kUnitedKingdom{"United Kingdom", Observance::NextFreeWeekday, kEnglandAndWalesRows,
                             kBritishRows};
// An edit to kBritishRows changes this set and the one above alike; a day kept in only one of them
// belongs in that country's own list.
const Country kScotland{"Scotland", Observance::NextFreeWeekday, kScotlandRows, kBritishRows};
const Country kIreland{"Ireland", Observance::NextFreeWeekday, kIrelandRows};
// With no observance rule a holiday that falls on a weekend is not made up. The rows of this set
// and of the four after it carry no Substituted mark to match.
const Country kGermany{"Germany", Observance::None, kGermanyRows};
const Country kFrance{"France", Observance::None, kFranceRows};
const Country kNetherlands{"Netherlands", Observance::None, kNetherlandsRows};
const Country kSpain{"Spain", Observance::None, kSpainRows};
const Country kItaly{"Italy", Observance::None, kItalyRows};

} // namespace holiday_rules::table
