#include "binder/tessarine_view.h"

#include "binder/command_router_frame.h"
#include "binder/command_router_menu.h"
#include "binder/command_router_messages.h"
#include "binder/container_element.h"
#include "binder/page_context.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/placeholder_section.h"
#include "binder/planner_section.h"
#include "binder/section_tab.h"
#include "binder/surface_scopes.h"
#include "binder/view_geometry.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/gui/painter_surface.h"
#include "platform/settings.h"
#include "resources/artwork/artwork.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/strings.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QWhatsThis>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kShowCalendar = QStringLiteral("ShowCalendar");

QColor ButtonFace() {
    return QGuiApplication::palette().color(QPalette::Button);
}
QColor TabColour(SectionId id) {
    const SectionColour& c = TraitsOf(id).tabColour;
    return QColor(c.red, c.green, c.blue);
}
QColor Half(const QColor& c) {
    return QColor(c.red() / 2, c.green() / 2, c.blue() / 2);
}

// Takes every click and right click that nothing else claims, and the keyboard's menu request.
class ViewBackground : public ContainerElement {
public:
    ViewBackground() { SetContextMenu(MenuId::Bars); }
    Element* HitTest(int, int) override { return this; }
    int GetHelpId() const override { return kViewHelpId; }
    void Draw(DrawContext&, int) override {}
};

QPolygon CoverOctagon(int x0, int y0, int x1, int y1) {
    return QPolygon({QPoint(x0 + 7, y0), QPoint(x1 - 7, y0), QPoint(x1, y0 + 7), QPoint(x1, y1 - 7),
                     QPoint(x1 - 7, y1), QPoint(x0 + 7, y1), QPoint(x0, y1 - 7), QPoint(x0, y0 + 7),
                     QPoint(x0 + 7, y0)});
}

} // namespace

CTessarineView::CTessarineView(CTessarineDoc* document, FrameHost* frame, QWidget* parent)
    : QWidget(parent), document_(document), frame_(frame) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(100, 100);
    context_.CreateFonts(DrawContext::ScreenFontTable(), 100);
    showCalendar_ = Settings::readInt(kSettings, kShowCalendar, 1) != 0;
    background_ = std::make_unique<ViewBackground>();
    for (const SectionTraits& traits : AllSectionTraits())
        placeholders_[size_t(IndexOf(traits.id))] = std::make_unique<PlaceholderSection>(traits.id);
}

CTessarineView::~CTessarineView() = default;

PlannerSection* CTessarineView::SectionObject(SectionId id) const {
    // The document's own section where one of the binder's kind exists; the placeholder otherwise.
    if (document_)
        if (auto* section = dynamic_cast<PlannerSection*>(document_->GetSection(id)))
            return section;
    return placeholders_[size_t(IndexOf(id))].get();
}

// ---- start and section switching ----

void CTessarineView::CreateTabs() {
    tabs_.clear();
    for (const SectionTraits& traits : AllSectionTraits()) {
        auto tab = std::make_unique<SectionTab>(traits.id, LoadString(traits.nameId), TabColour(traits.id),
                                                traits.tabHelpId);
        tab->SetContextMenu(traits.tabMenu);
        tabs_.push_back(std::move(tab));
    }
    tabsRatio_ = 0;
}

void CTessarineView::OnInitialUpdate() {
    if (tabs_.empty())
        CreateTabs();
    pair_.reset();
    rightClickTarget_ = nullptr;
    currentTab_ = TabOf(SectionId::Diary);
    CreatePair(SectionId::Diary, nullptr);
    RecomputeGeometry();
    Redraw();
}

void CTessarineView::CreatePair(SectionId section, const PagePosition* position) {
    currentSection_ = section;
    PlannerSection* object = SectionObject(section);
    std::unique_ptr<PagePosition> made;
    if (!position) {
        made = object->NewPosition();
        object->SetPosition(*made, PositionMode::Natural);
        position = made.get();
    }
    PageContext context = MakePageContext(document_, this, *object);
    context.tab = TabOf(section);
    if (section != SectionId::Supplements)
        context.nextTab = TabOf(NextSectionOf(section));
    // A right-click target inside the old pair goes with it; tabs and the background stay.
    const bool keepsTarget = rightClickTarget_ == background_.get() ||
                             std::any_of(tabs_.begin(), tabs_.end(),
                                         [&](const auto& tab) { return tab.get() == rightClickTarget_; });
    if (!keepsTarget)
        rightClickTarget_ = nullptr;
    std::unique_ptr<PagePair> old = std::move(pair_);
    pair_ = object->CreatePagePair(context, position);
    old.reset();
    if (frame_ && pair_)
        frame_->ReplaceRibbonButtons(pair_->GetRibbonId(), object->Name());
}

