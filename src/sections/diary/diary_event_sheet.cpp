#include "sections/diary/diary_event_sheet.h"

#include "data/diary_event.h"
#include "dialogs/diary_event_dialog.h"

namespace {

// The property sheet the planner runs: modal, handing each built event to the diary as it is applied.
void RunDiaryEventDialog(const EventSheetRequest& request) {
    auto apply = [&request](std::unique_ptr<CItem> item, bool replacing) {
        if (auto* event = dynamic_cast<CDiaryEvent*>(item.get())) {
            item.release();
            request.apply(std::unique_ptr<CDiaryEvent>(event), replacing);
        }
    };
    CDiaryEventDialog dialog(request.event, request.date, apply, request.parent,
                             static_cast<int>(request.mode));
    dialog.exec();
}

DiaryEventSheet& Sheet() {
    static DiaryEventSheet sheet = RunDiaryEventDialog;
    return sheet;
}

} // namespace

void SetDiaryEventSheet(DiaryEventSheet sheet) {
    Sheet() = std::move(sheet);
}

const DiaryEventSheet& CurrentDiaryEventSheet() {
    return Sheet();
}
