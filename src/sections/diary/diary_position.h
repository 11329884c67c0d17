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
};
inline constexpr int kDiaryLayoutCount = 5;
inline constexpr int kDefaultDiaryLayout = 3;     // Week to View
inline constexpr int kFirstLayoutCommand = 32837; // layout n is command n + 32837
const DiaryLayoutDays& DiaryLayout(int layout);   // 0..4; others give the default layout's
// "Settings"/"DefaultDiaryView", limited to 0..4 (anything else is Week to View).
int ReadDiaryLayoutSetting();
void WriteDiaryLayoutSetting(int layout);

class DiaryPosition : public ValuePosition<TimeValue> {
public:
    explicit DiaryPosition(TimeValue date = DiaryRange::First) : ValuePosition(SectionId::Diary, date) {}

    TimeValue Date() const { return value; }
    void SetDate(TimeValue date) { value = date; }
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
    TimeValue Date() const override { return m_date; }
    void SetDate(TimeValue date) { m_date = date; }

private:
    TimeValue m_date;
};
