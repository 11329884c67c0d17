#pragma once
// The text of a supplement file: paragraphs with one of ten styles, read from the file's bytes. QtCore only.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

enum class SupplementStyle {
    Default,
    Normal,
    Heading1,
    Heading2,
    Heading3,
    Heading4,
    List,
    List2,
    TableHeading,
    TableText,
};
inline constexpr int kSupplementStyleCount = 10;

struct SupplementParagraph {
    SupplementStyle style = SupplementStyle::Normal;
    // The line after its style tag, up to (not including) its CR.
    QString text;
    // Table rows, filled by the layout: the widths shared by every row of one table, the column count and
    // the index of the table's first row. A paragraph that is not a table row has no widths.
    std::shared_ptr<std::vector<int>> columnWidths;
    int columnCount = 0;
    int tableFirstRow = -1;
    // List lines, filled by the layout: where the text after the marker starts, in pixels from the left,
    // shared by a run of list lines of one style so that it clears the widest of their markers.
    int listIndent = 0;

    bool IsTableRow() const { return columnWidths != nullptr; }
};

// The style a tag names: blanks are removed and case is ignored. None when no style has that name.
std::optional<SupplementStyle> SupplementStyleNamed(QStringView name);

// The paragraphs of a supplement file's bytes: complemented files are restored, a NUL ends the text, lines
// end at CR (an LF after it is skipped), "#" lines are comments, a "{NAME}" tag at the start of a line sets
// the style, which later lines without a known tag keep.
std::vector<SupplementParagraph> ParseSupplementText(QByteArray bytes);
