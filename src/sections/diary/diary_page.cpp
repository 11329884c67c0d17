/*
 * Holds a run of consecutive days as one DayBox child each, divides the page's height among them
 * and draws the rules between. On the screen, filling takes two steps: Fill takes the first date
 * and moves the position on, then SetEvents hands the boxes their entries. On paper FillForPrint
 * does both and gathers the events itself. Layout works out the time column and the bands, which
 * PlaceChild then reads, so a change in the number of days calls for a new layout.
 */
#include "sections/diary/diary_page.h"

#include "binder/draw_context.h"
#include "binder/surface_scopes.h"
#include "data/day_texts.h"
#include "datetime/date_format.h"
#include "datetime/names.h"
#include "resources/artwork/artwork.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "sections/diary/day_box.h"
#include "sections/diary/diary_events.h"
#include "sections/diary/diary_position.h"
#include "sections/diary/event_line.h"

#include <algorithm>

namespace {

constexpr int kTextFont = 0;
constexpr int kWeekdayFont = 2;
const QColor kHeaderGrey(192, 192, 192);
const QColor kNotesGrey(128, 128, 128);

} // namespace

// The first month gets its own year only when the years differ. The last month is named when
// either month or year differs, so January 1996 to January 1997 still shows both.
QString DiaryHeaderText(TimeValue first, TimeValue last) {
    const int firstYear = YearOf(first);
    const int lastYear = YearOf(last);
    const int firstMonth = MonthOf(first);
    const int lastMonth = MonthOf(last);
    QString text = MonthName(firstMonth);
    if (firstYear != lastYear)
        text += QStringLiteral(" %1").arg(firstYear, 4);
    if (firstYear != lastYear || firstMonth != lastMonth)
        text += QStringLiteral(" - ") + MonthName(lastMonth);
    text += QStringLiteral(" %1").arg(lastYear, 4);
    return text;
}

std::vector<std::pair<int, int>> DayBands(int top, int bottom, int days, bool weekendPage) {
    std::vector<std::pair<int, int>> bands;
    if (days <= 0)
        return bands;
    // Cut k lies at top + k * h / c, and each band ends 3 short of the next one's start. The 3
    // added here make the last band end at `bottom`: three days from 0 to 297 give h = 300 and
    // bands 0-97, 100-197 and 200-297.
    const int h = bottom - top + 3;
    int c = days;
    // The divisor is swapped on a weekend page: three days take quarters and leave the last one
    // empty, four days take thirds with the last one halved. With h = 300 and top 0, three days
    // get 0-72, 75-147 and 150-222. The test for sixths follows the swap, so c == 3 there means
    // four days.
    if (weekendPage && (c == 3 || c == 4))
        c = c == 3 ? 4 : 3;
    const bool weekendSixths = weekendPage && c == 3;
    int start = top;
    int k = 1;
    for (int i = 0; i < days; ++i, ++k) {
        if (weekendSixths && i == 2) {
            // Saturday and Sunday of a working week share the last third.
            k = 5;
            // Two thirds are four sixths, so counting goes on with the fifth and sixth: with h =
            // 300 the bands are 200-247 and 250-297.
            c = 6;
        }
        const int end = top + k * h / c - 3;
        bands.emplace_back(start, end);
        start = top + k * h / c;
    }
    return bands;
}

DiaryPage::DiaryPage(const QColor& sectionColour, PairSide side, const DiaryStore* store, int days)
    : BinderPage(sectionColour, side), store_(store) {
    SetHeaderColour(kHeaderGrey);
    SetHeaderIcon(IconId::Diary);
    SetContextMenu(MenuId::DiaryPage, Cmd::InsertDiaryEvent);
    SetEraseContent(true);
    SetDays(days);
}

int DiaryPage::GetHelpId() const {
    return HelpId::DiaryPage;
}

DayBox* DiaryPage::Box(int index) const {
    return static_cast<DayBox*>(ChildAt(index));
}

// With no days this is the first date, not the day before it.
TimeValue DiaryPage::LastDate() const {
    return PlusDays(first_, std::max(0, days_ - 1));
}

