/*
 * Keeps an ordered list of unowned targets, without nulls or duplicates, and offers each command
 * to them in turn. Execute goes through Update first, so the state that greys a menu item also
 * blocks the command.
 */
#include "binder/command_router.h"

#include <algorithm>

void CommandRouter::AddTarget(CommandTarget* target) {
    if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end())
        targets_.push_back(target);
}

void CommandRouter::RemoveTarget(CommandTarget* target) {
    targets_.erase(std::remove(targets_.begin(), targets_.end(), target), targets_.end());
}

void CommandRouter::SetFirstTarget(CommandTarget* target) {
    RemoveTarget(target);
    if (target)
        targets_.insert(targets_.begin(), target);
}

CommandState CommandRouter::Update(int id) const {
    for (CommandTarget* target : targets_) {
        // Each target gets a fresh state, so whatever a declining target wrote is not passed on.
        CommandState state;
        if (target->OnUpdateCommand(id, state))
            return state;
    }
    CommandState unknown;
    unknown.enabled = false;
    return unknown;
}

bool CommandRouter::Execute(int id) {
    if (!Update(id).enabled)
        return false;
    // A copy: a command may replace targets (a new document makes a new view).
    const std::vector<CommandTarget*> targets = targets_;
    for (CommandTarget* target : targets) {
        if (target->OnCommand(id)) {
            // The hook runs once the target has finished, so it sees the command's effects.
            if (afterCommand_)
                afterCommand_(id);
            return true;
        }
    }
    return false;
}
