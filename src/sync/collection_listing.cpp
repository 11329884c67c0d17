/*
 * Asks a CalDAV or CardDAV server which members a collection has and fetches the bodies of those
 * wanted. Listing tries the cheapest way first: changes since a sync token, then a whole
 * sync-collection, then a PROPFIND. Every href from the server is brought to one decoded path
 * form, which serves as the key in listings and fetched bodies, and is turned back into a URL for
 * requests. Failures come back as one message ready to show.
 */
#include "sync/collection_listing.h"

#include "resources/strings.h"

namespace {

// Members asked for in one request: 450 paths are fetched in three requests of 200, 200 and 50.
constexpr qsizetype kMultigetBatch = 200;

const QByteArray kXmlType = "application/xml; charset=utf-8";

// Tokens and paths may hold characters such as "&", which would break the XML of the request.
QByteArray Escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

DavRequest Report(const QUrl& url, const QByteArray& depth, const QByteArray& body) {
    return DavRequest{"REPORT", url, {{"Content-Type", kXmlType}, {"Depth", depth}}, body};
}

// Takes the members of a listing: the collection itself and any sub-collection are passed by.
void TakeMembers(const QUrl& collection, const Multistatus& answer, CollectionListing& listing) {
    // Put through the same function as the hrefs, so that the collection is recognised in its own
    // listing however the server encodes it.
    const QString self = MemberPath(collection, collection.path());
    for (const DavResponse& response : answer.responses) {
        const QString path = MemberPath(collection, response.href);
        // An empty path means the href names another server.
        if (path.isEmpty() || path == self || response.properties.isCollection)
            continue;
        // Members with a status other than 404 or 2xx go into neither set.
        if (response.status == 404)
            listing.removed.insert(path);
        else if (response.status >= 200 && response.status < 300)
            listing.etags.insert(path, response.properties.etag);
    }
}

bool SyncCollection(DavTransport& transport, const QUrl& collection, const QString& token,
                    CollectionListing& listing, int& status, QString& failure) {
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                            Escaped(token) +
                            "</d:sync-token><d:sync-level>1</d:sync-level>"
                            "<d:prop><d:getetag/></d:prop></d:sync-collection>";
    const DavReply reply = transport.Send(Report(collection, "0", body));
    // Set before the body is read, since the caller chooses the next step by it even when this
    // fails.
    status = reply.status;
    Multistatus answer;
    if (!ReadMultistatusReply(reply, answer, failure))
        return false;
    // Replaced only once the answer has been read, so a failed attempt leaves the caller's listing
    // alone.
    listing = CollectionListing{};
    // Without a token the server reports every member, so absence means gone; with one it reports
    // changes only, and absence means unchanged.
    listing.complete = token.isEmpty();
    listing.syncToken = answer.syncToken;
    TakeMembers(collection, answer, listing);
    return true;
}

bool PropfindEtags(DavTransport& transport, const QUrl& collection, CollectionListing& listing,
                   QString& failure) {
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop>"
                            "</d:propfind>";
    const DavReply reply = transport.Send(
        DavRequest{"PROPFIND", collection, {{"Content-Type", kXmlType}, {"Depth", "1"}}, body});
    Multistatus answer;
    if (!ReadMultistatusReply(reply, answer, failure))
        return false;
    listing = CollectionListing{};
    listing.complete = true;
    TakeMembers(collection, answer, listing);
    // In a complete listing a member is gone by not being listed, so the set is not needed. The
    // sync token stays empty as well, which makes the next sync start from a whole listing again.
    listing.removed.clear();
    return true;
}

// A refusal that means "not this report" or "not this token" rather than "not you" or "not now".
bool AsksForAnotherWay(int status) {
    // For example, 405 and 501 lead on to the PROPFIND, while 401, 404 and 503 end the listing
    // with their own message.
    return (status >= 400 && status < 500 && status != 401 && status != 404 && status != 408 &&
            status != 429) ||
           status == 501;
}

} // namespace

QString MemberPath(const QUrl& collection, const QString& href) {
    // Relative and absolute hrefs both work: "a%20b.ics" in the collection "/cal/" becomes "/cal/a
    // b.ics".
    const QUrl url = collection.resolved(QUrl(href));
    if (url.scheme() != collection.scheme() ||
        url.host().compare(collection.host(), Qt::CaseInsensitive) != 0 || url.port() != collection.port())
        return {};
    return url.path(QUrl::FullyDecoded);
}

