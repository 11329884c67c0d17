#pragma once
// The four most recently used planner files, newest first, kept in the "Recent File List" settings section
// as "File1" to "File4" so the File menu offers them again after a restart.
#include <QStringList>

class RecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads the list from the settings.
    void Load();
    // Puts `path` first (moving it up when it is there already) and writes the list; the file goes to the
    // desktop's list of recently used files too.
    void Add(const QString& path);
    // Takes `path` out (a file that could no longer be opened) and writes the list.
    void Remove(const QString& path);
    const QStringList& Files() const { return files_; }

private:
    void Save() const;
    QStringList files_;
};
