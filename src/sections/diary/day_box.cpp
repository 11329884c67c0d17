#include "sections/diary/day_box.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/page_pair.h"
#include "binder/surface_scopes.h"
#include "data/diary_event.h"
#include "datetime/clock.h"
#include "datetime/names.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "sections/diary/diary_events.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_position.h"
#include "sections/diary/event_line.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kTextFont = 0;
constexpr int kWeekdayFont = 2;
constexpr int kDayNumberFont = 17;
const QColor kTodayRed(255, 0, 0);
// Days beyond the diary's last day fill out its last week: grey, and with no lines.
const QColor kOutsideGrey(128, 128, 128);
const QColor kOutsidePaper(232, 232, 232);
// "+N more" on the screen: the colour of a thing to click.
const QColor kMoreBlue(0, 0, 160);

} // namespace

DayBox::DayBox(BinderPage* page, PairSide side) : ScrollingLineList(page), right_(side == PairSide::Right) {
    SetContextMenu(MenuId::DiaryPage, Cmd::InsertDiaryEvent);
}

// The cast is unchecked: a child at an index below ChildCount() has to be an EventLine, as those
// made by Fill are.
EventLine* DayBox::LineAt(int index) const {
    return static_cast<EventLine*>(ChildAt(index));
}

void DayBox::KeepLines(int count) {
    if (count >= 0 && count < ChildCount())
        children_.resize(size_t(count));
}

void DayBox::Fill(const std::vector<DayEntry>& entries, TimeValue date, const DiarySelection& selection,
                  int skip, int limit) {
    if (date != date_)
        Arrows().SetPosition(0); // a new day starts unscrolled
    date_ = date;
    today_ = date == Today();
    const CDiaryEvent* selected = selection.Event();
    selected_ = !selected && selection.Date() == date;
    needsLayout_ = true;
    // The lines skipped are the first ones shown, those an earlier printed page ended with.
    const int first = std::clamp(skip, 0, int(entries.size()));
    const int end = limit < 0 ? int(entries.size()) : std::min(int(entries.size()), first + limit);
    const int count = IsOutsideDiary() ? 0 : end - first;
    // The lines there are show the new entries: a full week turns over thousands of lines, and making
    // and freeing them all again would be a good part of a page turn.
    KeepLines(count);
    children_.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const DayEntry& entry = entries[size_t(first + i)];
        if (i < ChildCount())
            LineAt(i)->Show(entry.event, date, *entry.text, entry.event == selected);
        else
            AddNew<EventLine>(entry.event, date, *entry.text, entry.event == selected);
    }
}

bool DayBox::IsOutsideDiary() const {
    return date_ != kNoDate && (date_ < DiaryRange::First || date_ > DiaryRange::Last);
}

Element* DayBox::OnLButtonDown(MouseEvent& event) {
    if (Arrows().HitTest(event.x, event.y))
        return ScrollingLineList::OnLButtonDown(event);
    if (more_.Contains(event.x, event.y)) {
        if (auto* diary = dynamic_cast<DiaryPair*>(event.pair)) {
            // The new layout rebuilds the boxes, this one too: nothing of it is used after.
            diary->Select(DiarySelection(nullptr, date_));
            diary->SetLayout(Cmd::DayPerPage);
        }
        return nullptr;
    }
    if (event.pair && !IsOutsideDiary())
        event.pair->Select(DiarySelection(nullptr, date_));
    return nullptr;
}

int DayBox::GetHelpId() const {
    return HelpId::DiaryPage;
}

DayBox::Heading DayBox::MeasureHeading(DrawContext& context) const {
    Heading heading;
    const int day = date_ == kNoDate ? 0 : DayOf(date_);
    heading.number = right_ ? QStringLiteral(" %1 ").arg(day) : QStringLiteral("%1 ").arg(day);
    heading.weekday = date_ == kNoDate ? QString() : DayName(WeekdayOf(date_));
    heading.numberWidth = context.TextWidth(kDayNumberFont, heading.number);
    heading.weekdayWidth = context.TextWidth(kWeekdayFont, heading.weekday);
    heading.gap = context.FontAscent(kWeekdayFont) / 4;
    return heading;
}

