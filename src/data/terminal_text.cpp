#include "data/terminal_text.h"

#include <QTextStream>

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

// `text` with its controls escaped, the line break too unless `lineBreaks` keeps it.
QString Escaped(const QString& text, bool lineBreaks) {
    const auto escaped = [lineBreaks](QChar c) {
        return (IsControl(c.unicode()) && !(lineBreaks && c == u'\n')) || IsDirectionMark(c.unicode());
    };
    // Most text needs no escape: it is given back as it is, shared, not copied.
    if (std::none_of(text.begin(), text.end(), escaped))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!escaped(c))
            out += c;
        else if (IsDirectionMark(c.unicode()))
            out += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    }
    return out;
}

} // namespace

QString TerminalText(const QString& text) {
    return Escaped(text, true);
}

QString TerminalLine(const QString& text) {
    return Escaped(text, false);
}

void ReportError(QTextStream& err, const QString& text) {
    err << "tessarine: " << TerminalText(text) << '\n';
}
