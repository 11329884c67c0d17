/*
 * Cuts typed text into numbers and one word, then finds that word in lists of names. Split makes a
 * single pass from left to right; the parsers hand its word to MatchDateName or MatchWord and
 * share out its numbers in the order DatePartOrder gives. Matching ignores case and works on
 * prefixes, trying the user's language before English.
 */
#include "datetime/date_tokens.h"

#include "datetime/names.h"

#include <algorithm>

namespace {

// Big enough for any meaningful hhmm or count, small enough that no arithmetic on it overflows.
constexpr int kNumberCap = 99999999;

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "st", "nd", "rd" and "th" after a number in English names.
bool IsEnglishOrdinalSuffix(QStringView word) {
    // With names in another language the suffix is kept as the word, flagged as following a
    // number.
    if (!DateNames().english || word.size() != 2)
        return false;
    for (const char16_t* suffix : {u"st", u"nd", u"rd", u"th"})
        if (word.compare(QStringView(suffix), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

qsizetype CommonPrefix(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

bool IsDateSeparator(QChar c) {
    static constexpr char16_t kPunctuation[] = u"/:;.,'\\-\u2013";
    if (c.isSpace() || IsAsciiDigit(c))
        return true;
    // The array's closing zero is left out of the search, so a null character in the text does not
    // count as a separator.
    return std::char_traits<char16_t>::find(kPunctuation, std::size(kPunctuation) - 1, c.unicode()) !=
           nullptr;
}

DateTokens DateTokens::Split(QStringView text) {
    DateTokens t;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (IsAsciiDigit(c)) {
            int value = 0;
            int digits = 0;
            for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
                // From the cap, one more digit gives at most 999999999, which still fits an int.
                // The digit count goes on past the cap.
                value = std::min(kNumberCap, value * 10 + (text[i].unicode() - u'0'));
                ++digits;
            }
            // A fourth number is read past and dropped without making the text unreadable.
            if (t.count < kMaxNumbers) {
                t.numbers[t.count] = value;
                t.digits[t.count] = digits;
                ++t.count;
            }
        } else if (IsDateSeparator(c)) {
            ++i;
        } else {
            const qsizetype start = i;
            while (i < text.size() && !IsDateSeparator(text[i]))
                ++i;
            const QStringView word = text.mid(start, i - start);
            const bool afterNumber = start > 0 && IsAsciiDigit(text[start - 1]);
            if (afterNumber && IsEnglishOrdinalSuffix(word))
                continue;
            // A word in brackets is a remark, never a name: it is left out.
            if (text[start] != u'(' && word.size() > t.word.size()) {
                // Only a strictly longer word replaces the one held, so of two equally long words
                // the first stays.
                t.word = word.toString();
                t.wordFollowsNumber = afterNumber;
            }
        }
    }
    return t;
}

int MatchWord(QStringView word, const QString* names, int count) {
    const QString folded = word.toString().toCaseFolded();
    if (folded.isEmpty())
        return -1;
    int best = -1;
    qsizetype bestLength = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = names[i].toCaseFolded();
        const qsizetype common = CommonPrefix(folded, name);
        // The shorter of the two must match in full: "tuesdays" and "tuesday" share 7 of 7 and
        // pass, "fri" and "february" share 1 of 3 and fail. An empty name shares nothing and is
        // skipped.
        if (common == 0 || common < std::min(folded.size(), name.size()))
            continue;
        if (common > bestLength) {
            best = i;
            bestLength = common;
        }
    }
    return best;
}

int MatchDateName(QStringView word, int first, int last) {
    // Index 0 means no match, so it can never be part of the range.
    first = std::max(first, 1);
    last = std::min(last, DateName::kCount - 1);
    if (first > last)
        return 0;
    // The user's language first; English words are read in every language.
    int found = MatchWord(word, DateNames().names + first, last - first + 1);
    if (found < 0)
        found = MatchWord(word, EnglishDateNames().names + first, last - first + 1);
    return found < 0 ? 0 : first + found;
}

void DatePartOrder(QStringView pattern, DatePart order[3]) {
    int n = 0;
    bool seen[3] = {};
    for (const QChar c : pattern) {
        const int part = c == u'd' ? kDayPart : c == u'M' ? kMonthPart : c == u'y' ? kYearPart : -1;
        if (part >= 0 && !seen[part]) {
            seen[part] = true;
            order[n++] = DatePart(part);
        }
    }
    // An empty pattern thus gives day, month, year.
    for (int part = 0; part < 3; ++part)
        if (!seen[part])
            order[n++] = DatePart(part);
}
