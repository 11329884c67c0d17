#include "data/csv_reader.h"

namespace {

// The index of the quote that closes a quoted field whose text starts at `from`, skipping doubled quotes;
// -1 when there is none.
qsizetype ClosingQuote(QStringView s, QChar quote, qsizetype from) {
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] != quote)
            continue;
        if (i + 1 < s.size() && s[i + 1] == quote) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// The first line break in `s`: "\r\n", then "\r", then "\n", whichever occurs at all, in that order.
QString FirstLineBreak(QStringView s) {
    for (const char16_t* end : {u"\r\n", u"\r", u"\n"}) {
        if (s.contains(QStringView(end)))
            return QString::fromUtf16(end);
    }
    return {};
}

bool DetectQuoted(QStringView s, CsvFormat& format) {
    const QChar quote = s[0];
    format.quote = quote;
    qsizetype close = ClosingQuote(s, quote, 1);
    if (close < 0)
        return false;
    if (close + 1 >= s.size()) {
        // One quoted field and nothing after it: a header alone.
        format.separator = u',';
        format.lineEnd = QStringLiteral("\r\n");
        return true;
    }
    format.separator = s[close + 1];
    // A header of one field names no separator: a line break there is the line end, not a separator.
    if (format.separator == u'\r' || format.separator == u'\n')
        format.separator = u',';
    // Walk the first line's quoted fields; after the last one, the text up to the next quote is the line end.
    while (close >= 0 && close + 1 < s.size() && s[close + 1] == format.separator) {
        const qsizetype open = s.indexOf(quote, close + 2);
        if (open < 0) {
            close = -1;
            break;
        }
        close = ClosingQuote(s, quote, open + 1);
    }
    if (close >= 0) {
        const qsizetype next = s.indexOf(quote, close + 1);
        format.lineEnd = s.mid(close + 1, next < 0 ? s.size() - close - 1 : next - close - 1).toString();
    }
    // A first line that runs to the end of the sample names no line end of its own.
    if (format.lineEnd.isEmpty())
        format.lineEnd = FirstLineBreak(s);
    if (format.lineEnd.isEmpty())
        format.lineEnd = QStringLiteral("\r\n");
    return true;
}

} // namespace

bool DetectCsvFormat(QStringView text, CsvFormat& format) {
    format = CsvFormat{};
    const QStringView s = text.left(kCsvWindow);
    if (s.isEmpty())
        return false;
    if (s[0] == u'"' || s[0] == u'\'')
        return DetectQuoted(s, format);
    for (const char16_t separator : {u'\t', u',', u';'}) {
        if (s.contains(QChar(separator))) {
            format.separator = separator;
            break;
        }
    }
    format.lineEnd = FirstLineBreak(s);
    return !format.separator.isNull() && !format.lineEnd.isEmpty();
}

CsvReader::CsvReader(QString text, CsvFormat format) : text_(std::move(text)), format_(std::move(format)) {}

CsvReader::Result CsvReader::ReadLine(QStringList& fields) {
    fields.clear();
    const qsizetype size = text_.size();
    if (pos_ >= size)
        return Result::End;
    const QStringView lineEnd(format_.lineEnd);
    const QChar quote = format_.quote;
    const bool quoting = !quote.isNull();
    const qsizetype limit = std::min(size, pos_ + kCsvWindow);
    const QChar* data = text_.constData();

    QString field;
    bool quoted = false;
    // Plain characters are added to the field a run at a time, not one by one.
    qsizetype run = pos_;
    const auto addRun = [&](qsizetype end) { field.append(QStringView(data + run, data + end)); };
    for (qsizetype i = pos_; i < limit; ++i) {
        const QChar c = data[i];
        const bool atFieldStart = i == pos_ || data[i - 1] == format_.separator;
        if (quoting && c == quote && (quoted || atFieldStart || !format_.quoteOpensFieldOnly)) {
            addRun(i);
            if (quoted && i + 1 < limit && data[i + 1] == quote) {
                field.append(quote);
                ++i;
            } else {
                quoted = !quoted;
            }
            run = i + 1;
            continue;
        }
        if (!quoted && !lineEnd.isEmpty() && c == lineEnd[0] &&
            QStringView(data + i, std::min(limit - i, lineEnd.size())) == lineEnd) {
            const bool empty = i == pos_;
            pos_ = i + lineEnd.size();
            if (empty)
                return Result::End;
            addRun(i);
            fields.append(field);
            return Result::Line;
        }
        if (!quoted && c == format_.separator) {
            addRun(i);
            fields.append(field);
            field.clear();
            run = i + 1;
        }
    }
    if (limit < size)
        return Result::TooLong;
    // The last line of a file need not end with a line end.
    addRun(size);
    pos_ = size;
    fields.append(field);
    return Result::Line;
}
