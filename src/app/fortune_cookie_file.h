#pragma once
// The walk through the fortune cookie file: one cookie after another in file order, the position kept
// in the settings between runs, back to the top when the file ends or is replaced. Cookies are the lines
// between separator lines, which begin with "#"; in a file without them a cookie ends after a bounded
// stretch, so that no cookie takes long to find. Only a regular file is read.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

class FortuneCookieFile {
public:
    enum class State {
        Ready,      // a cookie has been read
        NotFound,   // the file cannot be opened
        Unreadable, // moving in the file failed
    };

    // Opens the file and reads the cookie at the remembered position (from the top when the file's
    // modification time differs from the one last seen, which is then recorded).
    explicit FortuneCookieFile(const QString& path);
    // Remembers the position of the next cookie when the file is open.
    ~FortuneCookieFile();
    FortuneCookieFile(const FortuneCookieFile&) = delete;
    FortuneCookieFile& operator=(const FortuneCookieFile&) = delete;

    State GetState() const { return state_; }
    bool IsOpen() const { return file_.isOpen(); }
    // The cookie read last, line ends included.
    const QString& Cookie() const { return cookie_; }
    // Reads the cookie that follows, wrapping to the top at the end of the file. False when the file
    // could not be moved in (the state is then Unreadable).
    bool ReadNext();
    // Where the next cookie begins.
    qint64 Offset() const { return file_.isOpen() ? file_.pos() : -1; }

    // The file's modification time as it is recorded in the settings.
    static QString TimeStampOf(const QString& path);

private:
    // One line of at most 999 bytes, without its line end or a leading byte order mark, and whether its
    // line end was there; none at the end of the file.
    struct Line {
        QByteArray bytes;
        bool complete = false;
    };
    std::optional<Line> ReadLine();

    QFile file_;
    QString cookie_;
    State state_ = State::NotFound;
};
