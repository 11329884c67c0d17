#pragma once
// Two-way sync of the diary and the tasks with one CalDAV calendar: events as VEVENT, tasks as VTODO, by
// the rules of collection_sync.h. An entry the planner cannot hold exactly (see ImportResult's counts of
// what it could not carry) is shown as the import shows it and never written back.
#include "sync/collection_sync.h"

#include <QTimeZone>

class CalendarSync {
public:
    CalendarSync(DavTransport& transport, QUrl collection, QTimeZone zone);

    // Syncs the diary and tasks of `doc` with the collection, updating `state` (see RunCollectionSync).
    bool Run(CTessarineDoc& doc, CollectionState& state, SyncReport& report, QString& failure);

private:
    DavTransport& transport_;
    QUrl collection_;
    QTimeZone zone_;
};