QString DayBox::MoreText(int hidden) const {
    return LoadString(StringId::MoreEntries).arg(hidden);
}

void DayBox::Layout(DrawContext& context, DrawFlag flag) {
    print_ = flag == DrawFlag::Print;
    headingHeight_ = context.FontHeight(kDayNumberFont) + (print_ ? 2 : 0);
    const int unit = std::max(1, context.FontHeight(kTextFont));
    // The heading's column keeps room for "+N more" of every line, the most that can be hidden; it is
    // used only where it leaves the lines half the box at least.
    const Heading heading = MeasureHeading(context);
    const int column =
        heading.Width() + 2 * heading.gap + context.TextWidth(kTextFont, MoreText(ChildCount()));
    beside_ = headingHeight_ > 0 && Height() < headingHeight_ + unit && column <= Width() / 2;
    // On paper, a box too short for the heading above a line and too narrow for it beside them writes its
    // heading in the text font, so that the day and its count still show inside it.
    small_ = print_ && !beside_ && Height() < headingHeight_ + unit;
    if (small_)
        headingHeight_ = unit;
    if (beside_) {
        SetMargins(right_ ? 0 : column, 0, right_ ? column : 0, 0);
    } else {
        SetMargins(0, headingHeight_, 0, 0);
    }
    fitting_ = 0;
    ScrollingLineList::Layout(context, flag);
}

int DayBox::HiddenLines() const {
    int hidden = 0;
    if (print_) {
        for (int i = 0; i < ChildCount(); ++i)
            hidden += ChildAt(i)->Height() <= 0 ? 1 : 0;
        return hidden;
    }
    if (!ClipRegion())
        return 0; // every line fits
    const Rect& content = ContentRect();
    const int shift = ScrollPosition() * LineUnit();
    for (int i = 0; i < ChildCount(); ++i) {
        const Element* line = ChildAt(i);
        // A line counts as shown when its first row is: its time and what it is.
        const int top = line->Top() - shift;
        hidden += top < content.top || top + LineUnit() > content.bottom ? 1 : 0;
    }
    return hidden;
}

void DayBox::PlaceChild(ChildPlacement& placement, Rect& running) {
    // A day box holds event lines only: Fill makes nothing else.
    auto* line = static_cast<EventLine*>(placement.child);
    if (placement.position == 0)
        fitting_ = 0; // an overflowing list places its lines a second time
    // Only a line that begins with a time hangs under the time column; theme and holiday lines and untimed
    // events wrap from the left edge.
    line->SetTabStop(line->IsTransient() || !line->ShowsTime() ? 0 : timeColumn_);
    // On paper no line reaches past the box, even where the box is too short for a row under its heading.
    if (print_)
        running.bottom = std::min(running.bottom, rect_.bottom);
    const bool fits = line->Measure(placement.context, running);
    if (fits)
        ++fitting_;
    if (print_ && !fits && placement.position > 0) {
        // On paper a line is printed whole or not at all (and counted in "+N more"); only a first line
        // taller than the box is printed cut, so that the day shows something of it.
        line->SetRect(Rect(running.left, running.bottom, running.right, running.bottom));
        running.top = running.bottom;
        return;
    }
    running.top = std::min(running.top + line->Height(), running.bottom);
}

void DayBox::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    if (IsOutsideDiary())
        surface->FillRect(rect_, SurfaceBrush::Solid(kOutsidePaper));
    else if (flag == DrawFlag::Immediate)
        surface->FillRect(rect_, SurfaceBrush::Solid(QColor(255, 255, 255)));
    more_ = Rect();
    if (headingHeight_ > 0 && (beside_ || Height() >= headingHeight_))
        DrawHeading(context);
    ScrollingLineList::Draw(context, flag);
}

