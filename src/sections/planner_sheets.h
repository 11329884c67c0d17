#pragma once
// The property sheets the planner runs for its records: modal dialogs that hand each built record to the
// section as it is applied.
#include "binder/item_sheets.h"

ItemSheets PlannerSheets();
