/*
 * Lays a supplement's paragraphs out in pages and draws one page at a time. Prepare must fill the
 * style metrics first, because the measuring reads them. PaginateSupplement loads the text when
 * needed, fits table columns and list indents to the width, then walks the paragraphs and notes
 * where each page starts; the result stays in the supplement's content and is reused for the same
 * width, bottom and target. DrawSupplementPage paginates first, then steps down the page with
 * drawing on. Both use WrapText, whose returned height is the same whether it measures or draws.
 */
#include "content/supplement_layout.h"

#include "binder/draw_context.h"
#include "content/supplement_picture.h"

#include <QPolygon>

#include <algorithm>

namespace {

struct StyleSpacing {
    int font;
    int indent; // hundredths of an inch
    int spaceBefore;
    int spaceAfter;
};

// One row for each style, in the order of the style numbers: Prepare copies row i into style i, so
// a new style needs its row at the same place.
constexpr std::array<StyleSpacing, kSupplementStyleCount> kSpacing = {{
    {7, 0, 0, 4},    // DEFAULT
    {8, 0, 0, 5},    // NORMAL
    {9, 0, 0, 0},    // HEADING1
    {10, 0, 16, 8},  // HEADING2
    {11, 0, 5, 5},   // HEADING3
    {12, 0, 5, 5},   // HEADING4
    {13, 20, 0, 4},  // LIST
    {14, 118, 0, 4}, // LIST2
    {15, 0, 0, 3},   // TABLEHEADING
    {16, 0, 0, 3},   // TABLETEXT
}};

// Space between a heading picture and the heading's text, and below a cell's text.
constexpr int kPictureGap = 4;
// Added to the text's width when a column is measured and taken off again when a cell is wrapped,
// so the text that set the column's width still fits on one line.
constexpr int kCellMargin = 4;
// The rule under a "HEADING1": one pixel below the heading and the line itself.
constexpr int kRuleSpace = 3;

bool IsList(SupplementStyle style) {
    return style == SupplementStyle::List || style == SupplementStyle::List2;
}

// Headings and table headings stay with the paragraph that follows them.
bool KeepsWithNext(SupplementStyle style) {
    // The range test relies on the four heading styles standing next to each other in the
    // enumeration.
    return (style >= SupplementStyle::Heading1 && style <= SupplementStyle::Heading4) ||
           style == SupplementStyle::TableHeading;
}

// Cell `column` of a row of `count` cells: up to the next tab, the last cell to the end.
QStringView CellText(QStringView row, int column, int count) {
    qsizetype start = 0;
    for (int c = 0; c < column; ++c) {
        const qsizetype tab = row.indexOf(u'\t', start);
        // A row with fewer tabs than the table has columns leaves its remaining cells empty.
        if (tab < 0)
            return {};
        start = tab + 1;
    }
    // The last cell keeps any further tabs: with two columns, "a", "b" and "c" parted by tabs give
    // "a" and then "b" and "c" together. WrapText drops the tab when it draws.
    if (column == count - 1)
        return row.mid(start);
    const qsizetype tab = row.indexOf(u'\t', start);
    return row.mid(start, tab < 0 ? -1 : tab - start);
}

// The height of a table row (the tallest cell with its style's spacing), drawing the cells from `x` when
// asked.
int TableRow(const SupplementStyleMetrics& metrics, const SupplementParagraph& row, int x, int y, int bottom,
             WrapMode mode) {
    // The cells are drawn in whatever font is selected, so the caller selects the row's font
    // first. `y` is the top of the text; the space before the row is in the returned height but is
    // not added to `y` here.
    const auto& style = metrics.Of(row.style);
    int tallest = 0;
    for (int c = 0; c < row.columnCount; ++c) {
        const int width = (*row.columnWidths)[size_t(c)];
        const int height = WrapText(metrics, x, y, CellText(row.text, c, row.columnCount),
                                    width - kCellMargin, row.style, bottom - y, mode);
        tallest = std::max(tallest, height);
        x += width;
    }
    return style.spaceBefore + style.spaceAfter + tallest;
}

// The repeated heading row of the table that `row` continues from an earlier page, or none.
const SupplementParagraph* ContinuedHeading(const std::vector<SupplementParagraph>& paragraphs, int row,
                                            int pageFirst) {
    const SupplementParagraph& p = paragraphs[size_t(row)];
    // Only the first row on a page can need the heading again, and only when its table began
    // earlier. With a table starting at paragraph 4 and a page at 12, row 12 gets paragraph 4
    // above it; a table that starts on this page already shows its own.
    if (row != pageFirst || !p.IsTableRow() || p.tableFirstRow >= pageFirst)
        return nullptr;
    const SupplementParagraph& first = paragraphs[size_t(p.tableFirstRow)];
    return first.style == SupplementStyle::TableHeading ? &first : nullptr;
}

void FitAllTables(std::vector<SupplementParagraph>& paragraphs, int width,
                  const SupplementStyleMetrics& metrics) {
    // Clears what an earlier layout left, since the same paragraphs are fitted again when the
    // width or the target changes.
    for (auto& p : paragraphs) {
        p.columnWidths.reset();
        p.columnCount = 0;
        p.tableFirstRow = -1;
    }
    const int count = int(paragraphs.size());
    for (int i = 0; i < count;) {
        const SupplementStyle style = paragraphs[size_t(i)].style;
        // A table heading starts a new table even right after another one; a text row starts one
        // only when the paragraph before it is not already a table row.
        const bool starts =
            style == SupplementStyle::TableHeading ||
            (style == SupplementStyle::TableText && !(i > 0 && paragraphs[size_t(i - 1)].IsTableRow()));
        const int first = i++;
        // A first row without a tab makes no table. Its paragraph keeps the cleared column fields,
        // and the walk goes on with the next one.
        if (!starts || FitTableColumns(paragraphs, first, width, metrics) < 2)
            continue;
        // Steps over the rows FitTableColumns has just claimed, so that none of them is taken for
        // the start of another table.
        while (i < count && paragraphs[size_t(i)].tableFirstRow == first)
            ++i;
    }
}

// A list marker "*" is drawn as a bullet and "[ ]" as a box to tick; any other is written as it is.
enum class ListMark { Text, Bullet, Box };

ListMark MarkOf(QStringView marker) {
    const QStringView mark = marker.trimmed();
    if (mark == u"*")
        return ListMark::Bullet;
    if (mark == u"[ ]" || mark == u"[]")
        return ListMark::Box;
    return ListMark::Text;
}

// The side of a drawn bullet or box in a style's lines.
int MarkSize(const SupplementStyleMetrics::Style& style, ListMark mark) {
    return mark == ListMark::Bullet ? std::max(3, style.lineHeight / 3)
                                    : std::max(5, style.lineHeight * 3 / 5);
}

// The gap between a list line's marker and its text.
int MarkerGap(const SupplementStyleMetrics& metrics, SupplementStyle style) {
    return 2 * metrics.CharWidth(style, u' ');
}

// Gives every run of list lines of one style the text column that clears the widest of its markers (at
// least the style's indent, at most half the width, so that the text keeps room).
void FitListColumns(std::vector<SupplementParagraph>& paragraphs, int width,
                    const SupplementStyleMetrics& metrics) {
    const size_t count = paragraphs.size();
    for (size_t i = 0; i < count;) {
        const SupplementStyle style = paragraphs[i].style;
        if (!IsList(style)) {
            paragraphs[i++].listIndent = 0;
            continue;
        }
        // Measures the whole run before giving out the column, so that the texts of all its lines
        // start at the same place. A line of the other list style ends the run.
        size_t end = i;
        int widest = 0;
        for (; end < count && paragraphs[end].style == style; ++end) {
            const QString& text = paragraphs[end].text;
            const qsizetype tab = text.indexOf(u'\t');
            if (tab < 0)
                continue;
            const QStringView marker = QStringView(text).left(tab);
            const ListMark mark = MarkOf(marker);
            widest = std::max(widest, mark == ListMark::Text ? metrics.TextWidth(style, marker)
                                                             : MarkSize(metrics.Of(style), mark));
        }
        const int indent = metrics.Of(style).indent;
        // The cap of half the width holds the markers back but not the style's own indent, which
        // is applied last. With an indent of 20, a gap of 6 and a width of 300, a marker of 10
        // gives 20, one of 40 gives 46 and one of 200 gives 150.
        const int column = std::max(indent, std::min(widest + MarkerGap(metrics, style), width / 2));
        for (; i < end; ++i)
            paragraphs[i].listIndent = column;
    }
}

// The height of a list line with its style's spacing (its marker or its text, whichever is taller),
// drawing it at (x, y) when asked. A line without a tab takes no room and shows nothing.
int ListLine(const SupplementStyleMetrics& metrics, const SupplementParagraph& p, int x, int y, int width,
             int bottom, WrapMode mode) {
    const qsizetype tab = p.text.indexOf(u'\t');
    // PaginateSupplement skips such a line too, so paging and drawing agree that it has no height.
    if (tab < 0)
        return 0;
    const auto& style = metrics.Of(p.style);
    const QStringView marker = QStringView(p.text).left(tab);
    const ListMark mark = MarkOf(marker);
    const int column = std::max(p.listIndent, style.indent);
    int markerHeight = 0;
    if (mark == ListMark::Text) {
        // A written marker wraps inside its own column, short of the gap, so a long one grows
        // downwards instead of running into the text. The width is held to at least one pixel.
        markerHeight = WrapText(metrics, x, y, marker, std::max(1, column - MarkerGap(metrics, p.style)),
                                p.style, bottom - y, mode);
    } else if (mode == WrapMode::Draw && y + style.lineHeight <= bottom) {
        // A drawn mark appears only when a whole line fits above `bottom`. It leaves
        // `markerHeight` at 0, which is enough because the text beside it counts as one line or
        // more and the mark is centred in the first.
        DrawSurface& surface = *metrics.Context()->Surface();
        const int size = MarkSize(style, mark);
        const int top = y + (style.lineHeight - size) / 2;
        const SurfacePen pen = surface.SelectPen(SurfacePen{PenStyle::Solid, surface.TextColour(), 1});
        // The null brush leaves the box hollow; the bullet is filled in the text's colour.
        const SurfaceBrush brush = surface.SelectBrush(
            mark == ListMark::Bullet ? SurfaceBrush::Solid(surface.TextColour()) : SurfaceBrush::Null());
        if (mark == ListMark::Bullet) {
            // A round dot: an octagon at the sizes a bullet has.
            const int r = size / 2, c = r / 2;
            const QPoint m(x + r, top + r);
            // With a size of 7, r is 3 and c is 1, so the corners lie 1 and 3 pixels from the
            // middle on either axis.
            surface.DrawPolygon(
                QPolygon({m + QPoint(-c, -r), m + QPoint(c, -r), m + QPoint(r, -c), m + QPoint(r, c),
                          m + QPoint(c, r), m + QPoint(-c, r), m + QPoint(-r, c), m + QPoint(-r, -c)}));
        } else {
            surface.DrawRectangle(Rect(x, top, x + size, top + size));
        }
        // The caller's brush and pen go back, since the surface is shared with everything else
        // drawn on it.
        surface.SelectBrush(brush);
        surface.SelectPen(pen);
    }
    const int text = WrapText(metrics, x + column, y, QStringView(p.text).mid(tab + 1), width - column,
                              p.style, bottom - y, mode);
    return style.spaceBefore + style.spaceAfter + std::max(markerHeight, text);
}

void LoadPicture(CSupplement& supplement, SupplementContent& content, const QString& supplementsFolder) {
    if (content.pictureLoaded)
        return;
    // Set before the attempt, so that a missing picture is not looked for again at each new
    // layout.
    content.pictureLoaded = true;
    const QString folder =
        CSupplement::FolderOf(ResolveSupplementPath(supplement.FilePath(), supplementsFolder));
    content.picture = LoadSupplementPicture(folder + u'/' + supplement.PictureName());
}

} // namespace

