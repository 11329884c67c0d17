#pragma once
// The earlier versions of a planner, each kept when a save replaces it: dated copies in a folder of the
// planner's own, "<root>/<file name> <key>/<base name> yyyy-MM-dd HH-mm-ss.zmt", where the key tells
// apart planners of the same name in different folders and the date is when that version was saved.
#include <QDateTime>
#include <QString>

#include <vector>

class PlannerBackups {
public:
    static constexpr int kDefaultKept = 10;
    static constexpr int kMostKept = 100;

    struct Backup {
        QString path;
        QDateTime saved; // when this version of the planner was written
    };

    // The backups of the planner at `planner` under the folder `root`.
    PlannerBackups(const QString& root, const QString& planner);

    const QString& Folder() const { return folder_; }
    // Copies the planner file as it stands (before a save replaces it) in as the newest backup, written as
    // a save writes (beside, flushed, renamed, private), then removes the oldest beyond `kept` (0 keeps
    // none). False when no copy could be made; the planner itself is never touched.
    bool KeepCurrent(int kept);
    // Copies the planner file at `source` (changes kept but never saved) in as a backup of `written`, the
    // same way. False when no copy could be made.
    bool KeepCopy(const QString& source, const QDateTime& written, int kept);
    // The backups, newest first.
    std::vector<Backup> List() const;

    // The file name of the backup of a planner named `baseName` saved at `saved`, and the time in a backup's
    // file name: invalid for a name that is no backup's.
    static QString NameFor(const QString& baseName, const QDateTime& saved);
    static QDateTime SavedAt(const QString& fileName);

private:
    bool Keep(const QString& source, const QDateTime& stamp, int kept);
    void RemoveBeyond(int kept);

    QString planner_;
    QString folder_;
};
