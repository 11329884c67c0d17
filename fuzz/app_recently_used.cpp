// Bytes as the desktop's "recently-used.xbel", which every program of the session writes: reading it to
// record a planner must stay safe on any bytes, what we write must read back, and recording the same file
// again changes only its count.
#include "app/recently_used.h"

#include <QDomDocument>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

const RecentlyUsedEntry kEntry{QStringLiteral("/home/ann/Plans/2027 <&> ü.zmt"),
                               QStringLiteral("application/x-zemrik-tessarine"),
                               QStringLiteral("Zemrik Tessarine"), QStringLiteral("tessarine %u")};

// This program's count where a record keeps it: on the last bookmark of the planner's address, in its first
// "info", its first freedesktop "metadata" and that one's first application list, the last entry of this
// program (another program may have left other bookmarks and blocks around it); -1 when the bytes do not
// read, 0 when there is no such entry.
qint64 CountOf(const QByteArray& bookmarks) {
    QDomDocument document;
    if (!document.setContent(bookmarks))
        return -1;
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(kEntry.path).toEncoded());
    QDomElement bookmark;
    for (QDomElement b = document.documentElement().firstChildElement(QStringLiteral("bookmark"));
         !b.isNull(); b = b.nextSiblingElement(QStringLiteral("bookmark")))
        if (b.attribute(QStringLiteral("href")) == href)
            bookmark = b;
    QDomElement metadata =
        bookmark.firstChildElement(QStringLiteral("info")).firstChildElement(QStringLiteral("metadata"));
    while (!metadata.isNull() &&
           metadata.attribute(QStringLiteral("owner")) != QStringLiteral("http://freedesktop.org"))
        metadata = metadata.nextSiblingElement(QStringLiteral("metadata"));
    qint64 count = 0;
    const QString application = QStringLiteral("bookmark:application");
    for (QDomElement a = metadata.firstChildElement(QStringLiteral("bookmark:applications"))
                             .firstChildElement(application);
         !a.isNull(); a = a.nextSiblingElement(application))
        if (a.attribute(QStringLiteral("name")) == kEntry.appName)
            count = a.attribute(QStringLiteral("count")).toInt();
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDateTime now(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC);
    const std::optional<QByteArray> first =
        RecordRecentlyUsed(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), kEntry, now);
    if (!first)
        return 0;
    const std::optional<QByteArray> second = RecordRecentlyUsed(*first, kEntry, now);
    if (!second)
        std::abort(); // what we write, we must read
    // One count goes up by one, unless it stands at the top of its range already.
    const qint64 count = CountOf(*first);
    if (count < 1 || (CountOf(*second) != count + 1 && count < std::numeric_limits<int>::max()))
        std::abort();
    return 0;
}
