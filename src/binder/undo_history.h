#pragma once
// The planner's undoable steps, one for each user action that changes the planner, the latest taken back
// first. At most 200 are kept. The history's clean state is the document's saved state: the document is
// modified exactly when the history is not clean, and opening or starting another planner forgets every
// step. Undoing or redoing a step turns the binder to the section and the page of what it changed.
#include "data/document_history.h"
#include "data/record_change.h"
#include "resources/sections.h"

#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>

class CTessarineDoc;
class PagePair;
class QUndoCommand;

// What a user did to a record, for the name of its step.
enum class RecordVerb { Insert, Edit, Delete, Cut, Paste };
// "Delete Event", "Insert Task", "Paste Address": the verb and the kind of record `section` holds.
QString RecordActionName(RecordVerb verb, SectionId section);
// The name a command goes by ("Mark as Completed", "Insert Supplements"), for the step it makes.
QString CommandActionName(int command);

class UndoHistory : public DocumentHistory {
public:
    static constexpr int kLimit = 200;
    // Turns the binder to a section and gives the pair that shows it (none without a view).
    using PairFinder = std::function<PagePair*(SectionId)>;

    UndoHistory(CTessarineDoc* document, PairFinder pairFor);
    ~UndoHistory() override;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Follows another document (or none); the steps of the old one are forgotten.
    void SetDocument(CTessarineDoc* document);
    CTessarineDoc* Document() const { return document_; }

    // Carries out a step and keeps it as the latest.
    void Push(std::unique_ptr<QUndoCommand> step);
    // A change of the records shown by `section`, named by `action` ("Delete Event"): carried out now and
    // shown on the section's pages, then and whenever it is undone or redone.
    void PushRecordChange(SectionId section, const QString& action, RecordChange change);
    // The pair that shows `section`, the binder turned to it first.
    PagePair* PairFor(SectionId section) const { return pairFor_ ? pairFor_(section) : nullptr; }

    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    // "&Undo Delete Event" and "&Redo Delete Event"; empty when there is nothing to undo or redo.
    QString UndoMenuText() const;
    QString RedoMenuText() const;
    void Undo() { stack_.undo(); }
    void Redo() { stack_.redo(); }
    int Count() const { return stack_.count(); }
    // Called whenever a step is done, undone or redone, or the steps are forgotten.
    void SetChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

    // ---- DocumentHistory ----
    void OnSaved() override { stack_.setClean(); }
    void OnUntrackedChange() override { stack_.resetClean(); }
    void OnContentsReplaced() override { stack_.clear(); }
    void OnDocumentDestroyed() override;

private:
    CTessarineDoc* document_;
    PairFinder pairFor_;
    QUndoStack stack_;
    std::function<void()> changed_;
};
