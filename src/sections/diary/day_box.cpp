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
#include "sections/diary/diary_position.h"
#include "sections/diary/event_line.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kWeekdayFont = 2;
constexpr int kDayNumberFont = 17;
const QColor kTodayRed(255, 0, 0);

} // namespace

DayBox::DayBox(BinderPage* page, bool rightSide) : ScrollingLineList(page), right_(rightSide) {
    SetContextMenu(MenuId::DiaryPage, Cmd::InsertDiaryEvent);
}

EventLine* DayBox::LineAt(int index) const {
    return static_cast<EventLine*>(ChildAt(index));
}

void DayBox::KeepLines(int count) {
    if (count >= 0 && count < ChildCount())
        children_.resize(size_t(count));
}

void DayBox::Fill(const std::vector<CDiaryEvent*>& events, TimeValue date, const DiarySelection& selection,
                  int skip) {
    DeleteChildren();
    if (date != date_)
        Arrows().SetPosition(0); // a new day starts unscrolled
    date_ = date;
    today_ = date == Today();
    const CDiaryEvent* selected = selection.Event();
    selected_ = !selected && selection.Date() == date;
    const TimeValue next = PlusDays(date, 1);
    std::vector<std::unique_ptr<EventLine>> lines;
    for (CDiaryEvent* event : events)
        if (event->OccursBetween(date, next))
            lines.push_back(std::make_unique<EventLine>(event, date, event == selected));
    // In the order of the times they show: untimed events first, equal times in the order the events came.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a->CompareKey(*b) > 0; });
    // The lines skipped are the first ones shown, those an earlier printed page ended with.
    for (size_t i = size_t(std::clamp(skip, 0, int(lines.size()))); i < lines.size(); ++i)
        AddChild(std::move(lines[i]));
    needsLayout_ = true;
}

Element* DayBox::OnLButtonDown(MouseEvent& event) {
    if (Arrows().HitTest(event.x, event.y))
        return ScrollingLineList::OnLButtonDown(event);
    if (event.pair)
        event.pair->Select(DiarySelection(nullptr, date_));
    return nullptr;
}

int DayBox::GetHelpId() const {
    return HelpId::DiaryPage;
}

void DayBox::Layout(DrawContext& context, int flag) {
    headingHeight_ = context.FontHeight(kDayNumberFont) + (flag == DrawFlag::Print ? 2 : 0);
    SetMargins(0, headingHeight_, 0, 0);
    fitting_ = 0;
    ScrollingLineList::Layout(context, flag);
}

void DayBox::PlaceChild(ChildPlacement& placement, Rect& running) {
    auto* line = dynamic_cast<EventLine*>(placement.child);
    if (!line) {
        ScrollingLineList::PlaceChild(placement, running);
        return;
    }
    if (placement.position == 0)
        fitting_ = 0; // an overflowing list places its lines a second time
    // Only a line that begins with a time hangs under the time column; theme and holiday lines and untimed
    // events wrap from the left edge.
    line->SetTabStop(line->IsTransient() || !line->ShowsTime() ? 0 : timeColumn_);
    if (line->Measure(placement.context, running))
        ++fitting_;
    running.top = std::min(running.top + line->Height(), running.bottom);
}

void DayBox::Draw(DrawContext& context, int flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    if (flag == DrawFlag::Immediate)
        surface->FillRect(rect_, SurfaceBrush::Solid(QColor(255, 255, 255)));
    if (Height() >= headingHeight_ && headingHeight_ > 0)
        DrawHeading(context);
    ScrollingLineList::Draw(context, flag);
}

void DayBox::DrawHeading(DrawContext& context) {
    DrawSurface& surface = *context.Surface();
    SurfaceState state(context);
    const QColor colour = today_ ? kTodayRed : QColor(0, 0, 0);
    surface.SetTextColour(colour);
    state.SetBackMode(BackMode::Transparent);

    const int day = date_ == kNoDate ? 0 : DayOf(date_);
    const QString number = right_ ? QStringLiteral(" %1 ").arg(day) : QStringLiteral("%1 ").arg(day);
    context.SelectFont(kDayNumberFont);
    const int numberWidth = surface.TextExtent(number).width();
    const int numberAscent = context.FontAscent(kDayNumberFont);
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

    context.SelectFont(kWeekdayFont);
    const QString weekday = date_ == kNoDate ? QString() : DayName(WeekdayOf(date_));
    const int weekdayWidth = surface.TextExtent(weekday).width();
    const int ascent = context.FontAscent(kWeekdayFont);
    // The weekday sits on the number's baseline, a little apart from it.
    const int y = rect_.top + std::max(0, numberAscent - ascent);
    const int x = right_ ? rect_.right - numberWidth - weekdayWidth : rect_.left + numberWidth + ascent / 4;
    surface.TextOut(x, y, weekday);
    if (selected_)
        context.DrawDottedLine(Rect(x, y + ascent + 1, x + weekdayWidth, y + ascent + 2), colour);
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
