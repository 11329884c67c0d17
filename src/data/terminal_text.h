#pragma once
// What the command-line modes print goes to a terminal, and much of it comes from files: a planner's
// descriptions, an imported file's property names, the paths in messages.
#include <QString>

// `text` with every control character but the line break written as a visible "\xHH" escape, and every
// mark that turns the direction of the text as "\uHHHH", so that no file can clear the screen, retitle
// the window, or hide or disguise what follows.
QString TerminalText(const QString& text);
