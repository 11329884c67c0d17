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
#include "binder/undo_history.h"
#include "data/item.h"
#include "data/record_change.h"
#include "data/tessarine_doc.h"
#include "platform/settings.h"
#include "resources/sections.h"
#include "resources/strings.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

const QColor kEndGrey(128, 128, 128);

} // namespace

PagePair::PagePair(const PageContext& context, std::unique_ptr<PagePosition> first,
                   std::unique_ptr<PagePosition> end, std::unique_ptr<PagePosition> current,
                   std::unique_ptr<ItemSelection> selection, bool pasteAllowed)
    : m_context(context), m_first(std::move(first)), m_end(std::move(end)), m_current(std::move(current)),
      m_selection(std::move(selection)), m_pasteAllowed(pasteAllowed),
      m_animate(Settings::readInt("Settings", "AnimatePages", 0) != 0) {
    auto left = std::make_unique<DividerPage>(context.colour, false, context.tab);
    auto right = context.nextTab ? std::make_unique<DividerPage>(context.nextColour, true, context.nextTab)
                                 : std::make_unique<DividerPage>(kEndGrey, true, nullptr);
    m_leftDivider = left.get();
    m_rightDivider = right.get();
    m_aside.push_back(std::move(left));
    m_aside.push_back(std::move(right));
}

PagePair::~PagePair() = default;

const ItemSheets& PagePair::Sheets() const {
    static const ItemSheets none;
    return m_context.sheets ? *m_context.sheets : none;
}

void PagePair::SetPages(std::unique_ptr<BinderPage> left, std::unique_ptr<BinderPage> right) {
    DeleteChildren();
    m_saved[0] = m_saved[1] = nullptr;
    m_left = left.get();
    m_right = right.get();
    AddChild(std::move(left));
    AddChild(std::move(right));
    needsLayout_ = true;
}

DrawContext* PagePair::ViewContext() const {
    return m_context.view ? &m_context.view->SharedContext() : nullptr;
}

void PagePair::PlacePages() {
    const int half = (rect_.right - rect_.left - 8) / 2;
    if (m_left) {
        const int left = m_left->IsDivider() ? rect_.left + 4 : rect_.left + 4 + marginLeft_;
        m_left->SetRect(Rect(left, rect_.top, rect_.left + half + 2, rect_.bottom - 3));
    }
    if (m_right) {
        const int right = m_right->IsDivider() ? rect_.right - 3 : rect_.right - 3 - marginRight_;
        m_right->SetRect(Rect(rect_.right - half - 1, rect_.top, right, rect_.bottom - 3));
    }
}

void PagePair::Layout(DrawContext& context, int) {
    PlacePages();
    OnLayout(context);
    if (m_suppress && m_current)
        GoTo(*m_current);
    needsLayout_ = false;
}

void PagePair::Draw(DrawContext& context, int flag) {
    if (!context.Surface())
        return;
    if (flag == DrawFlag::Full) {
        DrawStackEdges(context);
        ContainerElement::Draw(context, flag);
    }
    DrawGutterAndRings(context);
}

void PagePair::DrawStackEdges(DrawContext& context) {
    DrawSurface& surface = *context.Surface();
    const int mid = rect_.left + (rect_.right - rect_.left) / 2;
    QPolygon left(
        {QPoint(rect_.left, rect_.top + 4), QPoint(rect_.left, rect_.bottom), QPoint(mid - 7, rect_.bottom)});
    QPolygon right({QPoint(rect_.right, rect_.top + 4), QPoint(rect_.right, rect_.bottom),
                    QPoint(mid + 6, rect_.bottom)});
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
    if (m_left && m_right)
        surface.FillRect(Rect(m_left->Right(), m_left->Top(), m_right->Left(), m_left->Bottom()),
                         SurfaceBrush::solid(GutterColour()));
    if (!m_ring.Load(context))
        return;
    for (const QPoint at : RingPositions(rect_, QSize(m_ring.Width(), m_ring.Height())))
        m_ring.Draw(context, at.x(), at.y());
}

