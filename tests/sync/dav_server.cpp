/*
 * Runs a CalDAV and CardDAV server as a child process on the loopback address and drives a
 * separate Python client against it. Start must come first: it settles the port that Root puts in
 * the URL, and Phone hands that URL and the credentials to the client script. The calls that make
 * collections, list them or run batches go through Phone and rest on its null result for failure.
 * Port and temporary folder outlive Stop, so a second Start serves the same data at the same URLs.
 */
#include "dav_server.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cstdio>

namespace {

// Binding to port 0 lets the system choose a free port. The probe closes when it leaves scope,
// which frees the number for the server.
int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A short write counts as failure. The file closes on return, so its text is flushed before the
// server process reads it.
bool Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

DavServer::DavServer() : xandikos_(qgetenv("TESSARINE_DAV_SERVER") == "xandikos") {
    // Phone still passes both as empty arguments, so the script finds its command at the same
    // position for either server.
    if (xandikos_)
        user_.clear(), password_.clear();
}

DavServer::~DavServer() {
    Stop();
}

bool DavServer::Start() {
    // Chosen only once: calendar URLs handed out before a Stop must still be valid after the next
    // Start.
    if (port_ == 0)
        port_ = FreePort();
    process_ = std::make_unique<QProcess>();
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    const QString root = dir_.filePath(QStringLiteral("storage"));
    if (xandikos_) {
        process_->start(QStringLiteral("/usr/bin/xandikos"),
                        {"-d", root, "-l", "127.0.0.1", "-p", QString::number(port_), "--autocreate"});
    } else {
        const QString users = dir_.filePath(QStringLiteral("users"));
        const QString config = dir_.filePath(QStringLiteral("config"));
        if (!Write(users, (user_ + u':' + password_ + u'\n').toUtf8()) ||
            !Write(config, QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                          "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                                          "htpasswd_encryption = plain\n"
                                          "[rights]\ntype = owner_only\n"
                                          "[storage]\nfilesystem_folder = %3\n"
                                          "[logging]\nlevel = critical\n")
                               .arg(port_)
                               .arg(users, root)
                               .toUtf8()))
            return false;
        process_->start(QStringLiteral("/usr/bin/python3"), {"-m", "radicale", "--config", config});
    }
    if (!process_->waitForStarted(10000))
        return false;
    // A started process is not yet listening, so the port itself is tried, up to 200 times with at
    // most 100 ms for the connection and a 50 ms pause: about 30 seconds at worst.
    for (int i = 0; i < 200; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port_));
        if (socket.waitForConnected(100))
            return true;
        if (process_->state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

void DavServer::Stop() {
    if (!process_ || process_->state() == QProcess::NotRunning)
        return;
    // Waiting after the kill lets the process end and give up its port before a later Start binds
    // it again.
    process_->kill();
    process_->waitForFinished(5000);
}

QUrl DavServer::Root() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_));
}

QString DavServer::Phone(const QStringList& arguments, const QByteArray& input) const {
    QProcess phone;
    phone.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(TESSARINE_SOURCE_DIR "/tests/sync/phone.py"), Root().toString(),
                            user_, password_} +
                    arguments);
    phone.write(input);
    phone.closeWriteChannel();
    if (!phone.waitForFinished(60000) || phone.exitStatus() != QProcess::NormalExit ||
        phone.exitCode() != 0) {
        // What the phone could not do is part of the failure the test reports.
        std::fputs(phone.readAllStandardError().constData(), stderr);
        return {};
    }
    const QString out = QString::fromUtf8(phone.readAllStandardOutput()).trimmed();
    // Callers test isNull() for failure, so a command that succeeds and prints nothing must return
    // an empty string that is not null.
    return out.isNull() ? QStringLiteral("") : out;
}

bool DavServer::PhoneBatch(const QList<QStringList>& commands) const {
    QByteArray input;
    // The words {"delete", url, "u1"} become one line with tabs between them, so no word may hold
    // a tab or a line break.
    for (const QStringList& words : commands)
        input += words.join(u'\t').toUtf8() + '\n';
    return !Phone({QStringLiteral("batch")}, input).isNull();
}

QUrl DavServer::MakeCalendar(const QString& name) const {
    return QUrl(Phone({QStringLiteral("make-calendar"), name}));
}

QUrl DavServer::MakeAddressBook(const QString& name) const {
    return QUrl(Phone({QStringLiteral("make-addressbook"), name}));
}

QStringList DavServer::List(const QUrl& url, bool cards) const {
    const QString out =
        Phone({cards ? QStringLiteral("list-cards") : QStringLiteral("list"), url.toString()});
    // Splitting an empty string would give one empty row, not none. A failed command gives an
    // empty list too.
    return out.isEmpty() ? QStringList() : out.split(u'\n');
}
