/*
 * Turns the arguments into a CommandLine by way of two tables, one row per option and one per
 * mode. Parse builds a Qt parser from the option rows, copies what it found into values_ and
 * files_, picks a mode and then checks that the options and files given suit it; the first problem
 * found stays in error_. Run reports that error or calls the mode's function. CommandLineHelp
 * walks the same tables, so a new row shows up in the parsing and the help together.
 */
#include "app/command_line.h"

#include "app/command_modes.h"
#include "app/print_pdf.h"
#include "app/render.h"
#include "app/tessarine_app.h"
#include "platform/settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

struct OptionRow {
    QStringList names;       // the long name last: it is the one the program asks for and --help shows
    QString value;           // the name of the value it takes ("OUT.png"); empty for a switch
    QString operands;        // for a switch, the file arguments --help shows after it
    const char* description; // its lines in --help, translated where they are shown
};

const OptionRow kOptions[] = {
    {{"render"},
     "OUT.png",
     {},
     QT_TRANSLATE_NOOP("CommandLine", "paint the main window off screen into a PNG picture and exit")},
    {{"size"},
     "WxH",
     {},
     QT_TRANSLATE_NOOP("CommandLine", "the window size for --render (default 1024x768)")},
    {{"section"},
     "NAME",
     {},
     QT_TRANSLATE_NOOP("CommandLine", "the section --render shows or --print-pdf prints (Calendar, Diary, "
                                      "Tasks,\nAddresses, Supplements)")},
    {{"date"},
     "DATE",
     {},
     QT_TRANSLATE_NOOP("CommandLine",
                       "the diary date --render shows: YYYY-MM-DD or a date as the planner reads it")},
    {{"print-pdf"},
     "OUT.pdf",
     {},
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "print a section (the Diary unless named) into a PDF file on A4 paper with the\nprint settings "
         "stored for it, and exit")},
    {{"agenda"},
     "FILE",
     {},
     QT_TRANSLATE_NOOP("CommandLine", "print the diary events of the coming days, with the national holidays "
                                      "and diary\nthemes the planner "
                                      "shows, and the tasks due or overdue, then exit")},
    {{"from"},
     "DATE",
     {},
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "the agenda's first day: YYYY-MM-DD or a date as the planner reads it\n(\"today\", \"fri\", "
         "\"15/3/27\"); today when not given")},
    {{"days"}, "N", {}, QT_TRANSLATE_NOOP("CommandLine", "the number of days the agenda covers (default 7)")},
    {{"no-themes"},
     {},
     {},
     QT_TRANSLATE_NOOP("CommandLine", "leave the national holidays and diary themes out of the agenda")},
    {{"import"},
     {},
     "FILE [PLANNER]",
     QT_TRANSLATE_NOOP("CommandLine", "add the events and to-dos of an iCalendar file, the cards of a vCard "
                                      "file\nor the addresses of a CSV "
                                      "file to the planner file (the most recent one\nwhen not given; made "
                                      "when it does not exist), save it "
                                      "and print what was\ncarried, then exit")},
    {{"export"},
     {},
     "FILE [PLANNER]",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "write the diary events and tasks (FILE.ics) or the addresses (FILE.vcf,\nFILE.csv) of the planner "
         "file (the most recent one when not given) as\nFile > Export does, then exit; the planner file is "
         "only read")},
    {{"sync"},
     "URL",
     {},
     QT_TRANSLATE_NOOP("CommandLine",
                       "sync the diary events and tasks (or the addresses) of the planner file (the\n"
                       "most recent one when not given) both ways with the CalDAV calendar (or the\n"
                       "CardDAV address book) at URL (https, or http on this machine only), print\n"
                       "what was sent and received, then exit; --sync PLANNER.zmt syncs it with\n"
                       "every collection of the accounts set up in File > Accounts")},
    {{"user"}, "NAME", {}, QT_TRANSLATE_NOOP("CommandLine", "the user name --sync signs in with")},
    {{"password-stdin"},
     {},
     {},
     QT_TRANSLATE_NOOP("CommandLine", "read the password for --sync from the first line of standard input")},
    {{"next"},
     {},
     "[PLANNER]",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "print when the next reminder of the planner file (the most recent one when not\ngiven) rings "
         "(YYYY-MM-DD HH:MM) and its event, then exit; nothing when no reminder\nis set")},
    {{"background"},
     {},
     {},
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "start with the window closed, the reminders ringing as desktop notifications\n(as the autostart "
         "entry does at log-in)")},
    {{"h", "help"}, {}, {}, QT_TRANSLATE_NOOP("CommandLine", "show this text and exit")},
};

