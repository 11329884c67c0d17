#pragma once
// Where a section opens the property sheet of one of its records (a diary event, a task, an address). The
// view holds the sheets the planner runs and hands them to every pair through its page context; tests hand
// in their own. A pair whose sheet is empty does nothing on Insert and Properties.
#include "datetime/time_value.h"

#include <functional>
#include <memory>

class CAddress;
class CDiaryEvent;
class CTask;
class QWidget;

// How the event sheet opens: plainly, or on an existing event ready to make it repeat or to set its reminder.
enum class EventSheetMode { Plain = 0, MakeRepeating = 1, SetReminder = 2 };

struct EventSheetRequest {
    QWidget* parent = nullptr;
    // The event to edit (a stored one, not to be changed in place), or none for a new event.
    const CDiaryEvent* event = nullptr;
    // The selected date: where a new event goes.
    TimeValue date = kNoDate;
    EventSheetMode mode = EventSheetMode::Plain;
    // Hands a built event to the diary, which puts it in place of the edited event when `replacing`, and
    // adds it otherwise.
    std::function<void(std::unique_ptr<CDiaryEvent> event, bool replacing)> apply;
};

struct TaskSheetRequest {
    QWidget* parent = nullptr;
    // The task to edit (a stored one, not to be changed in place), or none for a new task.
    const CTask* task = nullptr;
    // Hands a built task to the section, which puts it in place of the edited task when `replacing`, and
    // adds it otherwise.
    std::function<void(std::unique_ptr<CTask> task, bool replacing)> apply;
};

struct AddressSheetRequest {
    QWidget* parent = nullptr;
    // The address to edit (a stored one, not to be changed in place), or none for a new address.
    const CAddress* address = nullptr;
    // Hands a built address to the section, which puts it in place of the edited address when
    // `replacing`, and adds it otherwise.
    std::function<void(std::unique_ptr<CAddress> address, bool replacing)> apply;
};

using DiaryEventSheet = std::function<void(const EventSheetRequest&)>;
using TaskSheet = std::function<void(const TaskSheetRequest&)>;
using AddressSheet = std::function<void(const AddressSheetRequest&)>;

// One opener per kind of record.
struct ItemSheets {
    DiaryEventSheet event;
    TaskSheet task;
    AddressSheet address;
};
