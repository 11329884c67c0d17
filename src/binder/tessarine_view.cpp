// The view's core: its sections and their pairs, switching between them, and the binder's layout.
#include "binder/tessarine_view.h"

#include "binder/accessible_binder.h"
#include "binder/binder_background.h"
#include "binder/container_element.h"
#include "binder/frame_host.h"
#include "binder/page_context.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "binder/placeholder_section.h"
#include "binder/planner_section.h"
#include "binder/section_tab.h"
#include "binder/surface_scopes.h"
#include "binder/undo_history.h"
#include "binder/view_geometry.h"
#include "binder/view_zoom.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"

#include <QTimer>

namespace {

constexpr int kDateCheckMs = 2000;

QColor TabColour(SectionId id) {
    const SectionColour& c = TraitsOf(id).tabColour;
    return QColor(c.red, c.green, c.blue);
}

} // namespace

CTessarineView::CTessarineView(CTessarineDoc* document, FrameHost* frame, QWidget* parent)
    : QWidget(parent), document_(document), frame_(frame) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(100, 100);
    InstallBinderAccessibility();
    zoom_ = StoredZoom();
    contrast_ = HighContrast::StoredChoice();
    context_.CreateFonts(DrawContext::ScreenFontTable(), 100);
    showCalendar_ = Settings::Read(Settings::kShowCalendar);
    background_ = std::make_unique<BinderBackground>();
    // One placeholder for each section, so that SectionObject has something to return even without
    // a document.
    for (const SectionTraits& traits : AllSectionTraits())
        placeholders_[size_t(IndexOf(traits.id))] = std::make_unique<PlaceholderSection>(traits.id);
    // Set before the timer starts, so that the first check compares with a real day instead of
    // kNoDate.
    shownDay_ = Today();
    auto* dateCheck = new QTimer(this);
    connect(dateCheck, &QTimer::timeout, this, &CTessarineView::FollowTheDate);
    dateCheck->start(kDateCheckMs);
    history_ = std::make_unique<UndoHistory>(document_, [this](SectionId id) { return PairForChange(id); });
    history_->SetChangeHook([this] {
        SendCommandStateChanged();
        if (calendar_)
            calendar_->SetNeedsLayout(true); // the days marked may have changed
        RedrawCalendar();
    });
}

CTessarineView::~CTessarineView() {
    // The frame around the view may be going too: forgetting the steps tells it nothing.
    history_->SetChangeHook({});
    history_.reset();
}

// Changes only the document and its history. The page pair stays as it is until OnInitialUpdate
// builds a new one.
void CTessarineView::SetDocument(CTessarineDoc* document) {
    document_ = document;
    history_->SetDocument(document);
}

// Gives null before the tabs exist, or when the switch did not reach `id`, so a caller must check
// the result.
PagePair* CTessarineView::PairForChange(SectionId id) {
    if (tabs_.empty())
        return nullptr;
    if (id != currentSection_ || !pair_)
        SwitchToSection(id);
    // A right-click target inside the pair may be a line about to be filled again.
    if (rightClickTarget_ && rightClickTarget_ != background_.get() &&
        std::none_of(tabs_.begin(), tabs_.end(),
                     [&](const auto& tab) { return tab.get() == rightClickTarget_; }))
        rightClickTarget_ = nullptr;
    return id == currentSection_ ? pair_.get() : nullptr;
}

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
    // Zero matches no real paint ratio, so the next PlaceTabs measures the new tabs.
    tabsRatio_ = 0;
}

void CTessarineView::OnInitialUpdate() {
    if (tabs_.empty())
        CreateTabs();
    pair_.reset();
    for (std::unique_ptr<PagePosition>& left : leftAt_)
        left.reset(); // another planner: every section starts at its natural place
    rightClickTarget_ = nullptr;
    if (!calendar_)
        calendar_ = std::make_unique<CalendarStrip>();
    calendar_->SetStore(document_ ? &document_->Diary() : nullptr);
    // Set before RecomputeGeometry, because PlaceTabs divides the tabs between left and right at
    // the current one.
    currentTab_ = TabOf(DatedSection());
    CreatePair(DatedSection(), nullptr);
    RecomputeGeometry();
    FollowPageInCalendar();
    Redraw();
}

