// Where the transport sends a password, and what it takes for an answer.
#include "sync/dav_transport.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// The host must match as a whole: 127.0.0.1.example.org only begins like the loopback address and
// is refused. Loopback alone is not enough either, as the ftp case shows, and a bare word such as
// "calendar" has no scheme or host at all.
TEST(DavTransportTest, PasswordsGoOnlyOverHttpsOrToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://dav.example.org/cal/", true},
        {"http://127.0.0.1:5232/cal/", true},
        {"http://localhost:5232/", true},
        {"http://[::1]:5232/", true},
        {"http://dav.example.org/cal/", false},
        {"http://192.168.1.2/cal/", false},
        {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"calendar", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(IsAllowedServerUrl(QUrl(url)), allowed) << url;
}

// A server on this machine that records the first request it is sent and answers it with `answer`.
class OneShotServer {
public:
    // The server has no thread of its own. Its handlers run on the test's thread, so it answers
    // while Send processes events there.
    explicit OneShotServer(QByteArray answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                // The header may arrive in pieces, so they are gathered until the blank line that
                // ends it. A request body is not waited for.
                request_ += socket->readAll();
                if (request_.contains("\r\n\r\n")) {
                    socket->write(answer_);
                    // Closes only after the pending bytes of the answer are written.
                    socket->disconnectFromHost();
                }
            });
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    const QByteArray& Request() const { return request_; }

private:
    QTcpServer server_;
    QByteArray answer_;
    QByteArray request_;
};

// Content-Length matches the two bytes of "ok", so this answer is complete. The quotes are part of
// the ETag, and the test expects them back.
const QByteArray kOk = "HTTP/1.1 200 OK\r\nETag: \"7\"\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

TEST(DavTransportTest, PasswordGoesOnlyToTheAccountsServer) {
    OneShotServer account(kOk), other(kOk);
    const QUrl accountUrl(QStringLiteral("http://127.0.0.1:%1/cal/").arg(account.Port()));
    NetworkTransport transport(accountUrl, "ann", "pass word", 5000);
    const DavReply reply = transport.Send(DavRequest{"GET", accountUrl, {}, {}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.etag, "\"7\"");
    EXPECT_EQ(reply.body, "ok");
    EXPECT_TRUE(account.Request().contains("Authorization: Basic " + QByteArray("ann:pass word").toBase64()));

    // Another port is another server, as a redirect or an href might name.
    transport.Send(
        DavRequest{"GET", QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(other.Port())), {}, {}});
    // Shows that the request did arrive; without this the missing header below would prove
    // nothing.
    EXPECT_FALSE(other.Request().isEmpty());
    EXPECT_FALSE(other.Request().contains("Authorization"));
}

TEST(DavTransportTest, AnswersCutShortAreNoAnswers) {
    // Announces 500 bytes, sends 8 and closes. The 207 has been received by then, yet the reply
    // must have status 0 and a failure text, so that a caller never reads half a listing as a
    // whole one.
    OneShotServer server(
        "HTTP/1.1 207 Multi-Status\r\nContent-Length: 500\r\nConnection: close\r\n\r\n<d:multi");
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/cal/").arg(server.Port()));
    NetworkTransport transport(url, {}, {}, 5000);
    const DavReply reply = transport.Send(DavRequest{"PROPFIND", url, {}, {}});
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.failure.isEmpty());
}

} // namespace
