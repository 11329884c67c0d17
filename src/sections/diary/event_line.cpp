/*
 * Shows one diary event as a line of text on one day, and passes that event and day to the page
 * pair as the selection when clicked. A new line and a reused one both go through Take, which sets
 * every field again so that nothing of the former event remains.
 */
#include "sections/diary/event_line.h"

#include "binder/draw_context.h"
#include "binder/page_pair.h"
#include "data/diary_event.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "sections/diary/diary_position.h"

namespace {

const QColor kThemeGrey(128, 128, 128);

} // namespace

EventLine::EventLine(CDiaryEvent* event, TimeValue day, const DayLineText& line, bool highlighted)
    : TextLine(event, line.text, highlighted) {
    Take(event, day, line);
}

void EventLine::Show(CDiaryEvent* event, TimeValue day, const DayLineText& line, bool highlighted) {
    Reset(event, line.text, highlighted);
    Take(event, day, line);
}

// Must run after the base has its text, because showsTime_ is worked out from it.
void EventLine::Take(CDiaryEvent* event, TimeValue day, const DayLineText& line) {
    day_ = day;
    transient_ = event && event->IsTransient();
    sortKey_ = line.minutes;
    SetTabMode(line.endsInTab);
    // Text longer than the description must have a time in front: "12:30 Lunch" has 11 characters
    // against 5 for "Lunch".
    showsTime_ = event && Text().size() > event->Description().size();
    if (transient_)
        SetContextMenu(MenuId::ThemeEventLine, Cmd::InsertDiaryTheme);
    else
        SetContextMenu(MenuId::EventLine, Cmd::Properties);
}

CDiaryEvent* EventLine::Event() const {
    // The constructor and Show hand the base a CDiaryEvent, which makes this cast valid; null
    // stays null.
    return static_cast<CDiaryEvent*>(Item());
}

Element* EventLine::OnLButtonDown(MouseEvent& event) {
    if (event.pair)
        event.pair->Select(DiarySelection(Event(), day_));
    return nullptr;
}

Element* EventLine::OnRButtonDown(MouseEvent& event) {
    return OnLButtonDown(event);
}

int EventLine::GetHelpId() const {
    return transient_ ? HelpId::ThemeEventLine : HelpId::EventLine;
}

void EventLine::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    // Theme and holiday entries are grey on the screen; everything prints black.
    const bool grey = transient_ && flag != DrawFlag::Print && !context.IsPrinter();
    // The old colour is put back after drawing, or the grey would carry over to whatever is drawn
    // next on this surface.
    const QColor previous = surface->SetTextColour(grey ? kThemeGrey : QColor(0, 0, 0));
    TextLine::Draw(context, flag);
    surface->SetTextColour(previous);
}
