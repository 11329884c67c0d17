// The Diary pair on one occurrence of a repeating event: which occurrence is selected, the question of how
// much of the series an edit, a cut or a deletion reaches, and the split that carries it out.
#include "sections/diary/diary_pair.h"

#include "binder/command_router_messages.h"
#include "data/archive.h"
#include "data/record_change.h"
#include "data/repeating_event.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

TimeValue DiaryPair::SelectedOccurrence() const {
    auto* series = dynamic_cast<const CRepeatingEvent*>(CurrentSelection().Event());
    // Theme entries and series that are not in the store cannot be split, so they count as having
    // no occurrence, and callers fall back to treating the event as a whole.
    if (!series || series->IsTransient() || !Store() || Store()->IndexOf(series) < 0)
        return kNoDate;
    return OccurrenceOnDay(*series, CurrentSelection().Date());
}

bool DiaryPair::ConfirmDeletion(QWidget* parent, bool cut) {
    // Set back before anything can return, so neither a cancelled question nor the deletion of a
    // plain event leaves an earlier answer behind.
    deletionScope_ = OccurrenceScope::Series;
    if (SelectedOccurrence() == kNoDate)
        return PagePair::ConfirmDeletion(parent, cut);
    const OccurrenceScope scope = AskOccurrenceScope(parent, cut ? StringId::CutOccurrenceQuestion
                                                                 : StringId::DeleteOccurrenceQuestion);
    if (scope == OccurrenceScope::Cancel)
        return false;
    // Kept for the calls that follow. In a cut, WriteSelection() has to run before
    // DeleteSelection(), which sets the scope back to Series; the other way round the clipboard
    // would get the whole series.
    deletionScope_ = scope;
    return true;
}

void DiaryPair::WriteSelection(CArchive& archive) const {
    auto* series = dynamic_cast<const CRepeatingEvent*>(CurrentSelection().Event());
    const TimeValue occurrence = SelectedOccurrence();
    // The scope is Series unless a deletion has just been confirmed with a narrower one, and then
    // the base class writes the selected record whole.
    if (!series || occurrence == kNoDate || deletionScope_ == OccurrenceScope::Series) {
        PagePair::WriteSelection(archive);
        return;
    }
    // The piece is made only for the archive and is destroyed on return; neither the store nor the
    // series is changed here.
    const std::unique_ptr<CDiaryEvent> piece = deletionScope_ == OccurrenceScope::This
                                                   ? OccurrenceAlone(*series, occurrence)
                                                   : OccurrencesFrom(*series, occurrence);
    archive.WriteObject(piece.get());
}

void DiaryPair::ReplaceOccurrence(CRepeatingEvent& series, TimeValue occurrence, OccurrenceScope scope,
                                  std::unique_ptr<CDiaryEvent> replacement, const QString& action) {
    DiaryStore* store = Store();
    if (!store || store->IndexOf(&series) < 0)
        return;
    // Noted before the replacement is moved into SplitSeries(), after which the pointer is null in
    // either case.
    const bool removing = !replacement;
    // The replacement comes first: it is what the pages select afterwards.
    ItemStore::Items incoming;
    for (auto& piece : SplitSeries(series, occurrence, scope, std::move(replacement)))
        incoming.push_back(std::move(piece));
    RecordChange change;
    // One record goes out and all the pieces come in within a single change, so an undo brings the
    // series back in one step.
    change.Swap(*store, std::vector<CItem*>{&series}, std::move(incoming));
    // After a removal the incoming pieces are only what is left of the series, so none of them is
    // to be shown as the result.
    if (removing)
        change.ShowNoRecordWhenDone();
    ApplyChange(action, std::move(change));
}

bool DiaryPair::AimAtOccurrence(const ItemSelection& selection, ItemSheetRequest& request,
                                const QString& action) {
    auto* series = dynamic_cast<CRepeatingEvent*>(selection.Item());
    const TimeValue occurrence = series ? OccurrenceOnDay(*series, selection.Date()) : kNoDate;
    // Not a series, or no occurrence on that day: the request is left as it is and the sheet edits
    // the record itself.
    if (occurrence == kNoDate)
        return true;
    const OccurrenceScope scope = AskOccurrenceScope(Window(), StringId::ChangeOccurrenceQuestion);
    if (scope == OccurrenceScope::Cancel)
        return false;
    if (scope == OccurrenceScope::Series)
        return true;
    // The request owns the piece, and `record` below merely points into it, so `held` must last as
    // long as the sheet uses `record`.
    request.held = scope == OccurrenceScope::This ? OccurrenceAlone(*series, occurrence)
                                                  : OccurrencesFrom(*series, occurrence);
    request.record = request.held.get();
    // Runs when the sheet hands its record back, perhaps long after the question. The series is
    // captured as a bare pointer, so it is looked up in the store before it is dereferenced.
    request.apply = [this, series, occurrence, scope, action](std::unique_ptr<CItem> record,
                                                              InsertMode mode) {
        // Once split, a second OK of the sheet (Add Another) stores its event as any other.
        auto* event = dynamic_cast<CDiaryEvent*>(record.get());
        if (!event || mode != InsertMode::Replace || !Store() || Store()->IndexOf(series) < 0) {
            StoreRecord(std::move(record), mode, action);
            return;
        }
        // Ownership passes from `record` to the pointer built on the next line. It is given up
        // only here, so that the branch above can still move the record on whole.
        record.release();
        ReplaceOccurrence(*series, occurrence, scope, std::unique_ptr<CDiaryEvent>(event), action);
    };
    return true;
}