// The first row is the window, chosen when no other mode's option is given.
const CommandMode kModes[] = {
    {{}, {"background"}, kAnyNumber, "[FILE]", Toolkit::Window, RunWindowMode},
    {"render", {"size", "section", "date"}, kAnyNumber, "[FILE]", Toolkit::Offscreen, RunRenderMode},
    {"print-pdf", {"section"}, kAnyNumber, "[FILE]", Toolkit::Offscreen, RunPrintPdfMode},
    {"agenda", {"from", "days", "no-themes"}, 0, {}, Toolkit::Core, RunAgendaMode},
    {"import", {}, 2, "FILE.ics|FILE.vcf|FILE.csv [PLANNER]", Toolkit::Core, RunImportMode},
    {"export", {}, 2, "FILE.ics|FILE.vcf|FILE.csv [PLANNER]", Toolkit::Core, RunExportMode},
    {"sync", {"user", "password-stdin"}, 1, "[PLANNER]", Toolkit::Core, RunSyncMode},
    {"next", {}, 1, "[PLANNER]", Toolkit::Core, RunNextMode},
};

// Finds a row by any of its names, so "h" and "help" give the same one. The name must be in the
// table, because running off the end is undefined behaviour; a mode row may therefore list only
// options that have a row of their own.
const OptionRow& OptionNamed(const QString& name) {
    for (const OptionRow& row : kOptions)
        if (row.names.contains(name))
            return row;
    Q_UNREACHABLE();
}

QString Written(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// How an option is written with its value: "--size WxH".
QString Usage(const OptionRow& row) {
    // An option with a value shows that, a switch shows its operands: "--size WxH", but "--import
    // FILE [PLANNER]".
    const QString value = row.value.isEmpty() ? row.operands : row.value;
    return Written(row.names.last()) + (value.isEmpty() ? QString() : u' ' + value);
}

// Why the parser refused the arguments, in the words the program uses for each case.
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty())
        return QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"; see --help")
            .arg(Written(parser.unknownOptionNames().first()));
    // An option's value can only be missing at the end.
    const QString last = arguments.value(arguments.size() - 1);
    // With "--days" as the last argument, the row for days takes a value and its written form
    // matches, so the message is "--days needs a value". Switches are passed over, and what fits
    // neither case gets Qt's own text.
    for (const OptionRow& row : kOptions)
        for (const QString& name : row.names)
            if (!row.value.isEmpty() && last == Written(name))
                return QCoreApplication::translate("CommandLine", "%1 needs a value").arg(last);
    return parser.errorText();
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Giving QCommandLineOption a value name is what makes it expect a value, so switches are
    // built from their names alone.
    for (const OptionRow& row : kOptions)
        parser.addOption(row.value.isEmpty()
                             ? QCommandLineOption(row.names)
                             : QCommandLineOption(row.names, QString::fromUtf8(row.description), row.value));
    CommandLine line;
    // Set before anything can fail, so that Mode() and Run() have a row to dereference even when
    // the arguments are refused.
    line.mode_ = &kModes[0];
    // "--sync" alone syncs the most recent planner with the accounts: at the end, its URL may be left out.
    QStringList given = arguments;
    // The added empty string becomes the option's value, so a lone "--sync" parses as set to ""
    // instead of failing for a missing value. With no arguments, value(-1) gives an empty string
    // and the test is simply false.
    if (given.value(given.size() - 1) == QLatin1String("--sync"))
        given << QString();
    // QCommandLineParser skips the first entry as the program's name, which the arguments here
    // lack.
    if (!parser.parse(QStringList{QStringLiteral("tessarine")} + given))
        line.error_ = ParseError(parser, given);
    // Stored under the row's last name, so "-h" is found by IsSet("help"). A switch is stored with
    // an empty value, hence presence in the hash, not the value, tells whether it was given.
    for (const OptionRow& row : kOptions)
        if (parser.isSet(row.names.last()))
            line.values_.insert(row.names.last(), parser.value(row.names.last()));
    line.files_ = parser.positionalArguments();
    // The first matching row in table order wins, not the first option typed. Given --agenda and
    // --render together, render is chosen, and agenda is then refused below as an option that
    // render does not take.
    for (const CommandMode& mode : kModes) {
        if (!mode.option.isEmpty() && line.IsSet(mode.option)) {
            line.mode_ = &mode;
            break;
        }
    }
    const CommandMode& mode = *line.mode_;
    // The parser gives names as typed, so each is mapped to its long form before it is compared.
    // Help passes in every mode, and an earlier error is kept rather than replaced.
    for (const QString& name : parser.optionNames()) {
        const QString option = OptionNamed(name).names.last();
        if (line.error_.isEmpty() && option != mode.option && !mode.options.contains(option) &&
            option != QLatin1String("help"))
            line.error_ = QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"; see --help")
                              .arg(Written(option));
    }
    // The first file past the limit is the one named: import takes 2, so with three files index 2,
    // the third, is reported. kAnyNumber is the largest int, in effect no limit.
    if (line.error_.isEmpty() && line.files_.size() > mode.files)
        line.error_ = QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"; see --help")
                          .arg(line.files_.value(mode.files));
    return line;
}

