#pragma once
// The two facing pages of a section with the rings between them. The pair knows the place shown (the first
// position, where the left page begins, and the end position, just after the right page), turns pages with an
// optional sweep, and puts coloured divider cards in place of the left page at the start of the section and
// of the right page at its end. Each section derives its pair and fills in what positions and pages mean.
#include "binder/container_element.h"
#include "binder/item_sheets.h"
#include "binder/masked_bitmap.h"
#include "binder/page_context.h"
#include "binder/pair_side.h"
#include "datetime/time_value.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class BinderPage;
class CArchive;
class CItem;
class DividerPage;
class ItemSelection;
class ItemStore;
struct ItemSheets;
class PagePosition;
class QWidget;
class RecordChange;
enum class PositionMode;
enum class RecordVerb;

// What a change did to the records a pair shows, for the pages to show it.
struct StoreChange {
    CItem* shown = nullptr;      // the record to select and turn to; none: the pages stay where they are
    const CItem* gone = nullptr; // a record taken out (still alive), for the lines that showed it
    int from = 0;                // the lowest store index the change touched
    bool marksOnly = false;      // only marks changed: every record stayed in place
};

// Which way the pages turn.
enum class TurnDirection { Back, Forwards };

// Where StepPosition moves a position: to where the next spread begins (the end position) or to where the
// previous one begins.
enum class PositionStep { ToEnd, ToFirst };

// What an item sheet opens on: a new record at the selection, or the selected record's properties.
enum class ItemEdit { New, Existing };

// What became of a page-turn sweep.
enum class PageTurnResult {
    NotShown,      // animation is off, or there is nothing to draw on
    Shown,         // the sweep ran
    PairDestroyed, // the pair went away while the sweep waited; touch nothing of it
};

class PagePair : public ContainerElement {
public:
    // The section supplies the three positions and the selection; the pair owns them. It then hands over its
    // pages with SetPages.
    PagePair(const PageContext& context, std::unique_ptr<PagePosition> first,
             std::unique_ptr<PagePosition> end, std::unique_ptr<PagePosition> current,
             std::unique_ptr<ItemSelection> selection, bool pasteAllowed);
    ~PagePair() override;

    // Places the pages and, on the first layout, fills them for the current position without drawing.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // A full paint draws the edges of the page stack and both pages; every draw repaints the gutter and
    // rings.
    void Draw(DrawContext& context, DrawFlag flag) override;

    // Refills from the section's first page and repaints everything.
    virtual void Rebuild();
    // Turns one spread `direction`. Returns true, changing nothing, when already at that end.
    virtual bool TurnPage(TurnDirection direction);
    // Moves to the section's starting place, first page or last page.
    virtual void MoveToMode(PositionMode mode);
    // Shows the pages that begin at `position`; nothing happens when they are shown already.
    virtual void GoTo(const PagePosition& position);
    virtual void OnKeyDown(KeyEvent& event);
    virtual void OnChar(KeyEvent& event);
    // The toolbar the main frame shows in its ribbon while this section is shown: the section's own.
    virtual int GetRibbonId() const;
    // The first day the pages show, for the calendar strip to follow; none for pages without dates.
    virtual TimeValue ShownDate() const { return kNoDate; }
    // Help on the pages: the section's.
    int GetHelpId() const override;
    // Moves the highlight to `selection` when it differs from the current one.
    virtual void Select(const ItemSelection& selection);
    // Selects what `position` stands for before the pair is moved there; sections whose positions name no
    // selectable thing keep their selection.
    virtual void SelectAt(const PagePosition& position);
    // Selects one record of the section (a found one); the base selects it as a plain record.
    virtual void SelectItem(CItem* item);
    // Scrolls the selected line into view where its box shows only some of its lines; the base has none.
    virtual void RevealSelection() {}
    // The line on the pages that shows the selected record (the first, when it shows on several), or none.
    virtual Element* SelectedElement() const;
    // Stores a record built by an item sheet or a paste, as an Insert or an Edit step.
    void InsertItem(std::unique_ptr<CItem> item, InsertMode mode);
    // Opens the section's item sheet on a new record at the selection or on the selected record.
    void EditItem(const ItemSelection& selection, ItemEdit edit);
    // Takes a record from the clipboard. The base refuses it (message 171) and destroys it.
    virtual void Paste(std::unique_ptr<CItem> item);
    virtual void PasteText(const QString& text);
    // Takes the selected stored record out of the section's store.
    virtual void DeleteSelection();
    // Deletes the selection as the Cut it is (the step is named so).
    void CutSelection();
    virtual int GetDeleteMessageId() const;
    // Asks whether the selection is to go before a Delete (message GetDeleteMessageId) or a Cut (no
    // question); a section may ask more, and keeps the answer for the deletion that follows.
    virtual bool ConfirmDeletion(QWidget* parent, bool cut);
    // What a Copy or a Cut puts on the clipboard: the selected record.
    virtual void WriteSelection(CArchive& archive) const;
    // After the section's records changed (an edit, an undo or a redo): selects the record shown, fills
    // the pages again before anything draws a record that has gone, and turns to the record when it lies
    // elsewhere. The base selects it and rebuilds the pages.
    virtual void ShowStoreChange(const StoreChange& change);
    // Moves `position` to the next or the previous spread; the base moves it to the end or first position.
    virtual void StepPosition(PagePosition& position, PositionStep step);
    // Sets `position` to where the record is shown.
    virtual void PositionOfItem(PagePosition& position, const CItem* item);
    virtual bool CanPaste() const;
    // Whether PasteText reads contact cards (vCard text), so that a card on the Clipboard is offered to it
    // rather than the plain text beside it.
    virtual bool TakesContactCards() const { return false; }
    virtual bool IsAtStart() const;
    virtual bool IsAtEnd() const;
    // Compares with the first position; a section may first move the position to the start of its page pair.
    virtual int CompareWithFirst(PagePosition& position);
    // Fills one side from `position` and advances it; puts a divider card there at the section's ends.
    // True when the side is shown afresh (a card or a page put in place), to be drawn in full.
    virtual bool FillSide(PagePosition& position, PairSide side);
    // Called by Layout after the pages are placed.
    virtual void OnLayout(DrawContext& context);
    // True when the record lies between the first position and the end position.
    virtual bool IsItemShown(const CItem* item);
    // Called after both sides are filled.
    virtual void AfterFill();
    // True when nothing precedes `position` in the section.
    virtual bool IsStart(const PagePosition& position) const = 0;
    // True when nothing follows `position` in the section.
    virtual bool IsEnd(const PagePosition& position) const = 0;

