/*
 * Adds a file to the desktop's XBEL bookmark list, or updates it there. AddRecentlyUsed loads the
 * existing document or starts an empty one, Record changes the nodes for one file and one
 * application, and the result replaces the old file in a single step. The helpers find or create
 * child elements by their literal prefixed tag names, because the document is parsed without
 * namespace processing.
 */
#include "app/recently_used.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kBookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString kMimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString kOwner = QStringLiteral("http://freedesktop.org");
constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

// The Z is literal text, so the time has to be turned into UTC first; the fixed 000 pads
// milliseconds to six digits, so .250 becomes .250000Z.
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

QDomElement ChildNamed(const QDomElement& parent, const QString& name) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.tagName() == name)
            return child;
    return {};
}

// A QDomElement is a handle to a shared node, so adding to the by-value parent changes the
// caller's document.
QDomElement ChildOrNew(QDomElement parent, const QString& name) {
    QDomElement child = ChildNamed(parent, name);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(name)).toElement();
    return child;
}

// The freedesktop metadata block of a bookmark, made when missing.
QDomElement Metadata(QDomElement bookmark) {
    QDomElement info = ChildOrNew(bookmark, QStringLiteral("info"));
    // An info element can hold metadata blocks from several owners; those of others are passed
    // over and stay as they are.
    for (QDomElement m = info.firstChildElement(QStringLiteral("metadata")); !m.isNull();
         m = m.nextSiblingElement(QStringLiteral("metadata")))
        if (m.attribute(QStringLiteral("owner")) == kOwner)
            return m;
    QDomElement metadata =
        info.appendChild(info.ownerDocument().createElement(QStringLiteral("metadata"))).toElement();
    metadata.setAttribute(QStringLiteral("owner"), kOwner);
    return metadata;
}

void Record(QDomDocument& document, const RecentlyUsedEntry& entry, const QDateTime& now) {
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(entry.path).toEncoded());
    const QString stamp = Stamp(now);
    QDomElement root = document.documentElement();
    QDomElement bookmark;
    for (QDomElement b = root.firstChildElement(QStringLiteral("bookmark")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bookmark")))
        if (b.attribute(QStringLiteral("href")) == href)
            bookmark = b;
    if (bookmark.isNull()) {
        bookmark = root.appendChild(document.createElement(QStringLiteral("bookmark"))).toElement();
        bookmark.setAttribute(QStringLiteral("href"), href);
        // Set when the bookmark is made and then left alone, so it keeps the first time while
        // modified and visited move on with each call.
        bookmark.setAttribute(QStringLiteral("added"), stamp);
    }
    bookmark.setAttribute(QStringLiteral("modified"), stamp);
    bookmark.setAttribute(QStringLiteral("visited"), stamp);

    QDomElement metadata = Metadata(bookmark);
    ChildOrNew(metadata, QStringLiteral("mime:mime-type"))
        .setAttribute(QStringLiteral("type"), entry.mimeType);
    QDomElement applications = ChildOrNew(metadata, QStringLiteral("bookmark:applications"));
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
    // A missing or non-numeric count reads as 0, so a new application starts at 1 and one that
    // stands at 4 goes to 5.
    application.setAttribute(QStringLiteral("count"),
                             QString::number(application.attribute(QStringLiteral("count")).toInt() + 1));
}

} // namespace

QString RecentlyUsedFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

bool AddRecentlyUsed(const QString& file, const RecentlyUsedEntry& entry, const QDateTime& now) {
    QDomDocument document;
    QFile existing(file);
    if (existing.exists()) {
        // The size is checked before parsing, since the whole file becomes a tree in memory; the
        // limit is 8388608 bytes.
        if (existing.size() > kMaxFileSize || !existing.open(QIODevice::ReadOnly))
            return false;
        if (!document.setContent(&existing) || document.documentElement().tagName() != QStringLiteral("xbel"))
            return false;
        existing.close();
    } else {
        document = EmptyBookmarks();
        // The folder may not exist yet; if it can't be made, opening the output below fails and
        // the caller gets false.
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
    Record(document, entry, now);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The write needs no check of its own: QSaveFile remembers a failed write, and commit then
    // returns false and leaves the old file in place.
    out.write(document.toByteArray(2));
    return out.commit();
}
