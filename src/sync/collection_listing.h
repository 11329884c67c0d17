#pragma once
// The members of one collection on the server and their ETags: what changed since a sync token
// (sync-collection, RFC 6578), or all of them (a first sync-collection, else a PROPFIND of depth 1).
// Fetching members' bodies in batches (calendar-multiget, addressbook-multiget).
#include "sync/dav_transport.h"
#include "sync/multistatus.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

struct CollectionListing {
    bool complete = false;            // every member is listed: a member not listed is gone
    QHash<QString, QByteArray> etags; // by path: the members listed as present
    QSet<QString> removed;            // paths a sync-collection report listed as gone
    QString syncToken;                // to ask from next time; empty when the server has none
};

// The path of an href the server gave, resolved against `collection`; empty when it names another server.
QString MemberPath(const QUrl& collection, const QString& href);
// `collection` with the path `path`.
QUrl MemberUrl(const QUrl& collection, const QString& path);
// The message for an HTTP status a server refused with, saying what to do.
QString RefusalMessage(int status);
// A failed exchange as one message: the transport's failure, else the refusal's.
QString FailureOf(const DavReply& reply);
// The multistatus of a 207 answer. False, with `failure` set, for any other answer or one that cannot be
// read.
bool ReadMultistatusReply(const DavReply& reply, Multistatus& out, QString& failure);

// Lists the members of `collection`, starting from `syncToken` when it is not empty. False, with
// `failure` set, when the server cannot be reached, refuses, or answers with something unreadable.
bool ListCollection(DavTransport& transport, const QUrl& collection, const QString& syncToken,
                    CollectionListing& listing, QString& failure);

// Fetches the bodies of the members at `paths` (with their ETags) by multiget REPORTs of `kind`
// ("calendar" or "addressbook"); a member the server no longer has is left out of `out`. False, with
// `failure` set, as above.
struct FetchedMember {
    QByteArray etag;
    QByteArray body;
};
bool FetchMembers(DavTransport& transport, const QUrl& collection, const QStringList& paths, bool calendar,
                  QHash<QString, FetchedMember>& out, QString& failure);