void DiaryPage::SetDays(int days) {
    // Set before the early return, so it holds even when the boxes are kept. A changed count
    // destroys the boxes, and the new ones have no dates or entries until the page is filled
    // again.
    weekend_ = IsRightPage() && (days == 3 || days == 4);
    if (days == days_ && ChildCount() == days)
        return;
    days_ = days;
    RebuildBoxes();
}

void DiaryPage::RebuildBoxes() {
    DeleteChildren();
    for (int i = 0; i < days_; ++i)
        AddNew<DayBox>(this, Side());
    needsLayout_ = true;
}

int DiaryPage::MeasureTimeColumn(DrawContext& context, bool printer) {
    const auto widthOf = [&context](const QString& text) { return context.TextWidth(kTextFont, text); };
    // The markers differ in width ("AM" is wider than "PM" in most faces), and so may the digits: each
    // hour is measured with the minutes written in the widest digits.
    const auto widestDigit = [&widthOf](int last) {
        int widest = 0;
        for (int digit = 1; digit <= last; ++digit)
            if (widthOf(QString::number(digit)) > widthOf(QString::number(widest)))
                widest = digit;
        return widest;
    };
    // Tens of minutes stop at 5 and units at 9, so this is a real minute: if 4 is the widest digit
    // up to 5 and 8 the widest up to 9, each hour is measured at 48 minutes past.
    const int minutes = widestDigit(5) * 10 + widestDigit(9);
    int width = 0;
    for (int hour = 0; hour < 24; ++hour)
        width = std::max(width, widthOf(FormatTimeOfDay(MakeSpan(0, hour, minutes))));
    return width + widthOf(printer ? QStringLiteral("  ") : QStringLiteral(" "));
}

void DiaryPage::Layout(DrawContext& context, DrawFlag flag) {
    print_ = flag == DrawFlag::Print || context.IsPrinter();
    timeColumn_ = MeasureTimeColumn(context, print_);
    SetHeaderHeight(context.FontHeight(3) + 6);
    const Rect content = GetContentRect();
    // The bands and the boxes' time columns must be ready before the base layout: PlaceChild reads
    // the bands, and the boxes measure their lines against the column.
    bands_ = DayBands(content.top, content.bottom, days_, weekend_);
    for (int i = 0; i < ChildCount(); ++i)
        Box(i)->SetTimeColumn(timeColumn_);
    ContainerElement::Layout(context, flag);
}

void DiaryPage::PlaceChild(ChildPlacement& placement, Rect& running) {
    const int i = placement.position;
    if (i < 0 || i >= int(bands_.size()))
        return;
    // `running` gives only the left and right edges; top and bottom come from the band, so no box
    // depends on the height of the one above.
    const Rect band(running.left, bands_[size_t(i)].first, running.right, bands_[size_t(i)].second);
    if (!placement.child->SetRect(band))
        return;
    placement.child->SetNeedsLayout(true);
}

void DiaryPage::Draw(DrawContext& context, DrawFlag flag) {
    BinderPage::Draw(context, flag);
    // A dotted rule under each day; on a Week to View right page also under the last day, above the
    // empty quarter.
    const int rules = weekend_ && days_ == 3 ? days_ : days_ - 1;
    // The rule falls in the gap between bands: under a box ending at 97 it is drawn at 99, and the
    // next box starts at 100.
    for (int i = 0; i < rules && i < ChildCount(); ++i)
        DrawRule(context, Box(i)->Bottom() + 2);
    // That quarter holds no day: it is named as room for notes, so that it is not taken for one.
    if (weekend_ && days_ == 3 && ChildCount() == 3 && context.Surface()) {
        SurfaceState state(context);
        DrawSurface& surface = *context.Surface();
        context.SelectFont(kWeekdayFont);
        surface.SetTextColour(kNotesGrey);
        state.SetBackMode(BackMode::Transparent);
        const QString notes = LoadString(StringId::NotesSpace);
        const Rect content = GetContentRect();
        surface.TextOut(content.right - context.TextWidth(kWeekdayFont, notes), Box(2)->Bottom() + 6, notes);
    }
}

