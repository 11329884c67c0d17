#pragma once
// The program's command line, read by one parser. Each mode is a row of the mode table in
// command_line.cpp: the option that selects it, the other options it takes, how many file arguments, the
// toolkit it needs and the function that runs it. Each option is a row of the option table. --help is
// written from the two tables, so it lists what the parser accepts.
//
// A new mode is one option row for the option that selects it (and one for each option of its own), one
// mode row, and one function `int RunSomethingMode(const CommandLine&)` that reads its values.
#include <QHash>
#include <QString>
#include <QStringList>

#include <limits>

class CommandLine;

// What a mode needs started before it runs.
enum class Toolkit {
    Core,      // no window system
    Window,    // the window system
    Offscreen, // windows painted off screen: the platform is chosen before the toolkit starts
};

struct CommandMode {
    QString option;      // the option that selects the mode; empty for the window, which needs none
    QStringList options; // the other options it takes
    int files;           // the most file arguments it takes
    QString operands;    // its file arguments as --help shows them ("[FILE]")
    Toolkit toolkit;
    int (*run)(const CommandLine&); // the process exit code
};

inline constexpr int kAnyNumber = std::numeric_limits<int>::max();

class CommandLine {
public:
    // Reads the arguments (without the program's name).
    static CommandLine Parse(const QStringList& arguments);

    const CommandMode& Mode() const { return *mode_; }
    bool WantsHelp() const { return IsSet(QStringLiteral("help")); }
    bool IsSet(const QString& option) const { return values_.contains(option); }
    // The value of an option (empty for a switch or an option not given); the last one when given twice.
    QString Value(const QString& option) const { return values_.value(option); }
    // The arguments that are not options, in their order.
    const QStringList& Files() const { return files_; }
    // Why the arguments cannot be used; empty when they can.
    const QString& Error() const { return error_; }

    // Runs the mode: an unusable command line is reported on standard error with exit code 2. The modes
    // other than the window only show or write what they are asked for, so they leave the settings file
    // alone.
    int Run() const;

private:
    const CommandMode* mode_ = nullptr;
    QHash<QString, QString> values_;
    QStringList files_;
    QString error_;
};

// The --help text.
QString CommandLineHelp();
