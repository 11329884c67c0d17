/*
 * Keeps a planner document in memory and moves it between its stores, its file and its undo
 * history. Loading empties everything and lets SerializeContents fill the document from the file's
 * bytes; saving runs the same routine into a storing archive and hands the bytes to the file. New,
 * open and close tell the history before the old records go, and MatchHistory comes last, once the
 * modified flag is settled. Imports are merged by UID into one RecordChange, which is returned to
 * the caller.
 */
#include "data/tessarine_doc.h"

#include "data/address.h"
#include "data/alarm_presenter.h"
#include "data/archive.h"
#include "data/archive_classes.h"
#include "data/diary_content.h"
#include "data/diary_event.h"
#include "data/import_result.h"
#include "data/planner_file.h"
#include "data/reminder.h"
#include "data/task.h"
#include "platform/data_paths.h"
#include "resources/strings.h"

#include <QHash>

#include <utility>

namespace {} // namespace

CTessarineDoc::CTessarineDoc(bool contentDocument, SectionFactory makeSection)
    : contentDocument_(contentDocument), diary_(std::make_unique<DiaryStore>()),
      tasks_(std::make_unique<TaskStore>()), addresses_(std::make_unique<AddressStore>()),
      supplements_(std::make_unique<SupplementStore>()), file_(std::make_unique<PlannerFile>()) {
    // The queue is connected before any section is made, so a section that reaches for the stores
    // in its constructor finds them complete.
    diary_->SetReminderQueue(&reminders_);
    tasks_->SetReminderQueue(&reminders_);
    for (const SectionTraits& traits : AllSectionTraits()) {
        auto& section = sections_[size_t(IndexOf(traits.id))];
        if (makeSection)
            section = makeSection(*this, traits.id);
        // The factory may be absent or return null for a section it does not handle; a
        // PlainSection fills the slot, so GetSection and DeleteContents can count on each traits
        // entry having an object.
        if (!section)
            section = std::make_unique<PlainSection>(*this, traits.id);
    }
}

CTessarineDoc::~CTessarineDoc() {
    // The history hears first, while the stores and their records still exist.
    if (history_)
        history_->OnDocumentDestroyed();
    // Sections may refer to the stores while they go.
    for (auto& section : sections_)
        section.reset();
    // Emptied by hand while the stores are still alive, since they are members that go after this
    // body ends.
    reminders_.Clear();
}

AddressStore& CTessarineDoc::Addresses() const {
    // The exchange empties the waiting list before the insertion starts, so the records are placed
    // once and later calls go straight to the store. The method is const because callers see the
    // same addresses either way.
    if (!unplacedAddresses_.empty())
        addresses_->InsertAll(std::exchange(unplacedAddresses_, {}));
    return *addresses_;
}

ItemStore* CTessarineDoc::StoreOfSection(SectionId id) const {
    switch (id) {
    case SectionId::Diary:
        return diary_.get();
    case SectionId::Tasks:
        return tasks_.get();
    case SectionId::Addresses:
        // Goes through the accessor rather than the member, so that a caller working on the bare
        // store also finds the addresses that were still waiting.
        return &Addresses();
    case SectionId::Supplements:
        return supplements_.get();
    case SectionId::Calendar:
        return nullptr;
    }
    return nullptr;
}

void CTessarineDoc::DeleteContents() {
    for (auto& section : sections_)
        section->DeleteContents();
    // Whatever a section does, the document's own state is emptied too.
    diary_->Clear();
    tasks_->Clear();
    // The waiting addresses are dropped directly; asking Addresses() for the store here would sort
    // them in just to delete them. The path, the file, the modified flag and the history are left
    // to the caller.
    unplacedAddresses_.clear();
    addresses_->Clear();
    supplements_->Clear();
    holidayNames_.clear();
    themeNames_.clear();
    reminders_.Clear();
}

void CTessarineDoc::OnNewDocument() {
    if (history_)
        history_->OnContentsReplaced();
    DeleteContents();
    file_->Close();
    path_.clear();
    if (diaryContent_ && !contentDocument_)
        diaryContent_->PrepareNewDocument(*this);
    // Comes after the hook has prepared the document, so whatever it put in does not count as an
    // unsaved change.
    SetModified(false);
    MatchHistory();
}

void CTessarineDoc::Open(const QString& path, PlannerFile::Access access) {
    if (history_)
        history_->OnContentsReplaced();
    DeleteContents();
    path_.clear();
    SetModified(false);
    try {
        const QByteArray contents = file_->Open(path, access);
        ReadContents(contents, path);
    } catch (...) {
        // A failure lets go of the file too, so no lock stays behind on a planner that was not
        // read. The path was cleared before the attempt and is set only after a full read, which
        // leaves the document unnamed here.
        file_->Close();
        MatchHistory();
        throw;
    }
    path_ = path;
    MatchHistory();
}

