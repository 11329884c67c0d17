/*
 * Keeps two facing pages filled, placed and drawn for one place in a section. Moves end in GoTo,
 * which copies the wanted position into current_, optionally sweeps, then lets FillSide fill left
 * and right in turn; current_ advances on the way, so it starts as first_ and finishes as end_.
 * While suppress_ is set, GoTo fills without sweeping or drawing, even when the place is
 * unchanged. Pages and divider cards trade places between the child list and aside_, which own
 * them, while left_, right_ and saved_ only point. SetPages must run before GoTo can do anything.
 */
#include "binder/page_pair.h"

#include "binder/binder_host.h"
#include "binder/binder_page.h"
#include "binder/command_router_messages.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/item_sheets.h"
#include "binder/masked_bitmap.h"
#include "binder/page_position.h"
#include "binder/page_turn.h"
#include "binder/planner_section.h"
#include "binder/surface_scopes.h"
#include "binder/text_line.h"
#include "binder/undo_history.h"
#include "data/item.h"
#include "data/record_change.h"
#include "data/tessarine_doc.h"
#include "platform/setting_entries.h"
#include "resources/sections.h"
#include "resources/strings.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

// Colour of the right-hand card when no section follows, so there is no next colour to take.
const QColor kEndGrey(128, 128, 128);

} // namespace

// The pages are still null here. Both cards start in aside_, and the raw divider pointers stay
// good because ShowOnSide moves ownership without moving the object.
PagePair::PagePair(const PageContext& context, std::unique_ptr<PagePosition> first,
                   std::unique_ptr<PagePosition> end, std::unique_ptr<PagePosition> current,
                   std::unique_ptr<ItemSelection> selection, bool pasteAllowed)
    : context_(context), first_(std::move(first)), end_(std::move(end)), current_(std::move(current)),
      selection_(std::move(selection)), pasteAllowed_(pasteAllowed),
      animate_(Settings::Read(Settings::kAnimatePages)) {
    auto left = std::make_unique<DividerPage>(context.colour, PairSide::Left, context.tab);
    auto right = context.nextTab
                     ? std::make_unique<DividerPage>(context.nextColour, PairSide::Right, context.nextTab)
                     : std::make_unique<DividerPage>(kEndGrey, PairSide::Right, nullptr);
    leftDivider_ = left.get();
    rightDivider_ = right.get();
    aside_.push_back(std::move(left));
    aside_.push_back(std::move(right));
}

PagePair::~PagePair() = default;

const ItemSheets& PagePair::Sheets() const {
    // One shared empty set, static so that the returned reference outlives the call.
    static const ItemSheets none;
    return context_.sheets ? *context_.sheets : none;
}

// The raw pointers are taken before the moves empty the unique_ptrs. saved_ is cleared because it
// may point at a page DeleteChildren has just destroyed.
void PagePair::SetPages(std::unique_ptr<BinderPage> left, std::unique_ptr<BinderPage> right) {
    DeleteChildren();
    saved_[0] = saved_[1] = nullptr;
    left_ = left.get();
    right_ = right.get();
    AddChild(std::move(left));
    AddChild(std::move(right));
    needsLayout_ = true;
}

DrawContext* PagePair::ViewContext() const {
    return context_.view ? &context_.view->SharedContext() : nullptr;
}

// The margins narrow a real page at its outer edge only; a divider ignores them and reaches the
// stack edge. With a pair from 0 to 808 and no margins, half is 400, the left page spans 4 to 402
// and the right 407 to 805, which leaves 402 to 407 for the gutter.
void PagePair::PlacePages() {
    const int half = (rect_.right - rect_.left - 8) / 2;
    if (left_) {
        const int left = left_->IsDivider() ? rect_.left + 4 : rect_.left + 4 + marginLeft_;
        left_->SetRect(Rect(left, rect_.top, rect_.left + half + 2, rect_.bottom - 3));
    }
    if (right_) {
        const int right = right_->IsDivider() ? rect_.right - 3 : rect_.right - 3 - marginRight_;
        right_->SetRect(Rect(rect_.right - half - 1, rect_.top, right, rect_.bottom - 3));
    }
}

