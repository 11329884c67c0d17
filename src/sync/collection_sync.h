#pragma once
// Two-way sync of one kind of record with one collection on the server: the diary and tasks with a
// calendar, the addresses with an address book. Records are matched by UID; one UID's records (a series
// and the occurrences it replaces) are one resource on the server.
//
// The rules: a change on one side only is carried to the other. A record changed on both sides keeps
// the server's version in its place and ours as a marked copy (a new UID), which is sent too. A delete on
// one side of a record the other side changed is not carried: the changed record stays. An entry the
// planner cannot hold exactly is shown as the import shows it and either never written back (read-only)
// or written back over the server's copy, replacing only what our record holds. Nothing is deleted here
// on an error; a run that fails leaves the state it was given valid for the next run, which then
// finishes the work without duplicates.
#include "sync/dav_transport.h"
#include "sync/sync_state.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

class CItem;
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

using SyncRecords = std::vector<CItem*>;

// How much of a resource from the server our records hold.
enum class Holding {
    Exactly,        // everything: our own writing replaces it
    AroundOriginal, // not everything: a change is written over the server's copy (SyncFormat::WriteOver)
    ReadOnly,       // not everything, and it cannot be written over: never written back
};

// What the engine needs to know of one kind of record: which of the document's records travel, how a
// resource's body is written and read, and how a record is named and marked as a copy.
class SyncFormat {
public:
    virtual ~SyncFormat() = default;

    virtual bool IsCalendar() const = 0;        // which multiget fetches the members
    virtual QString Extension() const = 0;      // of a new resource's name: ".ics", ".vcf"
    virtual QByteArray ContentType() const = 0; // of what is written
    virtual SyncRecords Gather(const CTessarineDoc& doc) const = 0;
    // One UID's records as one body, the same whatever order they come in.
    virtual QByteArray Write(const SyncRecords& records) const = 0;
    // The records of a body, with how much of it they hold; false for a body that holds none of ours.
    virtual bool Read(const QByteArray& body, const QString& path, std::vector<std::unique_ptr<CItem>>& out,
                      Holding& holding) const = 0;
    // The server's body `original` with what `records` hold written over it; empty when it cannot be.
    virtual QByteArray WriteOver(const QByteArray& original, const SyncRecords& records) const = 0;
    virtual void Insert(CTessarineDoc& doc, std::vector<std::unique_ptr<CItem>> records) const = 0;
    virtual void Take(CTessarineDoc& doc, const SyncRecords& records) const = 0;
    // How the report names a record: its first line.
    virtual QString NameOf(const CItem& record) const = 0;
    // Marks our version of a record changed on both sides, which is kept beside the server's.
    virtual void MarkAsCopy(CItem& record) const = 0;
};

// Syncs the records `format` names in `doc` with `collection`, updating `state`. False, with `failure`
// set, when the server cannot be reached, refuses or answers with something unreadable: `doc` may then
// hold part of the work, which the caller throws away (or keeps: both are consistent with the server and
// with `state`, which is only changed on success).
bool RunCollectionSync(DavTransport& transport, QUrl collection, const SyncFormat& format, CTessarineDoc& doc,
                       CollectionState& state, SyncReport& report, QString& failure);
