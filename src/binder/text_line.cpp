#include "binder/text_line.h"

#include "binder/command_router.h"
#include "binder/draw_context.h"
#include "binder/surface_scopes.h"
#include "binder/view_host.h"
#include "resources/commands.h"

#include <algorithm>
#include <array>
#include <climits>

namespace TextWrap {
namespace {

int CharAt(DrawContext& context, const QString& text, int i, int font) {
    const QChar c = text.at(i);
    // A surrogate pair is measured once, at its first half.
    if (c.isLowSurrogate())
        return 0;
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return context.CharWidth(font, QChar::surrogateToUcs4(c, text.at(i + 1)));
    return context.CharWidth(font, char32_t(c.unicode()));
}

// Writes one line, moving to the tab stop at each tab exactly as BreakLine measured it.
void WriteLine(DrawContext& context, const QString& line, int x, int y, int available, int tabStop,
               int font) {
    DrawSurface* surface = context.Surface();
    int run = 0;      // start of the current run of text
    int runX = 0;     // its offset from x
    int position = 0; // the running width
    // Runs one step past the end so that the last run is written by the same branch as those
    // before a tab. With a stop at 40, "ab", a tab and "cd" gives "ab" at 0 and "cd" at 40.
    for (int i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line.at(i) != u'\t') {
            position += CharAt(context, line, i, font);
            continue;
        }
        if (i > run)
            surface->TextOut(x + runX, y, line.mid(run, i - run));
        if (i < line.size() && tabStop <= available)
            position = tabStop;
        run = i + 1;
        runX = position;
    }
}

} // namespace

LineBreak BreakLine(DrawContext& context, const QString& text, int from, int available, int tabStop,
                    int font) {
    const int n = int(text.size());
    int running = 0;
    int blankAt = -1;
    int blankWidth = 0;
    // The widths of the first 256 characters, looked up once rather than for each character.
    const std::array<int, 224>& widths = context.CharWidths(font);
    const auto widthAt = [&](int i) {
        const char16_t c = text.at(i).unicode();
        return c >= 32 && c <= 255 ? widths[c - 32] : CharAt(context, text, i, font);
    };
    for (int i = from; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            const int ending = i + 1 < n && text.at(i + 1) == u'\n' ? 2 : 1;
            return {i - from + ending, running, false};
        }
        if (c == u'\t') {
            if (tabStop <= available)
                running = tabStop;
            continue;
        }
        // A blank that opens the line is no place to break: breaking there would end the text.
        if (c == u' ' && i > from) {
            blankAt = i;
            blankWidth = running;
        }
        const int width = widthAt(i);
        running += width;
        if (running > available) {
            if (blankAt >= 0)
                return {blankAt - from, blankWidth, true};
            return {i - from, running - width, false};
        }
    }
    return {n - from, running, false};
}

Wrapped WrapText(DrawContext& context, const QString& text, int from, int limit, const Rect& rect, bool draw,
                 int tabStop, int font) {
    Wrapped result;
    const int lineHeight = context.FontHeight(font);
    const int n = int(text.size());
    const int end = limit < 0 ? n : std::min(n, from + limit);
    int position = std::clamp(from, 0, n);
    while (position < end) {
        const LineBreak line = BreakLine(context, text, position, rect.Width(), tabStop, font);
        if (line.consumed <= 0)
            break;
        const int take = std::min(line.consumed, end - position);
        const int top = rect.top + result.lines * lineHeight;
        if (draw && context.Surface() && top + lineHeight <= rect.bottom) {
            QString shown = text.mid(position, take);
            if (shown.endsWith(u"\r\n"))
                shown.chop(2);
            else if (shown.endsWith(u'\r'))
                shown.chop(1);
            WriteLine(context, shown, rect.left, top, rect.Width(), tabStop, font);
        }
        ++result.lines;
        result.widest = std::max(result.widest, line.width);
        position += take;
        if (line.endsAtBlank)
            while (position < end && text.at(position) == u' ')
                ++position;
    }
    result.height = result.lines * lineHeight;
    return result;
}

} // namespace TextWrap

namespace {
constexpr int kTextFont = 0;
} // namespace

TextLine::TextLine(CItem* item, const QString& text, bool highlighted)
    : item_(item), text_(text), highlighted_(highlighted) {}

void TextLine::Reset(CItem* item, const QString& text, bool highlighted) {
    StartAfresh();
    item_ = item;
    text_ = text;
    indent_ = 0;
    tabStop_ = 0;
    firstLineWidth_ = 0;
    firstLineLength_ = 0;
    cutRows_ = 0;
    highlighted_ = highlighted;
    tabMode_ = false;
}

Element* TextLine::OnLButtonDblClk(MouseEvent& event) {
    // The view is known here only through its interface, so one that takes no commands simply
    // ignores the double click.
    if (auto* target = dynamic_cast<CommandTarget*>(event.view))
        target->OnCommand(Cmd::Properties);
    return nullptr;
}

void TextLine::Layout(DrawContext& context, DrawFlag) {
    Measure(context, rect_);
    needsLayout_ = false;
}