// Pages are placed before GoTo fills them. GoTo clears suppress_ when it completes, so later
// layouts only move the pages until something sets it again.
void PagePair::Layout(DrawContext& context, DrawFlag) {
    PlacePages();
    OnLayout(context);
    if (suppress_ && current_)
        GoTo(*current_);
    needsLayout_ = false;
}

void PagePair::Draw(DrawContext& context, DrawFlag flag) {
    if (!context.Surface())
        return;
    // Other flags skip the stack and the children, since GoTo and RedrawPages have already updated
    // the pages and need only the gutter and rings on top.
    if (flag == DrawFlag::Full) {
        DrawStackEdges(context);
        ContainerElement::Draw(context, flag);
    }
    DrawGutterAndRings(context);
}

void PagePair::DrawStackEdges(DrawContext& context) {
    DrawSurface& surface = *context.Surface();
    const int mid = rect_.left + (rect_.right - rect_.left) / 2;
    // Each polyline runs down the outer edge and along the bottom towards the middle. Four passes,
    // black and white in turn, step inwards and up by one: from x = 0 the left edge is drawn at 0,
    // 1, 2 and 3, just outside the page that begins at 4.
    QPolygon left(
        {QPoint(rect_.left, rect_.top + 4), QPoint(rect_.left, rect_.bottom), QPoint(mid - 7, rect_.bottom)});
    QPolygon right({QPoint(rect_.right, rect_.top + 4), QPoint(rect_.right, rect_.bottom),
                    QPoint(mid + 6, rect_.bottom)});
    // Selecting a default pen serves to obtain the previous one, which is put back at the end.
    const SurfacePen previous = surface.SelectPen(SurfacePen{});
    for (int pass = 0; pass < 4; ++pass) {
        const QColor colour = pass % 2 == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255);
        surface.SelectPen(SurfacePen{PenStyle::Solid, colour});
        surface.DrawPolyline(left);
        surface.DrawPolyline(right);
        left.translate(1, -1);
        right.translate(-1, -1);
    }
    surface.SelectPen(previous);
}

QColor PagePair::GutterColour() {
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    return QColor(face.red() / 2, face.green() / 2, face.blue() / 2);
}

// Ring centres lie at one, three and five sixths of the height. For a pair from 0 to 600 and a
// ring 20 high, s is 100, the centres are 100, 300 and 500, and the returned tops are 90, 290 and
// 490.
std::array<QPoint, 3> PagePair::RingPositions(const Rect& pair, QSize ringSize) {
    const int x = pair.left + (pair.right - pair.left) / 2 - ringSize.width() / 2;
    const int s = (pair.bottom - pair.top) / 6;
    std::array<QPoint, 3> at;
    for (int i = 0; i < 3; ++i)
        at[i] = QPoint(x, pair.top + (2 * i + 1) * s - ringSize.height() / 2);
    return at;
}

void PagePair::DrawGutterAndRings(DrawContext& context) {
    DrawSurface& surface = *context.Surface();
    if (left_ && right_)
        surface.FillRect(Rect(left_->Right(), left_->Top(), right_->Left(), left_->Bottom()),
                         SurfaceBrush::Solid(GutterColour()));
    // Without the ring bitmap the gutter is still painted.
    if (!ring_.Load(context))
        return;
    for (const QPoint at : RingPositions(rect_, QSize(ring_.Width(), ring_.Height())))
        ring_.Draw(context, at.x(), at.y());
}

// Setting suppress_ makes GoTo refill even if the first page is already shown, and keeps it from
// sweeping or drawing; the single full update afterwards does the painting.
void PagePair::Rebuild() {
    suppress_ = true;
    MoveToMode(PositionMode::First);
    DrawNow([this](DrawContext& context) { Update(context, DrawFlag::Full); });
}

void PagePair::DrawNow(const std::function<void(DrawContext&)>& draw) {
    if (!context_.view)
        return;
    WindowSurfaceScope scope(*context_.view);
    if (scope.Context().IsAttached())
        draw(scope.Context());
}

