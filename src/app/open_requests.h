#pragma once
// Opening a planner from the file manager while the program runs hands the file to the running copy, as
// the desktop's open request would: the first copy listens on a local socket in the user's private
// runtime folder, and a later start with a file sends it the file's absolute path and ends.
//
// The request is one line of UTF-8 text ending in "\n", at most kMaxRequest bytes; the listener answers
// "OK\n" once it has taken the file. A later start without a file sends the line "SHOW" instead, and the
// running copy brings its window back. The socket is open to the user alone.
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The socket's path: "tessarine-open-KEY" in `runtimeFolder`, the key standing for the user, the settings
// folder and the display. A copy started with other settings or on another display is a program of its
// own: it must not hand its file to a window the user does not see or that saves elsewhere.
QString OpenRequestSocket(const QString& runtimeFolder, uint user, const QString& settingsFolder,
                          const QString& display);
// The socket of this process: its user, its settings folder and its display, in its runtime folder.
QString DefaultOpenRequestSocket();

class OpenRequestListener : public QObject {
public:
    static constexpr int kMaxRequest = 16 * 1024;

    // `open` runs for each file received, after the sender has had its answer; with an empty path for a
    // request to show the window.
    explicit OpenRequestListener(std::function<void(const QString& path)> open, QObject* parent = nullptr);
    ~OpenRequestListener() override;

    // Starts listening at `socket`. False when another copy already listens there (or the socket cannot
    // be made); a socket left behind by a copy that ended without tidying up is replaced.
    bool Listen(const QString& socket);

private:
    void Accept();
    void Read(QLocalSocket* client);

    std::function<void(const QString&)> open_;
    QLocalServer* server_ = nullptr;
};

// The request line that hands `path` (made absolute) over, the show request for an empty path; none when
// the path cannot be sent in one.
std::optional<QByteArray> OpenRequestLine(const QString& path);
// The file a request line (with its "\n") names, empty for the show request; none when the line is no
// request: not one line ending in "\n", longer than kMaxRequest, or not an absolute path.
std::optional<QString> ParseOpenRequest(const QByteArray& line);

// True when a running copy listens at `socket`.
bool CopyListensAt(const QString& socket);

// Hands `path` (made absolute; empty: only show the window) to the copy listening at `socket`. True when that
// copy took it; false when none listens or it did not answer within `timeoutMs`.
bool SendOpenRequest(const QString& socket, const QString& path, int timeoutMs = 2000);
