#pragma once
// A small HTTP server on 127.0.0.1 for tests of what the program fetches: each path answers with the
// status, extra header lines and body it was given; every other path answers 404. It answers from the
// event loop, so a test waits for what it fetches with QTest::qWaitFor.
#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

class LoopbackHttp : public QTcpServer {
public:
    struct Answer {
        int status = 200;
        QByteArray headers; // "Name: value\r\n" lines
        QByteArray body;
    };

    LoopbackHttp();
    void Serve(const QString& path, Answer answer) { answers_.insert(path, std::move(answer)); }
    QUrl Url(const QString& path) const;
    int Requests() const { return requests_; }

private:
    void Respond(QTcpSocket* socket);

    QHash<QString, Answer> answers_;
    int requests_ = 0;
};