void PagePair::RedrawPages() {
    DrawNow([this](DrawContext& context) {
        left_->Update(context, DrawFlag::Full);
        right_->Update(context, DrawFlag::Full);
        Draw(context, DrawFlag::Immediate);
    });
}

// Both ends are tested on first_, where the shown spread begins, before current_ is touched. Going
// forwards, the base step copies end_, the place just after the right page, so the next spread
// begins there.
bool PagePair::TurnPage(TurnDirection direction) {
    if (direction == TurnDirection::Back) {
        if (const bool atStart = IsStart(*first_))
            return atStart;
        StepPosition(*current_, PositionStep::ToFirst);
    } else {
        if (const bool atEnd = IsEnd(*first_))
            return atEnd;
        StepPosition(*current_, PositionStep::ToEnd);
    }
    GoTo(*current_);
    return false;
}

// Without a section object current_ keeps its value, and GoTo works from that.
void PagePair::MoveToMode(PositionMode mode) {
    if (context_.sectionObject)
        context_.sectionObject->SetPosition(*current_, mode);
    GoTo(*current_);
}

PageTurnResult PagePair::AnimatePageTurn(DrawContext& context, bool forwards) {
    DrawSurface* surface = context.Surface();
    if (!animate_ || !surface)
        return PageTurnResult::NotShown;
    BinderHost* host = context_.view;
    // The callback holds copies of the host and this weak pointer rather than the pair, because
    // the pair may be destroyed during a wait.
    const std::weak_ptr<char> alive = alive_;
    const bool finished =
        PageTurn::Sweep(*surface, rect_, forwards, [host, alive](const Rect& line, bool wait) {
            if (host)
                host->RedrawNow(line);
            // Waiting comes before the check, since the wait is when the pair can go away;
            // returning false stops the sweep.
            if (wait)
                PageTurn::WaitTick();
            return !alive.expired();
        });
    if (!finished)
        return PageTurnResult::PairDestroyed;
    if (host)
        host->RedrawNow(rect_);
    return PageTurnResult::Shown;
}

// Order matters throughout: compare with the old first_, sweep, fill both sides, then draw. A
// position before first_ sweeps backwards, one after it forwards.
void PagePair::GoTo(const PagePosition& position) {
    if (!left_ || !right_)
        return; // the section has not handed over its pages yet
    // Callers in this class pass *current_ itself, so Assign must tolerate assigning a position to
    // itself.
    current_->Assign(position);
    // Done before the turning_ test because a section's override may move current_ to the start of
    // its page pair, and the turn in progress should fill from that place.
    const int c = CompareWithFirst(*current_);
    if (turning_)
        return; // a move asked for while the pages turn: the turn in progress fills from it
    if (!suppress_ && c == 0)
        return;

    std::optional<WindowSurfaceScope> scope;
    // Opened before the context is asked whether it is attached, and held to the end so that the
    // sweep and the drawing both fall within it.
    if (context_.view)
        scope.emplace(*context_.view);
    DrawContext* context = ViewContext();
    const bool canDraw = context && context->IsAttached();

    bool changed[2] = {false, false};
    if (!suppress_ && canDraw) {
        // Guards against re-entry: a GoTo arriving during the sweep only updates current_, which
        // the fill below then reads.
        turning_ = true;
        const PageTurnResult result = AnimatePageTurn(*context, c >= 0);
        // Returns before turning_ is reset, as the members no longer exist.
        if (result == PageTurnResult::PairDestroyed)
            return;
        turning_ = false;
        // From here `changed` means the sweep has run over this side, so an Immediate update is
        // enough; a side that FillSide reports as afresh is set back to false and drawn in full.
        changed[0] = changed[1] = result == PageTurnResult::Shown;
    }

    // Noted before FillSide can swap a card in or out.
    const bool wereDividers[2] = {left_->IsDivider(), right_->IsDivider()};
    // first_ must be taken before the fills advance current_. With one day to a page and current_
    // on day 10, the left page takes 10, the right 11, and end_ becomes 12.
    first_->Assign(*current_);
    if (FillSide(*current_, PairSide::Left))
        changed[0] = false;
    if (FillSide(*current_, PairSide::Right))
        changed[1] = false;
    end_->Assign(*current_);
    AfterFill();

    if (!suppress_ && canDraw) {
        // A divider's flap lies over the edges of the page stack; they are drawn again when a card comes or
        // goes.
        if (wereDividers[0] != left_->IsDivider() || wereDividers[1] != right_->IsDivider())
            DrawStackEdges(*context);
        left_->Update(*context, changed[0] ? DrawFlag::Immediate : DrawFlag::Full);
        right_->Update(*context, changed[1] ? DrawFlag::Immediate : DrawFlag::Full);
        Draw(*context, DrawFlag::Immediate);
    }
    // Suppression covers one completed fill; the next move to another place sweeps and draws as
    // usual.
    suppress_ = false;
    if (context_.view)
        context_.view->PagesShown();
}