Rect TextLine::LayOutText(DrawContext& context, const Rect& rect, bool draw) {
    using namespace TextWrap;
    Rect measured(rect.left, rect.top, rect.left, rect.top);
    const int tab = tabMode_ ? int(text_.indexOf(u'\t')) : -1;
    if (!draw) {
        // The first line of the whole text: what the selection's underline spans.
        const LineBreak first = BreakLine(context, text_, 0, rect.Width(), tabStop_, kTextFont);
        firstLineLength_ = first.consumed;
        firstLineWidth_ = first.width;
        if (tab < 0 && !text_.isEmpty() && first.consumed == text_.size()) {
            // The whole text is that one line, as most are: no wrapping to measure, and no hanging rest
            // (whose column the line still spans).
            const int hangs = tabStop_ > 0 && !tabMode_ ? tabStop_ : 0;
            measured.right = rect.left + std::max(first.width, hangs);
            measured.bottom = rect.top + context.FontHeight(kTextFont);
            return measured;
        }
    }
    if (tabStop_ > 0 && !tabMode_) {
        // The first line across the full width; the rest hangs under the column.
        const Wrapped head = WrapText(context, text_, 0, firstLineLength_, rect, draw, tabStop_, kTextFont);
        int rest = firstLineLength_;
        while (rest < text_.size() && text_.at(rest) == u' ')
            ++rest;
        const Rect hanging(rect.left + tabStop_, rect.top + head.height, rect.right, rect.bottom);
        const Wrapped tail = WrapText(context, text_, rest, -1, hanging, draw, tabStop_, kTextFont);
        measured.right = std::max(rect.left + head.widest, hanging.left + tail.widest);
        measured.bottom = hanging.top + tail.height;
    } else if (tab >= 0) {
        // A row of a table: the column is one line, cut with "..." where it would run into the body (a
        // blank's width short of it), and the body wraps beside it from the same top.
        const QString columnText = text_.left(tab).section(u'\r', 0, 0);
        const QString bodyText = text_.mid(tab + 1);
        const LineBreak whole = BreakLine(context, columnText, 0, INT_MAX, 0, kTextFont);
        const bool cut = whole.width > tabStop_;
        const int columnRoom = cut ? tabStop_ - context.CharWidth(kTextFont, U' ') : tabStop_;
        const int columnWidth = std::min(whole.width, columnRoom);
        const int lineHeight = context.FontHeight(kTextFont);
        if (draw && context.Surface() && columnWidth < tabStop_) {
            // An immediate redraw must not leave stale pixels between the column text and the body; a cut
            // text may end short of its room.
            context.Surface()->FillRect(Rect(rect.left + (cut ? 0 : columnWidth), rect.top,
                                             rect.left + tabStop_, rect.top + lineHeight),
                                        SurfaceBrush::Solid(Qt::white));
        }
        if (draw && rect.top + lineHeight <= rect.bottom)
            context.DrawClippedText(columnText, -1,
                                    Rect(rect.left, rect.top, rect.left + columnRoom, rect.top + lineHeight),
                                    TextAlignment::Left);
        const Rect bodyRect(rect.left + tabStop_, rect.top, rect.right, rect.bottom);
        const Wrapped body = WrapText(context, bodyText, 0, -1, bodyRect, draw, 0, kTextFont);
        measured.right = std::max(rect.left + columnWidth, bodyRect.left + body.widest);
        measured.bottom = rect.top + std::max(columnText.isEmpty() ? 0 : lineHeight, body.height);
    } else {
        const Wrapped whole = WrapText(context, text_, 0, -1, rect, draw, tabStop_, kTextFont);
        measured.right = rect.left + whole.widest;
        measured.bottom = rect.top + whole.height;
    }
    return measured;
}

bool TextLine::Measure(DrawContext& context, const Rect& available) {
    // Measuring reads the font's cached widths only: no font is selected on the surface for it.
    Rect room = available;
    room.left += indent_;
    Rect measured = LayOutText(context, room, false);
    bool fits = true;
    const int unit = std::max(1, context.FontHeight(kTextFont));
    const int rows = (measured.bottom - measured.top) / unit;
    cutRows_ = 0;
    if (available.Height() < unit) {
        measured.bottom = measured.top;
        fits = false;
        cutRows_ = rows;
    } else if (measured.bottom > available.bottom) {
        measured.bottom = available.bottom;
        fits = false;
        cutRows_ = std::max(0, rows - (available.bottom - measured.top) / unit);
    }
    measured.left -= indent_;
    SetRect(measured);
    needsLayout_ = false;
    return fits;
}

void TextLine::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (rect_.top >= rect_.bottom || !surface)
        return;
    SurfaceState state(context);
    context.SelectFont(kTextFont);
    const bool immediate = flag == DrawFlag::Immediate || flag == DrawFlag::Highlight;
    Rect room = rect_;
    room.left += indent_;
    {
        // The back mode is the text's only: the dotted line below is drawn with the one before.
        SurfaceState text(context);
        text.SetBackMode(immediate ? BackMode::Opaque : BackMode::Transparent);
        LayOutText(context, room, true);
    }
    if (highlighted_) {
        const int y = rect_.top + context.FontAscent(kTextFont) + 1;
        context.DrawDottedLine(Rect(room.left, y, room.left + firstLineWidth_, y + 1), surface->TextColour());
    }
}

bool TextLine::SetHighlight(DrawContext& context, const CItem* item, bool on) {
    if (item != item_ || on == highlighted_)
        return false;
    highlighted_ = on;
    if (context.Surface())
        Update(context, DrawFlag::Highlight);
    return true;
}
