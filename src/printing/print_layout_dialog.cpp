#include "printing/print_layout_dialog.h"

#include "binder/planner_section.h"
#include "dialogs/help.h"
#include "platform/gui/font_faces.h"
#include "platform/gui/painter_surface.h"
#include "printing/print_composer.h"
#include "resources/strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <exception>

namespace {

namespace Control {
inline constexpr int PageFormat = 1076;
inline constexpr int FontSize = 1087;
inline constexpr int StyleLabel = 1143;
inline constexpr int Style = 1085;
inline constexpr int Wide = 1126;
inline constexpr int SeparateLists = 1083;
inline constexpr int Picture = 1131;
} // namespace Control

constexpr std::array kHelpIds{
    HelpIdPair{Control::PageFormat, HelpId::LayoutPageFormat},
    HelpIdPair{Control::FontSize, HelpId::LayoutFontSize},
    HelpIdPair{Control::StyleLabel, HelpId::LayoutStyle},
    HelpIdPair{Control::Style, HelpId::LayoutStyle},
    HelpIdPair{Control::Wide, HelpId::LayoutWide},
    HelpIdPair{Control::SeparateLists, HelpId::LayoutSeparateLists},
    HelpIdPair{Control::Picture, HelpId::LayoutPicture},
    HelpIdPair{1, HelpId::LayoutOk},
    HelpIdPair{2, HelpId::LayoutCancel},
};

constexpr int kDiaryStyles = 61452;
constexpr int kAddressStyles = 61448;
constexpr int kStyleCount = 4;
constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr QSize kPictureSize(200, 240);

template <class W> W* Named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// `inner` scaled to fit `outer`, keeping its shape, and centred in it.
QRect FitCentred(QSize inner, const QRect& outer) {
    if (inner.isEmpty() || outer.isEmpty())
        return {};
    const QSize size = inner.scaled(outer.size(), Qt::KeepAspectRatio);
    return QRect(outer.left() + (outer.width() - size.width()) / 2,
                 outer.top() + (outer.height() - size.height()) / 2, std::max(1, size.width()),
                 std::max(1, size.height()));
}

} // namespace

PrinterGeometry PrinterGeometryOf(const QPrinter* printer) {
    PrinterGeometry area;
    if (printer) {
        // The job prints on everything the printer can reach, so the miniature does too.
        QPageLayout layout = printer->pageLayout();
        layout.setMargins(layout.minimumMargins());
        area.pixels = layout.paintRectPixels(printer->resolution()).size();
        const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
        area.points = QSize(int(mm.width() * kPointsPerMillimetre), int(mm.height() * kPointsPerMillimetre));
        area.fromPrinter = !area.pixels.isEmpty() && !area.points.isEmpty();
    }
    if (!area.fromPrinter) {
        // Without a printer the miniature shows a whole A4 sheet.
        area.points = QSize(int(210 * kPointsPerMillimetre), int(297 * kPointsPerMillimetre));
        area.pixels = area.points;
    }
    return area;
}

CPrintLayoutDialog::CPrintLayoutDialog(PlannerSection& section, const ItemSelection* selection,
                                       const QPrinter* printer, QWidget* parent)
    : CContextHelpDialog(parent), m_section(section), m_selection(selection),
      m_key(PrintSettingsKey(section.Name())), m_layout(ReadPrintLayout(m_key)),
      m_found(m_key,
              {QStringLiteral("PageFormat"), QStringLiteral("WidePageFormat"), QStringLiteral("FontSize"),
               QStringLiteral("Style"), QStringLiteral("SeparateListPages")}),
      m_area(PrinterGeometryOf(printer)), m_format(Named(new QComboBox(this), Control::PageFormat)),
      m_fontSize(Named(new QComboBox(this), Control::FontSize)),
      m_styleLabel(Named(new QLabel(QStringLiteral("&Style:"), this), Control::StyleLabel)),
      m_style(Named(new QComboBox(this), Control::Style)),
      m_wide(Named(new QCheckBox(QStringLiteral("&Wide page format"), this), Control::Wide)),
      m_separate(Named(new QCheckBox(QStringLiteral("Separate &list pages"), this), Control::SeparateLists)),
      m_picture(Named(new QLabel(this), Control::Picture)),
      m_ok(Named(new QPushButton(QStringLiteral("OK"), this), 1)),
      m_cancel(Named(new QPushButton(QStringLiteral("Cancel"), this), 2)) {
    setObjectName(QStringLiteral("187"));
    setWindowTitle(QStringLiteral("Print Layout - ") + section.Name());
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);

    auto* formatLabel = new QLabel(QStringLiteral("&Page format:"), this);
    formatLabel->setBuddy(m_format);
    auto* sizeLabel = new QLabel(QStringLiteral("&Font size:"), this);
    sizeLabel->setBuddy(m_fontSize);
    m_styleLabel->setBuddy(m_style);
    m_format->addItems(PageFormatTexts());
    m_fontSize->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    m_picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_picture->setFixedSize(kPictureSize);
    m_picture->setAlignment(Qt::AlignCenter);

    auto* controls = new QGridLayout;
    controls->addWidget(formatLabel, 0, 0);
    controls->addWidget(m_format, 0, 1);
    controls->addWidget(sizeLabel, 1, 0);
    controls->addWidget(m_fontSize, 1, 1);
    controls->addWidget(m_styleLabel, 2, 0);
    controls->addWidget(m_style, 2, 1);
    controls->addWidget(m_wide, 3, 0, 1, 2);
    controls->addWidget(m_separate, 4, 0, 1, 2);
    controls->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* left = new QVBoxLayout;
    left->addLayout(controls, 1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_picture, 0, Qt::AlignTop);

    // Only the Diary and the Addresses have styles; only the Addresses have separate list pages.
    const SectionId id = section.Id();
    const int styles = id == SectionId::Diary       ? kDiaryStyles
                       : id == SectionId::Addresses ? kAddressStyles
                                                    : 0;
    if (styles) {
        for (int i = 0; i < kStyleCount; ++i)
            m_style->addItem(LoadString(styles + i));
        m_style->setCurrentIndex(std::clamp(m_layout.style, 0, kStyleCount - 1));
    } else {
        for (QWidget* control : {static_cast<QWidget*>(m_styleLabel), static_cast<QWidget*>(m_style)}) {
            control->hide();
            control->setEnabled(false);
        }
    }
    if (id != SectionId::Addresses) {
        m_separate->hide();
        m_separate->setEnabled(false);
    }
    m_format->setCurrentIndex(m_layout.pageFormat);
    m_fontSize->setCurrentIndex(m_layout.fontSize);
    m_wide->setChecked(m_layout.wide);
    m_separate->setChecked(m_layout.separateListPages);
    m_wide->setEnabled(m_layout.pageFormat != kFullPage);

    for (QComboBox* list : {m_format, m_fontSize, m_style})
        connect(list, &QComboBox::currentIndexChanged, this, &CPrintLayoutDialog::OnChanged);
    for (QCheckBox* box : {m_wide, m_separate})
        connect(box, &QCheckBox::toggled, this, &CPrintLayoutDialog::OnChanged);
    connect(m_ok, &QPushButton::clicked, this, &CPrintLayoutDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CPrintLayoutDialog::reject);

    m_initialising = false;
    DrawMiniature();
}