// Starts from the real page, which is in saved_ while a card is shown. Arriving at the edge saves
// the page and swaps in the divider; staying there saves it again with no swap; leaving brings it
// back. All three return true. An ordinary fill away from the edge returns false.
bool PagePair::FillSide(PagePosition& position, PairSide side) {
    BinderPage* page = saved_[int(side)] ? saved_[int(side)] : Page(side);
    bool afresh = saved_[int(side)] != nullptr;
    saved_[int(side)] = nullptr;
    // For the right side `position` has already been advanced by the left, so the end card appears
    // as soon as the left page has used up the section.
    const bool atEdge = side == PairSide::Left ? IsStart(position) : IsEnd(position);
    if (atEdge) {
        afresh = true;
        saved_[int(side)] = page;
        page = Divider(side);
    }
    if (page != Page(side)) {
        ShowOnSide(side, page);
        // The incoming element may hold an old rectangle, and cards and pages differ in their
        // outer margin.
        PlacePages();
    }
    page->Fill(position, *selection_);
    return afresh;
}

// The incoming page leaves aside_ before ReplaceChild takes it, and the replaced one goes into
// aside_, so each keeps a single owner and survives for later use.
void PagePair::ShowOnSide(PairSide side, BinderPage* page) {
    BinderPage* shown = Page(side);
    std::unique_ptr<BinderPage> incoming;
    for (auto it = aside_.begin(); it != aside_.end(); ++it) {
        if (it->get() == page) {
            incoming = std::move(*it);
            aside_.erase(it);
            break;
        }
    }
    if (!incoming)
        return; // not a page of this pair
    std::unique_ptr<Element> outgoing = ReplaceChild(shown, std::move(incoming));
    // The cast relies on the pair's children being BinderPages, as SetPages and aside_ supply
    // them.
    if (outgoing)
        aside_.push_back(std::unique_ptr<BinderPage>(static_cast<BinderPage*>(outgoing.release())));
    (side == PairSide::Left ? left_ : right_) = page;
}

// The old highlight is removed from both pages before the new one is drawn, and selection_ is
// overwritten last because the removal still needs it. Without an attached context only selection_
// changes, and the next fill passes it to the pages.
void PagePair::Select(const ItemSelection& selection) {
    if (selection_->Equals(selection))
        return;
    std::optional<WindowSurfaceScope> scope;
    if (context_.view)
        scope.emplace(*context_.view);
    DrawContext* context = ViewContext();
    if (context && context->IsAttached()) {
        for (BinderPage* page : {left_, right_})
            if (page)
                page->SetHighlight(*context, *selection_, false);
        for (BinderPage* page : {left_, right_})
            if (page)
                page->SetHighlight(*context, selection, true);
    }
    selection_->Assign(selection);
}

