#include "data/planner_search.h"

#include "data/address.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"

#include <algorithm>
#include <array>

namespace {

// Letters that carry their difference in the letter itself rather than in a combining mark.
QString SpeltOut(char32_t c) {
    switch (c) {
    case U'ß':
    case U'ẞ':
        return QStringLiteral("ss");
    case U'æ':
    case U'Æ':
        return QStringLiteral("ae");
    case U'œ':
    case U'Œ':
        return QStringLiteral("oe");
    case U'ø':
    case U'Ø':
        return QStringLiteral("o");
    case U'ł':
    case U'Ł':
        return QStringLiteral("l");
    case U'đ':
    case U'Đ':
        return QStringLiteral("d");
    case U'ħ':
    case U'Ħ':
        return QStringLiteral("h");
    case U'þ':
    case U'Þ':
        return QStringLiteral("th");
    case U'ı':
        return QStringLiteral("i");
    default:
        return {};
    }
}

// The code point at `i`, a surrogate pair read as one (leaving `i` on its second half).
char32_t CodePointAt(QStringView text, qsizetype& i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
        return QChar::surrogateToUcs4(text[i - 1], text[i]);
    }
    return text[i].unicode();
}

QString FoldCodePoint(char32_t c) {
    QString spelt = SpeltOut(c);
    if (!spelt.isEmpty())
        return spelt;
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString kept;
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const char32_t part = CodePointAt(decomposed, i);
        if (!QChar::isMark(part))
            kept += QString::fromUcs4(&part, 1);
    }
    return kept.toCaseFolded();
}

// Latin letters, by far the most common outside ASCII, are folded from a table made once.
constexpr char16_t kTableEnd = 0x0250;

const std::array<QString, kTableEnd>& LatinFolds() {
    static const std::array<QString, kTableEnd> table = [] {
        std::array<QString, kTableEnd> folds;
        for (char32_t c = 0x80; c < kTableEnd; ++c)
            folds[c] = FoldCodePoint(c);
        return folds;
    }();
    return table;
}

bool IsAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

constexpr char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// `needle` (lower-case ASCII, not empty) in ASCII `text` whatever its case.
bool ContainsAscii(QStringView text, QStringView needle) {
    const qsizetype last = text.size() - needle.size();
    const char16_t first = needle[0].unicode();
    for (qsizetype i = 0; i <= last; ++i) {
        if (LowerAscii(text[i].unicode()) != first)
            continue;
        qsizetype j = 1;
        while (j < needle.size() && LowerAscii(text[i + j].unicode()) == needle[j].unicode())
            ++j;
        if (j == needle.size())
            return true;
    }
    return false;
}

// What a search looks for, folded once.
class Needle {
public:
    explicit Needle(const QString& query)
        : folded_(FoldForSearch(query.trimmed())), ascii_(IsAscii(folded_)) {}

    bool IsEmpty() const { return folded_.isEmpty(); }

    // Most texts are plain ASCII: those are matched as they stand, without building a folded copy.
    bool FoundIn(const QString& text) const {
        if (ascii_ && IsAscii(text))
            return ContainsAscii(text, folded_);
        return FoldForSearch(text).contains(folded_);
    }

    // The first line of `text` that holds the needle, without its surrounding blanks.
    QString LineIn(const QString& text) const {
        for (QStringView line : QStringView(text).split(u'\n')) {
            const QString trimmed = line.trimmed().toString();
            if (FoundIn(trimmed))
                return trimmed;
        }
        return text.simplified();
    }

private:
    QString folded_;
    bool ascii_;
};

} // namespace

QString FoldForSearch(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    const auto& latin = LatinFolds();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            folded += QChar(LowerAscii(c));
        else if (c < kTableEnd)
            folded += latin[c];
        else
            folded += FoldCodePoint(CodePointAt(text, i));
    }
    return folded;
}

std::vector<FindHit> FindInPlanner(const CTessarineDoc& document, const QString& query,
                                   const FindOptions& options) {
    std::vector<FindHit> hits;
    const Needle needle(query);
    if (needle.IsEmpty())
        return hits;

    for (const auto& item : document.Diary()) {
        auto* event = static_cast<CDiaryEvent*>(item.get());
        if ((event->IsTransient() && !options.themeEntries) || !needle.FoundIn(event->Description()))
            continue;
        hits.push_back(
            {SectionId::Diary, event, DateOf(event->Start()), {}, needle.LineIn(event->Description())});
    }
    // The store keeps the latest end first; a reader expects time to run forward, within a day as well.
    std::stable_sort(hits.begin(), hits.end(), [](const FindHit& a, const FindHit& b) {
        return static_cast<const CDiaryEvent*>(a.item)->Start() <
               static_cast<const CDiaryEvent*>(b.item)->Start();
    });

    for (const auto& item : document.Tasks()) {
        auto* task = static_cast<CDiaryEvent*>(item.get());
        if (needle.FoundIn(task->Description()))
            hits.push_back({SectionId::Tasks,
                            task,
                            task->Start() == kNoDate ? kNoDate : DateOf(task->Start()),
                            {},
                            needle.LineIn(task->Description())});
    }

    for (const auto& item : document.Addresses()) {
        auto* address = static_cast<CAddress*>(item.get());
        for (int field = 0; field < AddressFields::Count; ++field) {
            const QString& text = address->Text(field);
            if (!text.isEmpty() && needle.FoundIn(text)) {
                hits.push_back(
                    {SectionId::Addresses, address, kNoDate, address->Heading(), needle.LineIn(text)});
                break;
            }
        }
    }
    return hits;
}