void DiaryPage::Fill(PagePosition& position, const ItemSelection& selection) {
    BinderPage::Fill(position, selection);
    auto& diary = static_cast<DiaryPosition&>(position);
    first_ = diary.Date();
    // Leaves the position on the day after the last one shown, where a following page begins.
    diary.SetDate(PlusDays(first_, days_));
}

void DiaryPage::FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) {
    auto& diary = static_cast<DiaryPosition&>(position);
    first_ = diary.Date();
    // The continuation this page is (0: the days' first page); each earlier one printed what fitted.
    const int continuation = continueDays_ ? diary.PrintedLines() : 0;
    const TimeValue last = std::min(PlusDays(first_, days_), DateOfPosition(end));
    const std::vector<CDiaryEvent*> events = store_ && last > first_
                                                 ? GatherEvents(*store_, first_, last, printThemes_)
                                                 : std::vector<CDiaryEvent*>();
    // Declared before the entries, which point into it, so that it outlives them.
    DayTexts texts;
    auto entries = DayEntries(events, first_, ChildCount(), texts);
    // The days past the end of the range keep their place on the page, empty.
    for (int i = 0; i < ChildCount(); ++i)
        if (PlusDays(first_, i) >= last)
            entries[size_t(i)].clear();
    const DiarySelection none;
    std::vector<int> printed(size_t(ChildCount()), 0);
    bool more = false;
    // How many entries earlier pages printed is not stored, only the number of those pages, so
    // their fills are replayed. Each pass starts a day after the entries already counted, and the
    // last pass is this page. If 10 of 25 entries fit, continuation 2 fills from 0, 10 and 20,
    // shows the last 5 and moves on.
    for (int pass = 0; pass <= continuation; ++pass) {
        for (int i = 0; i < ChildCount(); ++i)
            Box(i)->Fill(entries[size_t(i)], PlusDays(first_, i), none, printed[size_t(i)]);
        if (!continueDays_)
            break;
        // The page's layout gives the boxes their bands; each box's own layout then settles which
        // lines are hidden.
        Layout(context, DrawFlag::Print);
        more = false;
        for (int i = 0; i < ChildCount(); ++i) {
            DayBox* box = Box(i);
            box->Layout(context, DrawFlag::Print);
            const int hidden = box->HiddenLines();
            const int shown = box->ChildCount() - hidden;
            printed[size_t(i)] += shown;
            // Only a day that gets on goes on: a box too small for any line would go on for ever.
            more = more || (hidden > 0 && shown > 0);
        }
    }
    needsLayout_ = true;
    if (more)
        diary.SetPrintedLines(continuation + 1);
    else
        diary.SetDate(PlusDays(first_, days_ == 5 ? 7 : days_));
}

void DiaryPage::SetEvents(const std::vector<CDiaryEvent*>& events, const DiarySelection& selection,
                          DayTexts& texts) {
    // The entries and box dates are reckoned from the first date, so Fill must have set it before.
    const auto entries = DayEntries(events, first_, ChildCount(), texts);
    for (int i = 0; i < ChildCount(); ++i)
        Box(i)->Fill(entries[size_t(i)], PlusDays(first_, i), selection);
    needsLayout_ = true;
}

void DiaryPage::OnItemChanged(DrawContext& context, const CItem*, const CItem*) {
    // The pair has gathered the events again and filled the boxes; show them.
    if (context.Surface())
        Update(context, DrawFlag::Immediate);
}

void DiaryPage::SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) {
    // A selection of another kind leaves the boxes as they are.
    auto* diary = dynamic_cast<const DiarySelection*>(&selection);
    if (!diary)
        return;
    for (int i = 0; i < ChildCount(); ++i)
        Box(i)->SetHighlight(context, *diary, on);
}

QString DiaryPage::GetHeaderText() const {
    if (first_ == kNoDate || days_ <= 0)
        return QString();
    return DiaryHeaderText(first_, LastDate());
}
