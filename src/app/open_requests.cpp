#include "app/open_requests.h"

#include "platform/settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace {

const QByteArray kAnswer = QByteArrayLiteral("OK\n");
// Asks the running copy to bring its window back, for a later start without a file.
const QByteArray kShowRequest = QByteArrayLiteral("SHOW\n");
constexpr int kClientTimeoutMs = 5000;

} // namespace

QString OpenRequestSocket(const QString& runtimeFolder, uint user, const QString& settingsFolder,
                          const QString& display) {
    // Hashed: a socket's path is short (108 bytes), a settings folder's need not be. Each part is closed
    // by a NUL, which no path or display name holds, so no two sets of parts run together the same way.
    QCryptographicHash key(QCryptographicHash::Sha256);
    for (const QString& part : {QString::number(user), QDir::cleanPath(settingsFolder), display}) {
        key.addData(part.toUtf8());
        key.addData(QByteArrayView("\0", 1));
    }
    return QDir(runtimeFolder)
        .filePath(QStringLiteral("tessarine-open-") + QString::fromLatin1(key.result().toHex().left(16)));
}

QString DefaultOpenRequestSocket() {
    // The runtime folder belongs to the user alone (Qt makes one with mode 0700 when the session has none).
    const QString display = QGuiApplication::platformName() + u':' + qEnvironmentVariable("WAYLAND_DISPLAY") +
                            u':' + qEnvironmentVariable("DISPLAY");
    return OpenRequestSocket(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), ::getuid(),
                             QFileInfo(Settings::FileName()).absolutePath(), display);
}

OpenRequestListener::OpenRequestListener(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

OpenRequestListener::~OpenRequestListener() = default;

bool CopyListensAt(const QString& socket) {
    QLocalSocket probe;
    probe.connectToServer(socket);
    return probe.waitForConnected(500);
}

bool OpenRequestListener::Listen(const QString& socket) {
    if (CopyListensAt(socket))
        return false; // a running copy answers there
    QLocalServer::removeServer(socket);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socket)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    return true;
}

void OpenRequestListener::Accept() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Read(client); });
        // A sender that never finishes its line is dropped.
        QTimer::singleShot(kClientTimeoutMs, client, [client] { client->abort(); });
        // Data may have come in before readyRead was connected, so what is already there is read
        // at once.
        if (client->bytesAvailable() > 0)
            Read(client);
    }
}

void OpenRequestListener::Read(QLocalSocket* client) {
    if (!client->canReadLine()) {
        if (client->bytesAvailable() > kMaxRequest)
            client->abort();
        return;
    }
    const std::optional<QString> request = ParseOpenRequest(client->readLine(kMaxRequest + 1));
    if (!request) {
        client->abort();
        return;
    }
    const QString path = *request;
    client->write(kAnswer);
    client->flush();
    client->disconnectFromServer();
    // The open may ask questions in dialogs of its own: it runs once this socket's event is over.
    QTimer::singleShot(0, this, [this, path] { open_(path); });
}

std::optional<QByteArray> OpenRequestLine(const QString& path) {
    if (path.isEmpty())
        return kShowRequest;
    QByteArray request = QFileInfo(path).absoluteFilePath().toUtf8();
    if (request.isEmpty() || request.size() >= OpenRequestListener::kMaxRequest || request.contains('\n') ||
        request.contains('\0'))
        return std::nullopt;
    return request.append('\n');
}

std::optional<QString> ParseOpenRequest(const QByteArray& line) {
    if (line.size() > OpenRequestListener::kMaxRequest || !line.endsWith('\n') || line.count('\n') != 1)
        return std::nullopt;
    if (line == kShowRequest)
        return QString();
    const QString path = QString::fromUtf8(line.chopped(1));
    if (path.isEmpty() || !QFileInfo(path).isAbsolute() || path.contains(QChar(u'\0')))
        return std::nullopt;
    return path;
}

bool SendOpenRequest(const QString& socket, const QString& path, int timeoutMs) {
    const std::optional<QByteArray> request = OpenRequestLine(path);
    if (!request)
        return false;
    QLocalSocket server;
    server.connectToServer(socket);
    if (!server.waitForConnected(timeoutMs))
        return false;
    server.write(*request);
    if (!server.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (answer.size() < kAnswer.size() && server.waitForReadyRead(timeoutMs))
        answer += server.readAll();
    return answer == kAnswer;
}