CPrintLayoutDialog::~CPrintLayoutDialog() = default;

std::span<const HelpIdPair> CPrintLayoutDialog::GetHelpIds() const {
    return kHelpIds;
}

void CPrintLayoutDialog::OnChanged() {
    if (m_initialising)
        return;
    m_layout.pageFormat = std::max(0, m_format->currentIndex());
    m_wide->setEnabled(m_layout.pageFormat != kFullPage);
    m_layout.fontSize = std::max(0, m_fontSize->currentIndex());
    if (m_style->isEnabled())
        m_layout.style = std::max(0, m_style->currentIndex());
    // Full page only greys the wide format out: its value stays for when a planner format comes back.
    m_layout.wide = m_wide->isChecked();
    if (m_separate->isEnabled())
        m_layout.separateListPages = m_separate->isChecked();
    WritePrintLayout(m_key, m_layout);
    DrawMiniature();
}

void CPrintLayoutDialog::accept() {
    WritePrintLayout(m_key, m_layout);
    CContextHelpDialog::accept();
}

void CPrintLayoutDialog::reject() {
    m_found.Restore();
    CContextHelpDialog::reject();
}

void CPrintLayoutDialog::DrawMiniature() {
    const qreal ratio = devicePixelRatioF();
    const QRect client = m_picture->contentsRect();
    m_miniature = QImage(client.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_miniature.setDevicePixelRatio(ratio);
    m_miniature.fill(QApplication::palette().color(QPalette::Button));
    m_tooBig = false;
    {
        QPainter painter(&m_miniature);
        PainterSurface surface(painter, false);
        const Rect printable(0, 0, m_area.points.width(), m_area.points.height());
        try {
            LayoutComposer composer(surface, m_section, m_selection, printable);
            // The paper is shown turned when that holds more pages, as the job would print it.
            const bool turned = composer.TryOtherOrientation();
            const QSize paperPixels = turned ? m_area.pixels.transposed() : m_area.pixels;
            // Room is left for the grey edge all round and for the shadow at the right and bottom.
            const QRect sheet =
                FitCentred(paperPixels, QRect(QPoint(0, 0), client.size()).adjusted(3, 3, -6, -6));
            QPainter& p = surface.Painter();
            p.save();
            p.fillRect(sheet.adjusted(-1, -1, 1, 1), QColor(128, 128, 128));
            p.fillRect(sheet.translated(3, 3), Qt::black);
            p.fillRect(sheet, Qt::white);
            if (composer.CellWidth() <= 0) {
                // The section prints no pages: blank paper.
            } else if (composer.Columns() >= 1 && composer.Rows() >= 1) {
                p.setWindow(0, 0, composer.PaperWidth(), composer.PaperHeight());
                p.setViewport(sheet);
                composer.DrawSheet(surface, Rect(0, 0, composer.PaperWidth(), composer.PaperHeight()));
            } else {
                m_tooBig = true;
                // A quarter of the sheet's height, made smaller until the words fit across the sheet.
                const QString text = LoadString(StringId::PageTooBig);
                const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
                QFont font(StandInFamily(QStringLiteral("Arial")));
                for (int size = std::max(1, sheet.height() / 4); size > 1; --size) {
                    font.setPixelSize(size);
                    const QRect needed = QFontMetrics(font).boundingRect(sheet, flags, text);
                    if (needed.width() <= sheet.width() && needed.height() <= sheet.height())
                        break;
                }
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(sheet, flags, text);
            }
            p.restore();
        } catch (const std::exception&) {
            // A section that cannot build its print page shows blank paper; printing reports the cause.
        }
    }
    m_picture->setPixmap(QPixmap::fromImage(m_miniature));
}
