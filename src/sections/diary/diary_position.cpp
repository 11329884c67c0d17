/*
 * Turns a layout number into the days each page shows and a page turn moves, and keeps that number
 * in the settings. It also gives the Diary's positions and selections their copying and comparing.
 * A position is a date with a count of printed lines, and a selection is an event with a date; in
 * both, the two parts are copied and compared together.
 */
#include "sections/diary/diary_position.h"

#include "data/diary_event.h"
#include "datetime/names.h"
#include "platform/setting_entries.h"

#include <utility>

namespace {

// The setting's default and upper limit must agree with the table below, so adding a layout
// without widening the setting stops the build.
static_assert(Settings::kDefaultDiaryView.defaultValue == kDefaultDiaryLayout &&
              Settings::kDefaultDiaryView.max == kDiaryLayoutCount - 1);

constexpr std::array<DiaryLayoutDays, kDiaryLayoutCount> kLayouts = {{
    {1, 1, 2, false}, // 0: as Day per Page, without a menu mark
    {1, 1, 2, false}, // 1: Day per Page
    {3, 4, 7, false}, // 2: Working Week to View
    {4, 3, 7, true},  // 3: Week to View
    {7, 7, 14, true}, // 4: Week per Page
}};

} // namespace

int DiaryLayoutDays::GridWeekday() const {
    return localeWeek ? FirstWeekday() : kMondayWeekday;
}

const DiaryLayoutDays& DiaryLayout(int layout) {
    // A number outside the table, such as -1 or 5, gives the default layout, so the index below is
    // always in range.
    if (layout < 0 || layout >= kDiaryLayoutCount)
        layout = kDefaultDiaryLayout;
    return kLayouts[size_t(layout)];
}

int ReadDiaryLayoutSetting() {
    return Settings::Read(Settings::kDefaultDiaryView);
}

void WriteDiaryLayoutSetting(int layout) {
    Settings::Write(Settings::kDefaultDiaryView, layout);
}

// The cast is unchecked: the other position must be a DiaryPosition too, here and in
// CompareData().
void DiaryPosition::CopyData(const PagePosition& other) {
    const auto& diary = static_cast<const DiaryPosition&>(other);
    date_ = diary.date_;
    printedLines_ = diary.printedLines_;
}

int DiaryPosition::CompareData(const PagePosition& other) const {
    const auto& diary = static_cast<const DiaryPosition&>(other);
    // The date decides first and the line count only on a tie: the 10th with 0 lines comes before
    // the 10th with 12, and both before the 11th.
    const auto order = std::pair(date_, printedLines_) <=> std::pair(diary.date_, diary.printedLines_);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

DiarySelection::DiarySelection(CDiaryEvent* event, TimeValue date) : ItemSelection(event), date_(date) {}

CDiaryEvent* DiarySelection::Event() const {
    return static_cast<CDiaryEvent*>(Item());
}

bool DiarySelection::IsEmpty() const {
    return Item() == nullptr;
}

bool DiarySelection::CanDelete() const {
    return Event() && !Event()->IsTransient();
}

void DiarySelection::Assign(const ItemSelection& other) {
    ItemSelection::Assign(other);
    // A selection of another kind carries no date of this type, so the date held here stays as it
    // was.
    if (auto* diary = dynamic_cast<const DiarySelection*>(&other))
        date_ = diary->date_;
}

bool DiarySelection::Equals(const ItemSelection& other) const {
    auto* diary = dynamic_cast<const DiarySelection*>(&other);
    return diary && Item() == diary->Item() && date_ == diary->date_;
}
