/*
 * Walks from an address the user gave to the collections behind it, one PROPFIND per step.
 * DiscoverCollections goes from that address to the principal, from there to the calendar and
 * address book homes, and lists the members of each; ProbeCollection asks about a single address
 * only. Both go through Propfind, which moves its URL along with redirects, so the hrefs of an
 * answer are resolved against the address that really gave it.
 */
#include "sync/discovery.h"

#include "resources/strings.h"
#include "sync/collection_listing.h"
#include "sync/multistatus.h"

#include <algorithm>

namespace {

constexpr int kMaxRedirects = 5;

// One body serves every step: each answer is searched only for the properties that step needs.
const QByteArray kProperties =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
    "xmlns:a=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:resourcetype/><d:displayname/>"
    "<d:current-user-principal/><c:calendar-home-set/><a:addressbook-home-set/>"
    "<c:supported-calendar-component-set/></d:prop></d:propfind>";

// A PROPFIND that follows redirects on the same server (a redirect elsewhere is refused: the password
// would go with it). `url` becomes the address that answered.
bool Propfind(DavTransport& transport, QUrl& url, const QByteArray& depth, Multistatus& answer,
              QString& failure, int* status = nullptr) {
    // Hops 0 to 5 make six requests at most, so five redirects are followed and a sixth ends in
    // failure. `status` is written only for an answer that is not followed as a redirect;
    // otherwise it keeps the caller's value.
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        const DavReply reply =
            transport.Send(DavRequest{"PROPFIND",
                                      url,
                                      {{"Content-Type", "application/xml; charset=utf-8"}, {"Depth", depth}},
                                      kProperties});
        if ((reply.status == 301 || reply.status == 302 || reply.status == 307 || reply.status == 308) &&
            reply.location.isValid()) {
            if (MemberPath(url, reply.location.toString()).isEmpty()) {
                failure = LoadString(StringId::SyncOtherServer).arg(reply.location.toString());
                return false;
            }
            url = reply.location;
            continue;
        }
        // Stored before the body is read, so that a caller can tell a 404 from other failures even
        // when this returns false.
        if (status)
            *status = reply.status;
        return ReadMultistatusReply(reply, answer, failure);
    }
    failure = LoadString(StringId::SyncRedirects);
    return false;
}

// `base` must be the address that answered, as left by Propfind. A resource marked as both kinds
// counts as a calendar.
DavCollection CollectionOf(const QUrl& base, const DavResponse& response) {
    DavCollection c;
    c.url = MemberUrl(base, MemberPath(base, response.href));
    c.name = response.properties.displayName;
    c.components = response.properties.components;
    c.kind = response.properties.isCalendar      ? CollectionKind::Calendar
             : response.properties.isAddressBook ? CollectionKind::AddressBook
                                                 : CollectionKind::None;
    return c;
}

// The properties of the address asked for itself, the first in a depth-0 answer.
const DavResponse* Self(const Multistatus& answer) {
    // Points into `answer`, so it must not be used once `answer` has been filled again.
    return answer.responses.empty() ? nullptr : &answer.responses.front();
}

} // namespace

bool ProbeCollection(DavTransport& transport, const QUrl& url, DavCollection& out, QString& failure) {
    QUrl at = url;
    Multistatus answer;
    int status = 0;
    if (!Propfind(transport, at, "0", answer, failure, &status)) {
        // Nothing at all there is neither a calendar nor an address book.
        out = DavCollection{};
        out.url = at;
        // A 404 is a valid finding, reported as kind None; other failures give false. `out` holds
        // the address reached in both cases.
        return status == 404;
    }
    const DavResponse* self = Self(answer);
    out = self ? CollectionOf(at, *self) : DavCollection{};
    if (out.url.isEmpty())
        out.url = at;
    return true;
}

bool DiscoverCollections(DavTransport& transport, const QUrl& url, std::vector<DavCollection>& out,
                         QString& failure) {
    out.clear();
    QUrl at = url;
    Multistatus answer;
    if (!Propfind(transport, at, "0", answer, failure))
        return false;
    const DavResponse* self = Self(answer);
    QString principal = self ? self->properties.principal : QString();
    // The address itself named no principal, so the well-known path on the same host is tried. A
    // failure there is not final by itself: without a principal, its text is replaced by the one
    // below.
    if (principal.isEmpty()) {
        QUrl known = at;
        known.setPath(QStringLiteral("/.well-known/caldav"));
        if (Propfind(transport, known, "0", answer, failure) && Self(answer))
            principal = Self(answer)->properties.principal;
    }
    if (principal.isEmpty()) {
        failure = LoadString(StringId::SyncNoAccount);
        return false;
    }
    QUrl principalUrl = MemberUrl(at, MemberPath(at, principal));
    if (!Propfind(transport, principalUrl, "0", answer, failure) || !Self(answer))
        return false;
    // Copied, because the loop below reuses `answer` for each home.
    const DavProperties homes = Self(answer)->properties;
    for (const QString& home : {homes.calendarHome, homes.addressBookHome}) {
        // A missing home, or one for which MemberPath gives nothing, is skipped, so an account
        // with calendars only still succeeds.
        if (home.isEmpty() || MemberPath(principalUrl, home).isEmpty())
            continue;
        QUrl homeUrl = MemberUrl(principalUrl, MemberPath(principalUrl, home));
        // Depth 1 asks for the home and its direct members. A failure here can leave the first
        // home's collections in `out`.
        if (!Propfind(transport, homeUrl, "1", answer, failure))
            return false;
        for (const DavResponse& response : answer.responses) {
            DavCollection c = CollectionOf(homeUrl, response);
            // Both homes may be the same address, and each collection would then turn up twice.
            const bool listed =
                std::any_of(out.begin(), out.end(), [&](const DavCollection& o) { return o.url == c.url; });
            if (c.kind != CollectionKind::None && !c.url.isEmpty() && !listed)
                out.push_back(std::move(c));
        }
    }
    return true;
}