void PagePair::Rebuild() {
    m_suppress = true;
    MoveToMode(PositionMode::First);
    DrawNow([this](DrawContext& context) { Update(context, DrawFlag::Full); });
}

void PagePair::DrawNow(const std::function<void(DrawContext&)>& draw) {
    if (!m_context.view)
        return;
    WindowSurfaceScope scope(*m_context.view);
    if (scope.Context().IsAttached())
        draw(scope.Context());
}

void PagePair::RedrawPages() {
    DrawNow([this](DrawContext& context) {
        m_left->Update(context, DrawFlag::Full);
        m_right->Update(context, DrawFlag::Full);
        Draw(context, DrawFlag::Immediate);
    });
}

bool PagePair::TurnPage(TurnDirection direction) {
    if (direction == TurnDirection::Back) {
        if (const bool atStart = IsStart(*m_first))
            return atStart;
        StepPosition(*m_current, PositionStep::ToFirst);
    } else {
        if (const bool atEnd = IsEnd(*m_first))
            return atEnd;
        StepPosition(*m_current, PositionStep::ToEnd);
    }
    GoTo(*m_current);
    return false;
}

void PagePair::MoveToMode(PositionMode mode) {
    if (m_context.sectionObject)
        m_context.sectionObject->SetPosition(*m_current, mode);
    GoTo(*m_current);
}

