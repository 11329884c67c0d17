#pragma once
// What the command-line modes print goes to a terminal, and much of it comes from files: a planner's
// descriptions, an imported file's property names, the paths in messages.
#include <QString>

class QTextStream;

// `text` with every control character but the line break written as a visible "\xHH" escape, and every
// mark that turns the direction of the text as "\uHHHH", so that no file can clear the screen, retitle
// the window, or hide or disguise what follows.
QString TerminalText(const QString& text);
// The same for text that must stay one line (a name or a path another program gave): its line breaks are
// escaped too, so that it cannot pass for a line of its own.
QString TerminalLine(const QString& text);
// Writes the error report of a command-line mode to `err`: "tessarine: TEXT" and a line break, TEXT
// escaped as TerminalText escapes it.
void ReportError(QTextStream& err, const QString& text);
