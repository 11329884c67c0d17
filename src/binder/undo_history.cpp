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
        : QUndoCommand(action), mHistory_(history), mSection_(section), mChange_(std::move(change)) {}

    void redo() override {
        Apply();
        mFresh_ = false;
    }
    void undo() override { Apply(); }

private:
    void Apply() {
        CTessarineDoc* document = mHistory_.Document();
        if (!document)
            return;
        // Turned to first, while the pages still show what they were filled with.
        PagePair* pair = mHistory_.PairFor(mSection_);
        const RecordChange::Result result = mChange_.Apply(*document);
        if (pair)
            pair->ShowStoreChange(
                StoreChange{result.shown, result.gone, result.from, result.marksOnly, mFresh_});
    }

    UndoHistory& mHistory_;
    SectionId mSection_;
    RecordChange mChange_;
    bool mFresh_ = true; // the first doing: the pages made the change and may show it already
};

} // namespace

QString RecordActionName(RecordVerb verb, SectionId section) {
    const int noun = section == SectionId::Tasks       ? StringId::TaskRecordName
                     : section == SectionId::Addresses ? StringId::AddressRecordName
                                                       : StringId::EventRecordName;
    return LoadString(StringId::InsertStep + int(verb)).arg(LoadString(noun));
}

QString CommandActionName(int command) {
    const CommandInfo* info = FindCommand(command);
    return info ? QString::fromUtf8(info->name) : QString();
}

UndoHistory::UndoHistory(CTessarineDoc* document, PairFinder pairFor)
    : mDocument_(nullptr), mPairFor_(std::move(pairFor)) {
    mStack_.setUndoLimit(kLimit);
    QObject::connect(&mStack_, &QUndoStack::cleanChanged, [this](bool clean) {
        if (mDocument_)
            mDocument_->FollowHistory(clean);
    });
    QObject::connect(&mStack_, &QUndoStack::indexChanged, [this](int) {
        if (mDocument_)
            mDocument_->NotifyChanged();
        if (mChanged_)
            mChanged_();
    });
    SetDocument(document);
}

UndoHistory::~UndoHistory() {
    SetDocument(nullptr);
}

void UndoHistory::SetDocument(CTessarineDoc* document) {
    if (mDocument_ && mDocument_->History() == this)
        mDocument_->SetHistory(nullptr);
    mDocument_ = nullptr; // the old document keeps its flag as it stands
    mStack_.clear();
    mDocument_ = document;
    if (!mDocument_)
        return;
    mDocument_->SetHistory(this);
    if (mDocument_->IsModified())
        mStack_.resetClean();
}

void UndoHistory::OnDocumentDestroyed() {
    mDocument_ = nullptr;
    mStack_.clear();
}

void UndoHistory::Push(std::unique_ptr<QUndoCommand> step) {
    mStack_.push(step.release()); // the stack owns its steps
}

void UndoHistory::PushRecordChange(SectionId section, const QString& action, RecordChange change) {
    if (!change.IsEmpty())
        Push(std::make_unique<RecordStep>(*this, section, action, std::move(change)));
}

QString UndoHistory::UndoMenuText() const {
    return CanUndo() ? LoadString(StringId::UndoMenuText).arg(mStack_.undoText()) : QString();
}

QString UndoHistory::RedoMenuText() const {
    return CanRedo() ? LoadString(StringId::RedoMenuText).arg(mStack_.redoText()) : QString();
}