PageTurnResult PagePair::AnimatePageTurn(DrawContext& context, bool forwards) {
    DrawSurface* surface = context.Surface();
    if (!m_animate || !surface)
        return PageTurnResult::NotShown;
    BinderHost* host = m_context.view;
    const std::weak_ptr<char> alive = m_alive;
    const bool finished =
        PageTurn::Sweep(*surface, rect_, forwards, [host, alive](const Rect& line, bool wait) {
            if (host)
                host->RedrawNow(line);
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

void PagePair::GoTo(const PagePosition& position) {
    if (!m_left || !m_right)
        return; // the section has not handed over its pages yet
    m_current->Assign(position);
    const int c = CompareWithFirst(*m_current);
    if (m_turning)
        return; // a move asked for while the pages turn: the turn in progress fills from it
    if (!m_suppress && c == 0)
        return;

    std::optional<WindowSurfaceScope> scope;
    if (m_context.view)
        scope.emplace(*m_context.view);
    DrawContext* context = ViewContext();
    const bool canDraw = context && context->IsAttached();

    bool changed[2] = {false, false};
    if (!m_suppress && canDraw) {
        m_turning = true;
        const PageTurnResult result = AnimatePageTurn(*context, c >= 0);
        if (result == PageTurnResult::PairDestroyed)
            return;
        m_turning = false;
        changed[0] = changed[1] = result == PageTurnResult::Shown;
    }

    const bool wereDividers[2] = {m_left->IsDivider(), m_right->IsDivider()};
    m_first->Assign(*m_current);
    FillSide(*m_current, changed[0], PairSide::Left);
    FillSide(*m_current, changed[1], PairSide::Right);
    m_end->Assign(*m_current);
    AfterFill();

    if (!m_suppress && canDraw) {
        // A divider's flap lies over the edges of the page stack; they are drawn again when a card comes or
        // goes.
        if (wereDividers[0] != m_left->IsDivider() || wereDividers[1] != m_right->IsDivider())
            DrawStackEdges(*context);
        m_left->Update(*context, changed[0] ? DrawFlag::Immediate : DrawFlag::Full);
        m_right->Update(*context, changed[1] ? DrawFlag::Immediate : DrawFlag::Full);
        Draw(*context, DrawFlag::Immediate);
    }
    m_suppress = false;
}

void PagePair::FillSide(PagePosition& position, bool& changed, int side) {
    BinderPage* page = m_saved[side] ? m_saved[side] : Page(side);
    if (m_saved[side])
        changed = false;
    m_saved[side] = nullptr;
    const bool atEdge = side == PairSide::Left ? IsStart(position) : IsEnd(position);
    if (atEdge) {
        changed = false;
        m_saved[side] = page;
        page = Divider(side);
    }
    if (page != Page(side)) {
        ShowOnSide(side, page);
        PlacePages();
    }
    page->Fill(position, *m_selection);
}

void PagePair::ShowOnSide(int side, BinderPage* page) {
    BinderPage* shown = Page(side);
    std::unique_ptr<BinderPage> incoming;
    for (auto it = m_aside.begin(); it != m_aside.end(); ++it) {
        if (it->get() == page) {
            incoming = std::move(*it);
            m_aside.erase(it);
            break;
        }
    }
    if (!incoming)
        return; // not a page of this pair
    std::unique_ptr<Element> outgoing = ReplaceChild(shown, std::move(incoming));
    if (outgoing)
        m_aside.push_back(std::unique_ptr<BinderPage>(static_cast<BinderPage*>(outgoing.release())));
    (side == PairSide::Left ? m_left : m_right) = page;
}

void PagePair::Select(const ItemSelection& selection) {
    if (m_selection->Equals(selection))
        return;
    std::optional<WindowSurfaceScope> scope;
    if (m_context.view)
        scope.emplace(*m_context.view);
    DrawContext* context = ViewContext();
    if (context && context->IsAttached()) {
        for (BinderPage* page : {m_left, m_right})
            if (page)
                page->SetHighlight(*context, *m_selection, false);
        for (BinderPage* page : {m_left, m_right})
            if (page)
                page->SetHighlight(*context, selection, true);
    }
    m_selection->Assign(selection);
}

void PagePair::SelectAt(const PagePosition&) {}

void PagePair::SelectItem(CItem* item) {
    Select(ItemSelection(item));
}

void PagePair::OnKeyDown(KeyEvent&) {}

void PagePair::OnChar(KeyEvent&) {}

int PagePair::GetRibbonId() const {
    return TraitsOf(m_context.section).ribbonToolbar;
}

int PagePair::GetHelpId() const {
    return TraitsOf(m_context.section).pairHelpId;
}

void PagePair::EditItem(const ItemSelection&, ItemEdit) {}

void PagePair::Paste(std::unique_ptr<CItem> item) {
    ShowMessage(nullptr, StringId::ClipboardWrongSection);
    item.reset();
}

void PagePair::PasteText(const QString&) {}

void PagePair::DeleteSelection() {}

void PagePair::CutSelection() {
    m_cutting = true;
    DeleteSelection();
    m_cutting = false;
}

RecordVerb PagePair::DeletionVerb() const {
    return m_cutting ? RecordVerb::Cut : RecordVerb::Delete;
}

void PagePair::ShowStoreChange(const StoreChange& change) {
    m_selection->SetItem(change.shown);
    Rebuild();
}

void PagePair::ApplyChange(const QString& action, RecordChange change) {
    if (change.IsEmpty() || !m_context.document)
        return;
    if (m_context.history) {
        m_context.history->PushRecordChange(m_context.section, action, std::move(change));
        return;
    }
    const RecordChange::Result result = change.Apply(*m_context.document);
    m_context.document->SetModifiedFlag(true);
    ShowStoreChange(StoreChange{result.shown, result.gone, result.from, result.marksOnly, true});
}

int PagePair::GetDeleteMessageId() const {
    return StringId::DeleteItemQuestion;
}

void PagePair::StepPosition(PagePosition& position, PositionStep step) {
    if (step == PositionStep::ToEnd)
        position.Assign(*m_end);
    else if (step == PositionStep::ToFirst)
        position.Assign(*m_first);
}

void PagePair::PositionOfItem(PagePosition&, const CItem*) {}

bool PagePair::CanPaste() const {
    return m_pasteAllowed;
}

bool PagePair::IsAtStart() const {
    return IsStart(*m_first);
}

bool PagePair::IsAtEnd() const {
    return IsEnd(*m_first);
}

int PagePair::CompareWithFirst(PagePosition& position) {
    return position.Compare(*m_first);
}

void PagePair::OnLayout(DrawContext&) {}

bool PagePair::IsItemShown(const CItem* item) {
    PositionOfItem(*m_current, item);
    return m_first->Compare(*m_current) <= 0 && m_current->Compare(*m_end) < 0;
}

void PagePair::AfterFill() {}