void CTessarineView::SwitchToSection(SectionId id) {
    PlannerSection* object = SectionObject(id);
    if (tabs_.empty())
        return;
    std::unique_ptr<PagePosition> position = object->NewPosition();
    object->SetPosition(*position, PositionMode::Natural);
    SwitchTo(*position);
}

void CTessarineView::SwitchTo(const PagePosition& position) {
    const SectionId section = position.Section();
    if (tabs_.empty())
        return;
    if (section == currentSection_ && pair_) {
        pair_->GoTo(position);
        SendCommandStateChanged();
        return;
    }
    if (pair_) {
        WindowSurfaceScope scope(*this);
        pair_->AnimatePageTurn(context_, section > currentSection_);
    }
    CreatePair(section, &position);
    currentTab_ = TabOf(section);
    RecomputeGeometry();
    Redraw();
    SendCommandStateChanged();
}

void CTessarineView::GoToDiaryDate(TimeValue date) {
    std::unique_ptr<PagePosition> position;
    if (diaryPositionMaker_)
        position = diaryPositionMaker_(date);
    if (position && position->Section() == SectionId::Diary) {
        if (currentSection_ == SectionId::Diary && pair_)
            pair_->SelectAt(*position);
        SwitchTo(*position);
    } else if (currentSection_ != SectionId::Diary)
        SwitchToSection(SectionId::Diary);
}

void CTessarineView::InsertInSection(SectionId id) {
    if (id != currentSection_)
        SwitchToSection(id);
    if (pair_ && id == currentSection_)
        pair_->EditItem(pair_->Selection(), 0);
}

// ---- geometry ----

void CTessarineView::RecomputeGeometry() {
    if (width() <= 0 || height() <= 0)
        return;
    const bool calendarShown = showCalendar_ && calendar_;
    const ViewGeometry g = ComputeViewGeometry(
        width(), height(), calendarShown ? std::optional(calendar_->Width()) : std::nullopt);
    calendarWidth_ = g.strip;
    binder_ = g.binder;
    PlaceTabs();
    pairRect_ = g.pair;
    if (pair_)
        pair_->SetRect(pairRect_);
    if (calendarShown)
        calendar_->SetRect(g.calendar);
    background_->SetRect(Rect(0, 0, width(), height()));
    backingValid_ = false;
}

void CTessarineView::PlaceTabs() {
    if (tabs_.empty())
        return;
    const qreal ratio = devicePixelRatioF();
    if (tabsRatio_ != ratio) {
        for (auto& tab : tabs_)
            tab->Prepare(context_, ratio);
        tabsRatio_ = ratio;
    }
    std::vector<int> measured, own;
    for (auto& tab : tabs_) {
        measured.push_back(tab->MeasuredLength());
        own.push_back(tab->TabLength());
    }
    const TabRun run = LayOutTabs(measured, own, binder_.bottom - binder_.top - 4);
    tabOverlap_ = run.overlap;
    const int thickness = tabs_.back()->MeasuredThickness();
    bool onRight = currentTab_ == nullptr;
    int y = binder_.top;
    for (size_t i = 0; i < tabs_.size(); ++i) {
        SectionTab& tab = *tabs_[i];
        const int length = run.lengths[i];
        if (onRight)
            tab.Place(binder_.right, y, binder_.right + thickness, y + length, true);
        else
            tab.Place(binder_.left - thickness, y, binder_.left, y + length, false);
        if (&tab == currentTab_)
            onRight = true;
        y += length - run.overlap;
    }
}

// ---- painting ----

void CTessarineView::EnsureBacking() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (backing_.size() != pixels || backing_.devicePixelRatio() != ratio) {
        backing_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        backing_.setDevicePixelRatio(ratio);
        backingValid_ = false;
    }
    if (tabsRatio_ != ratio && !tabs_.empty())
        RecomputeGeometry();
}

const QImage& CTessarineView::BackingImage() {
    EnsureBacking();
    if (!backingValid_)
        Redraw();
    return backing_;
}

