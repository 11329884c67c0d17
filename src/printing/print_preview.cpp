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
    m_zoom = std::clamp(state, 0, kMaxZoom);
    if (m_zoom == 0)
        fitInView();
    else
        setZoomFactor(m_zoom);
}

CPrintPreviewFrame::CPrintPreviewFrame(CTessarineDoc& document, SectionId section,
                                       const ItemSelection* selection, QPrinter& printer, QWidget* owner)
    : CContextHelpDialog(owner), m_printer(printer), m_orientation(printer.pageLayout().orientation()),
      m_document(document), m_section(section), m_selection(selection),
      m_view(new CPrintPreviewView(&printer, this)),
      m_next(Button(QStringLiteral("&Next Page"), Control::Next, this)),
      m_first(Button(QStringLiteral("&First Page"), Control::First, this)),
      m_zoomIn(Button(QStringLiteral("Zoom &In"), Control::ZoomIn, this)),
      m_zoomOut(Button(QStringLiteral("Zoom &Out"), Control::ZoomOut, this)),
      m_print(Button(QStringLiteral("&Print"), Control::Print, this)),
      m_close(Button(QStringLiteral("&Close"), Control::Close, this)) {
    setObjectName(QStringLiteral("130"));
    setWindowTitle(LoadString(StringId::PrintPreviewTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);
    m_view->setObjectName(QString::number(Control::Sheets));

    auto* bar = new QHBoxLayout;
    for (QPushButton* button : {m_next, m_first, m_zoomIn, m_zoomOut, m_print, m_close})
        bar->addWidget(button);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &CPrintPreviewFrame::Compose);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &CPrintPreviewFrame::UpdateButtons);
    connect(m_next, &QPushButton::clicked, this, &CPrintPreviewFrame::OnNext);
    connect(m_first, &QPushButton::clicked, this, &CPrintPreviewFrame::OnFirst);
    connect(m_zoomIn, &QPushButton::clicked, this, [this] { Zoom(+1); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { Zoom(-1); });
    connect(m_print, &QPushButton::clicked, this, [this] { done(kPrintResult); });
    connect(m_close, &QPushButton::clicked, this, &CPrintPreviewFrame::reject);
    if (auto* sheets = m_view->findChild<QGraphicsView*>())
        sheets->viewport()->installEventFilter(this);
    PlaceWindow();
}

bool CPrintPreviewFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int zoom = m_view->ZoomState();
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
        m_outcome = PrintSection(*printer, m_document, m_section, m_selection);
    } catch (const std::exception&) {
        m_outcome = PrintOutcome::Failed;
    }
}

bool CPrintPreviewFrame::Start() {
    m_view->updatePreview();
    if (m_outcome == PrintOutcome::Printed && SheetCount() > 0) {
        m_view->setCurrentPage(1);
        UpdateButtons();
        return true;
    }
    ShowMessage(parentWidget(),
                m_outcome == PrintOutcome::EmptyRange ? StringId::PrintRangeEmpty : StringId::CommandFailed);
    return false;
}

int CPrintPreviewFrame::CurrentSheet() const {
    return m_view->currentPage();
}

int CPrintPreviewFrame::SheetCount() const {
    return m_view->pageCount();
}

void CPrintPreviewFrame::OnNext() {
    if (CurrentSheet() < SheetCount())
        m_view->setCurrentPage(CurrentSheet() + 1);
    UpdateButtons();
}

void CPrintPreviewFrame::OnFirst() {
    m_first->setEnabled(false);
    if (CurrentSheet() != 1) {
        m_view->updatePreview();
        m_view->setCurrentPage(1);
    }
    UpdateButtons();
}

void CPrintPreviewFrame::Zoom(int step) {
    m_view->SetZoomState(m_view->ZoomState() + step);
    UpdateButtons();
}

void CPrintPreviewFrame::UpdateButtons() {
    m_next->setEnabled(CurrentSheet() < SheetCount());
    m_first->setEnabled(CurrentSheet() != 1);
    m_zoomIn->setEnabled(m_view->ZoomState() != CPrintPreviewView::kMaxZoom);
    m_zoomOut->setEnabled(m_view->ZoomState() != 0);
}

void CPrintPreviewFrame::PlaceWindow() {
    const std::optional<FramePlacement> stored =
        FramePlacement::Decode(Settings::readBinary(CPrintSectionDialog::kSettingsSection, kPlacementValue));
    if (stored) {
        setGeometry(stored->normal.toQRect());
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
    if (m_placementStored)
        return;
    m_placementStored = true;
    const int show = isMaximized() ? ShowCommand::Maximized : ShowCommand::Normal;
    Settings::writeBinary(CPrintSectionDialog::kSettingsSection, kPlacementValue,
                          PlacementToStore(show, Rect::fromQRect(normalGeometry())).Encode());
}

void CPrintPreviewFrame::done(int result) {
    StorePlacement();
    m_printer.setPageOrientation(m_orientation);
    CContextHelpDialog::done(result);
}
