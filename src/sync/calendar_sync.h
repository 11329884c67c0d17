#pragma once
// Two-way sync of the diary and the tasks with one CalDAV calendar. Records are matched by UID; one UID's
// records (a series and the occurrences it replaces) are one calendar resource on the server.
//
// The rules: a change on one side only is carried to the other. A record changed on both sides keeps
// the server's version in its place and ours as a marked copy (a new UID), which is sent too. A delete on
// one side of a record the other side changed is not carried: the changed record stays. An entry the
// planner cannot hold exactly (see ImportResult's counts of what it could not carry) is shown as the
// import shows it and never written back. Nothing is deleted here on an error; a run that fails leaves
// the state it was given valid for the next run, which then finishes the work without duplicates.
#include "sync/dav_transport.h"
#include "sync/sync_state.h"

#include <QStringList>
#include <QTimeZone>
#include <QUrl>

class CTessarineDoc;

struct SyncReport {
    int sentNew = 0, sentChanged = 0, sentDeleted = 0;
    int receivedNew = 0, receivedChanged = 0, receivedDeleted = 0;
    QStringList conflicts; // the entries kept in both versions, by their first line
    QStringList readOnly;  // local changes to read-only entries that stay here only
    QString notice;        // something the user should know that is no failure

    bool ChangedDocument() const {
        return receivedNew + receivedChanged + receivedDeleted > 0 || !conflicts.isEmpty();
    }
    // Lines for the user: what was sent and received, and the entries kept in both versions.
    QString Summary() const;
};

class CalendarSync {
public:
    CalendarSync(DavTransport& transport, QUrl collection, QTimeZone zone);

    // Syncs the diary and tasks of `doc` with the collection, updating `state`. False, with `failure`
    // set, when the server cannot be reached, refuses or answers with something unreadable: `doc` may
    // then hold part of the work, which the caller throws away (or keeps: both are consistent with the
    // server and with `state`, which is only changed on success).
    bool Run(CTessarineDoc& doc, CollectionState& state, SyncReport& report, QString& failure);

private:
    struct Impl;

    DavTransport& transport_;
    QUrl collection_;
    QTimeZone zone_;
};
