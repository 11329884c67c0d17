/*
 * Runs one HTTP exchange at a time to its end and reduces the outcome to a DavReply. Send turns
 * away a URL that IsAllowedServerUrl rejects, adds the credentials when SameServer matches, and
 * blocks in a local event loop until the reply has finished. It then sorts the outcome: a failure
 * has status 0 and a text, while an HTTP answer keeps its status, even 404 or 500, with its body,
 * ETag and redirect target.
 */
#include "sync/dav_transport.h"

#include "resources/strings.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

bool IsAllowedServerUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

NetworkTransport::NetworkTransport(QUrl account, QString user, QString password, int timeoutMs)
    : account_(std::move(account)), timeoutMs_(timeoutMs) {
    if (!user.isEmpty())
        authorization_ = "Basic " + (user + u':' + password).toUtf8().toBase64();
    // Redirects are followed by the engine, which checks each target.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Ports are compared with the scheme's default filled in, so an https URL without a port matches
// one that spells out 443.
bool NetworkTransport::SameServer(const QUrl& url) const {
    return url.scheme() == account_.scheme() &&
           url.host().compare(account_.host(), Qt::CaseInsensitive) == 0 &&
           url.port(url.scheme() == QLatin1String("https") ? 443 : 80) ==
               account_.port(account_.scheme() == QLatin1String("https") ? 443 : 80);
}

DavReply NetworkTransport::Send(const DavRequest& request) {
    DavReply answer;
    if (!IsAllowedServerUrl(request.url)) {
        answer.failure = LoadString(StringId::SyncHttpsOnly);
        return answer;
    }
    QNetworkRequest out(request.url);
    out.setTransferTimeout(timeoutMs_);
    out.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!authorization_.isEmpty() && SameServer(request.url))
        out.setRawHeader("Authorization", authorization_);
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(name, value);
    // The reply reads from this buffer while it sends, so the buffer is declared before the
    // reply's owner and destroyed after it.
    QBuffer body;
    body.setData(request.body);
    body.open(QIODevice::ReadOnly);
    // Deleted here rather than later: a sync sends thousands of requests before any event loop runs again.
    const std::unique_ptr<QNetworkReply> owner(network_.sendCustomRequest(out, request.method, &body));
    QNetworkReply* reply = owner.get();
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
        if (received > kMaxReplyBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, and the loop would then
    // never quit.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Tested first because abort() also ends in OperationCanceledError, which would otherwise be
    // reported as a timeout.
    if (tooLarge) {
        answer.status = 0;
        answer.failure = LoadString(StringId::SyncTooLarge);
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        answer.status = 0;
        answer.failure = LoadString(StringId::SyncTimeout);
    } else if (answer.status == 0 ||
               (error != QNetworkReply::NoError && error >= QNetworkReply::ConnectionRefusedError &&
                error < QNetworkReply::ContentAccessDenied)) {
        // No status, or a failure below HTTP (refused, TLS, closed mid-answer): no answer to trust.
        answer.status = 0;
        answer.failure = reply->errorString();
    } else {
        answer.body = reply->readAll();
        answer.etag = reply->rawHeader("ETag");
        const QByteArray location = reply->rawHeader("Location");
        if (!location.isEmpty())
            answer.location = request.url.resolved(QUrl::fromEncoded(location));
        // A connection closed early can end an answer as if it were whole: its length tells.
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // With 1200 bytes announced and 900 read, the whole answer is dropped and status goes back
        // to 0. A HEAD answer announces a length without sending a body, so it is exempt.
        if (known && length != answer.body.size() && request.method != "HEAD") {
            answer = DavReply{};
            answer.failure = LoadString(StringId::SyncCutShort);
        }
    }
    return answer;
}