void CTessarineDoc::Save() {
    SaveAs(path_);
}

void CTessarineDoc::SaveAs(const QString& path) {
    // Save on a document that was not yet named arrives here with an empty path and fails as a
    // save error.
    if (path.isEmpty())
        throw FileError(FileError::Cause::GenericSave, path);
    // The contents are serialized in full before the file is given them. Should either step throw,
    // the path, the flag and the history below keep their old state.
    file_->Save(WriteContents(), path);
    path_ = path;
    SetModified(false);
    MatchHistory();
}

void CTessarineDoc::Close() {
    if (history_)
        history_->OnContentsReplaced();
    DeleteContents();
    file_->Close();
    path_.clear();
    SetModified(false);
    MatchHistory();
}

void CTessarineDoc::MatchHistory() {
    // Does nothing while the document is modified, so callers clear the flag first.
    if (history_ && !modified_)
        history_->OnSaved();
}

void CTessarineDoc::SetModified(bool modified) {
    const bool was = modified_;
    modified_ = modified;
    // The hook hears of real changes only, and after the flag is stored, so it can ask IsModified.
    // The history is left out here, which lets FollowHistory come from the history without calling
    // back into it.
    if (was != modified && modifiedChanged_)
        modifiedChanged_(modified);
}

void CTessarineDoc::SetModifiedFlag(bool modified) {
    SetModified(modified);
    if (!modified) {
        MatchHistory();
        return;
    }
    // Runs even when the flag was already on: the history and the change hook hear of each such
    // change, while the modified hook hears of the first.
    if (history_)
        history_->OnUntrackedChange();
    NotifyChanged();
}

bool CTessarineDoc::SetMark(CItem& record, RecordMark mark, bool value) {
    // The mark alone decides the cast: Marked needs a CAddress, any other mark a CTask. An address
    // is changed in place.
    if (mark == RecordMark::Marked) {
        auto& address = static_cast<CAddress&>(record);
        const bool old = address.IsMarked();
        address.SetMarked(value);
        return old;
    }
    auto& task = static_cast<CTask&>(record);
    const bool old = task.IsCompleted();
    // The task leaves the store before its state changes and returns afterwards, so the store
    // files it by its new state. When Take hands nothing back, the mark is still set but nothing
    // is inserted.
    std::unique_ptr<CItem> taken = tasks_->Take(&task);
    task.SetCompleted(value);
    if (taken)
        tasks_->Insert(std::move(taken));
    return old;
}

void CTessarineDoc::RestoreReminder(CReminder& reminder, TimeValue due, bool queued) {
    // Taken out before the due time changes, so the queue does not hold an entry whose time shifts
    // under it.
    reminders_.Remove(&reminder);
    reminder.SetDue(due);
    if (queued)
        reminders_.Insert(&reminder);
}

bool CTessarineDoc::IsReadOnly() const {
    // With no file open the document counts as writable.
    return file_->IsOpen() && file_->IsReadOnly();
}

QByteArray CTessarineDoc::WriteContents() {
    CArchive ar = CArchive::ForStoring(path_);
    SerializeContents(ar);
    return ar.TakeBytes();
}

void CTessarineDoc::ReadContents(const QByteArray& contents, const QString& path) {
    DeleteContents();
    if (contents.isEmpty())
        return; // an empty stream is an empty document
    CArchive ar = CArchive::ForLoading(contents, path);
    // The archive must know the record classes before it meets the first object in the stream.
    RegisterPlannerClasses(ar);
    try {
        SerializeContents(ar);
    } catch (FileError& error) {
        // Records read before the failure are dropped, so no half-read planner remains. A
        // FileError keeps its cause and gains the path; other standard exceptions become a general
        // open error.
        DeleteContents();
        error.SetPath(path);
        throw;
    } catch (const std::exception&) {
        DeleteContents();
        throw FileError(FileError::Cause::GenericOpen, path);
    }
}

