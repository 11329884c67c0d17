#pragma once
// The HTTP exchanges of a sync: one request, one answer. The engine speaks through the DavTransport
// interface; NetworkTransport is the real one, on Qt Network.
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <utility>

struct DavRequest {
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct DavReply {
    int status = 0; // the HTTP status; 0 when no answer came (see failure)
    QByteArray body;
    QByteArray etag; // the ETag header, when the server gave one
    QUrl location;   // a redirect's target, resolved against the request
    QString failure; // why no answer came: the network, TLS, a timeout, an answer too large

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

class DavTransport {
public:
    virtual ~DavTransport() = default;
    virtual DavReply Send(const DavRequest& request) = 0;
};

// Where a sync may send a password: https anywhere, plain http only to this machine.
bool IsAllowedServerUrl(const QUrl& url);

// Answers larger than this are given up.
inline constexpr qint64 kMaxReplyBytes = qint64(64) << 20;

// Sends each request with Qt Network and waits for its answer in a local event loop. The password goes
// only to the scheme, host and port of the account's URL (never to a server a redirect names), TLS errors
// are never ignored, and a request that stalls longer than the timeout fails.
class NetworkTransport : public DavTransport {
public:
    NetworkTransport(QUrl account, QString user, QString password, int timeoutMs);
    DavReply Send(const DavRequest& request) override;

private:
    bool SameServer(const QUrl& url) const;

    QNetworkAccessManager network_;
    QUrl account_;
    QByteArray authorization_;
    int timeoutMs_;
};
