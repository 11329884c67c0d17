#pragma once
// Help requests. Every context help of the planner is shown as a pop-up beside the item it explains; the
// pop-up's text comes from the help id: a command's id plus 0x10000 names the command, the planner's own
// ids name the part of the window they belong to.
#include <QPoint>
#include <QString>

#include <functional>

namespace HelpCommand {
inline constexpr int Contents = 3; // the help file's contents and index
inline constexpr int ContextPopup = 8;
} // namespace HelpCommand

// The text shown for a help id.
QString HelpTextFor(int helpId);

// The program's help call: a context request is shown as a pop-up at `screen`; a request for the
// contents shows the list of help topics.
void WinHelp(int data, int command, QPoint screen = {});

// Replaces how pop-ups are shown (tests read the text instead). An empty function restores the real one.
void SetHelpPopupForTesting(std::function<void(const QString& text, QPoint screen)> popup);