void CTessarineView::Redraw() {
    EnsureBacking();
    if (context_.IsAttached())
        return;
    {
        PainterSurface surface(&backing_);
        context_.Attach(&surface);
        PaintAll(context_);
        context_.Detach();
    }
    backingValid_ = true;
    update();
}

void CTessarineView::PaintAll(DrawContext& context) {
    EraseBackground(context);
    DrawCover(context);
    if (pair_)
        pair_->Update(context, DrawFlag::Full);
    DrawTabs(context);
    if (showCalendar_ && calendar_)
        calendar_->Update(context, DrawFlag::Full);
}

void CTessarineView::EraseBackground(DrawContext& context) {
    DrawSurface* s = context.Surface();
    const int W = width(), H = height();
    const int x0 = kCoverLeft, y0 = kCoverTop, x1 = W - calendarWidth_, y1 = H - kCoverBottom;
    // The opening is filled too, so nothing of an earlier paint shows between the pages and the cover.
    s->FillRect(Rect(0, 0, W, H), SurfaceBrush::solid(ButtonFace()));
    s->SelectPen(SurfacePen{PenStyle::Null, Qt::black, 1});
    s->SelectBrush(SurfaceBrush::solid(Half(ButtonFace())));
    s->DrawPolygon(QPolygon(
        {QPoint(x1, y0 + 5), QPoint(x1 + 3, y0 + 7), QPoint(x1 + 5, y0 + 9), QPoint(x1 + 6, y0 + 11),
         QPoint(x1 + 6, y1 - 3), QPoint(x1 + 4, y1 + 1), QPoint(x1 + 3, y1 + 3), QPoint(x1 + 1, y1 + 4),
         QPoint(x1 - 3, y1 + 6), QPoint(x0 + 13, y1 + 6), QPoint(x0 + 10, y1 + 4), QPoint(x0 + 8, y1 + 2),
         QPoint(x0 + 5, y1), QPoint(x1 - 7, y1), QPoint(x1, y1 - 7), QPoint(x1, y0 + 5)}));
}

void CTessarineView::DrawFitting(DrawContext& context, int x, int y, int imageId, int maskId) {
    DrawSurface* s = context.Surface();
    const QImage blended = ArtworkBlended(imageId, backing_.devicePixelRatio());
    if (!blended.isNull()) {
        s->BitBlt(x, y, blended, BlitOp::Copy);
        return;
    }
    const QImage image = s->LoadBitmap(imageId);
    const QImage mask = s->LoadBitmap(maskId);
    s->BitBlt(x, y, image, BlitOp::Invert);
    s->BitBlt(x, y, mask, BlitOp::And);
    s->BitBlt(x, y, image, BlitOp::Invert);
}

