#pragma once
// The command "--sync URL [--user NAME] [--password-stdin] [PLANNER]": syncs the planner file with the
// one collection at URL and prints what was sent and received.
#include <QString>

class CTessarineDoc;
class QTextStream;
class SyncState;

struct SyncCommand {
    QString url;
    QString user;
    QString password;
    QString planner;
    int timeoutMs = 30000;
};

// Runs the sync. On any failure the reason goes to `err`, the planner file and its sync state stay as
// they were, and the exit code is non-zero. Returns the exit code.
int RunSync(const SyncCommand& command, QTextStream& out, QTextStream& err);

// Writes a synced planner to `planner` (its own file, or there when it has none yet), then its sync
// state, and prints `summary` to `out`. A failure goes to `err`. Returns the exit code.
int SaveSynced(CTessarineDoc& doc, const QString& planner, const SyncState& state, const QString& statePath,
               const QString& summary, QTextStream& out, QTextStream& err);
