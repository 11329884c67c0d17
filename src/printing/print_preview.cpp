/*
 * Shows the sheets of a print job in a window with paging and zooming. When the view asks for its
 * pages, Compose runs the same PrintSection that prints on paper and keeps the result in outcome_.
 * Start sets off the first run and reports whether there is a sheet to show, giving a message if
 * not. The buttons take their state from the view's current page and zoom through UpdateButtons.
 * Closing goes through done, which stores the window's placement and gives the printer its first
 * orientation back.
 */
#include "printing/print_preview.h"

#include "binder/command_router_messages.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/frame_placement.h"
#include "platform/setting_entries.h"
#include "printing/print_section_dialog.h"
#include "resources/strings.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

namespace {

namespace Control {
inline constexpr int Next = 58114;
inline constexpr int First = 58115;
inline constexpr int Print = 58116;
inline constexpr int ZoomIn = 58117;
inline constexpr int ZoomOut = 58118;
inline constexpr int Close = 58112;
inline constexpr int Sheets = 59648; // the preview view itself
} // namespace Control

} // namespace

CPrintPreviewView::CPrintPreviewView(QPrinter* printer, QWidget* parent)
    : QPrintPreviewWidget(printer, parent) {
    // One sheet at a time, fitted to the window, which is zoom state 0.
    setViewMode(SinglePageView);
    fitInView();
}

void CPrintPreviewView::SetZoomState(int state) {
    // State 0 fits the sheet to the window, and higher states are the zoom factor itself, so state
    // 2 means factor 2. A step past either end stays there: -1 becomes 0.
    zoom_ = std::clamp(state, 0, kMaxZoom);
    if (zoom_ == 0)
        fitInView();
    else
        setZoomFactor(zoom_);
}

// The orientation is noted here, before a job can run, because PrintSection may turn the printer
// and leaves it turned.
CPrintPreviewFrame::CPrintPreviewFrame(CTessarineDoc& document, SectionId section,
                                       const ItemSelection* selection, QPrinter& printer, QWidget* owner)
    : CContextHelpDialog(owner), printer_(printer), orientation_(printer.pageLayout().orientation()),
      document_(document), section_(section), selection_(selection),
      view_(new CPrintPreviewView(&printer, this)),
      next_(NumberedButton(tr("&Next Page"), Control::Next, HelpId::PreviewNext, this)),
      first_(NumberedButton(tr("&First Page"), Control::First, HelpId::PreviewFirst, this)),
      zoomIn_(NumberedButton(tr("Zoom &In"), Control::ZoomIn, HelpId::PreviewZoomIn, this)),
      zoomOut_(NumberedButton(tr("Zoom &Out"), Control::ZoomOut, HelpId::PreviewZoomOut, this)),
      print_(NumberedButton(tr("&Print"), Control::Print, HelpId::PreviewPrint, this)),
      close_(NumberedButton(tr("&Close"), Control::Close, HelpId::PreviewClose, this)) {
    setObjectName(QStringLiteral("130"));
    setWindowTitle(LoadString(StringId::PrintPreviewTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);
    NumberControl(view_, Control::Sheets, HelpId::PreviewSheets);

    auto* bar = new QHBoxLayout;
    for (QPushButton* button : {next_, first_, zoomIn_, zoomOut_, print_, close_})
        bar->addWidget(button);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    // Must be connected before Start is called, since this signal is what makes Compose run.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &CPrintPreviewFrame::Compose);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &CPrintPreviewFrame::UpdateButtons);
    connect(next_, &QPushButton::clicked, this, &CPrintPreviewFrame::OnNext);
    connect(first_, &QPushButton::clicked, this, &CPrintPreviewFrame::OnFirst);
    connect(zoomIn_, &QPushButton::clicked, this, [this] { Zoom(+1); });
    connect(zoomOut_, &QPushButton::clicked, this, [this] { Zoom(-1); });
    // Print only closes the frame with its own result code; no job is started from here.
    connect(print_, &QPushButton::clicked, this, [this] { done(kPrintResult); });
    connect(close_, &QPushButton::clicked, this, &CPrintPreviewFrame::reject);
    // Mouse events of a scrolling view arrive at its viewport, so the filter goes there. If no
    // such view is found, clicking a sheet does not zoom and the buttons still do.
    if (auto* sheets = view_->findChild<QGraphicsView*>())
        sheets->viewport()->installEventFilter(this);
    PlaceWindow();
}

bool CPrintPreviewFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int zoom = view_->ZoomState();
        // Each left click zooms in one step; at the highest state the step is minus that state,
        // which leads back to 0. Returning true keeps the view from handling the click too.
        Zoom(zoom == CPrintPreviewView::kMaxZoom ? -zoom : 1);
        return true;
    }
    return CContextHelpDialog::eventFilter(watched, event);
}

