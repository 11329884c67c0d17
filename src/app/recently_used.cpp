/*
 * Enters a file in the desktop's XBEL list of recently used files, which other programs write too.
 * AddRecentlyUsed reads the list, RecordRecentlyUsed parses it and changes it in memory, and the
 * new bytes go back through an AtomicFile. The bookmark of the file is updated or added, and the
 * other bookmarks stay in the document. A list that cannot be read or understood is not replaced.
 */
#include "app/recently_used.h"

#include "platform/atomic_file.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kOwner = QStringLiteral("http://freedesktop.org");
constexpr std::size_t kMaxFileSize = 8 * 1024 * 1024;

// Qt's time has milliseconds, so three fixed zeros fill it up to microseconds: 14:05:09.123 at two
// hours ahead of UTC becomes 12:05:09.123000Z.
QString Stamp(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
}

QDomDocument EmptyBookmarks() {
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("xbel"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("xmlns:bookmark"), kBookmarkNs);
    root.setAttribute(QStringLiteral("xmlns:mime"), kMimeNs);
    document.appendChild(root);
    return document;
}

// Compares the whole tag name with its prefix, as the document is parsed without namespace
// handling. Gives a null element when no child matches.
QDomElement ChildNamed(const QDomElement& parent, const QString& name) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.tagName() == name)
            return child;
    return {};
}

// A QDomElement is a handle on a shared node, so a change through the copy passed here still
// reaches the document.
QDomElement ChildOrNew(QDomElement parent, const QString& name) {
    QDomElement child = ChildNamed(parent, name);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(name)).toElement();
    return child;
}

// The freedesktop metadata block of a bookmark, made when missing.
QDomElement Metadata(QDomElement bookmark) {
    // A bookmark can hold metadata blocks of several owners; one with another owner is passed over
    // and left alone.
    QDomElement info = ChildOrNew(bookmark, QStringLiteral("info"));
    for (QDomElement m = info.firstChildElement(QStringLiteral("metadata")); !m.isNull();
         m = m.nextSiblingElement(QStringLiteral("metadata")))
        if (m.attribute(QStringLiteral("owner")) == kOwner)
            return m;
    QDomElement metadata =
        info.appendChild(info.ownerDocument().createElement(QStringLiteral("metadata"))).toElement();
    metadata.setAttribute(QStringLiteral("owner"), kOwner);
    return metadata;
}

// Updates the bookmark in place when there is one, so that entries of other applications inside it
// survive.
void Record(QDomDocument& document, const RecentlyUsedEntry& entry, const QDateTime& now) {
    // Bookmarks are matched by this encoded text, in which a space in the path is written %20, so
    // it must be built the same way each time.
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(entry.path).toEncoded());
    const QString stamp = Stamp(now);
    QDomElement root = document.documentElement();
    QDomElement bookmark;
    // The search runs to the end: if an href occurs twice, the last bookmark is the one updated.
    for (QDomElement b = root.firstChildElement(QStringLiteral("bookmark")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bookmark")))
        if (b.attribute(QStringLiteral("href")) == href)
            bookmark = b;
    if (bookmark.isNull()) {
        bookmark = root.appendChild(document.createElement(QStringLiteral("bookmark"))).toElement();
        bookmark.setAttribute(QStringLiteral("href"), href);
        // Set for a new bookmark only, so the time of the first entry is kept while the two stamps
        // below move on.
        bookmark.setAttribute(QStringLiteral("added"), stamp);
    }
    bookmark.setAttribute(QStringLiteral("modified"), stamp);
    bookmark.setAttribute(QStringLiteral("visited"), stamp);

    QDomElement metadata = Metadata(bookmark);
    ChildOrNew(metadata, QStringLiteral("mime:mime-type"))
        .setAttribute(QStringLiteral("type"), entry.mimeType);
    QDomElement applications = ChildOrNew(metadata, QStringLiteral("bookmark:applications"));
    // Each application has its own entry, found by name, with its own count and time.
    QDomElement application;
    for (QDomElement a = applications.firstChildElement(QStringLiteral("bookmark:application")); !a.isNull();
         a = a.nextSiblingElement(QStringLiteral("bookmark:application")))
        if (a.attribute(QStringLiteral("name")) == entry.appName)
            application = a;
    if (application.isNull()) {
        application = applications.appendChild(document.createElement(QStringLiteral("bookmark:application")))
                          .toElement();
        application.setAttribute(QStringLiteral("name"), entry.appName);
    }
    application.setAttribute(QStringLiteral("exec"), QStringLiteral("'%1'").arg(entry.appExec));
    application.setAttribute(QStringLiteral("modified"), stamp);
    // Another program's count can be any number: one at the top of the range stays there.
    const int count = std::max(application.attribute(QStringLiteral("count")).toInt(), 0);
    // A count that is missing, no number or too big for an int reads as 0, and a negative one is
    // raised to 0, so these become 1; 7 becomes 8.
    application.setAttribute(QStringLiteral("count"),
                             QString::number(count < std::numeric_limits<int>::max() ? count + 1 : count));
}

} // namespace

QString RecentlyUsedFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

// No value for `bookmarks` means that there is no list yet and a new one is begun. An empty array
// is different: it does not parse, so nothing is returned.
std::optional<QByteArray> RecordRecentlyUsed(const std::optional<QByteArray>& bookmarks,
                                             const RecentlyUsedEntry& entry, const QDateTime& now) {
    QDomDocument document;
    if (!bookmarks)
        document = EmptyBookmarks();
    else if (!document.setContent(*bookmarks) ||
             document.documentElement().tagName() != QStringLiteral("xbel"))
        return std::nullopt;
    Record(document, entry, now);
    QByteArray written = document.toByteArray(2);
    // Qt reads some lists it cannot write back readably (a processing instruction holding NULs): such a
    // list is left as the other program wrote it rather than replaced by one that no program can read.
    if (QDomDocument check; !check.setContent(written))
        return std::nullopt;
    return written;
}

bool AddRecentlyUsed(const QString& file, const RecentlyUsedEntry& entry, const QDateTime& now) {
    std::optional<QByteArray> bookmarks;
    if (QFileInfo::exists(file)) {
        // Another program's file: only a regular one of a bounded size, and a FIFO there must not block.
        bookmarks = RegularFile::ReadSmallFile(file, kMaxFileSize);
        // Going on without the contents would start a new list and wipe out the bookmarks of other
        // programs.
        if (!bookmarks)
            return false;
    } else {
        // The data folder may not exist yet, and the file is to be created in it.
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
    const std::optional<QByteArray> bytes = RecordRecentlyUsed(bookmarks, entry, now);
    if (!bytes)
        return false;
    // It lists the files the user works on: readable by its owner only.
    AtomicFile out;
    // The order matters: the file is made private before any data is in it, and Commit is reached
    // only once all bytes are written. The first step that fails ends the chain with false.
    return out.Open(file, AtomicFile::Place::FollowLinks) && RegularFile::MakePrivate(out.Handle()) &&
           out.Write(bytes->constData(), bytes->size()) && out.Commit();
}
