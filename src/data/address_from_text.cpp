/*
 * Turns pasted text into address fields, one line at a time. The first non-blank line is split
 * into title and names without being tested as a number; each later line goes to NumberOf, and its
 * answer sends the line to a number slot, the notes or the postal address. NumberOf tries the
 * labelled forms before the bare ones, and a form that fails falls through to the next. Company
 * and position are never filled, so a company line ends up in the postal address.
 */
#include "data/address_from_text.h"

#include "data/address.h"
#include "data/person_name.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr int kTel = 1;
constexpr int kEmail = 6;

struct LabelWord {
    const char16_t* word;
    int label;
};

// The words that label a number in signatures and copied addresses, besides the label names themselves.
constexpr LabelWord kLabelWords[] = {
    {u"t", 1},      {u"tel", 1},      {u"telephone", 1}, {u"phone", 1},   {u"ph", 1},     {u"f", 2},
    {u"fax", 2},    {u"h", 3},        {u"home", 3},      {u"private", 3}, {u"w", 4},      {u"work", 4},
    {u"office", 4}, {u"business", 4}, {u"m", 5},         {u"mob", 5},     {u"mobile", 5}, {u"cell", 5},
    {u"e", 6},      {u"email", 6},    {u"e-mail", 6},    {u"mail", 6},
};

// Returns 0 for a word that labels nothing, which callers take as no label; the loop therefore
// starts at 1 and leaves "(none)" out. One trailing dot is dropped, so "Tel." matches as "Tel".
int LabelOfWord(QString word) {
    word = word.trimmed();
    if (word.endsWith(u'.'))
        word.chop(1);
    for (int label = 1; label < AddressFields::kLabelCount; ++label) {
        if (word.compare(CAddress::LabelName(label), Qt::CaseInsensitive) == 0)
            return label;
    }
    const auto found =
        std::find_if(std::begin(kLabelWords), std::end(kLabelWords), [&word](const LabelWord& w) {
            return word.compare(QStringView(w.word), Qt::CaseInsensitive) == 0;
        });
    return found == std::end(kLabelWords) ? 0 : found->label;
}

bool IsEmail(const QString& text) {
    const qsizetype at = text.indexOf(u'@');
    // A missing "@" gives -1 and a leading one 0, so both fail the first test; the second rejects
    // an "@" at the very end.
    return at > 0 && at < text.size() - 1 && !text.contains(u' ');
}

// Digits with the signs numbers are written with, and enough digits not to be a postcode.
bool IsPhoneNumber(const QString& text) {
    int digits = 0;
    for (QChar c : text) {
        if (c.isDigit())
            ++digits;
        else if (!QStringView(u" +-()/.").contains(c))
            return false;
    }
    return digits >= 6;
}

struct Number {
    int label;
    QString text;
};

// The number or e-mail address a line gives, with its label; none for any other line.
std::optional<Number> NumberOf(const QString& line) {
    // "Label: number" when the rest has the digits of a number (or is an e-mail address), or "Label
    // number" when the rest plainly is one.
    const qsizetype colon = line.indexOf(u':');
    if (colon > 0 && colon <= 16) {
        const int label = LabelOfWord(line.left(colon));
        const QString rest = line.mid(colon + 1).trimmed();
        const auto digits = std::count_if(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
        // The colon already marks a label, so letters may stand among the digits: "Tel: 123 ext.
        // 4" has four digits and passes.
        if (label > 0 && (label == kEmail ? IsEmail(rest) : digits >= 3))
            return Number{label, rest};
    }
    const qsizetype blank = line.indexOf(u' ');
    if (blank > 0) {
        const int label = LabelOfWord(line.left(blank));
        const QString rest = line.mid(blank + 1).trimmed();
        // Stricter than after a colon, because one-letter labels also begin ordinary lines: "W 12
        // Main Street" fails on its letters and stays postal.
        if (label > 0 && (label == kEmail ? IsEmail(rest) : IsPhoneNumber(rest)))
            return Number{label, rest};
    }
    if (IsEmail(line))
        return Number{kEmail, line};
    if (IsPhoneNumber(line))
        return Number{kTel, line};
    return std::nullopt;
}

} // namespace

AddressFields AddressFieldsFromText(const QString& text) {
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = flat.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    // A null QString equals an empty one, so this drops the lines that trimming left empty.
    lines.removeAll(QString());
    AddressFields fields;
    if (lines.isEmpty())
        return fields;
    QString name = lines.takeFirst();
    const QString title = TakeNameTitle(name);
    fields.texts[AddressFields::Salutation] = title;
    SplitPersonName(name, title, fields.texts[AddressFields::FirstName],
                    fields.texts[AddressFields::LastName]);
    QStringList postal, notes;
    int numbers = 0;
    for (const QString& line : lines) {
        const std::optional<Number> number = NumberOf(line);
        if (!number) {
            postal << line;
        } else if (numbers < AddressFields::kNumberCount) {
            // `numbers` is both the count and the next free slot, so it may only advance after
            // text and label are stored: the third number goes to texts[5] and labels[2].
            fields.texts[AddressFields::Number1 + numbers] = number->text;
            fields.labels[numbers++] = number->label;
        } else {
            // The whole line is kept, so its label survives in the notes.
            notes << line;
        }
    }
    fields.texts[AddressFields::PostalAddress] = postal.join(QStringLiteral("\r\n"));
    fields.texts[AddressFields::Notes] = notes.join(QStringLiteral("\r\n"));
    return fields;
}
