#pragma once
// What a sync remembers between runs, kept in a file beside the planner ("Planner.zmt.sync") so that the
// planner file itself never changes for it: per collection its sync token, and per record (by UID) the
// server's href and ETag, and a digest and a fingerprint of the record as it was when the two sides last
// agreed.
//
// Losing this file loses nothing: a sync without it compares both sides by content, adopts what agrees
// and keeps both versions of what does not, and deletes nothing.
#include <QByteArray>
#include <QHash>
#include <QString>

struct SyncedRecord {
    QString href;           // the resource's path on the server
    QByteArray etag;        // its ETag when last seen
    QByteArray digest;      // of our records of this UID as last synced, as they are written to the server
    QByteArray fingerprint; // of the same records as the planner stores them: far cheaper to take, it passes
                            // by what did not change here without writing it out
    bool readOnly = false;  // the server's copy holds what our records cannot: never written back
    bool holdsMore = false; // the server's copy holds what our records cannot: written over, not replaced
};

struct CollectionState {
    QString syncToken;
    QHash<QByteArray, SyncedRecord> records; // by UID
};

class SyncState {
public:
    // The state file of the planner at `planner`.
    static QString PathFor(const QString& planner);
    // The state at `path`; empty when there is none or it cannot be read.
    static SyncState Load(const QString& path);
    // Writes the state atomically. Throws FileError.
    void Save(const QString& path) const;

    CollectionState& Collection(const QString& url) { return collections_[url]; }

private:
    QHash<QString, CollectionState> collections_;
};
