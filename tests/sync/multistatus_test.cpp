// Reading multistatus answers as servers write them, and refusing what no server should send.
#include "sync/multistatus.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a refusal
// the caller still gets `out`, so tests check the number of responses with ASSERT before they
// index into them.
Multistatus Read(const QByteArray& body) {
    Multistatus out;
    QString error;
    EXPECT_TRUE(ReadMultistatus(body, out, error)) << error.toStdString();
    return out;
}

// Besides returning the reason, checks that responses read before the fault are not left in `out`,
// where a caller could take them for the whole answer.
QString Refusal(const QByteArray& body) {
    Multistatus out;
    QString error;
    EXPECT_FALSE(ReadMultistatus(body, out, error));
    EXPECT_TRUE(out.responses.empty());
    return error;
}

// A sync-collection answer in the shape Radicale writes: default namespace prefixes, one changed member,
// one removed (status on the response), one property not found in its own propstat.
TEST(MultistatusTest, SyncCollectionAnswer) {
    const Multistatus m = Read(R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:"><response><href>/phone/diary/a%40b.ics</href><propstat><prop>
<getetag>"e1"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat><propstat><prop><displayname/></prop>
<status>HTTP/1.1 404 Not Found</status></propstat></response>
<response><href>/phone/diary/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response>
<sync-token>http://radicale.org/ns/sync/77</sync-token></multistatus>)");
    ASSERT_EQ(m.responses.size(), 2u);
    // The href stays as it was sent: %40 is not decoded to @.
    EXPECT_EQ(m.responses[0].href, "/phone/diary/a%40b.ics");
    // This response has no status of its own. The 200 goes with the propstat that was found, and
    // the 404 of the missing displayname does not replace it.
    EXPECT_EQ(m.responses[0].status, 200);
    EXPECT_EQ(m.responses[0].properties.etag, "\"e1\"");
    EXPECT_EQ(m.responses[1].status, 404);
    EXPECT_EQ(m.syncToken, "http://radicale.org/ns/sync/77");
}

// Discovery's properties with prefixes as other servers write them, split over two propstat blocks; a
// value in a failed propstat is not taken.
TEST(MultistatusTest, DiscoveryProperties) {
    // The prefixes D, C and A differ from those of the other tests, so elements have to be
    // recognised by namespace, not by prefix. Properties of both successful propstat blocks end up
    // in the same DavProperties.
    const Multistatus m = Read(R"(<D:multistatus xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"
 xmlns:A="urn:ietf:params:xml:ns:carddav"><D:response><D:href>/dav/cal/</D:href>
<D:propstat><D:prop><D:resourcetype><D:collection/><C:calendar/></D:resourcetype>
<D:displayname>Family</D:displayname><C:supported-calendar-component-set><C:comp name="VEVENT"/>
<C:comp name="vtodo"/></C:supported-calendar-component-set></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
<D:propstat><D:prop><D:current-user-principal><D:href>/dav/me/</D:href></D:current-user-principal>
<C:calendar-home-set><D:href>/dav/calendars/</D:href></C:calendar-home-set>
<A:addressbook-home-set><D:href>/dav/books/</D:href></A:addressbook-home-set></D:prop>
<D:status>HTTP/1.1 200 OK</D:status></D:propstat>
<D:propstat><D:prop><D:getetag>"never"</D:getetag></D:prop><D:status>HTTP/1.1 403 Forbidden</D:status></D:propstat>
</D:response></D:multistatus>)");
    ASSERT_EQ(m.responses.size(), 1u);
    const DavProperties& p = m.responses[0].properties;
    EXPECT_TRUE(p.isCollection && p.isCalendar && !p.isAddressBook);
    EXPECT_EQ(p.displayName, "Family");
    // Component names come out in upper case, "vtodo" as "VTODO", and in the order of the
    // document.
    EXPECT_EQ(p.components, QStringList({"VEVENT", "VTODO"}));
    EXPECT_EQ(p.principal, "/dav/me/");
    EXPECT_EQ(p.calendarHome, "/dav/calendars/");
    EXPECT_EQ(p.addressBookHome, "/dav/books/");
    // The ETag "never" stands in the propstat with status 403, so it must not appear here.
    EXPECT_TRUE(p.etag.isEmpty());
}

// A multiget answer carries the body, CDATA or escaped.
TEST(MultistatusTest, MultigetData) {
    const Multistatus m = Read(R"(<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
<d:response><d:href>/c/1.ics</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag>
<c:calendar-data><![CDATA[BEGIN:VCALENDAR
END:VCALENDAR
]]></c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/c/2.ics</d:href><d:propstat><d:prop><c:calendar-data>A &amp; B</c:calendar-data></d:prop>
<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>)");
    ASSERT_EQ(m.responses.size(), 2u);
    // Line breaks inside the CDATA section are kept, including the last one before it closes.
    EXPECT_EQ(m.responses[0].properties.data, "BEGIN:VCALENDAR\nEND:VCALENDAR\n");
    EXPECT_EQ(m.responses[1].properties.data, "A & B");
}

// Each body breaks one rule, and the text of the refusal is checked too, so a body refused for
// some other reason fails the test.
TEST(MultistatusTest, RefusesWhatNoServerSends) {
    const QByteArray open = "<d:multistatus xmlns:d=\"DAV:\">";
    struct Case {
        const char* name;
        QByteArray body;
        const char* says;
    };
    // The limits are passed by the smallest step: kMaxXmlDepth nested elements inside the root
    // make one level too many, and the long href has one character more than kMaxValueChars. The
    // oversized body is only spaces, so "too large" has to be reported ahead of the missing root
    // element. An empty body counts as cut short, since the input ends before any root.
    const Case cases[] = {
        {"empty", "", "cut short"},
        {"another document", "<html><body>Login</body></html>", "not a WebDAV multistatus"},
        {"multistatus of another namespace", "<multistatus/>", "not a WebDAV multistatus"},
        {"cut short", open + "<d:response><d:href>/a</d:href>", "cut short"},
        {"not well-formed", open + "<d:response></d:multistatus>", "not well-formed"},
        {"document type", "<!DOCTYPE d [<!ENTITY x \"y\">]>" + open + "</d:multistatus>", "document type"},
        {"too deep",
         open + QByteArray("<x>").repeated(kMaxXmlDepth) + QByteArray("</x>").repeated(kMaxXmlDepth) +
             "</d:multistatus>",
         "too deep"},
        {"too long a value",
         open + "<d:response><d:href>" + QByteArray(kMaxValueChars + 1, 'a') +
             "</d:href></d:response></d:multistatus>",
         "too long"},
        {"too large", QByteArray(kMaxMultistatusBytes + 1, ' '), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second call to Refusal is evaluated only when the check fails, to print the actual
        // reason.
        EXPECT_TRUE(Refusal(c.body).contains(c.says)) << Refusal(c.body).toStdString();
    }
}

TEST(MultistatusTest, RefusesTooManyResponses) {
    QByteArray body = "<d:multistatus xmlns:d=\"DAV:\">";
    const QByteArray one = "<d:response><d:href>/a</d:href></d:response>";
    // One response over the limit. Each takes 44 bytes, and the whole body has to stay within
    // kMaxMultistatusBytes, or the refusal would be for size and not for the count.
    body += one.repeated(qsizetype(kMaxResponses) + 1) + "</d:multistatus>";
    EXPECT_TRUE(Refusal(body).contains("too many"));
}

// The code is the three-digit field after the HTTP version; a leading space and a missing reason
// phrase are accepted. Anything else gives 0: "200 OK" has no version, and "2000" is not shortened
// to 200.
TEST(MultistatusTest, StatusLines) {
    const std::pair<const char*, int> cases[] = {
        {"HTTP/1.1 200 OK", 200}, {" HTTP/1.1 404 Not Found", 404},
        {"HTTP/2 507", 507},      {"200 OK", 0},
        {"HTTP/1.1 2000", 0},     {"", 0},
    };
    for (const auto& [line, status] : cases)
        EXPECT_EQ(StatusOfLine(line), status) << line;
}

} // namespace