// Makes the pair for `section`, at its natural place when `position` is null. It neither places
// nor draws the pair: the callers follow with RecomputeGeometry, which gives it its rectangle, and
// then Redraw.
void CTessarineView::CreatePair(SectionId section, const PagePosition* position) {
    currentSection_ = section;
    PlannerSection* object = SectionObject(section);
    // Owns the natural position until the function ends, because `position` only points at it
    // while the pair is being made.
    std::unique_ptr<PagePosition> made;
    if (!position) {
        made = object->NewPosition();
        object->SetPosition(*made, PositionMode::Natural);
        position = made.get();
    }
    PageContext context = MakePageContext(document_, this, *object);
    context.history = history_.get();
    context.sheets = &sheets_;
    context.tab = TabOf(section);
    if (section != kLastSection)
        context.nextTab = TabOf(NextSectionOf(section));
    // A right-click target inside the old pair goes with it; tabs and the background stay.
    const bool keepsTarget = rightClickTarget_ == background_.get() ||
                             std::any_of(tabs_.begin(), tabs_.end(),
                                         [&](const auto& tab) { return tab.get() == rightClickTarget_; });
    if (!keepsTarget)
        rightClickTarget_ = nullptr;
    // `pair_` is empty while the new pair is built, so a PagesShown call made from there finds no
    // pair and leaves the calendar alone. The old pair is destroyed only once the new one exists.
    std::unique_ptr<PagePair> old = std::move(pair_);
    pair_ = object->CreatePagePair(context, position);
    old.reset();
    if (frame_ && pair_)
        frame_->ReplaceRibbonButtons(pair_->GetRibbonId(), object->Name());
}

// The current section has no kept position, since SwitchTo clears it on arrival. Clicking the tab
// of the section already shown therefore turns it to its natural place.
void CTessarineView::SwitchToSection(SectionId id) {
    PlannerSection* object = SectionObject(id);
    if (tabs_.empty())
        return;
    // A copy is needed: SwitchTo clears the kept position of the section it enters before it uses
    // the position passed in, so passing the kept one itself would leave a dangling reference.
    std::unique_ptr<PagePosition> position = object->NewPosition();
    // Within a session a section opens again where the user left it; the first time at its natural place.
    if (const std::unique_ptr<PagePosition>& kept = leftAt_[size_t(IndexOf(id))])
        position->Assign(*kept);
    else
        object->SetPosition(*position, PositionMode::Natural);
    SwitchTo(*position);
}

void CTessarineView::SwitchTo(const PagePosition& position) {
    const SectionId section = position.Section();
    if (tabs_.empty())
        return;
    // Within one section the pair moves itself; tabs, geometry and the kept positions stay as they
    // are.
    if (section == currentSection_ && pair_) {
        pair_->GoTo(position);
        SendCommandStateChanged();
        return;
    }
    if (pair_) {
        // The place is stored before the pair is replaced, in a position made by the section being
        // left, so that it is of that section's own kind.
        std::unique_ptr<PagePosition>& left = leftAt_[size_t(IndexOf(currentSection_))];
        left = SectionObject(currentSection_)->NewPosition();
        left->Assign(pair_->FirstPosition());
        // Lets the page turn draw straight on the window. The scope closes with this block, so the
        // surface is released before the new pair is made.
        WindowSurfaceScope scope(*this);
        pair_->AnimatePageTurn(context_, section > currentSection_);
    }
    leftAt_[size_t(IndexOf(section))].reset();
    CreatePair(section, &position);
    // The new tab must be current before the geometry is computed, and the calendar must follow
    // the new page before Redraw paints both.
    currentTab_ = TabOf(section);
    RecomputeGeometry();
    FollowPageInCalendar();
    Redraw();
    SendCommandStateChanged();
}

void CTessarineView::GoToDiaryDate(TimeValue date) {
    std::unique_ptr<PagePosition> position;
    if (diaryPositionMaker_)
        position = diaryPositionMaker_(date);
    const SectionId dated = DatedSection();
    // Without a position maker, or with a position for another section, the date is dropped and
    // the binder at most turns to the dated section. Selecting at the position needs the pair
    // already shown, so it is skipped when coming from another section.
    if (position && position->Section() == dated) {
        if (currentSection_ == dated && pair_)
            pair_->SelectAt(*position);
        SwitchTo(*position);
    } else if (currentSection_ != dated)
        SwitchToSection(dated);
}

void CTessarineView::ShowItem(SectionId section, CItem* item) {
    if (tabs_.empty() || !item)
        return;
    if (section != currentSection_ || !pair_)
        SwitchToSection(section);
    // The switch may not have reached the section, and `item` must not be handed to a pair of
    // another one.
    if (!pair_ || currentSection_ != section)
        return;
    std::unique_ptr<PagePosition> position = SectionObject(section)->NewPosition();
    pair_->PositionOfItem(*position, item);
    // Selected first, so that the pages are filled with the record highlighted.
    pair_->SelectItem(item);
    SwitchTo(*position);
    if (pair_)
        pair_->RevealSelection();
}