void SupplementStyleMetrics::Prepare(DrawContext& context, int pixelsPerInch) {
    // The context is kept by pointer, for characters outside the width table and for drawing, so
    // it must outlive its use through these metrics.
    context_ = &context;
    const int percent = context.FontScale();
    for (int i = 0; i < kSupplementStyleCount; ++i) {
        const StyleSpacing& spacing = kSpacing[size_t(i)];
        Style& style = styles_[size_t(i)];
        style.font = spacing.font;
        style.lineHeight = context.FontHeight(spacing.font);
        style.widths = context.CharWidths(spacing.font);
        // Scales by the font percentage and then from hundredths of an inch to pixels, rounding
        // down at each division: 20 at 150 percent is 30, which at 96 pixels per inch gives 28.
        style.indent = spacing.indent * percent / 100 * pixelsPerInch / 100;
        style.spaceBefore = spacing.spaceBefore * percent / 100;
        style.spaceAfter = spacing.spaceAfter * percent / 100;
    }
}

int SupplementStyleMetrics::CharWidth(SupplementStyle style, QChar ch) const {
    const char16_t u = ch.unicode();
    // Control characters take no width, which matches WrapText leaving them out of what it draws.
    if (u < 32)
        return 0;
    // The table begins at the blank, character 32, hence the offset; characters from 256 up are
    // asked of the context one by one.
    if (u < 256)
        return Of(style).widths[u - 32];
    return context_ ? context_->CharWidth(Of(style).font, char32_t(u)) : 0;
}

