#pragma once
// The printed daily list: the days that have events, one under the other down the page, each as wide as
// the page. A day too long for what is left of a page is continued at the top of the next.
#include "data/day_texts.h"
#include "sections/diary/diary_events.h"
#include "sections/diary/diary_page.h"
#include "sections/diary/diary_position.h"

#include <vector>

class DailyListPage : public DiaryPage {
public:
    DailyListPage(const QColor& sectionColour, const DiaryStore* store, bool themes);

    // Takes the days from the position's on, passing quickly over empty weeks, until the page is full or
    // `end` is reached. The position then holds the first day not shown, or the day continued on the next
    // page and how many of its lines are printed.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) override;
    // The boxes stay where filling put them, moved with the page when it moved since.
    void Layout(DrawContext& context, DrawFlag flag) override;
    void PlaceChild(ChildPlacement&, Rect&) override {}
    // The boxes with a dotted rule between each two.
    void Draw(DrawContext& context, DrawFlag flag) override;
    // The months of the first and the last day shown.
    QString GetHeaderText() const override;

private:
    // How many of the box's lines to keep in the room from its top down to `bottom`: none when not even
    // one fits, unless `first`, when the first line is kept whatever its room.
    int LinesToKeep(DrawContext& context, DayBox& box, int bottom, bool first) const;

    // The entries of the days from `from` up to `to`, gathered for the page filled last. A print job fills
    // page after page with nothing changing the diary in between; a page that does not go on where the
    // last one stopped (a preview gone back to its start, another job) gathers afresh.
    struct Window {
        TimeValue from = kNoDate;
        TimeValue to = kNoDate;
        std::vector<std::vector<DayEntry>> days;
        DayTexts texts;
        DiaryPosition next{kNoDate}; // where the page filled last left the position
        TimeValue end = kNoDate;
        int storeSize = -1;
    };

    QPoint filledAt_; // the page's top-left corner when it was filled
    Window window_;
};