void DayBox::DrawHeading(DrawContext& context) {
    DrawSurface& surface = *context.Surface();
    SurfaceState state(context);
    const QColor colour = IsOutsideDiary() ? kOutsideGrey : today_ ? kTodayRed : QColor(0, 0, 0);
    surface.SetTextColour(colour);
    state.SetBackMode(BackMode::Transparent);

    const int day = date_ == kNoDate ? 0 : DayOf(date_);
    const QString number = right_ ? QStringLiteral(" %1 ").arg(day) : QStringLiteral("%1 ").arg(day);
    const int numberFont = small_ ? kTextFont : kDayNumberFont;
    const int weekdayFont = small_ ? kTextFont : kWeekdayFont;
    context.SelectFont(numberFont);
    const int numberWidth = surface.TextExtent(number).width();
    const int numberAscent = context.FontAscent(numberFont);
    surface.TextOut(right_ ? rect_.right - numberWidth : rect_.left, rect_.top, number);
    if (today_) {
        // Today is framed as well as red, so that it shows without colour.
        const int digits = surface.TextExtent(QString::number(day)).width();
        const int left =
            right_ ? rect_.right - numberWidth + surface.TextExtent(QStringLiteral(" ")).width() : rect_.left;
        surface.SelectPen(SurfacePen{PenStyle::Solid, colour});
        surface.SelectBrush(SurfaceBrush::Null());
        surface.DrawRectangle(Rect(std::max(rect_.left, left - 2), rect_.top,
                                   std::min(rect_.right, left + digits + 3),
                                   rect_.top + context.FontHeight(kDayNumberFont)));
    }

    context.SelectFont(weekdayFont);
    const QString weekday = date_ == kNoDate ? QString() : DayName(WeekdayOf(date_));
    const int weekdayWidth = surface.TextExtent(weekday).width();
    const int ascent = context.FontAscent(weekdayFont);
    // The weekday sits on the number's baseline, a little apart from it.
    const int y = rect_.top + std::max(0, numberAscent - ascent);
    const int x = right_ ? rect_.right - numberWidth - weekdayWidth : rect_.left + numberWidth + ascent / 4;
    surface.TextOut(x, y, weekday);
    if (selected_)
        context.DrawDottedLine(Rect(x, y + ascent + 1, x + weekdayWidth, y + ascent + 2), colour);

    const int hidden = HiddenLines();
    if (hidden == 0)
        return;
    const QString more = MoreText(hidden);
    context.SelectFont(kTextFont);
    const int moreWidth = context.TextWidth(kTextFont, more);
    const int gap = 2 * (ascent / 4);
    // At the free end of the heading; beside the lines, right after the weekday.
    int moreX = right_ ? rect_.left : rect_.right - moreWidth;
    if (beside_)
        moreX = right_ ? x - gap - moreWidth : x + weekdayWidth + gap;
    const int moreY = y + std::max(0, ascent - context.FontAscent(kTextFont));
    surface.SetTextColour(context.IsPrinter() || print_ ? QColor(0, 0, 0) : kMoreBlue);
    surface.TextOut(moreX, moreY, more);
    more_ = Rect(moreX, rect_.top, moreX + moreWidth, std::min(rect_.bottom, rect_.top + headingHeight_));
}

void DayBox::SetHighlight(DrawContext& context, const DiarySelection& selection, bool on) {
    if (CDiaryEvent* event = selection.Event()) {
        // Lines draw themselves inside the list's clip and scroll.
        DrawSurface* surface = context.Surface();
        std::optional<QRegion> clip = ClipRegion();
        QPoint origin;
        if (surface) {
            if (clip)
                surface->SetClip(clip);
            origin = surface->SetWindowOrigin(QPoint());
            surface->SetWindowOrigin(origin + QPoint(0, ScrollPosition() * LineUnit()));
        }
        for (int i = 0; i < ChildCount(); ++i)
            LineAt(i)->SetHighlight(context, event, on);
        if (surface) {
            if (clip)
                surface->SetClip(std::nullopt);
            surface->SetWindowOrigin(origin);
        }
        return;
    }
    if (selection.Date() != date_ || selected_ == on)
        return;
    selected_ = on;
    if (context.Surface())
        Update(context, DrawFlag::Immediate);
}