int SupplementStyleMetrics::TextWidth(SupplementStyle style, QStringView text) const {
    int width = 0;
    for (const QChar ch : text)
        width += CharWidth(style, ch);
    return width;
}

int WrapText(const SupplementStyleMetrics& metrics, int x, int y, QStringView text, int width,
             SupplementStyle style, int availableHeight, WrapMode mode) {
    const int lineHeight = metrics.Of(style).lineHeight;
    // Stays null when measuring, and then lines are only counted.
    DrawSurface* surface =
        mode == WrapMode::Draw && metrics.Context() ? metrics.Context()->Surface() : nullptr;
    int lines = 0;
    auto endLine = [&](QStringView line) {
        ++lines;
        // A line that would pass the available height is not drawn but still counted, so the
        // returned height is that of the whole text. Callers that only measure can therefore pass
        // 0.
        if (!surface || lines * lineHeight > availableHeight)
            return;
        QString shown;
        shown.reserve(line.size());
        for (const QChar ch : line) {
            if (ch.unicode() >= 32)
                shown += ch;
        }
        // A line with nothing to show still takes its height.
        if (!shown.isEmpty())
            surface->TextOut(x, y + (lines - 1) * lineHeight, shown);
    };
    qsizetype start = 0;
    qsizetype lastBlank = -1;
    int lineWidth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int w = metrics.CharWidth(style, text[i]);
        // A character alone on its line stays there, however wide, so that every line takes one.
        if (lineWidth + w > width && i > start) {
            // Breaks at the last blank, which is dropped, and carries the started word over. With
            // every character 10 wide and a width of 50, "one two three" becomes three lines: the
            // "w" overflows, "one" is ended, and the new line begins with the "t" already passed.
            if (lastBlank >= start) {
                endLine(text.mid(start, lastBlank - start));
                start = lastBlank + 1;
                lineWidth = metrics.TextWidth(style, text.mid(start, i - start));
            } else {
                // A word longer than the line is cut just before the character that overflows.
                endLine(text.mid(start, i - start));
                start = i;
                lineWidth = 0;
            }
            // The break was at the latest blank, or there was none, so the new line has no blank
            // noted yet.
            lastBlank = -1;
            // The rest may still be too wide for a line of its own.
            if (lineWidth + w > width && i > start) {
                // Looks at the same character again with the new line start. This cannot go on for
                // ever, because each break moves `start` forward and a character alone on its line
                // is accepted.
                --i;
                continue;
            }
        }
        if (text[i] == u' ')
            lastBlank = i;
        lineWidth += w;
    }
    // The last line is ended even when empty, so the result is at least one line height, also for
    // an empty text.
    endLine(text.mid(start));
    return lines * lineHeight;
}

