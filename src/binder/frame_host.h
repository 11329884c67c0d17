#pragma once
// What the planner's view needs of the main window around it: the command chain, the ribbon bar that each
// section fills with its own buttons, a wait that keeps timers running, help pop-ups and a nudge to refresh
// the buttons' states after input.
#include <QPoint>
#include <QString>

class CommandRouter;

class FrameHost {
public:
    virtual ~FrameHost() = default;

    virtual CommandRouter& Router() = 0;
    // Loads toolbar resource `toolbarId` into the ribbon bar (0 does nothing), keeping its visibility.
    virtual void ReplaceRibbonButtons(int toolbarId, const QString& text) = 0;
    // Waits `milliseconds` while timers and painting go on (paces the page-turn sweep).
    virtual void WaitWithTimers(int milliseconds) = 0;
    // Shows the pop-up help of `helpId` at a screen point.
    virtual void ShowHelpPopup(int helpId, QPoint screen) = 0;
    // Asks for the buttons' states to be brought up to date soon.
    virtual void CommandStateChanged() = 0;
    // Sends a command to the main window after the current input is handled.
    virtual void PostCommand(int id) = 0;
};