CPrintPreviewFrame::~CPrintPreviewFrame() = default;

void CPrintPreviewFrame::Compose(QPrinter* printer) {
    // The job reads the range afresh each time, so going back to the first sheet recomputes it.
    try {
        outcome_ = PrintSection(*printer, document_, section_, selection_);
    } catch (const std::exception&) {
        // The call comes from a Qt signal, through which exceptions must not pass, so a failure is
        // kept as an outcome for Start to report.
        outcome_ = PrintOutcome::Failed;
    }
}

bool CPrintPreviewFrame::Start() {
    // updatePreview emits paintRequested before it returns, so outcome_ already holds the result
    // of this run on the next line.
    view_->updatePreview();
    if (outcome_ == PrintOutcome::Printed && SheetCount() > 0) {
        view_->setCurrentPage(1);
        UpdateButtons();
        return true;
    }
    // A job that counts as printed but left the view without sheets gets the general failure
    // message too.
    ShowMessage(parentWidget(),
                outcome_ == PrintOutcome::EmptyRange ? StringId::PrintRangeEmpty : StringId::CommandFailed);
    return false;
}

int CPrintPreviewFrame::CurrentSheet() const {
    return view_->currentPage();
}

int CPrintPreviewFrame::SheetCount() const {
    return view_->pageCount();
}

void CPrintPreviewFrame::OnNext() {
    // Sheets count from 1, so on sheet 3 of 3 nothing moves.
    if (CurrentSheet() < SheetCount())
        view_->setCurrentPage(CurrentSheet() + 1);
    UpdateButtons();
}

void CPrintPreviewFrame::OnFirst() {
    // Greyed before the preview is made again, which runs the whole job; UpdateButtons settles the
    // final state.
    first_->setEnabled(false);
    if (CurrentSheet() != 1) {
        // Composing again does not by itself go back to the start, so the first sheet is selected
        // afterwards.
        view_->updatePreview();
        view_->setCurrentPage(1);
    }
    UpdateButtons();
}

void CPrintPreviewFrame::Zoom(int step) {
    view_->SetZoomState(view_->ZoomState() + step);
    UpdateButtons();
}

void CPrintPreviewFrame::UpdateButtons() {
    // With a single sheet both Next and First are grey; on sheet 2 of 3 both are enabled.
    next_->setEnabled(CurrentSheet() < SheetCount());
    first_->setEnabled(CurrentSheet() != 1);
    zoomIn_->setEnabled(view_->ZoomState() != CPrintPreviewView::kMaxZoom);
    zoomOut_->setEnabled(view_->ZoomState() != 0);
}

void CPrintPreviewFrame::PlaceWindow() {
    const std::optional<FramePlacement> stored =
        FramePlacement::Decode(Settings::Read(Settings::kPreviewPlacement));
    if (stored) {
        // The normal rectangle is set before maximizing, so that leaving the maximized state
        // returns to it.
        setGeometry(stored->normal.ToQRect());
        if (stored->showCommand == ShowCommand::Maximized)
            setWindowState(Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // An area of 1920 by 1080 at the origin gives a window of 640 by 540 at (639, 269), since
    // QRect's centre is (959, 539).
    const QSize size(area.width() / 3, area.height() / 2);
    setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void CPrintPreviewFrame::StorePlacement() {
    // Only the first call writes, even if done runs more than once.
    if (placementStored_)
        return;
    placementStored_ = true;
    const int show = isMaximized() ? ShowCommand::Maximized : ShowCommand::Normal;
    // normalGeometry gives the size the window has when not maximized, so a maximized window does
    // not store the full screen as its normal size.
    Settings::Write(Settings::kPreviewPlacement,
                    PlacementToStore(show, Rect::FromQRect(normalGeometry())).Encode());
}

void CPrintPreviewFrame::done(int result) {
    // Stored before the base class hides the window, while its state is still the one the user
    // left.
    StorePlacement();
    // Put back before the caller continues, so a later job on this printer starts from the
    // original paper and not from the preview's turned one.
    printer_.setPageOrientation(orientation_);
    CContextHelpDialog::done(result);
}