int FitTableColumns(std::vector<SupplementParagraph>& paragraphs, int firstRow, int availableWidth,
                    const SupplementStyleMetrics& metrics) {
    SupplementParagraph& first = paragraphs[size_t(firstRow)];
    // The first row alone sets the number of columns. Later rows with fewer cells leave the rest
    // empty, and those with more keep the surplus in the last cell.
    const int count = int(first.text.count(u'\t')) + 1;
    if (count < 2)
        return 1;
    auto widths = std::make_shared<std::vector<int>>(size_t(count), 0);
    int end = firstRow + 1;
    // Only text rows join the table; a second heading row ends it and starts its own.
    while (end < int(paragraphs.size()) && paragraphs[size_t(end)].style == SupplementStyle::TableText)
        ++end;
    for (int r = firstRow; r < end; ++r) {
        const SupplementParagraph& row = paragraphs[size_t(r)];
        const int cells = std::min(count, int(row.text.count(u'\t')) + 1);
        for (int c = 0; c < cells; ++c) {
            const int width = metrics.TextWidth(row.style, CellText(row.text, c, count)) + kCellMargin;
            (*widths)[size_t(c)] = std::max((*widths)[size_t(c)], width);
        }
    }

    auto& w = *widths;
    int sum = 0;
    for (const int width : w)
        sum += width;
    if (sum < availableWidth) {
        const int grow = (availableWidth - sum) / count;
        // The last column gets no share: with 300 available and three columns adding up to 240,
        // the first two grow by 20 each and 20 stay free at the right. `sum` is left as it was,
        // since the narrowing below cannot run in this case.
        for (int c = 0; c + 1 < count; ++c)
            w[size_t(c)] += grow;
    }
    // Narrow the widest share of the row a little at a time, so that wide columns give up the most.
    while (sum > availableWidth) {
        const int excess = sum - availableWidth;
        int chosen = 0;
        int chosenShare = 0;
        for (int c = 0; c < count; ++c) {
            // The column's rough percentage of the row, in whole numbers. Columns of 300 and 100
            // with 380 available have shares of 75 and 25, so the first gives up min(133 * 5 /
            // 100, 20) = 6 pixels and the shares are worked out again.
            const int share = w[size_t(c)] * (10000 / sum) / 100;
            if (share > 1 && share > chosenShare) {
                chosen = c;
                chosenShare = share;
            }
        }
        int shrink = std::min((10000 / std::max(chosenShare, 1)) * 5 / 100, excess);
        // A column keeps at least a pixel; when none can give more, the table stays too wide.
        shrink = std::min(shrink, w[size_t(chosen)] - 1);
        // The chosen column is already down to a pixel, so the widest one gives instead. Each pass
        // takes at least one pixel or leaves the loop, which is why it ends.
        if (shrink <= 0) {
            const auto widest = std::max_element(w.begin(), w.end());
            if (*widest <= 1)
                break;
            chosen = int(widest - w.begin());
            shrink = std::min(excess, *widest - 1);
        }
        w[size_t(chosen)] -= shrink;
        sum -= shrink;
    }

    for (int r = firstRow; r < end; ++r) {
        SupplementParagraph& row = paragraphs[size_t(r)];
        // All rows share one vector of widths, so the columns line up on every page the table runs
        // over.
        row.columnWidths = widths;
        row.columnCount = count;
        row.tableFirstRow = firstRow;
    }
    return count;
}

