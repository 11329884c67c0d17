#pragma once
// The headless print: "--print-pdf OUT.pdf [--section NAME] [FILE]" prints a section (the Diary unless
// named) with the print settings stored for it into the PDF file OUT.pdf, on A4 paper, and ends.
#include <QString>
#include <QStringList>

class CommandLine;
class CTessarineApp;

struct PrintPdfOptions {
    QString output;
    QString section; // a section's name ("Tasks"), any case; the Diary when empty
    QStringList files;
    QString error; // why the arguments could not be used
};

// The print's options from a command line in the PDF print mode; the arguments that are not options are
// the file.
PrintPdfOptions PrintPdfOptionsFrom(const CommandLine& line);

// With the settings frozen by the command line: starts `app` on the options' file without showing a window
// or waiting on anyone, and prints. Every message goes to standard error. The process exit code: non-zero
// when the options cannot be used (2), the section is unknown, the file cannot be opened, the range is empty
// or the PDF file cannot be written.
int RunPrintPdf(CTessarineApp& app, const PrintPdfOptions& options);

// The PDF print mode of the command line, in a started toolkit: the process exit code.
int RunPrintPdfMode(const CommandLine& line);
