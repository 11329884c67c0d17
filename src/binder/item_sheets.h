#pragma once
// Where a section opens the property sheet of one of its records (a diary event, a task, an address). The
// view holds the sheets the planner runs and hands them to every pair through its page context; tests hand
// in their own. A pair whose sheet is empty does nothing on Insert and Properties.
#include "datetime/time_value.h"

#include <functional>
#include <memory>

class CItem;
class QWidget;

// How a record built by a sheet or a paste is stored: added, or in place of the selected record.
enum class InsertMode { Add, Replace };

// How a sheet opens: plainly, or on an existing event ready to make it repeat or to set its reminder.
enum class SheetMode { Plain, MakeRepeating, SetReminder };

// Hands a record built by a sheet to the section that opened it.
using StoreRecordFunction = std::function<void(std::unique_ptr<CItem> record, InsertMode mode)>;

struct ItemSheetRequest {
    QWidget* parent = nullptr;
    // The record to edit (a stored one, not to be changed in place), or none for a new record.
    const CItem* record = nullptr;
    // A record made for this sheet alone (a piece of a repeating series), kept alive with the request.
    std::shared_ptr<const CItem> held;
    // The selected date: where a new record goes, in a section whose pages have dates.
    TimeValue date = kNoDate;
    SheetMode mode = SheetMode::Plain;
    // Puts the built record in place of the edited one or adds it.
    StoreRecordFunction apply;

    // The edited record as the kind of record the sheet edits; none for a new record.
    template <class Record> const Record* Edited() const { return dynamic_cast<const Record*>(record); }
};

using ItemSheet = std::function<void(const ItemSheetRequest&)>;

// One opener per kind of record.
struct ItemSheets {
    ItemSheet event;
    ItemSheet task;
    ItemSheet address;
};