void PaginateSupplement(CSupplement& supplement, const SupplementStyleMetrics& metrics, const Rect& rect,
                        PageTarget target, const QString& supplementsFolder) {
    SupplementContent& content = ContentOf(supplement);
    // A printed layout measures with the printer's metrics and does not pad to whole spreads: the screen
    // never reuses one, whatever its size.
    const bool forPrinter = target == PageTarget::Printer;
    if (content.loaded && !content.paragraphs.empty() && content.laidWidth == rect.Width() &&
        content.laidBottom == rect.bottom && content.laidForPrinter == forPrinter)
        return;
    // A text without paragraphs is read again at each call, so a file that could not be read
    // before is picked up once it can be.
    if (!content.loaded || content.paragraphs.empty())
        LoadSupplementText(supplement, supplementsFolder);
    content.laidWidth = rect.Width();
    content.laidBottom = rect.bottom;
    content.laidForPrinter = forPrinter;
    auto& paragraphs = content.paragraphs;
    // Both fits come before the walk, because the heights below depend on the column widths and
    // list indents they set.
    FitAllTables(paragraphs, rect.Width(), metrics);
    FitListColumns(paragraphs, rect.Width(), metrics);

    // The first page starts at paragraph 0 even when there is no text, so there is at least one
    // page.
    content.pageStarts.assign(1, 0);
    const int count = int(paragraphs.size());
    int pageFirst = 0;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        const SupplementParagraph& p = paragraphs[size_t(i)];
        const auto& style = metrics.Of(p.style);
        if (const SupplementParagraph* heading = ContinuedHeading(paragraphs, i, pageFirst))
            used += TableRow(metrics, *heading, rect.left, rect.top, rect.bottom, WrapMode::Measure);
        const bool firstOnPage = i == pageFirst;
        // The first paragraph on a page starts at the top without its space before, unless a
        // repeated table heading already stands above it.
        const int y = firstOnPage && used == 0 ? rect.top : rect.top + used + style.spaceBefore;
        const int room = rect.bottom - y;
        int need = 0;
        bool fits = true;
        if (p.style == SupplementStyle::Heading1) {
            const int spacing = style.spaceBefore + style.spaceAfter;
            if (i == 0) {
                LoadPicture(supplement, content, supplementsFolder);
                const QSize picture = content.picture.size().expandedTo(QSize(0, 0));
                const int text = WrapText(metrics, 0, 0, p.text, rect.Width() - picture.width() - kPictureGap,
                                          p.style, 0, WrapMode::Measure);
                // Text and picture stand side by side, so the taller one counts, with room for the
                // rule below.
                need = std::max(picture.height(), spacing + text) + kRuleSpace;
            } else {
                need = spacing +
                       WrapText(metrics, 0, 0, p.text, rect.Width() - kPictureGap, p.style, 0,
                                WrapMode::Measure) +
                       kRuleSpace;
            }
            // Strictly less: a heading that would exactly fill the room moves on, while a table
            // cell below may fill it to the last pixel.
            fits = need < room;
        } else if (IsList(p.style)) {
            if (!p.text.contains(u'\t'))
                continue; // a list line without its tab is not shown
            need = ListLine(metrics, p, 0, 0, rect.Width(), 0, WrapMode::Measure);
            fits = need < room;
        } else if (p.IsTableRow()) {
            for (int c = 0; c < p.columnCount; ++c) {
                const int cell =
                    style.spaceBefore + style.spaceAfter +
                    WrapText(metrics, 0, 0, CellText(p.text, c, p.columnCount),
                             (*p.columnWidths)[size_t(c)] - kCellMargin, p.style, 0, WrapMode::Measure);
                need = std::max(need, cell);
                // One cell that does not fit sends the whole row to the next page; rows are not
                // split.
                fits = fits && cell <= room;
            }
        } else {
            need = WrapText(metrics, 0, 0, p.text, rect.Width(), p.style, 0, WrapMode::Measure) +
                   style.spaceAfter + (firstOnPage ? 0 : style.spaceBefore);
            fits = need < room;
        }
        if (fits) {
            used += need;
            continue;
        }
        int next = i + 1; // a paragraph alone on its page stays there, clipped
        if (!firstOnPage) {
            // Walks back over the headings just before, so that they move along with the paragraph
            // they introduce. With headings at 7 and 8 and a text at 9 that does not fit, the new
            // page starts at 7.
            int run = i;
            while (run > pageFirst && KeepsWithNext(paragraphs[size_t(run - 1)].style))
                --run;
            // When the headings reach back to the top of the page, moving them would start the
            // same page again without end, so the break goes before the paragraph itself.
            next = run == pageFirst ? i : run;
        }
        // Reached when the last paragraph stands alone on its page and is too tall; no empty page
        // is added after it.
        if (next >= count)
            break;
        pageFirst = next;
        content.pageStarts.push_back(next);
        used = 0;
        // The loop's increment brings `i` to the page's first paragraph, so headings that moved
        // along are measured again from the top.
        i = next - 1;
    }
    const int pages = int(content.pageStarts.size());
    // On the screen, three pages are shown as four, so that the last spread is whole; the added
    // page has no entry in `pageStarts`.
    content.shownPageCount = target == PageTarget::Screen && pages % 2 == 1 ? pages + 1 : pages;
}

