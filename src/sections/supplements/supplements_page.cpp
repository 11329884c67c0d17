/*
 * Shows one page of a supplement on screen or on paper. Filling a page stores its place and moves
 * the caller's position one page on, so filling the left and then the right page from one position
 * gives consecutive pages. Layout and Draw then find the supplement through the stored place and
 * the book. Screen and printer use different metrics but share the one layout kept in the
 * supplement, so printing must lay out with its own metrics before it draws.
 */
#include "sections/supplements/supplements_page.h"

#include "binder/draw_context.h"
#include "binder/frame_host.h"
#include "binder/view_host.h"
#include "content/supplement_layout.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/sections.h"
#include "resources/strings.h"
#include "sections/supplements/supplement_book.h"

#include <QWidget>

namespace {

const QColor kHeaderPurple(128, 0, 129);
constexpr int kPrinterPixelsPerInch = 72; // the printer draws in points

} // namespace

SupplementsPage::SupplementsPage(const QColor& sectionColour, PairSide side, const SupplementBook& book)
    : SupplementsPage(sectionColour, side, nullptr, &book) {}

SupplementsPage::SupplementsPage(const QColor& sectionColour, PairSide side,
                                 std::unique_ptr<SupplementBook> book)
    : SupplementsPage(sectionColour, side, std::move(book), nullptr) {}

// Exactly one of `own` and `shared` must be set: `book_` is bound to the shared book if there is
// one, else to the owned one, and could not be rebound later.
SupplementsPage::SupplementsPage(const QColor& sectionColour, PairSide side,
                                 std::unique_ptr<SupplementBook> own, const SupplementBook* shared)
    : BinderPage(sectionColour, side), ownBook_(std::move(own)), book_(shared ? *shared : *ownBook_) {
    SetHeaderColour(kHeaderPurple);
    SetEraseContent(true);
    SetContextMenu(MenuId::SupplementsPair, Cmd::InsertSupplements);
}

// Defined here because the unique_ptr members need the complete book and metrics types, which the
// header only declares.
SupplementsPage::~SupplementsPage() = default;

CSupplement* SupplementsPage::Supplement() const {
    // Looked up by index at each call, so after the list changes the same place can mean another
    // supplement or none.
    return book_.At(place_.index);
}

Element* SupplementsPage::OnLButtonDblClk(MouseEvent& event) {
    if (Supplement())
        return BinderPage::OnLButtonDblClk(event);
    // Posted, so that the dialog opens after this click is over.
    auto* widget = dynamic_cast<QWidget*>(event.view);
    // A view that is no widget, or a window that is no frame, posts nothing; the click still
    // counts as taken.
    if (auto* frame = widget ? dynamic_cast<FrameHost*>(widget->window()) : nullptr)
        frame->PostCommand(Cmd::InsertSupplements);
    return this;
}

int SupplementsPage::GetHelpId() const {
    return HelpId::SupplementsPage;
}

void SupplementsPage::Layout(DrawContext& context, DrawFlag flag) {
    BinderPage::Layout(context, flag);
    // Printing is left out because FillForPrint has already laid the supplement out with the
    // printer's metrics, which this would overwrite.
    if (CSupplement* supplement = Supplement(); supplement && flag != DrawFlag::Print)
        PaginateSupplement(*supplement, book_.Metrics(), GetContentRect(), PageTarget::Screen,
                           book_.Folder());
}

void SupplementsPage::Draw(DrawContext& context, DrawFlag flag) {
    DrawSheet(context, flag);
    // The sheet and the corner are drawn in any case; the text needs both a supplement and a
    // surface.
    if (CSupplement* supplement = Supplement(); supplement && context.Surface()) {
        const bool printing = flag == DrawFlag::Print;
        // The printer's metrics exist once FillForPrint has run; until then a printed page falls
        // back to the book's.
        const SupplementStyleMetrics& metrics = printing && printMetrics_ ? *printMetrics_ : book_.Metrics();
        // Kept so that the corner, drawn afterwards, gets the surface's former text colour back.
        const QColor text = context.Surface()->TextColour();
        context.Surface()->SetTextColour(QColor(0, 0, 0));
        DrawSupplementPage(*supplement, metrics, GetContentRect(), place_.page,
                           printing ? PageTarget::Printer : PageTarget::Screen, book_.Folder());
        context.Surface()->SetTextColour(text);
    }
    DrawCorner(context, flag);
}

void SupplementsPage::Show(const SupplementPlace& place) {
    place_ = place;
    const CSupplement* supplement = Supplement();
    SetHeaderIcon(supplement ? GroupIconOf(supplement->Group()) : QImage());
}

void SupplementsPage::Fill(PagePosition& position, const ItemSelection& selection) {
    BinderPage::Fill(position, selection);
    Show(SupplementPlaceOf(position));
    // Stepping on lays the supplement out for the pair's page size.
    book_.StepForward(SupplementPlaceOf(position));
}

void SupplementsPage::FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) {
    SupplementPlace& place = SupplementPlaceOf(position);
    // `end` is exclusive. As the after-the-last place orders behind the others, using it as `end`
    // prints the whole list and still stops there.
    if (place >= SupplementPlaceOf(end)) {
        Show(kAfterLastSupplement);
        return;
    }
    // The place is set before the layout because the header text comes from the supplement at that
    // place.
    Show(place);
    // The header's height fixes the content rectangle the supplement is laid out for.
    BinderPage::Layout(context, DrawFlag::Print);
    CSupplement* supplement = Supplement();
    if (!supplement) {
        // An index outside the list ends the run, so the caller does not meet the same place
        // again.
        place = kAfterLastSupplement;
        return;
    }
    if (!printMetrics_)
        printMetrics_ = std::make_unique<SupplementStyleMetrics>();
    printMetrics_->Prepare(context, kPrinterPixelsPerInch);
    // A layout of the same size may have been made with other metrics (the screen's, a miniature's): a
    // supplement is laid out afresh as its printing starts.
    if (place.page == 0)
        ContentOf(*supplement).laidWidth = -1;
    PaginateSupplement(*supplement, *printMetrics_, GetContentRect(), PageTarget::Printer, book_.Folder());
    // The step is made by hand: the book's StepForward would lay the supplement out again for the
    // screen. With 3 printed pages, page 1 goes to 2, and page 2 to the next supplement's start.
    if (place.page < ContentOf(*supplement).shownPageCount - 1)
        ++place.page;
    else
        place = book_.StartOf(place.index + 1);
}

QString SupplementsPage::GetHeaderText() const {
    const CSupplement* supplement = Supplement();
    return supplement ? supplement->Title() : LoadString(TraitsOf(SectionId::Supplements).nameId);
}
