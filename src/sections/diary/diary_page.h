#pragma once
// A diary page: a light grey header naming its months, and one day box for each day it shows, placed down
// the page as a paper planner divides it (the weekend days of a week sharing the foot of the right page).
#include "binder/binder_page.h"
#include "datetime/time_value.h"

#include <utility>
#include <vector>

class CDiaryEvent;
class DayBox;
class DiarySelection;
class ItemStore;

// "September 1996", "September - October 1996", "December 1996 - January 1997" for a page that shows the
// days from `first` to `last`.
QString DiaryHeaderText(TimeValue first, TimeValue last);

// The bands (top, bottom) of `days` day boxes between `top` and `bottom`; a weekend page gives its last two
// days a smaller share (three or four days on a right page).
std::vector<std::pair<int, int>> DayBands(int top, int bottom, int days, bool weekendPage);

class DiaryPage : public BinderPage {
public:
    DiaryPage(const QColor& sectionColour, bool rightPage, ItemStore* store, int days);

    int GetHelpId() const override;
    void Layout(DrawContext& context, int flag) override;
    void Draw(DrawContext& context, int flag) override;
    // The band of the day box in its place on the page.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;
    // The page begins at the position's date; the position moves past the days shown.
    void Fill(PagePosition& position, const ItemSelection& selection) override;
    void OnItemChanged(DrawContext& context, const CItem* item, const CItem* previous) override;
    void SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) override;
    QString GetHeaderText() const override;

    // Shows the events gathered for the pair on the day boxes.
    void SetEvents(const std::vector<CDiaryEvent*>& events, const DiarySelection& selection);
    // Changes the number of days shown, rebuilding the day boxes.
    void SetDays(int days);

    int Days() const { return m_days; }
    bool IsWeekendPage() const { return m_weekend; }
    TimeValue FirstDate() const { return m_first; }
    TimeValue LastDate() const;
    DayBox* Box(int index) const;
    int TimeColumn() const { return m_timeColumn; }
    // The width of the widest time of day, morning or afternoon, and a blank in the text font (a second
    // blank on the printer).
    static int MeasureTimeColumn(DrawContext& context, bool printer);

private:
    void RebuildBoxes();

    TimeValue m_first = kNoDate;
    ItemStore* m_store;
    bool m_print = false;
    int m_days = 0;
    bool m_weekend = false;
    int m_timeColumn = 0;
    std::vector<std::pair<int, int>> m_bands;
};