void CTessarineView::DrawCover(DrawContext& context) {
    DrawSurface* s = context.Surface();
    const int W = width(), H = height();
    const int x0 = kCoverLeft, y0 = kCoverTop, x1 = W - calendarWidth_, y1 = H - kCoverBottom;
    const int mid = x0 + (x1 - x0) / 2;

    const QRegion octagon(CoverOctagon(x0, y0, x1, y1), Qt::OddEvenFill);
    const QRegion opening(
        QPolygon({QPoint(x0 + 22, y0 + 11), QPoint(x0 + 26, y0 + 7), QPoint(x1 - 26, y0 + 7),
                  QPoint(x1 - 22, y0 + 11), QPoint(x1 - 22, y1 - 6), QPoint(x0 + 22, y1 - 6),
                  QPoint(x0 + 22, y0 + 7)}),
        Qt::OddEvenFill);
    s->FillRegion(octagon.xored(opening), SurfaceBrush::fromPattern(s->LoadBitmap(ArtworkId::CoverMaterial)));

    DrawFitting(context, x0 - 1, y0 - 1, ArtworkId::CornerTopLeft, ArtworkId::CornerTopLeftMask);
    DrawFitting(context, x0 - 1, y1 - 16, ArtworkId::CornerBottomLeft, ArtworkId::CornerBottomLeftMask);
    DrawFitting(context, x1 - 16, y0 - 1, ArtworkId::CornerTopRight, ArtworkId::CornerTopRightMask);
    DrawFitting(context, x1 - 16, y1 - 16, ArtworkId::CornerBottomRight, ArtworkId::CornerBottomRightMask);
    DrawFitting(context, mid - 14, y0 + 4, ArtworkId::ClaspTop, ArtworkId::ClaspTopMask);
    DrawFitting(context, mid - 14, y1 - 6, ArtworkId::ClaspBottom, ArtworkId::ClaspBottomMask);

    const SurfacePen black{PenStyle::Solid, Qt::black, 1};
    const SurfacePen white{PenStyle::Solid, Qt::white, 1};
    for (int x : {mid - 30, mid + 30}) {
        for (int i = 0; i < 3; ++i) {
            s->SelectPen(i == 1 ? white : black);
            s->DrawPolyline(QPolygon({QPoint(x + i, y0), QPoint(x + i, y0 + 7)}));
            s->DrawPolyline(QPolygon({QPoint(x + i, y1 - 1), QPoint(x + i, y1 - 7)}));
        }
    }
    s->SelectPen(white);
    s->DrawPolyline(QPolygon({QPoint(x0 + 17, y0), QPoint(x1 - 16, y0)}));
    s->DrawPolyline(QPolygon({QPoint(x0, y0 + 17), QPoint(x0, y1 - 16)}));
    s->SelectPen(black);
    s->DrawPolyline(QPolygon({QPoint(x1, y0 + 17), QPoint(x1, y1 - 16)}));
    s->DrawPolyline(QPolygon({QPoint(x0 + 17, y1), QPoint(x1 - 16, y1)}));

    s->SelectPen(SurfacePen{PenStyle::Null, Qt::black, 1});
    s->SelectBrush(SurfaceBrush::solid(Half(ButtonFace())));
    s->DrawPolygon(QPolygon({QPoint(mid + 6, y1 - 6), QPoint(mid + 3, y1 - 10), QPoint(mid - 5, y1 - 10),
                             QPoint(mid - 9, y1 - 6)}));
}

void CTessarineView::DrawTabs(DrawContext& context) {
    const int count = int(tabs_.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (tabs_[size_t(i)].get() == currentTab_)
            current = i;
    for (int i = 0; i <= current; ++i)
        tabs_[size_t(i)]->Update(context, DrawFlag::Full);
    for (int i = count - 1; i > current; --i)
        tabs_[size_t(i)]->Update(context, DrawFlag::Full);
}

void CTessarineView::paintEvent(QPaintEvent*) {
    EnsureBacking();
    if (!backingValid_)
        Redraw();
    QPainter painter(this);
    painter.drawImage(0, 0, backing_);
}

void CTessarineView::resizeEvent(QResizeEvent*) {
    RecomputeGeometry();
    EnsureBacking();
    backingValid_ = false;
    update();
}

std::unique_ptr<DrawSurface> CTessarineView::AcquireWindowSurface() {
    EnsureBacking();
    return std::make_unique<PainterSurface>(&backing_);
}

void CTessarineView::ReleaseWindowSurface(std::unique_ptr<DrawSurface> surface) {
    surface.reset();
    update();
}

QPoint CTessarineView::CursorPos() const {
    return mapFromGlobal(QCursor::pos());
}

void CTessarineView::RedrawNow(const Rect& rect) {
    repaint(rect.toQRect());
}

// ---- hit testing and mouse input ----

Element* CTessarineView::HitTestElement(int x, int y) {
    Element* remembered = nullptr;
    bool afterCurrent = currentTab_ == nullptr;
    for (auto& tab : tabs_) {
        const bool contains = tab->GetRect().contains(x, y);
        if (afterCurrent) {
            if (contains)
                return tab.get();
        } else {
            if (contains)
                remembered = tab.get();
            if (tab.get() == currentTab_)
                afterCurrent = true;
        }
    }
    if (remembered)
        return remembered;
    if (showCalendar_ && calendar_)
        if (Element* hit = calendar_->HitTest(x, y))
            return hit;
    if (pair_)
        if (Element* hit = pair_->HitTest(x, y))
            return hit;
    return background_.get();
}

template <class E> void CTessarineView::FillEvent(E& event, QPoint point) {
    event.document = document_;
    event.view = this;
    event.pair = Pair();
    event.x = point.x();
    event.y = point.y();
}

void CTessarineView::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    MouseEvent me;
    FillEvent(me, point);
    me.buttons = event->buttons();
    me.modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        if (Element* element = HitTestElement(point.x(), point.y()))
            element->OnLButtonDown(me);
    } else if (event->button() == Qt::RightButton) {
        rightClickTarget_ = HitTestElement(point.x(), point.y());
        if (rightClickTarget_)
            rightClickTarget_->OnRButtonDown(me);
        capture_ = true;
    }
    SendCommandStateChanged();
}

