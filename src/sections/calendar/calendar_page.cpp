/*
 * Works out how many months fit on a page, keeps one child element for each, and tells each which
 * month to show and which of its days have events. Layout settles the grid and remakes the
 * children when their number changes, while Fill sets the first month through ShowMonthsFrom.
 * Either may come first: FillMonths does nothing until a first month is known, and Layout calls it
 * again for the children it has just made.
 */
#include "sections/calendar/calendar_page.h"

#include "binder/month_element.h"
#include "binder/page_position.h"
#include "data/event_stores.h"
#include "datetime/clock.h"
#include "resources/artwork/artwork.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "sections/diary/diary_page.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kCounts[] = {12, 6, 4, 3, 2, 1};

} // namespace

TimeValue MonthAfter(TimeValue first, int months) {
    // The month number may pass 12, so this relies on MakeTime carrying the excess into the year:
    // December plus 1 asks for month 13.
    return MakeTime(1, MonthOf(first) + months, YearOf(first));
}

MonthGrid ChooseMonthGrid(int width, int height, QSize month) {
    const int w = month.width(), h = month.height();
    if (w + 2 <= 0 || h <= 0)
        return {};
    const int columnsFit = width / (w + 2);
    const int rowsFit = height / h;
    const double shape =
        columnsFit > 0 ? double(rowsFit) / columnsFit : std::numeric_limits<double>::infinity();
    // At least 1, so an area too small for a month still goes through the search below, where the
    // size test refuses it and the empty grid is returned.
    int n = std::max(1, rowsFit * columnsFit);
    for (int count : kCounts) {
        if (count <= n) {
            n = count;
            break;
        }
    }
    MonthGrid best;
    double bestDifference = std::numeric_limits<double>::infinity();
    // The same list serves as the column counts to try. For an area of 400 x 500 and months of 98
    // x 90, 4 across and 5 down give 20, cut to 12, and a shape of 1.25. Four columns by 3 rows
    // differ by 0.5 and 3 by 4 by about 0.08, so 3 by 4 wins; the other splits do not fit.
    for (int c : kCounts) {
        const int r = n / c;
        if (r * c != n || (w + 2) * c > width || h * r > height)
            continue;
        const double difference = std::abs(shape - double(r) / c);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = {c, r};
        }
    }
    return best;
}

CalendarPage::CalendarPage(const QColor& sectionColour, PairSide side, const DiaryStore* store,
                           bool showEvents)
    : BinderPage(sectionColour, side), store_(store), showEvents_(showEvents) {
    SetContextMenu(MenuId::CalendarPage, Cmd::CalendarInsertDiaryEvent);
    SetHeaderIcon(IconId::Calendar);
    SetEraseContent(true); // the gaps between the months are cleared when the pages turn
}

Element* CalendarPage::OnRButtonDown(MouseEvent& event) {
    if (CalendarHost* host = CalendarHostOf(event))
        host->SetLastPickedCalendarDate(Today());
    return nullptr;
}

int CalendarPage::GetHelpId() const {
    return HelpId::CalendarPage;
}

// The cast takes each child to be a month, as MonthCount and Layout also do, so a child of another
// kind would break all three.
MonthElement* CalendarPage::MonthAt(int index) const {
    return static_cast<MonthElement*>(ChildAt(index));
}

void CalendarPage::Layout(DrawContext& context, DrawFlag flag) {
    BinderPage::Layout(context, flag); // the header's height, which the content rectangle needs
    const Rect content = GetContentRect();
    const QSize month = MonthElement::MeasureMonth(context);
    const MonthGrid grid = ChooseMonthGrid(content.Width(), content.Height(), month);
    // Month pointers obtained earlier are dead once the number changes. The new months are blank,
    // hence the refill from the first month already held.
    if (grid.Count() != ChildCount()) {
        DeleteChildren();
        for (int i = 0; i < grid.Count(); ++i) {
            MonthElement* cell = AddNew<MonthElement>();
            cell->SetContextMenu(MenuId::CalendarPage, Cmd::CalendarInsertDiaryEvent);
            cell->SetHelpId(HelpId::CalendarPage);
        }
        FillMonths();
    }
    if (grid.Count() == 0)
        return;
    const int w = month.width(), h = month.height();
    // The spare width is shared among one more gap than there are columns, and the 2 reserved
    // beside each month goes back into the gap. With a width of 400 and three months of 98, the
    // gap is 100 / 4 + 2 = 27 and the months start at 27, 152 and 277.
    const int g = (content.Width() - (w + 2) * grid.columns) / (grid.columns + 1) + 2;
    const int v = (content.Height() - h * grid.rows) / (grid.rows + 1);
    for (int i = 0; i < grid.Count(); ++i) {
        const int left = content.left + g + (i % grid.columns) * (w + g);
        const int top = content.top + v + (i / grid.columns) * (h + v);
        MonthElement* cell = MonthAt(i);
        cell->SetRect(Rect(left, top, left + w, top + h));
        cell->Layout(context, flag);
    }
}

void CalendarPage::Fill(PagePosition& position, const ItemSelection& selection) {
    BinderPage::Fill(position, selection);
    TimeValue& date = ValuePosition<TimeValue>::Of(position).value;
    ShowMonthsFrom(date);
    // The position is both input and output, so a page filled next from it carries on where this
    // one stops.
    date = MonthAfter(firstMonth_, MonthCount());
}

void CalendarPage::ShowMonthsFrom(TimeValue first) {
    firstMonth_ = MakeTime(1, MonthOf(first), YearOf(first));
    FillMonths();
}

void CalendarPage::FillMonths() {
    if (firstMonth_ == kNoDate)
        return;
    for (int i = 0; i < MonthCount(); ++i) {
        const TimeValue first = MonthAfter(firstMonth_, i);
        if (showEvents_ && store_)
            MonthAt(i)->SetMonth(first, store_->DaysWithEvents(
                                            first, DaysInMonth(MonthOf(first), YearOf(first)), markThemes_));
        else
            MonthAt(i)->SetMonth(first);
    }
}

QString CalendarPage::GetHeaderText() const {
    if (firstMonth_ == kNoDate || MonthCount() == 0)
        return {};
    // The day before the next block is the last day shown, whatever the month's length.
    return DiaryHeaderText(firstMonth_, PlusDays(MonthAfter(firstMonth_, MonthCount()), -1));
}
