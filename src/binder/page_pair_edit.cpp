// The one record-edit path of every section: storing, replacing and deleting a record as an undoable step,
// and opening the section's sheet on a record. A section supplies its store, its sheet and the stored
// record its selection stands for; the name of each step comes from what was done and the section's noun.
#include "binder/page_pair.h"

#include "binder/binder_host.h"
#include "binder/item_selection.h"
#include "binder/undo_history.h"
#include "data/item.h"
#include "data/record_change.h"
#include "resources/commands.h"

#include <QWidget>

namespace {

// The step a sheet makes is named after what it was opened for.
QString SheetActionName(SectionId section, ItemEdit edit, SheetMode mode) {
    switch (mode) {
    case SheetMode::SetReminder:
        return CommandActionName(Cmd::SetReminder);
    case SheetMode::MakeRepeating:
        return CommandActionName(Cmd::MakeRepeating);
    case SheetMode::Plain:
        break;
    }
    return RecordActionName(edit == ItemEdit::Existing ? RecordVerb::Edit : RecordVerb::Insert, section);
}

} // namespace

QWidget* PagePair::Window() const {
    return dynamic_cast<QWidget*>(Context().view);
}

CItem* PagePair::StoredRecord(const ItemSelection& selection) const {
    const ItemStore* store = RecordStore();
    CItem* record = selection.CanDelete() ? selection.Item() : nullptr;
    return store && record && store->IndexOf(record) >= 0 ? record : nullptr;
}

bool PagePair::PrepareSheet(const ItemSelection&, ItemSheetRequest&, const QString&) {
    return true;
}

void PagePair::InsertItem(std::unique_ptr<CItem> item, InsertMode mode) {
    StoreRecord(std::move(item), mode,
                RecordActionName(mode == InsertMode::Replace ? RecordVerb::Edit : RecordVerb::Insert,
                                 Context().section));
}

void PagePair::StoreRecord(std::unique_ptr<CItem> record, InsertMode mode, const QString& action) {
    ItemStore* store = RecordStore();
    if (!store || !record || !store->Accepts(*record))
        return;
    CItem* replaced = mode == InsertMode::Replace ? StoredRecord(Selection()) : nullptr;
    RecordChange change;
    change.Swap(*store, replaced, std::move(record));
    ApplyChange(action, std::move(change));
}

void PagePair::StorePasted(std::unique_ptr<CItem> record) {
    StoreRecord(std::move(record), InsertMode::Add, RecordActionName(RecordVerb::Paste, Context().section));
}

void PagePair::DeleteSelection() {
    ItemStore* store = RecordStore();
    CItem* record = StoredRecord(Selection());
    if (!store || !record)
        return;
    RecordChange change;
    change.Swap(*store, record, nullptr);
    ApplyChange(RecordActionName(DeletionVerb(), Context().section), std::move(change));
}

void PagePair::EditItem(const ItemSelection& selection, ItemEdit edit) {
    OpenSheet(selection, edit, SheetMode::Plain);
}

void PagePair::OpenSheet(const ItemSelection& selection, ItemEdit edit, SheetMode mode) {
    const ItemSheet* sheet = RecordSheet();
    if (!sheet || !*sheet)
        return;
    ItemSheetRequest request;
    request.parent = Window();
    request.record = edit == ItemEdit::Existing ? StoredRecord(selection) : nullptr;
    if (edit == ItemEdit::Existing && !request.record)
        return;
    request.mode = mode;
    const QString action = SheetActionName(Context().section, edit, mode);
    request.apply = [this, action, edited = request.record](std::unique_ptr<CItem> record, InsertMode how) {
        // An edited record stays the one other programs know.
        if (record && edited && how == InsertMode::Replace)
            record->SetUid(edited->Uid());
        StoreRecord(std::move(record), how, action);
    };
    if (PrepareSheet(selection, request, action))
        (*sheet)(request);
}
