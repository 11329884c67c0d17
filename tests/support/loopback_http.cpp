/*
 * Answers requests on the loopback address from a table of paths. Each connection's bytes gather
 * on its socket until the request head is complete; then one answer is written and the connection
 * closed.
 */
#include "support/loopback_http.h"

#include <QTcpSocket>

// Port 0 lets the system pick a free port, which Url reads back.
LoopbackHttp::LoopbackHttp() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Respond(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LoopbackHttp::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

void LoopbackHttp::Respond(QTcpSocket* socket) {
    // The request so far is kept on the socket until its head is whole.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    // Counted once the head is whole, whether or not the path is known.
    ++requests_;
    // "GET /a HTTP/1.1" gives the path "/a", including any query.
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    const auto found = answers_.constFind(path);
    const Answer answer = found != answers_.cend() ? *found : Answer{404, {}, "not here"};
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                  " Answer\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                  "\r\nConnection: close\r\n" + answer.headers + "\r\n" + answer.body);
    socket->disconnectFromHost();
}
