/*
 * Draws one month as a grid and turns points on it back into dates. SetMonth works out the
 * calendar facts, Layout takes the cell sizes from the fonts, and Draw and DayRect both build on
 * the two, so both must have run before a day can be found under the mouse. The mouse handlers
 * look the day up with DayAt and pass it to the view as a CalendarHost; they do nothing when the
 * view is not one. Draw and DayRect compute the cell positions separately and must be changed
 * together.
 */
#include "binder/month_element.h"

#include "binder/draw_context.h"
#include "binder/view_host.h"
#include "datetime/clock.h"
#include "datetime/names.h"
#include "resources/commands.h"

#include <algorithm>

namespace {

constexpr int kTitleFont = 6;
constexpr int kDayFont = 4;
constexpr int kBoldFont = 5; // measures the columns, and prints the marked days
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

int PrinterPixel(DrawContext& context, DrawFlag flag) {
    return flag == DrawFlag::Print || context.IsPrinter() ? 1 : 0;
}

// The width of the widest day number: "23" in the bold font.
int DigitsWidth(DrawContext& context) {
    return context.CharWidth(kBoldFont, U'2') + context.CharWidth(kBoldFont, U'3');
}

} // namespace

CalendarHost* CalendarHostOf(const ElementEvent& event) {
    // Gives null for a view of another kind as well as for no view, so callers test the result.
    return dynamic_cast<CalendarHost*>(event.view);
}

MonthElement::MonthElement() = default;

void MonthElement::SetMonth(TimeValue date, const std::vector<bool>& marks) {
    year_ = YearOf(date);
    month_ = MonthOf(date);
    first_ = MakeTime(1, month_, year_);
    firstWeekday_ = WeekdayOf(first_) + 1;
    days_ = ::DaysInMonth(month_, year_);
    weekStart_ = ::FirstWeekday() + 1;
    // Example: a month starting on Sunday (1) in a week starting on Monday (2) gives -1, which
    // becomes 6 empty columns.
    blanks_ = firstWeekday_ - weekStart_;
    if (blanks_ < 0)
        blanks_ += 7;
    // Old marks are cleared first because the new list may be shorter or empty; flags past the
    // 31st are ignored.
    std::fill(marks_.begin(), marks_.end(), false);
    std::copy_n(marks.begin(), std::min<size_t>(marks.size(), marks_.size()), marks_.begin());
    needsLayout_ = true;
}

QSize MonthElement::MeasureMonth(DrawContext& context) {
    const int p = PrinterPixel(context, DrawFlag::Full);
    const int cx = DigitsWidth(context);
    // Seven rows are enough: one of initials and six weeks, as 6 blanks and 31 days fill 37 cells.
    // With digits 14 wide on the screen, the width is 16 * 7 + 7 = 119.
    return QSize((p + cx + 2) * 7 + cx / 2,
                 context.FontHeight(kTitleFont) + 5 + (p + context.FontHeight(kBoldFont)) * 7);
}

void MonthElement::Layout(DrawContext& context, DrawFlag flag) {
    const int p = PrinterPixel(context, flag);
    titleHeight_ = context.FontHeight(kTitleFont) + 5;
    columnWidth_ = p + DigitsWidth(context) + 2;
    rowHeight_ = p + context.FontHeight(kBoldFont);
    needsLayout_ = false;
}