void DrawSupplementPage(CSupplement& supplement, const SupplementStyleMetrics& metrics, const Rect& rect,
                        int page, PageTarget target, const QString& supplementsFolder) {
    // Brings the page starts in line with this rectangle before they are read; when nothing has
    // changed it returns at once.
    PaginateSupplement(supplement, metrics, rect, target, supplementsFolder);
    SupplementContent& content = ContentOf(supplement);
    DrawContext* context = metrics.Context();
    // The page added to complete a spread is past the end of the page starts and stays blank.
    if (page < 0 || page >= int(content.pageStarts.size()) || !context || !context->Surface())
        return;
    DrawSurface& surface = *context->Surface();
    const auto& paragraphs = content.paragraphs;
    const int from = content.pageStarts[size_t(page)];
    const int to = page + 1 < int(content.pageStarts.size()) ? content.pageStarts[size_t(page) + 1]
                                                             : int(paragraphs.size());
    const BackMode oldMode = surface.SetBackMode(BackMode::Transparent);
    const SurfaceFont* oldFont = surface.CurrentFont();
    // Matches no style's font, so the first paragraph always selects its own; after that the font
    // changes only when the style's does.
    int font = -1;
    auto selectFont = [&](SupplementStyle style) {
        if (metrics.Of(style).font != font) {
            font = metrics.Of(style).font;
            context->SelectFont(font);
        }
    };

    int used = 0;
    for (int i = from; i < to; ++i) {
        const SupplementParagraph& p = paragraphs[size_t(i)];
        const auto& style = metrics.Of(p.style);
        // Repeats the heading PaginateSupplement made room for, with the same test and this page's
        // first paragraph.
        if (const SupplementParagraph* heading = ContinuedHeading(paragraphs, i, from)) {
            selectFont(heading->style);
            used += TableRow(metrics, *heading, rect.left, rect.top, rect.bottom, WrapMode::Draw);
        }
        const int y = i == from && used == 0 ? rect.top : rect.top + used + style.spaceBefore;
        selectFont(p.style);
        if (p.style == SupplementStyle::Heading1) {
            const bool picture = i == from && !content.picture.isNull();
            const int x = picture ? rect.left + content.picture.width() + kPictureGap : rect.left;
            const int pictureHeight = picture ? content.picture.height() : 0;
            const int text = WrapText(metrics, x, y, p.text, rect.right - x, p.style, 0, WrapMode::Measure);
            // Centres a heading shorter than its picture: 20 pixels of text beside a picture of 60
            // start 20 lower.
            const int textY = text < pictureHeight ? y + (pictureHeight - text) / 2 : y;
            WrapText(metrics, x, textY, p.text, rect.right - x, p.style, rect.bottom - textY, WrapMode::Draw);
            if (picture)
                surface.BitBlt(rect.left, y, content.picture, BlitOp::Copy);
            const int height = std::max(pictureHeight, text);
            used += style.spaceBefore + style.spaceAfter + height;
            // Falls inside the rule space that is added to `used` below, so the next paragraph
            // clears the line.
            const int ruleY = y + style.spaceAfter + height + 1;
            const SurfacePen oldPen = surface.SelectPen(SurfacePen{PenStyle::Solid, Qt::black, 1});
            surface.DrawPolyline(QPolygon({QPoint(rect.left, ruleY), QPoint(rect.right, ruleY)}));
            surface.SelectPen(oldPen);
            used += kRuleSpace;
        } else if (IsList(p.style)) {
            used += ListLine(metrics, p, rect.left, y, rect.Width(), rect.bottom, WrapMode::Draw);
        } else if (p.IsTableRow()) {
            used += TableRow(metrics, p, rect.left, y, rect.bottom, WrapMode::Draw);
        } else {
            used += WrapText(metrics, rect.left, y, p.text, rect.Width(), p.style, rect.bottom - y,
                             WrapMode::Draw) +
                    style.spaceAfter + (i == from ? 0 : style.spaceBefore);
        }
    }
    // Font and background mode were changed for the whole page and are put back once, after the
    // last paragraph.
    surface.SelectFont(oldFont);
    surface.SetBackMode(oldMode);
}

int PageOfParagraph(const SupplementContent& content, int paragraph) {
    const auto& starts = content.pageStarts;
    if (paragraph <= 0 || starts.empty())
        return 0;
    // Finds the first page that starts after the paragraph; the one before holds it. With starts
    // 0, 5 and 9, paragraph 4 is on page 0 and 5 on page 1; a paragraph past the end gives the
    // last page.
    const auto after = std::upper_bound(starts.begin(), starts.end(), paragraph);
    return int(after - starts.begin()) - 1;
}

int FirstParagraphOfPage(const SupplementContent& content, int page) {
    // A page outside the layout, such as the blank one completing a spread, gives paragraph 0.
    if (page < 0 || page >= int(content.pageStarts.size()))
        return 0;
    return content.pageStarts[size_t(page)];
}
