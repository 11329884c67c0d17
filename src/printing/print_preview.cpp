#include "printing/print_preview.h"

#include "binder/command_router_messages.h"
#include "dialogs/help.h"
#include "platform/gui/frame_placement.h"
#include "platform/settings.h"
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

#include <array>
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

constexpr std::array kHelpIds{
    HelpIdPair{Control::Next, HelpId::PreviewNext},     HelpIdPair{Control::First, HelpId::PreviewFirst},
    HelpIdPair{Control::ZoomIn, HelpId::PreviewZoomIn}, HelpIdPair{Control::ZoomOut, HelpId::PreviewZoomOut},
    HelpIdPair{Control::Print, HelpId::PreviewPrint},   HelpIdPair{Control::Close, HelpId::PreviewClose},
    HelpIdPair{Control::Sheets, HelpId::PreviewSheets},
};

QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

} // namespace

CPrintPreviewView::CPrintPreviewView(QPrinter* printer, QWidget* parent)
    : QPrintPreviewWidget(printer, parent) {
    setViewMode(SinglePageView);
    fitInView();
}

void CPrintPreviewView::SetZoomState(int state) {
    mZoom_ = std::clamp(state, 0, kMaxZoom);
    if (mZoom_ == 0)
        fitInView();
    else
        setZoomFactor(mZoom_);
}

CPrintPreviewFrame::CPrintPreviewFrame(CTessarineDoc& document, SectionId section,
                                       const ItemSelection* selection, QPrinter& printer, QWidget* owner)
    : CContextHelpDialog(owner), mPrinter_(printer), mOrientation_(printer.pageLayout().orientation()),
      mDocument_(document), mSection_(section), mSelection_(selection),
      mView_(new CPrintPreviewView(&printer, this)),
      mNext_(Button(QStringLiteral("&Next Page"), Control::Next, this)),
      mFirst_(Button(QStringLiteral("&First Page"), Control::First, this)),
      mZoomIn_(Button(QStringLiteral("Zoom &In"), Control::ZoomIn, this)),
      mZoomOut_(Button(QStringLiteral("Zoom &Out"), Control::ZoomOut, this)),
      mPrint_(Button(QStringLiteral("&Print"), Control::Print, this)),
      mClose_(Button(QStringLiteral("&Close"), Control::Close, this)) {
    setObjectName(QStringLiteral("130"));
    setWindowTitle(LoadString(StringId::PrintPreviewTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);
    mView_->setObjectName(QString::number(Control::Sheets));

    auto* bar = new QHBoxLayout;
    for (QPushButton* button : {mNext_, mFirst_, mZoomIn_, mZoomOut_, mPrint_, mClose_})
        bar->addWidget(button);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(mView_, 1);

    connect(mView_, &QPrintPreviewWidget::paintRequested, this, &CPrintPreviewFrame::Compose);
    connect(mView_, &QPrintPreviewWidget::previewChanged, this, &CPrintPreviewFrame::UpdateButtons);
    connect(mNext_, &QPushButton::clicked, this, &CPrintPreviewFrame::OnNext);
    connect(mFirst_, &QPushButton::clicked, this, &CPrintPreviewFrame::OnFirst);
    connect(mZoomIn_, &QPushButton::clicked, this, [this] { Zoom(+1); });
    connect(mZoomOut_, &QPushButton::clicked, this, [this] { Zoom(-1); });
    connect(mPrint_, &QPushButton::clicked, this, [this] { done(kPrintResult); });
    connect(mClose_, &QPushButton::clicked, this, &CPrintPreviewFrame::reject);
    if (auto* sheets = mView_->findChild<QGraphicsView*>())
        sheets->viewport()->installEventFilter(this);
    PlaceWindow();
}

bool CPrintPreviewFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int zoom = mView_->ZoomState();
        Zoom(zoom == CPrintPreviewView::kMaxZoom ? -zoom : 1);
        return true;
    }
    return CContextHelpDialog::eventFilter(watched, event);
}

CPrintPreviewFrame::~CPrintPreviewFrame() = default;

std::span<const HelpIdPair> CPrintPreviewFrame::GetHelpIds() const {
    return kHelpIds;
}

void CPrintPreviewFrame::Compose(QPrinter* printer) {
    // The job reads the range afresh each time, so going back to the first sheet recomputes it.
    try {
        mOutcome_ = PrintSection(*printer, mDocument_, mSection_, mSelection_);
    } catch (const std::exception&) {
        mOutcome_ = PrintOutcome::Failed;
    }
}

bool CPrintPreviewFrame::Start() {
    mView_->updatePreview();
    if (mOutcome_ == PrintOutcome::Printed && SheetCount() > 0) {
        mView_->setCurrentPage(1);
        UpdateButtons();
        return true;
    }
    ShowMessage(parentWidget(),
                mOutcome_ == PrintOutcome::EmptyRange ? StringId::PrintRangeEmpty : StringId::CommandFailed);
    return false;
}

int CPrintPreviewFrame::CurrentSheet() const {
    return mView_->currentPage();
}

int CPrintPreviewFrame::SheetCount() const {
    return mView_->pageCount();
}

void CPrintPreviewFrame::OnNext() {
    if (CurrentSheet() < SheetCount())
        mView_->setCurrentPage(CurrentSheet() + 1);
    UpdateButtons();
}

void CPrintPreviewFrame::OnFirst() {
    mFirst_->setEnabled(false);
    if (CurrentSheet() != 1) {
        mView_->updatePreview();
        mView_->setCurrentPage(1);
    }
    UpdateButtons();
}

void CPrintPreviewFrame::Zoom(int step) {
    mView_->SetZoomState(mView_->ZoomState() + step);
    UpdateButtons();
}

void CPrintPreviewFrame::UpdateButtons() {
    mNext_->setEnabled(CurrentSheet() < SheetCount());
    mFirst_->setEnabled(CurrentSheet() != 1);
    mZoomIn_->setEnabled(mView_->ZoomState() != CPrintPreviewView::kMaxZoom);
    mZoomOut_->setEnabled(mView_->ZoomState() != 0);
}

void CPrintPreviewFrame::PlaceWindow() {
    const std::optional<FramePlacement> stored =
        FramePlacement::Decode(Settings::ReadBinary(CPrintSectionDialog::kSettingsSection, kPlacementValue));
    if (stored) {
        setGeometry(stored->normal.ToQRect());
        if (stored->showCommand == ShowCommand::Maximized)
            setWindowState(Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size(area.width() / 3, area.height() / 2);
    setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void CPrintPreviewFrame::StorePlacement() {
    if (mPlacementStored_)
        return;
    mPlacementStored_ = true;
    const int show = isMaximized() ? ShowCommand::Maximized : ShowCommand::Normal;
    Settings::WriteBinary(CPrintSectionDialog::kSettingsSection, kPlacementValue,
                          PlacementToStore(show, Rect::FromQRect(normalGeometry())).Encode());
}

void CPrintPreviewFrame::done(int result) {
    StorePlacement();
    mPrinter_.setPageOrientation(mOrientation_);
    CContextHelpDialog::done(result);
}
