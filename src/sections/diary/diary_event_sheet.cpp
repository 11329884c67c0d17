#include "sections/diary/diary_event_sheet.h"

namespace {

DiaryEventSheet& Sheet() {
    static DiaryEventSheet sheet;
    return sheet;
}

} // namespace

void SetDiaryEventSheet(DiaryEventSheet sheet) {
    Sheet() = std::move(sheet);
}

const DiaryEventSheet& CurrentDiaryEventSheet() {
    return Sheet();
}
