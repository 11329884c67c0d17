/*
 * Keeps the undo stack and the document's modified flag in step. A record change is wrapped in a
 * step and pushed; the stack runs it at once, and the step swaps the document's records and tells
 * the section's pages what changed. The stack's signals then carry the clean state and the change
 * notice to the document and the hook. The document pointer is shared by all of this and may be
 * null, so it is tested before use.
 */
#include "binder/undo_history.h"

#include "binder/page_pair.h"
#include "data/tessarine_doc.h"
#include "resources/commands.h"
#include "resources/strings.h"

#include <QUndoCommand>

namespace {

// A change of one section's records. Doing and undoing are the same: applying the change swaps what is
// stored for what it holds aside.
class RecordStep : public QUndoCommand {
public:
    RecordStep(UndoHistory& history, SectionId section, const QString& action, RecordChange change)
        : QUndoCommand(action), history_(history), section_(section), change_(std::move(change)) {}

    void redo() override { Apply(); }
    void undo() override { Apply(); }

private:
    void Apply() {
        CTessarineDoc* document = history_.Document();
        if (!document)
            return;
        // Turned to first, while the pages still show what they were filled with.
        PagePair* pair = history_.PairFor(section_);
        // Apply also alters change_, which afterwards holds what the next undo or redo must put
        // back.
        const RecordChange::Result result = change_.Apply(*document);
        if (pair)
            pair->ShowStoreChange(StoreChange{result.shown, result.gone, result.from, result.marksOnly});
    }

    UndoHistory& history_;
    SectionId section_;
    RecordChange change_;
};

} // namespace

QString RecordActionName(RecordVerb verb, SectionId section) {
    // The step strings must have consecutive ids in the order of RecordVerb: Delete, the third, is
    // InsertStep + 2.
    return LoadString(StringId::InsertStep + int(verb)).arg(LoadString(TraitsOf(section).recordNameId));
}

QString CommandActionName(int command) {
    return CommandName(command);
}

UndoHistory::UndoHistory(CTessarineDoc* document, PairFinder pairFor)
    : document_(nullptr), pairFor_(std::move(pairFor)) {
    // Qt accepts a limit only while the stack is empty, so it is set before any step.
    stack_.setUndoLimit(kLimit);
    QObject::connect(&stack_, &QUndoStack::cleanChanged, [this](bool clean) {
        if (document_)
            document_->FollowHistory(clean);
    });
    QObject::connect(&stack_, &QUndoStack::indexChanged, [this](int) {
        if (document_)
            document_->NotifyChanged();
        if (changed_)
            changed_();
    });
    SetDocument(document);
}

UndoHistory::~UndoHistory() {
    // Emptied while changed_ still exists, since clearing signals and members are destroyed in
    // reverse order.
    SetDocument(nullptr);
}

void UndoHistory::SetDocument(CTessarineDoc* document) {
    if (document_ && document_->History() == this)
        document_->SetHistory(nullptr);
    // Clearing a stack that is not clean signals clean, which would otherwise reach the old
    // document as saved.
    document_ = nullptr; // the old document keeps its flag as it stands
    stack_.clear();
    document_ = document;
    if (!document_)
        return;
    document_->SetHistory(this);
    // A cleared stack counts as clean, so a document already modified needs this to keep its flag.
    if (document_->IsModified())
        stack_.resetClean();
}

void UndoHistory::OnDocumentDestroyed() {
    // Dropped before the clear, so its signals do not reach the dying document.
    document_ = nullptr;
    stack_.clear();
}

void UndoHistory::Push(std::unique_ptr<QUndoCommand> step) {
    // push() also calls redo(), which is what carries the step out.
    stack_.push(step.release()); // the stack owns its steps
}

void UndoHistory::PushRecordChange(SectionId section, const QString& action, RecordChange change) {
    if (!change.IsEmpty())
        Push(std::make_unique<RecordStep>(*this, section, action, std::move(change)));
}

QString UndoHistory::UndoMenuText() const {
    return CanUndo() ? LoadString(StringId::UndoMenuText).arg(stack_.undoText()) : QString();
}

QString UndoHistory::RedoMenuText() const {
    return CanRedo() ? LoadString(StringId::RedoMenuText).arg(stack_.redoText()) : QString();
}
