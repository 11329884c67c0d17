#pragma once
// Commands travel from menus, toolbar buttons, accelerators and popup menus through a chain of targets: the
// view first, then the main frame, then the application. The first target that knows a command handles it;
// the same chain answers how the command's menu item or button should look right now.
#include <QString>

#include <functional>
#include <vector>

// The state a target gives a command's menu item or button.
struct CommandState {
    bool enabled = true;
    bool checked = false; // a check mark (or the radio mark when radio is set)
    bool radio = false;
    bool removed = false; // left out of popup menus
    QString text;         // the menu text just now, in place of the table's ("&Undo Delete Event")
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Carries out the command; false when it is not this target's.
    virtual bool OnCommand(int id) = 0;
    // Fills in the command's state; false when it is not this target's.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};

class CommandRouter {
public:
    // Targets are asked in the order they were added. They must outlive the router or be removed.
    void AddTarget(CommandTarget* target);
    void RemoveTarget(CommandTarget* target);
    // Puts `target` first (the view, when a new one is made).
    void SetFirstTarget(CommandTarget* target);

    // The command's state; a command no target knows is disabled.
    CommandState Update(int id) const;
    // Carries out the command if a target knows it and it is enabled now; true when it ran.
    bool Execute(int id);

    // Called after every command that ran (the frame refreshes its buttons).
    void SetAfterCommand(std::function<void(int)> hook) { afterCommand_ = std::move(hook); }

private:
    std::vector<CommandTarget*> targets_;
    std::function<void(int)> afterCommand_;
};
