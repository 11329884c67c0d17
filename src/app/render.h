#pragma once
// The headless picture of the main window: "--render OUT.png [--size WxH] [--section NAME] [--date DATE]
// [FILE]" lays the window out off screen, paints it into OUT.png and ends.
#include "resources/sections.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CommandLine;
class CTessarineApp;

struct RenderOptions {
    QString output;
    QSize size{1024, 768};
    QString section; // a section's name ("Tasks"), any case
    QString date;    // a date to turn the diary to
    QStringList files;
    QString error; // why the arguments could not be used
};

// The render's options from a command line in the render mode; the arguments that are not options are the
// file.
RenderOptions RenderOptionsFrom(const CommandLine& line);

// The section a command line names, in any case ("tasks"); none when no section has that name.
std::optional<SectionId> SectionByName(const QString& name);

// Writes "tessarine: TEXT" on standard error, control characters escaped.
void ReportOnStandardError(const QString& text);

// Sends every message box to standard error, answered with the choice that changes least; the flag turns
// true once one was shown.
std::shared_ptr<bool> ReportMessagesOnStandardError();

// Paints the started application's main window into the options' file; the process exit code.
int RenderMainWindow(CTessarineApp& app, const RenderOptions& options);

// The whole render, with the settings frozen by the command line: starts `app` without waiting on anyone,
// every message going to standard error, then paints. The process exit code: non-zero when anything went
// wrong.
int RunRender(CTessarineApp& app, const RenderOptions& options);

// The render mode of the command line, in a started toolkit: the process exit code.
int RunRenderMode(const CommandLine& line);
