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
        : QUndoCommand(action), m_history(history), m_section(section), m_change(std::move(change)) {}

    void redo() override {
        Apply();
        m_fresh = false;
    }
    void undo() override { Apply(); }

private:
    void Apply() {
        CTessarineDoc* document = m_history.Document();
        if (!document)
            return;
        // Turned to first, while the pages still show what they were filled with.
        PagePair* pair = m_history.PairFor(m_section);
        const RecordChange::Result result = m_change.Apply(*document);
        if (pair)
            pair->ShowStoreChange(
                StoreChange{result.shown, result.gone, result.from, result.marksOnly, m_fresh});
    }

    UndoHistory& m_history;
    SectionId m_section;
    RecordChange m_change;
    bool m_fresh = true; // the first doing: the pages made the change and may show it already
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
    : m_document(nullptr), m_pairFor(std::move(pairFor)) {
    m_stack.setUndoLimit(kLimit);
    QObject::connect(&m_stack, &QUndoStack::cleanChanged, [this](bool clean) {
        if (m_document)
            m_document->FollowHistory(clean);
    });
    QObject::connect(&m_stack, &QUndoStack::indexChanged, [this](int) {
        if (m_document)
            m_document->NotifyChanged();
        if (m_changed)
            m_changed();
    });
    SetDocument(document);
}

UndoHistory::~UndoHistory() {
    SetDocument(nullptr);
}

void UndoHistory::SetDocument(CTessarineDoc* document) {
    if (m_document && m_document->History() == this)
        m_document->SetHistory(nullptr);
    m_document = nullptr; // the old document keeps its flag as it stands
    m_stack.clear();
    m_document = document;
    if (!m_document)
        return;
    m_document->SetHistory(this);
    if (m_document->IsModified())
        m_stack.resetClean();
}

void UndoHistory::OnDocumentDestroyed() {
    m_document = nullptr;
    m_stack.clear();
}

void UndoHistory::Push(std::unique_ptr<QUndoCommand> step) {
    m_stack.push(step.release()); // the stack owns its steps
}

void UndoHistory::PushRecordChange(SectionId section, const QString& action, RecordChange change) {
    if (!change.IsEmpty())
        Push(std::make_unique<RecordStep>(*this, section, action, std::move(change)));
}

QString UndoHistory::UndoMenuText() const {
    return CanUndo() ? LoadString(StringId::UndoMenuText).arg(m_stack.undoText()) : QString();
}

QString UndoHistory::RedoMenuText() const {
    return CanRedo() ? LoadString(StringId::RedoMenuText).arg(m_stack.redoText()) : QString();
}
