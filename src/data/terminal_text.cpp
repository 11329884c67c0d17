#include "data/terminal_text.h"

#include <algorithm>

namespace {

bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The marks that turn the direction of what follows: they can make a line read otherwise than it is.
bool IsDirectionMark(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString TerminalText(const QString& text) {
    // Most text needs no escape: it is given back as it is, shared, not copied.
    if (std::none_of(text.begin(), text.end(), [](QChar c) {
            return (c != u'\n' && IsControl(c.unicode())) || IsDirectionMark(c.unicode());
        }))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c != u'\n' && IsControl(c.unicode()))
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else if (IsDirectionMark(c.unicode()))
            out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            out += c;
    }
    return out;
}