bool CTessarineDoc::LoadContentFile(const QString& path, DiaryStore& target, QString* missing) {
    if (!FileIsReadable(path)) {
        if (missing) {
            // The message names the file up to its first dot: "Moon.abc" appears as "Moon".
            const qsizetype dot = path.indexOf(u'.');
            *missing = LoadString(StringId::ThemeNotFound).arg(dot < 0 ? path : path.left(dot));
        }
        return false;
    }
    // The file is read before ReadContents gets to empty anything, so without this a failing read
    // would leave the previous file's records here.
    DeleteContents();
    ReadContents(PlannerFile::ReadContents(path), path);
    std::vector<std::unique_ptr<CItem>> copies;
    copies.reserve(static_cast<size_t>(diary_->size()));
    for (const auto& item : *diary_) {
        // The target gets clones, and this document keeps its own records until it is next
        // emptied. Clones that are not events are freed at the end of their turn.
        std::unique_ptr<CItem> copy = item->Clone();
        if (auto* event = dynamic_cast<CDiaryEvent*>(copy.get())) {
            event->SetTransient(true);
            copies.push_back(std::move(copy));
        }
    }
    // Inserted together after the whole file was read and copied, so a damaged file leaves the
    // target untouched.
    target.InsertAll(std::move(copies));
    return true;
}

namespace {

// Leaves out of `incoming` the records that `store` holds as they are, and returns the records of
// `store` that incoming ones with the same UID change.
std::vector<CItem*> MergeByUid(const ItemStore& store, std::vector<std::unique_ptr<CItem>>& incoming,
                               ImportResult& result) {
    QHash<QByteArray, CItem*> held;
    for (const auto& item : store) {
        const auto* event = dynamic_cast<const CDiaryEvent*>(item.get());
        // Transient events, such as those LoadContentFile copies in, belong to themes and
        // holidays, so an import does not replace them.
        if (!item->Uid().isEmpty() && !(event && event->IsTransient()))
            held.insert(item->Uid(), item.get());
    }
    std::vector<CItem*> replaced;
    std::erase_if(incoming, [&](const std::unique_ptr<CItem>& item) {
        // Taking the entry out means a stored record is replaced at most once. If the store holds
        // A and B, and A (same), B (changed), B again and C come in, A is left out, the first B
        // replaces, the second B and C are added: one unchanged, one updated.
        CItem* old = item->Uid().isEmpty() ? nullptr : held.take(item->Uid());
        if (!old)
            return false;
        const auto* was = dynamic_cast<const CDiaryEvent*>(old);
        const auto* is = dynamic_cast<const CDiaryEvent*>(item.get());
        const auto* wasAddress = dynamic_cast<const CAddress*>(old);
        const auto* isAddress = dynamic_cast<const CAddress*>(item.get());
        if ((was && is && was->IsSameAs(*is)) ||
            (wasAddress && isAddress && wasAddress->IsSameAs(*isAddress))) {
            ++result.unchanged;
            return true;
        }
        ++result.updated;
        replaced.push_back(old);
        return false;
    });
    return replaced;
}

} // namespace

RecordChange CTessarineDoc::ImportChange(ImportResult& result) {
    const auto fits = [](const ItemStore& store, const std::vector<std::unique_ptr<CItem>>& items) {
        return std::ssize(items) <= store.MaxRecords() - store.size();
    };
    // Checked before anything is merged, against the full incoming counts. With room for 100 and
    // 95 held, five records pass and six are refused.
    if (!fits(*diary_, result.diary) || !fits(*tasks_, result.tasks) || !fits(Addresses(), result.addresses))
        throw ImportDamage(LoadString(StringId::TooManyToImport));
    // Counted now, because merging shrinks these lists and the swaps below empty them.
    result.taken = {int(result.diary.size()), int(result.tasks.size()), int(result.addresses.size())};
    std::vector<CItem*> replacedEvents = MergeByUid(*diary_, result.diary, result);
    std::vector<CItem*> replacedTasks = MergeByUid(*tasks_, result.tasks, result);
    std::vector<CItem*> replacedAddresses = MergeByUid(Addresses(), result.addresses, result);
    RecordChange change;
    change.Swap(*diary_, std::move(replacedEvents), std::move(result.diary));
    change.Swap(*tasks_, std::move(replacedTasks), std::move(result.tasks));
    change.Swap(Addresses(), std::move(replacedAddresses), std::move(result.addresses));
    return change;
}

bool CTessarineDoc::CheckReminders(TimeValue now) {
    // The flag stops a second alarm when showing the first leads back here; the inner call returns
    // false.
    if (checkingReminders_ || !DueReminder(now))
        return false;
    checkingReminders_ = true;
    // Clears the flag on the way out, even by an exception; otherwise one failed alarm would
    // silence all later checks.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{checkingReminders_};
    if (alarm_)
        alarm_->ShowReminderAlarm(*this, now);
    SetModifiedFlag(true);
    return true;
}
