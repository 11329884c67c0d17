#pragma once
// The command "--sync URL [--user NAME] [--password-stdin] [PLANNER]": syncs the planner file with the
// one collection at URL and prints what was sent and received.
#include <QString>

class QTextStream;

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
