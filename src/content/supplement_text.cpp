#include "content/supplement_text.h"

#include "platform/codepage1252.h"

#include <array>

namespace {

constexpr std::array<const char*, kSupplementStyleCount> kStyleNames = {
    "DEFAULT",  "NORMAL", "HEADING1", "HEADING2",     "HEADING3",
    "HEADING4", "LIST",   "LIST2",    "TABLEHEADING", "TABLETEXT",
};

// Reads the style tag of a line, if any, into `paragraph`; `remembered` is the style of lines without one.
void ReadStyleTag(QStringView line, SupplementStyle& remembered, SupplementParagraph& paragraph) {
    paragraph.style = remembered;
    paragraph.text = line.toString();
    const qsizetype open = line.indexOf(u'{');
    if (open < 0)
        return;
    const qsizetype close = line.indexOf(u'}', open + 1);
    // "{}" is no tag and stays part of the text.
    if (close <= open + 1)
        return;
    if (const auto style = SupplementStyleNamed(line.mid(open + 1, close - open - 1))) {
        remembered = *style;
        paragraph.style = *style;
    }
    // The tag is expected at the start of the line, so the text starts by the tag's length from there.
    paragraph.text = line.mid(std::min(close - open + 1, line.size())).toString();
}

} // namespace

std::optional<SupplementStyle> SupplementStyleNamed(QStringView name) {
    QString compact = name.toString();
    compact.remove(u' ');
    for (int i = 0; i < kSupplementStyleCount; ++i) {
        if (compact.compare(QLatin1String(kStyleNames[size_t(i)]), Qt::CaseInsensitive) == 0)
            return SupplementStyle(i);
    }
    return std::nullopt;
}

std::vector<SupplementParagraph> ParseSupplementText(QByteArray bytes) {
    if (!bytes.isEmpty() && (uchar(bytes[0]) & 0x80)) {
        for (char& byte : bytes)
            byte = char(~uchar(byte));
    }
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = DecodeTextFile(bytes);

    std::vector<SupplementParagraph> paragraphs;
    SupplementStyle remembered = SupplementStyle::Normal;
    qsizetype pos = 0;
    const qsizetype end = text.size();
    while (true) {
        if (pos < end && text[pos] == u'\n')
            ++pos;
        if (pos >= end)
            break;
        qsizetype cr = text.indexOf(u'\r', pos);
        if (cr < 0)
            cr = end; // the last line needs no CR
        const QStringView line = QStringView(text).mid(pos, cr - pos);
        pos = cr + 1;
        if (line.startsWith(u'#'))
            continue;
        SupplementParagraph paragraph;
        ReadStyleTag(line, remembered, paragraph);
        paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
}
