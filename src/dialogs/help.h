#pragma once
// Help requests. Every context help of the planner is shown as a pop-up beside the item it explains; the
// pop-up's text comes from the help id: a command's id plus 0x10000 names the command, the planner's own
// ids name the part of the window they belong to.
#include "resources/help_ids.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace HelpCommand {
inline constexpr int Contents = 3; // the help file's contents and index
inline constexpr int ContextPopup = 8;
} // namespace HelpCommand

// The text written for a help id: a part of the window, a dialog's control or a command; none for an id
// nobody wrote a text for.
std::optional<QString> FindHelpText(int helpId);
// The text shown for a help id: its own text, or the program's name when it has none.
QString HelpTextFor(int helpId);

// The program's help call: a context request is shown as a pop-up at `screen`; a request for the
// contents opens the Help Topics window.
void WinHelp(int data, int command, QPoint screen = {});

// Replaces how pop-ups are shown (tests read the text instead). An empty function restores the real one.
void SetHelpPopupForTesting(std::function<void(const QString& text, QPoint screen)> popup);
