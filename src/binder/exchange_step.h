#pragma once
// An undoable step pushed once its change is already made: the first doing leaves things as they are, and
// from then on doing and undoing alike exchange what is in place for what the step holds aside.
#include <QUndoCommand>

class ExchangeStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;

    void redo() final {
        if (!fresh_)
            Exchange();
        fresh_ = false;
    }
    void undo() final { Exchange(); }

protected:
    virtual void Exchange() = 0;

private:
    bool fresh_ = true;
};