Element* PagePair::SelectedElement() const {
    const CItem* item = selection_->Item();
    if (!item)
        return nullptr;
    // Searches depth first, left page before right, and matches by record address, so a different
    // record with equal contents is not found.
    const std::function<Element*(const ContainerElement&)> find = [&](const ContainerElement& container) {
        for (int i = 0; i < container.ChildCount(); ++i) {
            Element* child = container.ChildAt(i);
            if (auto* line = dynamic_cast<TextLine*>(child); line && line->Item() == item)
                return child;
            if (auto* inner = dynamic_cast<const ContainerElement*>(child))
                if (Element* found = find(*inner))
                    return found;
        }
        return static_cast<Element*>(nullptr);
    };
    for (const BinderPage* page : {left_, right_})
        if (page)
            if (Element* found = find(*page))
                return found;
    return nullptr;
}

void PagePair::SelectAt(const PagePosition&) {}

void PagePair::SelectItem(CItem* item) {
    Select(ItemSelection(item));
}

void PagePair::OnKeyDown(KeyEvent&) {}

void PagePair::OnChar(KeyEvent&) {}

int PagePair::GetRibbonId() const {
    return TraitsOf(context_.section).ribbonToolbar;
}

int PagePair::GetHelpId() const {
    return TraitsOf(context_.section).pairHelpId;
}

void PagePair::Paste(std::unique_ptr<CItem> item) {
    ShowMessage(nullptr, StringId::ClipboardWrongSection);
    item.reset();
}

void PagePair::PasteText(const QString&) {}

// The flag holds only while DeleteSelection runs, so an override must ask DeletionVerb before it
// returns.
void PagePair::CutSelection() {
    cutting_ = true;
    DeleteSelection();
    cutting_ = false;
}

RecordVerb PagePair::DeletionVerb() const {
    return cutting_ ? RecordVerb::Cut : RecordVerb::Delete;
}

// The selection is replaced first because the refill hands it to the pages, which must not be
// given a record that has gone.
void PagePair::ShowStoreChange(const StoreChange& change) {
    selection_->SetItem(change.shown);
    Rebuild();
}

// With a history the change is moved into it and this method shows nothing itself. Otherwise it is
// applied here, and `change` lives until the return, after ShowStoreChange has used the result.
void PagePair::ApplyChange(const QString& action, RecordChange change) {
    if (change.IsEmpty() || !context_.document)
        return;
    if (context_.history) {
        context_.history->PushRecordChange(context_.section, action, std::move(change));
        return;
    }
    const RecordChange::Result result = change.Apply(*context_.document);
    context_.document->SetModifiedFlag(true);
    ShowStoreChange(StoreChange{result.shown, result.gone, result.from, result.marksOnly});
}

int PagePair::GetDeleteMessageId() const {
    return StringId::DeleteItemQuestion;
}

bool PagePair::ConfirmDeletion(QWidget* parent, bool cut) {
    return cut || AskYesNo(parent, GetDeleteMessageId());
}

void PagePair::WriteSelection(CArchive& archive) const {
    selection_->WriteItem(archive);
}

void PagePair::StepPosition(PagePosition& position, PositionStep step) {
    if (step == PositionStep::ToEnd)
        position.Assign(*end_);
    else if (step == PositionStep::ToFirst)
        position.Assign(*first_);
}

void PagePair::PositionOfItem(PagePosition&, const CItem*) {}

bool PagePair::CanPaste() const {
    return pasteAllowed_;
}

bool PagePair::IsAtStart() const {
    return IsStart(*first_);
}

// The same test TurnPage makes, so it is true exactly when the base TurnPage would refuse to go
// forwards.
bool PagePair::IsAtEnd() const {
    return IsEnd(*first_);
}

int PagePair::CompareWithFirst(PagePosition& position) {
    return position.Compare(*first_);
}

void PagePair::OnLayout(DrawContext&) {}

// Uses current_ as scratch, so afterwards it holds the record's place rather than the end of the
// spread. The range is half open: with first_ at 10 and end_ at 12, places 10 and 11 are shown and
// 12 is not.
bool PagePair::IsItemShown(const CItem* item) {
    PositionOfItem(*current_, item);
    return first_->Compare(*current_) <= 0 && current_->Compare(*end_) < 0;
}

void PagePair::AfterFill() {}