    // Runs the page-turn sweep over the pair (when "AnimatePages" was on when the pair was made).
    PageTurnResult AnimatePageTurn(DrawContext& context, bool forwards);

    // The gutter's colour: the button face at half intensity.
    static QColor GutterColour();
    // Where the rings are drawn for a pair rectangle and a ring of `ringSize`.
    static std::array<QPoint, 3> RingPositions(const Rect& pair, QSize ringSize);

    const PageContext& Context() const { return context_; }
    // The sheets the section edits its records in; all empty when the context names none.
    const ItemSheets& Sheets() const;
    BinderPage* LeftPage() const { return left_; }
    BinderPage* RightPage() const { return right_; }
    BinderPage* Page(PairSide side) const { return side == PairSide::Left ? left_ : right_; }
    DividerPage* Divider(PairSide side) const {
        return side == PairSide::Left ? leftDivider_ : rightDivider_;
    }
    // The real page kept aside while a divider stands in for it; none otherwise.
    BinderPage* SavedPage(PairSide side) const { return saved_[int(side)]; }
    PagePosition& FirstPosition() const { return *first_; }
    PagePosition& EndPosition() const { return *end_; }
    PagePosition& CurrentPosition() const { return *current_; }
    ItemSelection& Selection() const { return *selection_; }
    bool Suppressed() const { return suppress_; }
    void SetSuppress(bool suppress) { suppress_ = suppress; }
    bool PasteAllowed() const { return pasteAllowed_; }
    bool AnimatesPages() const { return animate_; }

protected:
    // ---- What a section gives the one record-edit path ----
    // The store of the records the pages show and edit; none for pages without records of their own.
    virtual ItemStore* RecordStore() const { return nullptr; }
    // The sheet the section's records are edited in; none for a section without one.
    virtual const ItemSheet* RecordSheet() const { return nullptr; }
    // The stored record `selection` stands for, the one an edit replaces and a deletion takes out; none
    // when it stands for no record of the store (a theme entry).
    virtual CItem* StoredRecord(const ItemSelection& selection) const;
    // Fits a request the base has filled in to the section before its sheet opens (the date a new
    // record goes on, the piece of a series an edit reaches). False when the sheet is not to open.
    virtual bool PrepareSheet(const ItemSelection& selection, ItemSheetRequest& request,
                              const QString& action);

    // Opens the section's sheet as `mode` asks; the step is named after what the sheet was opened for.
    void OpenSheet(const ItemSelection& selection, ItemEdit edit, SheetMode mode);
    // Stores `record` as the step `action`: added, or in place of the selected stored record.
    void StoreRecord(std::unique_ptr<CItem> record, InsertMode mode, const QString& action);
    // Adds a pasted record as a Paste step.
    void StorePasted(std::unique_ptr<CItem> record);
    // The window the pages are on, the parent of the sheets and questions the pair opens.
    QWidget* Window() const;

    // Hands the pair its left and right pages; they become its two children, left first.
    void SetPages(std::unique_ptr<BinderPage> left, std::unique_ptr<BinderPage> right);
    // Puts both pages where the pair's rectangle says.
    void PlacePages();
    // The draw context of the view, or none.
    DrawContext* ViewContext() const;
    // Runs `draw` at once on the window's drawing surface; nothing while the pair is on no window.
    void DrawNow(const std::function<void(DrawContext&)>& draw);
    // Draws both pages in full and the pair over them, at once.
    void RedrawPages();
    // Carries out a change of the section's records as one undoable step named `action`, and shows it.
    // Without a history the change is final, and the records it took out go only after the pages show it.
    void ApplyChange(const QString& action, RecordChange change);
    // What DeleteSelection is doing: a Delete, or a Cut while CutSelection runs.
    RecordVerb DeletionVerb() const;

private:
    void DrawStackEdges(DrawContext& context);
    void DrawGutterAndRings(DrawContext& context);
    // Moves `page` into the child list in place of the side's page; the page shown until now is kept aside.
    void ShowOnSide(PairSide side, BinderPage* page);

    PageContext context_;
    BinderPage* left_ = nullptr;
    BinderPage* right_ = nullptr;
    std::unique_ptr<PagePosition> first_;
    std::unique_ptr<PagePosition> end_;
    std::unique_ptr<PagePosition> current_;
    std::unique_ptr<ItemSelection> selection_;
    bool suppress_ = true;
    DividerPage* leftDivider_ = nullptr;
    DividerPage* rightDivider_ = nullptr;
    BinderPage* saved_[2] = {nullptr, nullptr};
    bool pasteAllowed_;
    bool animate_;
    MaskedBitmap ring_{134, 135};

    // Pages not in the child list just now (dividers not shown, real pages saved aside).
    std::vector<std::unique_ptr<BinderPage>> aside_;
    bool turning_ = false;
    bool cutting_ = false;
    // Expires with the pair, so a sweep that waits can tell the pair went away.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
