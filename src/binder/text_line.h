#pragma once
// A text line: the text of one record (a diary event, a task, an address) word-wrapped into the width it is
// given, optionally with a hanging column (the diary's times, the tasks' due dates), underlined with a dotted
// line while its record is selected. It measures itself so that its owner can stack lines down a page.
#include "binder/element.h"

#include <QString>

class CItem;
class DrawContext;

// The word-wrap rule shared by every text line. Widths are the cached character widths of one font of the
// drawing context, added one by one (kerning is ignored), so that what is measured is what is drawn.
namespace TextWrap {

struct LineBreak {
    int consumed = 0;         // characters taken, including a "\r\n" that ends the line
    int width = 0;            // the line's width in pixels
    bool endsAtBlank = false; // the line stopped at a blank, which the caller skips
};

// Breaks one line of `text` starting at `from` in `available` pixels. A tab moves to `tabStop` (when the tab
// stop lies within the width). Nothing is consumed when the first character is wider than the line.
LineBreak BreakLine(DrawContext& context, const QString& text, int from, int available, int tabStop,
                    int font = 0);

struct Wrapped {
    int lines = 0;
    int height = 0; // lines x line height
    int widest = 0;
};

// Wraps `text` from `from`, at most `limit` characters (-1: to the end), into the rectangle's width, one
// font-height line under the other from its top. When `draw` is set each line is written whose top lies at
// least one line height above the rectangle's bottom; otherwise the text is only measured.
Wrapped WrapText(DrawContext& context, const QString& text, int from, int limit, const Rect& rect, bool draw,
                 int tabStop = 0, int font = 0);

} // namespace TextWrap

class TextLine : public Element {
public:
    // `item` is the record shown (not owned); `highlighted` is true when it is the selected record.
    TextLine(CItem* item, const QString& text, bool highlighted);

    // Runs the view's Properties command on the current selection. Returns none: the command may refill
    // the page and so destroy this line.
    Element* OnLButtonDblClk(MouseEvent& event) override;
    // Measures the text in the line's own rectangle.
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    void Describe(AccessibleDescription& description) const override;

    // Lays the text out in `available` and takes the measured rectangle. False when the text does not fit:
    // less than one line height of room (the line becomes empty) or cut at the available bottom.
    virtual bool Measure(DrawContext& context, const Rect& available);
    // Sets the highlight for `item` and redraws the line; false, changing nothing, when `item` is not this
    // line's record or the highlight is already `on`.
    virtual bool SetHighlight(DrawContext& context, const CItem* item, bool on);

    CItem* Item() const { return item_; }
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }
    int Indent() const { return indent_; }
    void SetIndent(int indent) { indent_ = indent; }
    int TabStop() const { return tabStop_; }
    void SetTabStop(int tabStop) { tabStop_ = tabStop; }
    // In tab mode the text before the first tab is a one-line column, cut with "..." rather than run past
    // the tab stop, and the rest wraps beside it.
    bool TabMode() const { return tabMode_; }
    void SetTabMode(bool on) { tabMode_ = on; }
    bool IsHighlighted() const { return highlighted_; }
    int FirstLineWidth() const { return firstLineWidth_; }
    int FirstLineLength() const { return firstLineLength_; }
    // The rows of wrapped text that the last measure left out below the available bottom.
    int CutRows() const { return cutRows_; }

protected:
    // Shows `item` with `text` as a line newly made for it would (see Element::StartAfresh).
    void Reset(CItem* item, const QString& text, bool highlighted);

private:
    // Measures (draw false) or draws the text in `rect`, which already starts at the indent; returns the
    // measured rectangle.
    Rect LayOutText(DrawContext& context, const Rect& rect, bool draw);

    CItem* item_;
    QString text_;
    int indent_ = 0;
    int tabStop_ = 0;
    int firstLineWidth_ = 0;
    int firstLineLength_ = 0;
    int cutRows_ = 0;
    bool highlighted_;
    bool tabMode_ = false;
};
