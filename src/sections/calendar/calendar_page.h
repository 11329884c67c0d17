#pragma once
// A Calendar page: as many months as its shape holds, in a grid of 12, 6, 4, 3, 2 or 1, marking the days
// that have diary entries when asked to.
#include "binder/binder_page.h"
#include "datetime/time_value.h"

#include <QSize>

class DiaryStore;
class MonthElement;

// Months across and down a page.
struct MonthGrid {
    int columns = 0;
    int rows = 0;
    int Count() const { return columns * rows; }
};

// The grid for a content area `width` x `height` and months of `month` size: the largest of 12, 6, 4, 3, 2
// and 1 months that fits, in the arrangement nearest the area's own shape (on a tie, more columns). An
// area too small for one month gets no month.
MonthGrid ChooseMonthGrid(int width, int height, QSize month);

// The first day of the month `months` after the month of `first`.
TimeValue MonthAfter(TimeValue first, int months);

class CalendarPage : public BinderPage {
public:
    CalendarPage(const QColor& sectionColour, PairSide side, const DiaryStore* store, bool showEvents);

    // Makes today the day of "Insert Diary Event...".
    Element* OnRButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    // Chooses the grid, makes new months only when their number changes, and places them with even gaps.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // The months are placed on the grid by Layout.
    void PlaceChild(ChildPlacement&, Rect&) override {}
    // Shows the months from the position's month on; the position moves on past them.
    void Fill(PagePosition& position, const ItemSelection& selection) override;
    // The months shown: "January - December 1996".
    QString GetHeaderText() const override;

    void SetShowEvents(bool show) { showEvents_ = show; }
    bool ShowsEvents() const { return showEvents_; }
    // Whether theme and holiday entries mark their days too (on the screen only the user's own events do;
    // a print may ask for them).
    void SetMarkThemes(bool themes) { markThemes_ = themes; }
    bool MarksThemes() const { return markThemes_; }
    TimeValue FirstMonth() const { return firstMonth_; }
    int MonthCount() const { return ChildCount(); }
    MonthElement* MonthAt(int index) const;

protected:
    // Shows the months from the month of `first` on.
    void ShowMonthsFrom(TimeValue first);

private:
    void FillMonths();

    const DiaryStore* store_;
    bool showEvents_;
    bool markThemes_ = false;
    TimeValue firstMonth_ = kNoDate;
};
