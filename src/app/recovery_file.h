#pragma once
// The copy of a planner's unsaved changes, kept so that a crash costs at most a minute of work. A minute
// after the first change since the copy was last written, the whole document is written to the Recovery
// folder beside the settings as a save writes a planner (beside, flushed, renamed, readable by its owner
// only), with a note of the planner's path beside it. The copy is removed when the planner is saved or
// closed without saving. While this run holds its copy it keeps it locked, so that the copies a later
// start finds unlocked are exactly those of runs that died.
#include "data/planner_file.h"

#include <QDateTime>
#include <QString>
#include <QTimer>

#include <vector>

class CTessarineDoc;

class RecoveryFile {
public:
    // A copy left by an earlier run.
    struct Leftover {
        QString copy;    // the recovery file
        QString planner; // the planner it belongs to; empty for an untitled one
        QDateTime written;
    };

    // Follows the changes of `document` until destroyed; the folder is the settings' Recovery folder
    // unless given.
    explicit RecoveryFile(CTessarineDoc& document, QString folder = {});
    // A normal end: the user has saved or chosen not to, so the copy goes.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // A minute, or the milliseconds in TESSARINE_RECOVERY_DELAY (for tests of the whole program).
    static int DefaultDelay();
    void SetDelay(int milliseconds) { timer_.setInterval(milliseconds); }
    bool IsPending() const { return timer_.isActive(); }

    // Writes the copy of a modified document now (an unmodified one has none). False when it failed.
    bool WriteNow();
    // Stops the timer and removes the copy.
    void Discard();
    // The copy this run holds; empty when none.
    const QString& CopyPath() const { return copy_; }
    const QString& Folder() const { return folder_; }

    // The copies in the folder that no running program holds, newest first.
    std::vector<Leftover> Leftovers() const;
    // Takes over a leftover as this run's copy (kept, and locked, until the planner is saved or closed)
    // and returns its "Contents" bytes. Throws FileError.
    QByteArray Adopt(const Leftover& leftover);
    // Removes a leftover that the user chose not to restore.
    static void Remove(const Leftover& leftover);
    // "<settings folder>/Recovery".
    static QString SettingsFolderRecovery();

    // The note written beside the copy of the planner at `planner`, and the planner a note names: empty
    // (an untitled planner) unless the note holds one absolute path and nothing else.
    static QByteArray NoteFor(const QString& planner);
    static QString PlannerOfNote(const QByteArray& note);

private:
    void OnChanged();
    QString NoteOf(const QString& copy) const;

    CTessarineDoc& document_;
    QString folder_;
    QTimer timer_;
    PlannerFile file_;
    QString copy_;
    QString planner_; // the planner path the copy was written for
};
