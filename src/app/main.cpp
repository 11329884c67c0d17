#include "app/recent_files.h"
#include "app/tessarine_app.h"
#include "content/diary_themes.h"
#include "data/agenda.h"
#include "data/planner_exchange.h"
#include "data/terminal_text.h"
#include "platform/settings.h"
#include "sync/sync_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "Usage: tessarine [FILE]\n"
    "       tessarine --render OUT.png [--size WxH] [--section NAME] [--date DATE] [FILE]\n"
    "       tessarine --print-pdf OUT.pdf [--section NAME] [FILE]\n"
    "       tessarine --agenda FILE [--from DATE] [--days N] [--no-themes]\n"
    "       tessarine --import FILE.ics|FILE.vcf|FILE.csv [PLANNER]\n"
    "       tessarine --export FILE.ics|FILE.vcf|FILE.csv [PLANNER]\n"
    "       tessarine --sync URL [--user NAME] [--password-stdin] [PLANNER]\n"
    "Zemrik Tessarine, a personal planner.\n"
    "\n"
    "  FILE        the planner file (.zmt) to open\n"
    "  --render OUT.png\n"
    "              paint the main window off screen into a PNG picture and exit\n"
    "  --size WxH  the window size for --render (default 1024x768)\n"
    "  --section NAME\n"
    "              the section --render shows or --print-pdf prints (Calendar, Diary, Tasks,\n"
    "              Addresses, Supplements)\n"
    "  --date DATE the diary date --render shows: YYYY-MM-DD or a date as the planner reads it\n"
    "  --print-pdf OUT.pdf\n"
    "              print a section (the Diary unless named) into a PDF file on A4 paper with the\n"
    "              print settings stored for it, and exit\n"
    "  --agenda FILE\n"
    "              print the diary events of the coming days, with the national holidays and diary\n"
    "              themes the planner shows, and the tasks due or overdue, then exit\n"
    "  --from DATE the agenda's first day: YYYY-MM-DD or a date as the planner reads it\n"
    "              (\"today\", \"fri\", \"15/3/27\"); today when not given\n"
    "  --days N    the number of days the agenda covers (default 7)\n"
    "  --no-themes leave the national holidays and diary themes out of the agenda\n"
    "  --import FILE [PLANNER]\n"
    "              add the events and to-dos of an iCalendar file, the cards of a vCard file\n"
    "              or the addresses of a CSV file to the planner file (the most recent one\n"
    "              when not given; made when it does not exist), save it and print what was\n"
    "              carried, then exit\n"
    "  --export FILE [PLANNER]\n"
    "              write the diary events and tasks (FILE.ics) or the addresses (FILE.vcf,\n"
    "              FILE.csv) of the planner file (the most recent one when not given) as\n"
    "              File > Export does, then exit; the planner file is only read\n"
    "  --sync URL [--user NAME] [--password-stdin] [PLANNER]\n"
    "              sync the diary events and tasks of the planner file (the most recent one when\n"
    "              not given) both ways with the CalDAV calendar at URL (https, or http on this\n"
    "              machine only), print what was sent and received, then exit; the password\n"
    "              is read from the first line of standard input\n"
    "  --help      show this text and exit\n";

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// The agenda runs without a window: a core application is enough. It only shows something, so the
// user's settings stay as they were.
int RunAgendaCommand(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings::Freeze();
    const QStringList args = QCoreApplication::arguments().mid(1);
    QString path, from, days;
    bool withThemes = true;
    QTextStream out(stdout);
    QTextStream err(stderr);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--no-themes")) {
            withThemes = false;
            continue;
        }
        QString* target = arg == QLatin1String("--agenda") ? &path
                          : arg == QLatin1String("--from") ? &from
                          : arg == QLatin1String("--days") ? &days
                                                           : nullptr;
        if (!target || i + 1 >= args.size()) {
            err << "tessarine: unexpected argument \"" << TerminalText(arg) << "\"; see --help\n";
            return 2;
        }
        *target = args[++i];
    }
    DiaryThemes themes;
    return RunAgenda(path, from, days, out, err, withThemes ? &themes : nullptr);
}

// The planner a command-line mode names, else the most recently used one.
QString PlannerOrRecent(const QString& named) {
    if (!named.isEmpty())
        return named;
    RecentFileList recent;
    recent.Load();
    return recent.Files().value(0);
}

// The import runs without a window and saves only the planner file it names.
int RunImportCommand(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings::Freeze();
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList files;
    for (const QString& arg : args) {
        if (arg != QLatin1String("--import"))
            files.append(arg);
    }
    if (files.isEmpty() || files.size() > 2) {
        err << "tessarine: --import takes the file to import and a planner file; see --help\n";
        return 2;
    }
    return RunImport(files[0], PlannerOrRecent(files.value(1)), out, err);
}

// The export runs without a window and writes only the file it names.
int RunExportCommand(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings::Freeze();
    QTextStream err(stderr);
    QStringList files = QCoreApplication::arguments().mid(1);
    files.removeAll(QStringLiteral("--export"));
    if (files.isEmpty() || files.size() > 2) {
        err << "tessarine: --export takes the file to write and a planner file; see --help\n";
        return 2;
    }
    return RunExport(files[0], PlannerOrRecent(files.value(1)), err);
}

// The sync runs without a window; the password comes on standard input only, never on the command line.
int RunSyncCommand(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings::Freeze();
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption sync(QStringLiteral("sync"), {}, QStringLiteral("URL"));
    const QCommandLineOption user(QStringLiteral("user"), {}, QStringLiteral("NAME"));
    const QCommandLineOption passwordStdin(QStringLiteral("password-stdin"));
    parser.addOptions({sync, user, passwordStdin});
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() > 1) {
        err << "tessarine: --sync takes a URL, --user NAME, --password-stdin and a planner file; see "
               "--help\n";
        return 2;
    }
    SyncCommand command{
        parser.value(sync), parser.value(user), {}, PlannerOrRecent(parser.positionalArguments().value(0))};
    if (parser.isSet(passwordStdin))
        command.password = QTextStream(stdin).readLine();
    return RunSync(command, out, err);
}

} // namespace

int main(int argc, char** argv) {
    if (HasOption(argc, argv, "--help") || HasOption(argc, argv, "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (HasOption(argc, argv, "--agenda"))
        return RunAgendaCommand(argc, argv);
    if (HasOption(argc, argv, "--import"))
        return RunImportCommand(argc, argv);
    if (HasOption(argc, argv, "--export"))
        return RunExportCommand(argc, argv);
    if (HasOption(argc, argv, "--sync"))
        return RunSyncCommand(argc, argv);
    return RunTessarine(argc, argv);
}
