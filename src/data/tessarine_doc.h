#pragma once

#include "data/address_store.h"
#include "data/document_history.h"
#include "data/event_stores.h"
#include "data/planner_file.h"
#include "data/record_change.h"
#include "data/reminder_queue.h"
#include "data/section_interface.h"
#include "data/supplement_store.h"
#include "datetime/time_value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class AlarmPresenter;
class CArchive;
class CReminder;
class DiaryContentHooks;
struct ImportResult;

// The planner document: five sections with their stores, the queue of pending reminders, and the planner
// file it was read from. The same class, made as a content document, reads diary theme and national
// holiday files (which are planner files too) without loading themes of its own.
class CTessarineDoc {
public:
    explicit CTessarineDoc(bool contentDocument = false, SectionFactory makeSection = {});
    ~CTessarineDoc();
    CTessarineDoc(const CTessarineDoc&) = delete;
    CTessarineDoc& operator=(const CTessarineDoc&) = delete;

    PlannerSectionData* GetSection(SectionId id) const { return sections_[size_t(IndexOf(id))].get(); }
    // The store a section writes (none for the Calendar).
    ItemStore* StoreOfSection(SectionId id) const;
    DiaryStore& Diary() const { return *diary_; }
    TaskStore& Tasks() const { return *tasks_; }
    // The address book; the records read from the file are placed in it (sorted) when first asked for.
    AddressStore& Addresses() const;
    SupplementStore& Supplements() const { return *supplements_; }
    // The Diary section's names of the national holiday sets and diary themes in use.
    QStringList& HolidayNames() { return holidayNames_; }
    QStringList& ThemeNames() { return themeNames_; }
    const QStringList& HolidayNames() const { return holidayNames_; }
    const QStringList& ThemeNames() const { return themeNames_; }
    ReminderQueue& Reminders() { return reminders_; }
    const ReminderQueue& Reminders() const { return reminders_; }
    bool IsContentDocument() const { return contentDocument_; }

    // Seams to the layers above (not owned; none by default).
    void SetDiaryContentHooks(DiaryContentHooks* hooks) { diaryContent_ = hooks; }
    void SetAlarmPresenter(AlarmPresenter* presenter) { alarm_ = presenter; }
    void SetSupplementIconLoader(SupplementStore::IconLoader loader) { loadIcon_ = std::move(loader); }
    // The history of undoable steps (not owned); it hears of saves, opens and changes no step records.
    void SetHistory(DocumentHistory* history) { history_ = history; }
    DocumentHistory* History() const { return history_; }

    // Empties every section and the reminder queue.
    void DeleteContents();
    // A fresh, unnamed document.
    void OnNewDocument();
    // Opens and reads a planner file and keeps it open (locked, unless `access` is Read). Throws FileError;
    // a failed open leaves an empty, unnamed document.
    void Open(const QString& path, PlannerFile::Access access = PlannerFile::Access::Write);
    // Rewrites the whole file. Save uses the open file's path; SaveAs writes `path` and continues with it.
    // Throw FileError; the document is unchanged (and still modified) on failure.
    void Save();
    void SaveAs(const QString& path);
    // Empties the document and lets go of its file.
    void Close();
    const QString& PathName() const { return path_; }
    bool IsReadOnly() const;

    bool IsModified() const { return modified_; }
    // Marks the document modified by a change that no undoable step records; cleared, the document is
    // taken to match its file (the history's clean state).
    void SetModifiedFlag(bool modified = true);
    // The flag as the history's clean state has it: modified whenever the history is not clean.
    void FollowHistory(bool clean) { SetModified(!clean); }
    // Called whenever the modified flag turns on or off (the window's title marks unsaved changes).
    void SetModifiedHook(std::function<void(bool)> hook) { modifiedChanged_ = std::move(hook); }
    // Tells of a change to the contents, whether a step records it or not.
    void NotifyChanged() {
        if (changed_)
            changed_();
    }
    // Called at each change to the contents (the recovery copy follows them).
    void SetChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

    // ---- record-level operations of undoable steps ----
    // Sets a mark of a stored record and returns the one it had. A task is stored again, so that the
    // store and the reminder queue see it changed.
    bool SetMark(CItem& record, RecordMark mark, bool value);
    // Gives a reminder of a stored record its due time again and queues it, or leaves it out.
    void RestoreReminder(CReminder& reminder, TimeValue due, bool queued);

    // The "Contents" stream of this document, and reading one into it (emptied first). Reading throws
    // FileError with `path` filled in and leaves the document empty when it fails.
    QByteArray WriteContents();
    void ReadContents(const QByteArray& contents, const QString& path = {});

    // A content document reads the planner file at `path` and copies the events of its Diary, marked
    // transient, into `target`. False, with the message to show in `missing`, when the file cannot be
    // read; a damaged file throws FileError.
    bool LoadContentFile(const QString& path, DiaryStore& target, QString* missing = nullptr);

    // One import as one change, taking its records from `result`: applying it puts them all in at once.
    // An event, task or address whose UID the planner holds already replaces the record that has it when it
    // differs, and is left out when it does not (counted in `result`). Throws ImportDamage (with no path:
    // the caller names its file), changing nothing, when the stores cannot take them all.
    RecordChange ImportChange(ImportResult& result);

    // The earliest reminder in the queue when it is due at `now`.
    CReminder* DueReminder(TimeValue now) const { return reminders_.DueReminder(now); }
    // The reminder check: when a reminder is due, shows the alarm and marks the document modified. True
    // when it did.
    bool CheckReminders(TimeValue now);

private:
    void SerializeContents(CArchive& ar);
    void SerializeSection(CArchive& ar, SectionId id);
    // An unmodified document is the history's clean state.
    void MatchHistory();
    void SetModified(bool modified);

    bool contentDocument_;
    std::unique_ptr<DiaryStore> diary_;
    std::unique_ptr<TaskStore> tasks_;
    std::unique_ptr<AddressStore> addresses_;
    // The addresses read and not yet placed: sorting them unpacks their names, which only the Addresses
    // section, a search or a save needs.
    mutable std::vector<std::unique_ptr<CItem>> unplacedAddresses_;
    std::unique_ptr<SupplementStore> supplements_;
    QStringList holidayNames_;
    QStringList themeNames_;
    ReminderQueue reminders_;
    std::array<std::unique_ptr<PlannerSectionData>, kSectionCount> sections_;
    std::unique_ptr<PlannerFile> file_;
    QString path_;
    bool modified_ = false;
    bool checkingReminders_ = false;
    DiaryContentHooks* diaryContent_ = nullptr;
    AlarmPresenter* alarm_ = nullptr;
    SupplementStore::IconLoader loadIcon_;
    std::function<void()> changed_;
    std::function<void(bool)> modifiedChanged_;
    DocumentHistory* history_ = nullptr;
};
