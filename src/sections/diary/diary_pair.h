#pragma once
// The Diary's two facing pages. The layout (Day per Page, Working Week to View, Week to View, Week per Page)
// fixes how many days each page shows and how far a page turn moves; pages always begin on a grid of that
// many days, so any date shows the page pair that holds it. The pair gathers the events of its days from
// the document's diary store and carries out the Diary's editing, paste, reminder and repeat commands.
#include "binder/command_router.h"
#include "binder/item_sheets.h"
#include "binder/page_pair.h"
#include "data/series_split.h"
#include "datetime/time_value.h"
#include "sections/diary/diary_position.h"

#include <vector>

class CDiaryEvent;
class CRepeatingEvent;
class DayBox;
class DiaryPage;
class DiaryStore;

class DiaryPair : public PagePair, public CommandTarget {
public:
    // Shows the pages holding `position`'s date; the layout comes from "Settings"/"DefaultDiaryView".
    DiaryPair(const PageContext& context, const PagePosition& position);
    // Remembers the layout for next time.
    ~DiaryPair() override;

    Element* OnRButtonDown(MouseEvent& event) override;
    void OnKeyDown(KeyEvent& event) override;
    bool TurnPage(TurnDirection direction) override;
    // Selects the position's day (with no event).
    void SelectAt(const PagePosition& position) override;
    void SelectItem(CItem* item) override;
    // The selected event's line scrolled into its day's box.
    void RevealSelection() override;
    // The selected event's line on the selected day.
    Element* SelectedElement() const override;
    void Paste(std::unique_ptr<CItem> item) override;
    void PasteText(const QString& text) override;
    void DeleteSelection() override;
    int GetDeleteMessageId() const override;
    // An occurrence of a repeating event asks how much of the series goes.
    bool ConfirmDeletion(QWidget* parent, bool cut) override;
    // A Cut of one occurrence (or of it and those after it) puts just that on the clipboard.
    void WriteSelection(CArchive& archive) const override;
    void ShowStoreChange(const StoreChange& change) override;
    void StepPosition(PagePosition& position, PositionStep step) override;
    void PositionOfItem(PagePosition& position, const CItem* item) override;
    // Shows the layout of a layout command; other commands are ignored.
    void SetLayout(int command);
    // 0..4: layout n is marked on command n + kFirstLayoutCommand.
    int GetLayout() const { return layout_; }
    bool CanPaste() const override;
    // The pair holding 31 December 2030 is the last: the next would begin past the diary's end.
    bool IsAtEnd() const override;
    // Moves the position back to the first day of its page pair, then compares it with the first position.
    int CompareWithFirst(PagePosition& position) override;
    bool IsItemShown(const CItem* item) override;
    // Beside the divider card at the diary's start, the right page holds every other day of the first pair,
    // from 1 January 1980: the card hides none of them.
    bool FillSide(PagePosition& position, PairSide side) override;
    void AfterFill() override;
    bool IsStart(const PagePosition& position) const override;
    bool IsEnd(const PagePosition& position) const override;

    // The four layouts (a radio group marking the one shown), Set/Clear Reminder and Make/Clear Repeating,
    // and Properties on a theme entry (the Insert Diary Theme dialog).
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    int DaysPerTurn() const { return days_.perTurn; }
    DiaryPage* DiaryPageAt(PairSide side) const { return side == PairSide::Left ? leftPage_ : rightPage_; }
    const DiarySelection& CurrentSelection() const;
    const std::vector<CDiaryEvent*>& ShownEvents() const { return events_; }
    TimeValue FirstDate() const { return DateOfPosition(FirstPosition()); }
    // The selected day when the pages show it (today at the start), else the first day shown.
    TimeValue ShownDate() const override;
    TimeValue EndDate() const { return DateOfPosition(EndPosition()); }
    // True when a diary page (not a divider card) shows the date.
    bool IsDateShown(TimeValue date) const;
    // Selects the date (with no event), turning to it when it is not shown.
    void MoveSelectedDate(TimeValue date, int direction);

protected:
    ItemStore* RecordStore() const override;
    const ItemSheet* RecordSheet() const override;
    // A new event goes on the selected date (the first shown without one); an edit of one occurrence of
    // a series asks how much of the series it reaches.
    bool PrepareSheet(const ItemSelection& selection, ItemSheetRequest& request,
                      const QString& action) override;

private:
    DiaryStore* Store() const;
    bool IsThemeEntrySelected() const;
    // The selected date, or the first date shown when none is selected.
    TimeValue SelectedDate() const;
    // Fills both pages again from the first position and repaints them.
    void RefillAndRedraw();
    void ClearReminder(CDiaryEvent& event);
    void ClearRepeat(CDiaryEvent& event);
    // The start of the selected event's occurrence on the selected day, when it is a stored series.
    TimeValue SelectedOccurrence() const;
    // Asks how much of the series the sheet on a selected occurrence edits, and points the request at that
    // piece (held by the request) when it is not the whole series. False when the user cancels.
    bool AimAtOccurrence(const ItemSelection& selection, ItemSheetRequest& request, const QString& action);
    // The series' place taken by its pieces around the occurrence, as one step that undoes whole.
    void ReplaceOccurrence(CRepeatingEvent& series, TimeValue occurrence, OccurrenceScope scope,
                           std::unique_ptr<CDiaryEvent> replacement, const QString& action);
    // The box showing `date` on these pages, or none.
    DayBox* BoxOf(TimeValue date) const;
    // Up and Down within the selected day: from the day to its first line, from line to line, from the
    // first line back to the day. False when the move leaves the day.
    bool StepThroughLines(int direction);
    // The first and last dates a diary page shows now.
    TimeValue FirstShownDate() const;
    TimeValue LastShownDate() const;

    int layout_;
    DiaryLayoutDays days_;
    DiaryPage* leftPage_ = nullptr;
    DiaryPage* rightPage_ = nullptr;
    std::vector<CDiaryEvent*> events_;
    // How much of a series the deletion that was confirmed last reaches.
    OccurrenceScope deletionScope_ = OccurrenceScope::Series;
};
