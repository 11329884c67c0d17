#pragma once
// A diary page: a light grey header naming its months, and one day box for each day it shows, placed down
// the page as a paper planner divides it (the weekend days of a week sharing the foot of the right page).
#include "binder/binder_page.h"
#include "datetime/time_value.h"

#include <utility>
#include <vector>

class CDiaryEvent;
class DayBox;
class DayTexts;
class DiarySelection;
class DiaryStore;

// "September 1996", "September - October 1996", "December 1996 - January 1997" for a page that shows the
// days from `first` to `last`.
QString DiaryHeaderText(TimeValue first, TimeValue last);

// The bands (top, bottom) of `days` day boxes between `top` and `bottom`; a weekend page gives its last two
// days a smaller share (three or four days on a right page).
std::vector<std::pair<int, int>> DayBands(int top, int bottom, int days, bool weekendPage);

class DiaryPage : public BinderPage {
public:
    DiaryPage(const QColor& sectionColour, PairSide side, const DiaryStore* store, int days);

    int GetHelpId() const override;
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    // The band of the day box in its place on the page.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;
    // The page begins at the position's date; the position moves past the days shown.
    void Fill(PagePosition& position, const ItemSelection& selection) override;
    // The same on paper: the page gathers its own events, none from `end` on, and a five-day page moves
    // on a whole week. With continued days, a page whose days overflow keeps the position on its first day
    // with one more continuation counted, and the next page shows those days' entries that did not fit.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) override;
    void OnItemChanged(DrawContext& context, const CItem* item, const CItem* previous) override;
    void SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) override;
    QString GetHeaderText() const override;

    // Shows the events gathered for the pair on the day boxes.
    void SetEvents(const std::vector<CDiaryEvent*>& events, const DiarySelection& selection, DayTexts& texts);
    // Changes the number of days shown, rebuilding the day boxes.
    void SetDays(int days);
    // Whether a printed page shows theme and holiday entries.
    void SetPrintThemes(bool themes) { printThemes_ = themes; }
    // Whether a printed page of days whose entries overflow is followed by the same days with the rest.
    void SetContinueDays(bool on) { continueDays_ = on; }
    bool PrintsThemes() const { return printThemes_; }

    int Days() const { return days_; }
    bool IsWeekendPage() const { return weekend_; }
    TimeValue FirstDate() const { return first_; }
    TimeValue LastDate() const;
    DayBox* Box(int index) const;
    int TimeColumn() const { return timeColumn_; }
    // The width of the widest time of day, morning or afternoon, and a blank in the text font (a second
    // blank on the printer).
    static int MeasureTimeColumn(DrawContext& context, bool printer);

protected:
    const DiaryStore* Store() const { return store_; }

private:
    void RebuildBoxes();

    TimeValue first_ = kNoDate;
    const DiaryStore* store_;
    bool print_ = false;
    bool printThemes_ = true;
    bool continueDays_ = false;
    int days_ = 0;
    bool weekend_ = false;
    int timeColumn_ = 0;
    std::vector<std::pair<int, int>> bands_;
};