void MonthElement::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    // Before SetMonth there is no month to draw.
    if (!surface || first_ == kNoDate)
        return;
    const bool printing = flag == DrawFlag::Print;
    const int l = rect_.left, t = rect_.top, r = rect_.right, b = rect_.bottom;
    if (flag == DrawFlag::Immediate) {
        const SurfacePen pen = surface->SelectPen(SurfacePen{PenStyle::Solid, kWhite});
        const SurfaceBrush brush = surface->SelectBrush(SurfaceBrush::Solid(kWhite));
        // The two rectangles leave out the weekday row between them, whose initials this kind of
        // redraw does not paint again.
        surface->DrawRectangle(Rect(l, t, r, t + titleHeight_));
        surface->DrawRectangle(Rect(l, t + titleHeight_ + rowHeight_, r, b));
        surface->SelectPen(pen);
        surface->SelectBrush(brush);
    }
    // The mode, text colour and font found here are put back at the end, as the surface is shared.
    const BackMode mode = surface->SetBackMode(BackMode::Transparent);
    const QColor colour = surface->TextColour();
    const SurfaceFont* font = context.SelectFont(kTitleFont);
    const QString name = MonthName(month_);
    surface->TextOut(l + (r - l) / 2 - surface->TextExtent(name).width() / 2, t, name);

    // Today is looked up at each drawing, so the red day moves on at midnight.
    const TimeValue today = Today();
    // Stays 0, which matches no day, when today falls in another month.
    const int todayDay = YearOf(today) == year_ && MonthOf(today) == month_ ? DayOf(today) : 0;
    // One pixel below the baseline's ascent, but held inside the row so that the line does not run
    // into the week below.
    const int underline = std::min(context.FontAscent(kBoldFont) + 1, rowHeight_ - 1);
    context.SelectFont(kDayFont);
    int y = t + titleHeight_;
    int day = -7; // the seven weekday initials come first
    if (flag == DrawFlag::Immediate) {
        day = 0;
        y += rowHeight_;
    }
    int weekday = weekStart_;
    int x = l;
    // Days -7 to -1 are the initials; after the seventh the weekday wraps and y drops a row. Day 0
    // is never drawn: it becomes day 1, a pixel lower and past the blanks. An immediate redraw
    // starts at 0 with that row already added, so both ways reach the same place.
    for (; day <= days_; ++day) {
        if (day == 0) {
            day = 1;
            weekday = firstWeekday_;
            y += 1;
            x += columnWidth_ * blanks_;
        }
        surface->SetTextColour(kBlack);
        QString text;
        bool marked = false;
        bool today = false;
        if (day < 0) {
            text = DayName(weekday - 1).left(1);
        } else {
            text = QString::number(day);
            marked = IsMarked(day);
            today = day == todayDay && !printing;
            if (today)
                surface->SetTextColour(kRed);
        }
        // A day with events is bold and, on the screen, underlined, so that it shows without colour.
        if (marked || today)
            context.SelectFont(kBoldFont);
        // Measured after the font is chosen, so that bold and plain numbers end at the same right
        // edge.
        const int width = surface->TextExtent(text).width();
        const int right = x + columnWidth_ - width;
        surface->TextOut(right, y, text);
        // The keyboard's day is framed, so that it shows without colour.
        if (day > 0 && day == std::min(keyDay_, days_) && !printing) {
            const SurfacePen pen = surface->SelectPen(SurfacePen{PenStyle::Solid, kBlack});
            surface->DrawPolyline(QPolygon({QPoint(x, y - 1), QPoint(x + columnWidth_, y - 1),
                                            QPoint(x + columnWidth_, y + rowHeight_ - 1),
                                            QPoint(x, y + rowHeight_ - 1), QPoint(x, y - 1)}));
            surface->SelectPen(pen);
        }
        if (marked && !printing)
            surface->FillRect(Rect(right, y + underline, right + width, y + underline + 1),
                              SurfaceBrush::Solid(kBlack));
        if (marked || today)
            context.SelectFont(kDayFont);
        weekday = weekday == 7 ? 1 : weekday + 1;
        // The row ends when the coming weekday is the one that heads the first column, whichever
        // day the locale starts on.
        if (weekday == weekStart_) {
            x = l;
            y += rowHeight_;
        } else {
            x += columnWidth_;
        }
    }
    surface->SelectFont(font);
    surface->SetTextColour(colour);
    surface->SetBackMode(mode);
}

TimeValue MonthElement::KeyDate() const {
    // A key day of 31 in a month of 28 days gives the 28th, the same day that Draw frames.
    return first_ == kNoDate || keyDay_ <= 0 ? kNoDate : PlusDays(first_, std::min(keyDay_, days_) - 1);
}

TimeValue MonthElement::DayAt(int px, int py) const {
    if (first_ == kNoDate)
        return kNoDate;
    // Neighbouring boxes overlap slightly at their sides; there the earlier day wins.
    for (int day = 1; day <= days_; ++day)
        if (DayRect(day).Contains(px, py))
            return PlusDays(first_, day - 1);
    return kNoDate;
}

Rect MonthElement::DayRect(int day) const {
    // Cells count from the first column of the first week: with 6 blanks, day 1 is cell 6, the
    // last column, and day 2 is cell 7, the first column of the second week. The extra pixel in y
    // below matches the one Draw adds before day 1.
    const int cell = blanks_ + day - 1;
    const int x = rect_.left + columnWidth_ * (cell % 7);
    const int y = rect_.top + titleHeight_ + rowHeight_ + 1 + rowHeight_ * (cell / 7);
    return Rect(x - 1, y, x + columnWidth_ + 1, y + rowHeight_);
}

void MonthElement::InsertEventOn(CalendarHost& host, TimeValue day) {
    // The date must be set before the command is posted, because the command is handled later and
    // inserts on the last picked day.
    host.SetLastPickedCalendarDate(day);
    host.PostCalendarCommand(Cmd::CalendarInsertDiaryEvent);
}

Element* MonthElement::OnLButtonDown(MouseEvent& event) {
    const TimeValue day = DayAt(event.x, event.y);
    if (CalendarHost* host = CalendarHostOf(event); host && day != kNoDate)
        host->OpenDiaryFromCalendar(day);
    return nullptr;
}

Element* MonthElement::OnLButtonDblClk(MouseEvent& event) {
    const TimeValue day = DayAt(event.x, event.y);
    if (CalendarHost* host = CalendarHostOf(event); host && day != kNoDate)
        InsertEventOn(*host, day);
    return nullptr;
}

Element* MonthElement::OnRButtonDown(MouseEvent& event) {
    const TimeValue day = DayAt(event.x, event.y);
    if (CalendarHost* host = CalendarHostOf(event))
        host->SetLastPickedCalendarDate(day != kNoDate ? day : Today());
    return nullptr;
}
