#pragma once
// Finding an account's calendars and address books from the server's root, a principal's URL or a
// collection's own: .well-known/caldav and .well-known/carddav (RFC 6764), current-user-principal,
// calendar-home-set and addressbook-home-set, then the collections in each home.
#include "sync/dav_transport.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

enum class CollectionKind { None, Calendar, AddressBook };

struct DavCollection {
    QUrl url;
    QString name;
    CollectionKind kind = CollectionKind::None;
    QStringList components; // a calendar's: VEVENT, VTODO (empty when the server does not say)
};

// What is at `url`: a calendar, an address book, or neither. False, with `failure` set, when the server
// cannot be reached or refuses.
bool ProbeCollection(DavTransport& transport, const QUrl& url, DavCollection& out, QString& failure);

// The calendars and address books of the account that `url` leads to. False, with `failure` set, when
// the server cannot be reached, refuses, or shows no principal.
bool DiscoverCollections(DavTransport& transport, const QUrl& url, std::vector<DavCollection>& out,
                         QString& failure);
