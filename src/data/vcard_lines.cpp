/*
 * Turns the bytes of a card file into logical lines, each line into a property, and finished lines
 * back into folded output. Next builds a logical line from the pieces Physical cuts off;
 * ParseVCardLine then splits it at the colon and undoes quoted-printable, leaving backslash
 * escapes in the value and the charset to its caller. The reader's position and line number only
 * move forward, so a file is read once, in order. AppendFoldedLine shares no state with it.
 */
#include "data/vcard_lines.h"

#include "data/item.h"

#include <QList>

namespace {

constexpr int kFoldWidth = 75;

// An '=' without two hex digits after it is kept: "=41" gives "A", "a=ZZ" stays as it is.
QByteArray QuotedPrintableDecoded(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(byte));
                i += 2;
                continue;
            }
        }
        out.append(in[i]);
    }
    return out;
}

// The name and parameters before a line's colon, split at the semicolons outside quotes.
QList<QByteArray> SplitParameters(const QByteArray& text) {
    // One empty part to begin with, so ParseVCardLine can take front() whatever the text.
    QList<QByteArray> parts{QByteArray()};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            parts.append(QByteArray());
        else
            parts.back().append(c);
    }
    return parts;
}

// A parameter value with its line breaks, quotes and carets written as ^n, ^' and ^^.
QByteArray CaretDecoded(const QByteArray& value) {
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] == '^' && (next == 'n' || next == '\'' || next == '^')) {
            out.append(next == 'n' ? '\n' : next == '\'' ? '"' : '^');
            // Skips the second character of the pair, so "^^n" becomes "^n" and not a caret with a
            // line break.
            ++i;
        } else {
            out.append(value[i]);
        }
    }
    return out;
}
} // namespace

QString UnescapedVCardText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out.append(text[i]);
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n' || next == u'N')
            out.append(QStringLiteral("\r\n"));
        else
            out.append(next);
    }
    return WithCarriageReturns(out);
}

bool VCardLineReader::Next(VCardLine& line) {
    QByteArray physical;
    do {
        if (!Physical(physical))
            return false;
    } while (physical.trimmed().isEmpty());
    line.text = physical;
    // Taken before continuations are read, so a folded line carries the number of its first
    // physical line.
    line.number = number_;
    while (pos_ < bytes_.size()) {
        const char next = bytes_[pos_];
        const bool continues = next == ' ' || next == '\t';
        // A trailing '=' joins lines only when the part before the colon names the encoding;
        // base64 padding ends in '=' too.
        const bool softBreak = line.text.endsWith('=') &&
                               line.text.left(line.text.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
        if (!continues && !softBreak)
            break;
        Physical(physical);
        if (continues) {
            // Only the one folding character goes; further blanks belong to the text.
            line.text.append(physical.mid(1));
        } else {
            line.text.chop(1);
            line.text.append(physical);
        }
    }
    return true;
}

bool VCardLineReader::Physical(QByteArray& out) {
    if (pos_ >= bytes_.size())
        return false;
    qsizetype end = bytes_.indexOf('\n', pos_);
    if (end < 0)
        end = bytes_.size();
    out = bytes_.mid(pos_, end - pos_);
    if (out.endsWith('\r'))
        out.chop(1);
    // After a last line without a line break this lies past the end, hence the >= above.
    pos_ = end + 1;
    ++number_;
    return true;
}

// Expects a fresh p: types are added to, and group, label, encoding and charset are set only when
// the line has them.
bool ParseVCardLine(const VCardLine& line, VCardProperty& p) {
    const QByteArray& text = line.text;
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0)
        return false;
    p.line = line.number;
    p.value = text.mid(colon + 1);
    const QList<QByteArray> parts = SplitParameters(text.left(colon));
    p.name = parts.front().trimmed().toUpper();
    if (const qsizetype dot = p.name.lastIndexOf('.'); dot >= 0) {
        p.group = p.name.left(dot).toLower();
        p.name = p.name.mid(dot + 1);
    }
    if (p.name.isEmpty())
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray& param = parts[i];
        const qsizetype eq = param.indexOf('=');
        // A bare parameter counts as a type: "TEL;HOME;VOICE" gives "home" and "voice".
        const QByteArray key = eq < 0 ? QByteArray("TYPE") : param.left(eq).trimmed().toUpper();
        QByteArray value = eq < 0 ? param : param.mid(eq + 1);
        value.replace('"', QByteArray());
        if (key == "TYPE") {
            for (const QByteArray& type : value.split(','))
                p.types.insert(type.trimmed().toLower());
        } else if (key == "ENCODING") {
            p.encoding = value.trimmed().toUpper();
        } else if (key == "CHARSET") {
            p.charset = value.trimmed();
        } else if (key == "LABEL") {
            p.label = UnescapedVCardText(QString::fromUtf8(CaretDecoded(value)));
        }
    }
    // vCard 2.1 names its encodings as bare parameters.
    if (p.types.contains("quoted-printable"))
        p.encoding = "QUOTED-PRINTABLE";
    // Waits until all parameters are read. The encoding stays set afterwards, though the value is
    // already decoded.
    if (p.encoding == "QUOTED-PRINTABLE")
        p.value = QuotedPrintableDecoded(p.value);
    return true;
}

void AppendFoldedLine(QByteArray& out, const QByteArray& line) {
    qsizetype start = 0;
    int width = kFoldWidth;
    while (line.size() - start > width) {
        qsizetype cut = start + width;
        // Steps back while the next piece would begin inside a UTF-8 sequence; the bound keeps at
        // least one byte per piece, so the loop ends.
        while (cut > start + 1 && (quint8(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.mid(start, cut - start)).append("\r\n ");
        start = cut;
        // The leading space counts towards the width: 200 ASCII bytes go out as 75, 74 and 51.
        width = kFoldWidth - 1;
    }
    out.append(line.mid(start)).append("\r\n");
}