int CommandLine::Run() const {
    if (!error_.isEmpty()) {
        ReportOnStandardError(error_);
        return 2;
    }
    // The window's row is the one with an empty option, so it alone skips this. The freeze comes
    // before the mode's function so that it is in force for the whole run.
    if (!mode_->option.isEmpty())
        Settings::Freeze();
    return mode_->run(*this);
}

QString CommandLineHelp() {
    QString text;
    // The further forms line up under the first, however long "Usage: " is in the user's language.
    const QString usage = QCoreApplication::translate("CommandLine", "Usage: ");
    for (const CommandMode& mode : kModes) {
        QStringList words{QStringLiteral("tessarine")};
        // Usage is not called here: for a switch such as --import it would add "FILE [PLANNER]",
        // and the mode's own operands, appended last, would then say the same again.
        if (!mode.option.isEmpty())
            words << Written(mode.option) + (OptionNamed(mode.option).value.isEmpty()
                                                 ? QString()
                                                 : u' ' + OptionNamed(mode.option).value);
        for (const QString& option : mode.options)
            words << u'[' + Usage(OptionNamed(option)) + u']';
        if (!mode.operands.isEmpty())
            words << mode.operands;
        text += (text.isEmpty() ? usage : QString(usage.size(), u' ')) + words.join(u' ') + u'\n';
    }
    text += QCoreApplication::translate("CommandLine", "Zemrik Tessarine, a personal planner.\n\n");
    // Each option with its value, and its description beside it when there is room, else below.
    const auto describe = [&text](const QString& head, const QString& description) {
        // Descriptions start in column 14: a margin of 2, then 11 for the option and 1 between.
        // "--days N" has 8 characters and is padded to 11; "--render OUT.png" has 16, so its
        // description goes on the next line behind 14 spaces. Line breaks inside a description get
        // the same indent.
        const QString indent(14, u' ');
        text += QStringLiteral("  ") +
                (head.size() <= 11 ? head.leftJustified(11) + u' ' : head + u'\n' + indent) +
                QString(description).replace(u'\n', u'\n' + indent) + u'\n';
    };
    describe(QStringLiteral("FILE"),
             QCoreApplication::translate("CommandLine", "the planner file (.zmt) to open"));
    for (const OptionRow& row : kOptions)
        describe(Usage(row), QCoreApplication::translate("CommandLine", row.description));
    return text;
}
