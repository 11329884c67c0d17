#include "app/fortune_cookie_file.h"

#include "platform/codepage1252.h"
#include "platform/regular_file.h"
#include "platform/setting_entries.h"

#include <QDateTime>
#include <QFileInfo>

#include <limits>

namespace {

constexpr qint64 kMaxLineBytes = 999;
// A cookie is a short saying: a file without separators cannot make one grow without bound, nor make
// finding its end read more than a bounded stretch of the file; the next cookie goes on from there.
constexpr qsizetype kMaxCookieBytes = 64 * 1024;
constexpr qint64 kMaxCookieScan = 1024 * 1024;
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

} // namespace

FortuneCookieFile::FortuneCookieFile(const QString& path) : file_(path) {
    const qint64 remembered = Settings::Read(Settings::kFortuneCookieFilePos);
    // Only a regular file: a pipe or a device named by the setting must neither block nor feed cookies
    // for ever.
    RegularFile::Failure failure;
    const int fd = RegularFile::Open(path, RegularFile::Access::Read, failure);
    if (fd < 0 || !file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            RegularFile::Close(fd);
        state_ = State::NotFound;
        return;
    }
    qint64 offset = remembered;
    const QString stamp = TimeStampOf(path);
    if (stamp != Settings::Read(Settings::kFortuneCookieTimeStamp)) {
        Settings::Write(Settings::kFortuneCookieTimeStamp, stamp);
        offset = 0;
    }
    if (offset < 0 || !file_.seek(offset)) {
        state_ = State::Unreadable;
        return;
    }
    state_ = State::Ready;
    ReadNext();
}

FortuneCookieFile::~FortuneCookieFile() {
    if (!file_.isOpen())
        return;
    const qint64 offset = file_.pos();
    if (offset >= 0 && offset <= std::numeric_limits<int>::max())
        Settings::Write(Settings::kFortuneCookieFilePos, static_cast<int>(offset));
    file_.close();
}

QString FortuneCookieFile::TimeStampOf(const QString& path) {
    return QFileInfo(path).lastModified().toUTC().toString(Qt::ISODateWithMs).trimmed();
}

std::optional<FortuneCookieFile::Line> FortuneCookieFile::ReadLine() {
    Line line{file_.readLine(kMaxLineBytes + 1)};
    if (line.bytes.isEmpty())
        return std::nullopt;
    line.complete = line.bytes.endsWith('\n');
    if (line.complete)
        line.bytes.chop(line.bytes.endsWith("\r\n") ? 2 : 1);
    // Editors write a byte order mark before UTF-8 text, and files joined together keep each one's: it
    // must neither hide the "#" of a separator nor show a separator as the start of a cookie.
    while (line.bytes.startsWith(kUtf8Bom))
        line.bytes.remove(0, 3);
    return line;
}

bool FortuneCookieFile::ReadNext() {
    if (!file_.isOpen())
        return false;
    QByteArray bytes;
    bool wrapped = false;
    bool anyLine = false;
    qint64 scanned = 0;
    while (scanned < kMaxCookieScan) {
        const qint64 before = file_.pos();
        const std::optional<Line> line = ReadLine();
        if (!line) {
            // The end of the file ends a cookie that has begun; the next one starts from the top. At the
            // end before any line, go on from the top, once, so that an empty file cannot loop.
            if (anyLine || wrapped)
                break;
            if (!file_.seek(0)) {
                state_ = State::Unreadable;
                return false;
            }
            wrapped = true;
            continue;
        }
        anyLine = true;
        scanned += file_.pos() - before;
        if (line->bytes.startsWith('#'))
            break;
        if (bytes.size() < kMaxCookieBytes) {
            bytes += line->bytes;
            if (line->complete)
                bytes += '\n';
        }
    }
    // The cookie is a stretch of lines read byte by byte: a UTF-16 mark before it would turn its bytes, and a
    // separator among them, into other text.
    cookie_ = DecodeEightBitText(bytes);
    state_ = State::Ready;
    return true;
}
