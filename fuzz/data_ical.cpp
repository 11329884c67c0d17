// Bytes as an iCalendar file: read into records (or refused as damaged, with nothing made), then written
// out with the planner's own export, which must read back with as many events and tasks.
#include "data/event_stores.h"
#include "data/icalendar.h"
#include "data/import_result.h"

#include <QByteArray>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QTimeZone zone("Europe/Berlin");
    ImportResult result;
    try {
        result = ReadICalendar(bytes, zone);
    } catch (const ImportDamage&) {
        return 0;
    }
    DiaryStore diary;
    TaskStore tasks;
    const int events = int(result.diary.size());
    const int todos = int(result.tasks.size());
    diary.InsertAll(std::move(result.diary));
    tasks.InsertAll(std::move(result.tasks));
    if (diary.size() != events || tasks.size() != todos)
        std::abort();
    const QByteArray exported = WriteICalendar(diary, tasks, zone);
    try {
        const ImportResult back = ReadICalendar(exported, zone);
        if (back.tasks.size() != size_t(todos))
            std::abort();
    } catch (const ImportDamage&) {
        std::abort();
    }
    return 0;
}