void CTessarineView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    MouseEvent me;
    FillEvent(me, point);
    me.buttons = event->buttons();
    me.modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        if (pair_)
            pair_->OnLButtonUp(me);
    } else if (event->button() == Qt::RightButton) {
        if (capture_) {
            if (HitTestElement(point.x(), point.y()) != rightClickTarget_)
                rightClickTarget_ = nullptr;
            if (rightClickTarget_)
                rightClickTarget_->OnRButtonUp(me);
            capture_ = false;
        } else {
            rightClickTarget_ = nullptr;
        }
        // The context-menu request that follows a right button release.
        if (rightClickTarget_) {
            Element* target = rightClickTarget_;
            SetWhatsThisTarget(whatsThisId_, point);
            target->OnContextMenu(me);
            // A command chosen from the menu may have refilled the pages and destroyed the target.
            rightClickTarget_ = nullptr;
        }
    }
    SendCommandStateChanged();
}

void CTessarineView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    MouseEvent me;
    FillEvent(me, point);
    me.buttons = event->buttons();
    me.modifiers = event->modifiers();
    if (Element* element = HitTestElement(point.x(), point.y()))
        element->OnLButtonDblClk(me);
    SendCommandStateChanged();
}

void CTessarineView::contextMenuEvent(QContextMenuEvent* event) {
    // Mouse requests are answered on the right button's release; the keyboard's opens the binder's menu.
    if (event->reason() != QContextMenuEvent::Mouse)
        OpenBackgroundMenu();
    event->accept();
}

void CTessarineView::OpenBackgroundMenu() {
    rightClickTarget_ = background_.get();
    MouseEvent me;
    FillEvent(me, QPoint(5, 5));
    SetWhatsThisTarget(whatsThisId_, QPoint(5, 5));
    background_->OnContextMenu(me);
}

void CTessarineView::SetWhatsThisTarget(int helpId, QPoint client) {
    whatsThisId_ = helpId;
    whatsThisPoint_ = client;
}

void CTessarineView::TrackContextMenu(int menuId, QPoint screen, int defaultCommand, Element*) {
    CommandRouter local;
    local.AddTarget(this);
    CommandRouter& router = frame_ ? frame_->Router() : local;
    std::unique_ptr<QMenu> menu = BuildPopupMenu(menuId, router, defaultCommand, this);
    if (!menu)
        return;
    if (const int command = RunPopupMenu(*menu, screen))
        router.Execute(command);
}

// ---- keyboard ----

bool CTessarineView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Tab and Shift+Tab turn sections here rather than move the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    case QEvent::QueryWhatsThis:
        return true;
    case QEvent::WhatsThis: {
        const QPoint point = static_cast<QHelpEvent*>(event)->pos();
        Element* element = HitTestElement(point.x(), point.y());
        int helpId = element ? element->GetHelpId() : 0;
        if (helpId == 0)
            helpId = kViewHelpId;
        if (frame_)
            frame_->ShowHelpPopup(helpId, mapToGlobal(point));
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void CTessarineView::keyPressEvent(QKeyEvent* event) {
    auto run = [this](int id) { RunCommand(id); };
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift)) {
        run(Cmd::PreviousSection);
    } else if (key == Qt::Key_Tab) {
        run(Cmd::NextSection);
    } else if (key == Qt::Key_Backspace) {
        run(Cmd::Delete);
    } else if (key == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        InsertInSection(currentSection_);
    } else if (key == Qt::Key_F10 && shift) {
        OpenBackgroundMenu();
    } else if (pair_) {
        KeyEvent ke;
        ke.document = document_;
        ke.view = this;
        ke.pair = pair_.get();
        ke.key = key;
        ke.modifiers = event->modifiers();
        ke.autoRepeat = event->isAutoRepeat();
        pair_->OnKeyDown(ke);
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            ke.character = text.at(0);
            pair_->OnChar(ke);
        }
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    SendCommandStateChanged();
}

void CTessarineView::SendCommandStateChanged() {
    if (frame_)
        frame_->CommandStateChanged();
}
