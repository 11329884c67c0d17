#include "app/command_modes.h"

#include "app/command_line.h"
#include "app/recent_files.h"
#include "content/diary_themes.h"
#include "data/agenda.h"
#include "data/next_reminder.h"
#include "data/planner_exchange.h"
#include "data/terminal_text.h"
#include "data/tessarine_doc.h"
#include "sync/account_sync.h"
#include "sync/sync_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// The planner a command-line mode names, else the most recently used one.
QString PlannerOrRecent(const QString& named) {
    if (!named.isEmpty())
        return named;
    RecentFileList recent;
    recent.Load();
    return recent.Files().value(0);
}

// The document of a one-shot command that writes nothing after it: never destroyed, because freeing a
// large planner record by record only delays the exit, and the process gives the memory back at once.
// Reachable from here to the end, it is no leak.
CTessarineDoc* DocumentUntilExit(bool contentDocument) {
    static CTessarineDoc* const doc = new CTessarineDoc(contentDocument);
    return doc;
}

} // namespace

int RunAgendaMode(const CommandLine& line) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    DiaryThemes themes;
    return RunAgenda(line.Value(QStringLiteral("agenda")), line.Value(QStringLiteral("from")),
                     line.Value(QStringLiteral("days")), out, err,
                     line.IsSet(QStringLiteral("no-themes")) ? nullptr : &themes, DocumentUntilExit(false));
}

int RunImportMode(const CommandLine& line) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (line.Files().isEmpty()) {
        ReportError(err,
                    QCoreApplication::translate(
                        "CommandLine", "--import takes the file to import and a planner file; see --help"));
        return 2;
    }
    return RunImport(line.Files()[0], PlannerOrRecent(line.Files().value(1)), out, err);
}

int RunExportMode(const CommandLine& line) {
    QTextStream err(stderr);
    if (line.Files().isEmpty()) {
        ReportError(err,
                    QCoreApplication::translate(
                        "CommandLine", "--export takes the file to write and a planner file; see --help"));
        return 2;
    }
    return RunExport(line.Files()[0], PlannerOrRecent(line.Files().value(1)), err, DocumentUntilExit(true));
}

// The password comes on standard input only, never on the command line.
int RunSyncMode(const CommandLine& line) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // "--sync [PLANNER]", with no URL: the collections of the accounts set up in the window.
    const QString value = line.Value(QStringLiteral("sync"));
    if (line.Files().isEmpty() && !value.contains(QLatin1String("://")) &&
        (value.isEmpty() || value.endsWith(QLatin1String(".zmt"), Qt::CaseInsensitive) ||
         QFileInfo(value).isFile()))
        return RunAccountSync(PlannerOrRecent(value), SyncCommand{}.timeoutMs, out, err);
    SyncCommand command{line.Value(QStringLiteral("sync")),
                        line.Value(QStringLiteral("user")),
                        {},
                        PlannerOrRecent(line.Files().value(0))};
    if (line.IsSet(QStringLiteral("password-stdin")))
        command.password = QTextStream(stdin).readLine();
    return RunSync(command, out, err);
}

int RunNextMode(const CommandLine& line) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunNextReminder(PlannerOrRecent(line.Files().value(0)), out, err);
}