void CTessarineView::OpenDiaryFromCalendar(TimeValue date) {
    GoToDiaryDate(date);
    pressPick_ = date;
}

// Without a frame the command runs from a zero timer, after the current event has been handled.
// Having the view as the timer's context drops the command if the view is destroyed first.
void CTessarineView::PostCalendarCommand(int id) {
    if (frame_)
        frame_->PostCommand(id);
    else
        QTimer::singleShot(0, this, [this, id] { RunCommand(id); });
}

void CTessarineView::FollowPageInCalendar() {
    if (calendar_ && pair_)
        calendar_->Follow(pair_->ShownDate());
}

void CTessarineView::PagesShown() {
    AnnounceBinderChanges(this);
    // A pair being made fills its pages before it is the view's; the switch follows it afterwards.
    if (!calendar_ || !pair_ || !calendar_->Follow(pair_->ShownDate()))
        return;
    RedrawCalendar();
}

// Does nothing until the day differs from the one last shown, so the frequent timer costs only a
// comparison.
void CTessarineView::FollowTheDate() {
    if (Today() == shownDay_)
        return;
    shownDay_ = Today();
    RecomputeGeometry();
    FollowPageInCalendar();
    Redraw();
}

void CTessarineView::InsertInSection(SectionId id) {
    if (id != currentSection_)
        SwitchToSection(id);
    if (pair_ && id == currentSection_)
        pair_->EditItem(pair_->Selection(), ItemEdit::New);
}

// ---- geometry ----

void CTessarineView::RecomputeGeometry() {
    // An empty window keeps the earlier geometry.
    const QSize logical = LogicalSize();
    if (logical.width() <= 0 || logical.height() <= 0)
        return;
    const bool calendarShown = showCalendar_ && calendar_;
    const ViewGeometry g = ComputeViewGeometry(
        logical.width(), logical.height(),
        calendarShown ? std::optional(MonthElement::MeasureMonth(context_).width()) : std::nullopt);
    calendarWidth_ = g.strip;
    binder_ = g.binder;
    // Needs the new `binder_`, which PlaceTabs reads for both the room and the edges.
    PlaceTabs();
    pairRect_ = g.pair;
    if (pair_)
        pair_->SetRect(pairRect_);
    if (calendarShown) {
        calendar_->SetRect(g.calendar);
        calendar_->SetNeedsLayout(true); // as many months as the new height holds
    }
    background_->SetRect(Rect(0, 0, logical.width(), logical.height()));
    // Only marks the backing image as out of date; painting is left to the caller.
    backingValid_ = false;
}

void CTessarineView::PlaceTabs() {
    if (tabs_.empty())
        return;
    const qreal ratio = PaintRatio();
    const int available = binder_.bottom - binder_.top - 4;
    // Names are measured and rendered again only when the paint ratio or the room changes. A mere
    // change of section goes straight on to placing the tabs.
    if (tabsRatio_ != ratio || tabsRoom_ != available) {
        // Names too long for a short binder are drawn narrower rather than hidden under each other.
        std::vector<int> names;
        for (auto& tab : tabs_) {
            // Prepared at full width first, because the fitting must start from the natural widths
            // and not from those of an earlier, shorter binder.
            tab->Prepare(context_, ratio);
            names.push_back(tab->NameWidth());
        }
        // What a tab adds to its name: twice the width of "n", plus 6. With an "n" of 7 that is
        // 20. It does not depend on the name, so the first tab serves for the rest.
        const int padding = tabs_.front()->MeasuredLength() - tabs_.front()->NameWidth();
        const std::vector<int> fitted = FitTabNames(names, padding, available);
        if (fitted != names)
            for (size_t i = 0; i < tabs_.size(); ++i)
                tabs_[i]->Prepare(context_, ratio, fitted[i]);
        tabsRatio_ = ratio;
        tabsRoom_ = available;
    }
    std::vector<int> measured, own;
    for (auto& tab : tabs_) {
        measured.push_back(tab->MeasuredLength());
        own.push_back(tab->TabLength());
    }
    const TabRun run = LayOutTabs(measured, own, available);
    tabOverlap_ = run.overlap;
    const int thickness = tabs_.back()->MeasuredThickness();
    // The current tab and those before it go on the left, later ones on the right. With the third
    // tab current, three are on the left. Without a current tab they all go on the right.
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
        // `y` runs on across both sides, so the first right tab starts where the left ones leave
        // off. A length of 80 with an overlap of 5 puts the next tab 75 lower.
        y += length - run.overlap;
    }
}
