#pragma once
// Reading a WebDAV multistatus answer (RFC 4918, with the CalDAV, CardDAV and collection-synchronization
// properties a sync asks for) with QXmlStreamReader. The reader is bounded for any input: the body's
// size, the number of responses, the nesting depth and the length of every value are checked as it reads.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

// The properties of one resource that a sync reads; those the server did not give stay empty.
struct DavProperties {
    QByteArray etag;
    QString displayName;
    bool isCollection = false;
    bool isCalendar = false;
    bool isAddressBook = false;
    QString principal;       // current-user-principal
    QString calendarHome;    // calendar-home-set
    QString addressBookHome; // addressbook-home-set
    QStringList components;  // supported-calendar-component-set: VEVENT, VTODO...
    QString syncToken;       // a collection's own sync-token property
    QByteArray data;         // calendar-data or address-data of a multiget or report
};

struct DavResponse {
    QString href;             // as the server wrote it, percent-encoded
    int status = 200;         // the response's own status (404 for a member a sync-collection report removed)
    DavProperties properties; // from the propstat blocks with a 2xx status only
};

struct Multistatus {
    std::vector<DavResponse> responses;
    QString syncToken; // the report's new sync token, when it is a sync-collection report
};

// Bounds on what one answer may hold.
inline constexpr qsizetype kMaxMultistatusBytes = qsizetype(64) << 20;
inline constexpr std::size_t kMaxResponses = 200000;
inline constexpr int kMaxXmlDepth = 32;
inline constexpr qsizetype kMaxValueChars = qsizetype(16) << 20;

// Reads `body`. False, with `error` saying why, when it is no multistatus, is damaged or truncated, or
// exceeds a bound; `out` is then left empty.
bool ReadMultistatus(const QByteArray& body, Multistatus& out, QString& error);

// The status code of an HTTP status line ("HTTP/1.1 404 Not Found" gives 404); 0 when it has none.
int StatusOfLine(const QString& line);
