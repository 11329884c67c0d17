#pragma once
// The desktop's list of recently used files (the freedesktop "recently-used.xbel" bookmark file that file
// managers and file dialogs read): a planner opened or saved here appears there too.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

struct RecentlyUsedEntry {
    QString path;     // an absolute file path
    QString mimeType; // the file's type
    QString appName;  // the application, as the desktop lists it
    QString appExec;  // how the desktop starts it on the file, e.g. "tessarine %u"
};

// The bookmark file of this user ($XDG_DATA_HOME/recently-used.xbel).
QString RecentlyUsedFile();

// Adds `entry` to the bookmark file at `file`, or updates its times and this application's count when the
// file is listed already; other applications' entries stay as they are. A bookmark file that cannot be
// read as one is left untouched (false), and so is a file past a few megabytes. The file is replaced whole,
// never half written.
bool AddRecentlyUsed(const QString& file, const RecentlyUsedEntry& entry,
                     const QDateTime& now = QDateTime::currentDateTimeUtc());

// The bookmark file `bookmarks` (none: a new list) with `entry` recorded as AddRecentlyUsed records it;
// nothing when the bytes are no bookmark list.
std::optional<QByteArray> RecordRecentlyUsed(const std::optional<QByteArray>& bookmarks,
                                             const RecentlyUsedEntry& entry, const QDateTime& now);
