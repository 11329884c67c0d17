// Bytes as the desktop's "recently-used.xbel", which every program of the session writes: reading it to
// record a planner must stay safe on any bytes, what we write must read back, and recording the same file
// again changes only its count.
#include "app/recently_used.h"

#include <QDomDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const RecentlyUsedEntry kEntry{QStringLiteral("/home/ann/Plans/2027 <&> ü.zmt"),
                               QStringLiteral("application/x-zemrik-tessarine"),
                               QStringLiteral("Zemrik Tessarine"), QStringLiteral("tessarine %u")};

// This program's count on the planner's bookmark, or -1 when it has none.
int CountOf(const QByteArray& bookmarks) {
    QDomDocument document;
    if (!document.setContent(bookmarks))
        return -1;
    const QDomNodeList applications = document.elementsByTagName(QStringLiteral("bookmark:application"));
    int count = -1;
    for (int i = 0; i < applications.size(); ++i) {
        const QDomElement application = applications.at(i).toElement();
        if (application.attribute(QStringLiteral("name")) == kEntry.appName)
            count = std::max(count, application.attribute(QStringLiteral("count")).toInt());
    }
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
    const int count = CountOf(*first);
    if (count < 1 || CountOf(*second) != count + 1)
        std::abort();
    return 0;
}
