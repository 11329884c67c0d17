// What the date and time parsers see of a text: up to three numbers and one word.
#pragma once

#include <QString>
#include <QStringView>

struct DateTokens {
    static constexpr int kMaxNumbers = 3;
    int numbers[kMaxNumbers] = {};
    int digits[kMaxNumbers] = {}; // how many digits each number was written with
    int count = 0;
    QString word; // the longest word, empty when there is none
    // The word is written straight after a number's digits ("15th"): a suffix of the number, never a day
    // name. English ordinal suffixes are dropped altogether.
    bool wordFollowsNumber = false;

    static DateTokens Split(QStringView text);
};

// True for the characters that separate numbers and words: white space (including no-break spaces),
// the digits and / : ; . , ' \ - and the en dash.
bool IsDateSeparator(QChar c);

// Matches `word` against the name table entries first..last (case-insensitive) and returns the index of
// the match, or 0.
//
// A name matches when one of the two is a prefix of the other ("tom" matches "Tomorrow", "Tuesdays"
// matches "Tuesday"): a bare common start such as the "f" shared by "fri" and "February" is not enough,
// or day names could never be reached behind the month names. When several names match, the one with the
// longest common prefix wins, and of equals the first in table order ("ju" is June).
int MatchDateName(QStringView word, int first, int last);
// The same over an explicit list of names; returns the position in the list, or -1.
int MatchWord(QStringView word, const QString* names, int count);

// The parts of a date in the order a locale pattern writes them: the order of its first d, M and y, with
// any part the pattern lacks after the others.
enum DatePart { kDayPart, kMonthPart, kYearPart };
void DatePartOrder(QStringView pattern, DatePart order[3]);
