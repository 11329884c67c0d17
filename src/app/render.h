#pragma once
// The headless picture of the main window: "--render OUT.png [--size WxH] [--section NAME] [--date DATE]
// [FILE]" lays the window out off screen, paints it into OUT.png and ends.
#include "resources/sections.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CTessarineApp;

struct RenderOptions {
    bool render = false;
    QString output;
    QSize size{1024, 768};
    QString section; // a section's name ("Tasks"), any case
    QString date;    // a date to turn the diary to
    QStringList files;
    QString error; // why the arguments could not be used
};

// Reads the arguments (without the program name). Arguments that are not options are the file.
RenderOptions ParseRenderOptions(const QStringList& arguments);

// The section a command line names, in any case ("tasks"); none when no section has that name.
std::optional<SectionId> SectionByName(const QString& name);

// True when `option` stands among the arguments (argv[0] being the program).
bool HasOption(int argc, char** argv, const char* option);

// The value after the option at `i`, stepping `i` onto it; empty, with the reason in `error`, when the
// option is the last argument.
QString TakeOptionValue(const QStringList& arguments, int& i, QString& error);

// True when the arguments ask for a render (checked before the toolkit starts, to pick the off-screen
// platform).
bool WantsRender(int argc, char** argv);

// Writes "tessarine: TEXT" on standard error, control characters escaped.
void ReportOnStandardError(const QString& text);

// Sends every message box to standard error, answered with the choice that changes least; the flag turns
// true once one was shown.
std::shared_ptr<bool> ReportMessagesOnStandardError();

// Paints the started application's main window into the options' file; the process exit code.
int RenderMainWindow(CTessarineApp& app, const RenderOptions& options);

// The whole render: starts `app` without touching the settings file and without waiting on anyone, every
// message going to standard error, then paints. The process exit code: non-zero when anything went wrong.
int RunRender(CTessarineApp& app, const RenderOptions& options);