QUrl MemberUrl(const QUrl& collection, const QString& path) {
    QUrl url = collection;
    // The counterpart of MemberPath: the path is taken as decoded, so a "%" in it is a literal
    // character and gets encoded again.
    url.setPath(path, QUrl::DecodedMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QString RefusalMessage(int status) {
    switch (status) {
    case 401:
        return LoadString(StringId::SyncRefused401);
    case 403:
        return LoadString(StringId::SyncRefused403);
    case 404:
        return LoadString(StringId::SyncRefused404);
    case 412:
        return LoadString(StringId::SyncRefused412);
    case 507:
        return LoadString(StringId::SyncRefused507);
    default:
        break;
    }
    // 507 has been answered above, so its own advice is not lost in the general server error.
    if (status >= 500)
        return LoadString(StringId::SyncServerFailed).arg(status);
    return LoadString(StringId::SyncRefused).arg(status);
}

QString FailureOf(const DavReply& reply) {
    // Status 0 stands for no HTTP answer at all; the reason is then the transport's text.
    if (reply.status == 0)
        return LoadString(StringId::SyncUnreachable).arg(reply.failure);
    return RefusalMessage(reply.status);
}

bool ReadMultistatusReply(const DavReply& reply, Multistatus& out, QString& failure) {
    // Only 207 carries a multistatus, so even a plain 200 counts as a failure here.
    if (reply.status != 207) {
        failure = FailureOf(reply);
        return false;
    }
    QString error;
    if (!ReadMultistatus(reply.body, out, error)) {
        failure = LoadString(StringId::SyncUnreadable).arg(error);
        return false;
    }
    return true;
}

// With an expired token refused by 403, the second request asks for everything and its listing is
// complete. A server that answers 405 to both reports ends up at the PROPFIND. The message of an
// attempt that is followed by another is dropped.
bool ListCollection(DavTransport& transport, const QUrl& collection, const QString& syncToken,
                    CollectionListing& listing, QString& failure) {
    int status = 0;
    QString refused;
    if (!syncToken.isEmpty()) {
        if (SyncCollection(transport, collection, syncToken, listing, status, refused))
            return true;
        // An expired token: start again from the whole listing. Some servers answer one they no longer
        // know with 500, so anything but no answer or a refused password is asked again in whole.
        if (status == 0 || status == 401) {
            failure = refused;
            return false;
        }
    }
    if (SyncCollection(transport, collection, QString(), listing, status, refused))
        return true;
    // A 207 that could not be read also goes on to the PROPFIND. No answer (status 0) does not, as
    // the same server would be asked again.
    if (!AsksForAnotherWay(status) && status != 207) {
        failure = refused;
        return false;
    }
    return PropfindEtags(transport, collection, listing, failure);
}

bool FetchMembers(DavTransport& transport, const QUrl& collection, const QStringList& paths, bool calendar,
                  QHash<QString, FetchedMember>& out, QString& failure) {
    const QByteArray ns = calendar ? "urn:ietf:params:xml:ns:caldav" : "urn:ietf:params:xml:ns:carddav";
    const QByteArray report = calendar ? "calendar-multiget" : "addressbook-multiget";
    const QByteArray data = calendar ? "calendar-data" : "address-data";
    // With no paths the loop sends nothing and the call succeeds. On a failure, members of earlier
    // batches remain in the output.
    for (qsizetype first = 0; first < paths.size(); first += kMultigetBatch) {
        QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:" + report +
                          " xmlns:d=\"DAV:\" xmlns:c=\"" + ns + "\"><d:prop><d:getetag/><c:" + data +
                          "/></d:prop>";
        const QStringList batch = paths.mid(first, kMultigetBatch);
        for (const QString& path : batch)
            body += "<d:href>" + Escaped(MemberUrl(collection, path).path(QUrl::FullyEncoded)) + "</d:href>";
        body += "</c:" + report + ">";
        Multistatus answer;
        if (!ReadMultistatusReply(transport.Send(Report(collection, "1", body)), answer, failure))
            return false;
        for (const DavResponse& response : answer.responses) {
            const QString path = MemberPath(collection, response.href);
            // Compared in decoded form, so the server may encode an href differently from the
            // request. A 404 is a member deleted since it was listed.
            if (!batch.contains(path) || response.status == 404)
                continue;
            // A member that is there but came without a body stops the fetch, so that it is not
            // silently passed over by the sync.
            if (response.status < 200 || response.status >= 300 || response.properties.data.isEmpty()) {
                failure = LoadString(StringId::SyncEntryMissing).arg(path);
                return false;
            }
            out.insert(path, FetchedMember{response.properties.etag, response.properties.data});
        }
    }
    return true;
}
