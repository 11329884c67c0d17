#pragma once
// The headless print: "--print-pdf OUT.pdf [--section NAME] [FILE]" prints a section (the Diary unless
// named) with the print settings stored for it into the PDF file OUT.pdf, on A4 paper, and ends.
#include <QString>
#include <QStringList>

class CTessarineApp;

struct PrintPdfOptions {
    QString output;
    QString section; // a section's name ("Tasks"), any case; the Diary when empty
    QStringList files;
    QString error; // why the arguments could not be used
};

// True when the arguments ask for a PDF print (checked before the toolkit starts, to pick the off-screen
// platform and before the other modes read the arguments).
bool WantsPrintPdf(int argc, char** argv);

// Reads the arguments (without the program name). Arguments that are not options are the file.
PrintPdfOptions ParsePrintPdfOptions(const QStringList& arguments);

// Starts `app` on the options' file without showing a window, touching the settings file or waiting on
// anyone, and prints. Every message goes to standard error. The process exit code: non-zero when the
// section is unknown, the file cannot be opened, the range is empty or the PDF file cannot be written.
int RunPrintPdf(CTessarineApp& app, const PrintPdfOptions& options);
