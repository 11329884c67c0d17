#pragma once
// What the document tells the history of undoable steps kept above it, so that the history's clean state
// and the document's modified flag stay one.
class DocumentHistory {
public:
    virtual ~DocumentHistory() = default;
    // The document was written: it now matches its file.
    virtual void OnSaved() = 0;
    // The document changed in a way no step can take back: its saved state can no longer be reached.
    virtual void OnUntrackedChange() = 0;
    // The document is about to be emptied or filled from another file: every step is forgotten (before
    // the records any step names go).
    virtual void OnContentsReplaced() = 0;
    // The document is going: the history lets go of it and of every step.
    virtual void OnDocumentDestroyed() = 0;
};
