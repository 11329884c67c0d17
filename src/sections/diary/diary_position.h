#pragma once
// The Diary's place and selection: a position is a date; the selection is an event (or none) and a date.
// The diary runs from 31 December 1979 to 31 December 2030.
#include "binder/item_selection.h"
#include "binder/page_position.h"
#include "datetime/time_value.h"

#include <array>

class CDiaryEvent;

namespace DiaryRange {
inline constexpr TimeValue First = kEarliestDate; // 31 December 1979
inline constexpr TimeValue Last = kLatestDate;    // 31 December 2030
} // namespace DiaryRange

// Days shown on each page and days a page turn moves, per layout number.
struct DiaryLayoutDays {
    int left;
    int right;
    int perTurn;
    // Whether the pages begin on the locale's first day of the week. The working week always begins on a
    // Monday, its weekend sharing the last third, and pairs of single days keep their place in any locale.
    bool localeWeek;

    // The weekday (0 Sunday .. 6 Saturday) the grid of page pairs begins on.
    int GridWeekday() const;
};
inline constexpr int kDiaryLayoutCount = 5;
inline constexpr int kDefaultDiaryLayout = 3;     // Week to View
inline constexpr int kFirstLayoutCommand = 32837; // layout n is command n + 32837
const DiaryLayoutDays& DiaryLayout(int layout);   // 0..4; others give the default layout's
// "Settings"/"DefaultDiaryView", limited to 0..4 (anything else is Week to View).
int ReadDiaryLayoutSetting();
void WriteDiaryLayoutSetting(int layout);

// A date, and how many of that day's lines earlier printed pages have shown already: a printed daily list
// continues a long day on the next page. Positions order by date, then by the lines printed.
class DiaryPosition : public PagePosition {
public:
    explicit DiaryPosition(TimeValue date = DiaryRange::First, int printedLines = 0)
        : PagePosition(SectionId::Diary), date_(date), printedLines_(printedLines) {}
    DiaryPosition(const DiaryPosition&) = default;
    DiaryPosition& operator=(const DiaryPosition&) = default;

    void CopyData(const PagePosition& other) override;
    int CompareData(const PagePosition& other) const override;

    TimeValue Date() const { return date_; }
    // A new day: none of its lines printed yet.
    void SetDate(TimeValue date) {
        date_ = date;
        printedLines_ = 0;
    }
    int PrintedLines() const { return printedLines_; }
    void SetPrintedLines(int lines) { printedLines_ = lines; }

private:
    TimeValue date_;
    int printedLines_;
};

inline TimeValue DateOfPosition(const PagePosition& position) {
    return static_cast<const DiaryPosition&>(position).Date();
}

class DiarySelection : public ItemSelection {
public:
    explicit DiarySelection(CDiaryEvent* event = nullptr, TimeValue date = kNoDate);

    // Nothing to copy but a stored or theme event; only stored events can be cut, deleted or edited.
    bool IsEmpty() const override;
    bool CanDelete() const override;
    void Assign(const ItemSelection& other) override;
    bool Equals(const ItemSelection& other) const override;

    CDiaryEvent* Event() const;
    TimeValue Date() const override { return date_; }
    void SetDate(TimeValue date) { date_ = date; }

private:
    TimeValue date_;
};
