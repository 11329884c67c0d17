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
    : CContextHelpDialog(parent), mSection_(section), mSelection_(selection),
      mKey_(PrintSettingsKey(section.Name())), mLayout_(ReadPrintLayout(mKey_)),
      mFound_(mKey_,
              {QStringLiteral("PageFormat"), QStringLiteral("WidePageFormat"), QStringLiteral("FontSize"),
               QStringLiteral("Style"), QStringLiteral("SeparateListPages")}),
      mArea_(PrinterGeometryOf(printer)), mFormat_(Named(new QComboBox(this), Control::PageFormat)),
      mFontSize_(Named(new QComboBox(this), Control::FontSize)),
      mStyleLabel_(Named(new QLabel(QStringLiteral("&Style:"), this), Control::StyleLabel)),
      mStyle_(Named(new QComboBox(this), Control::Style)),
      mWide_(Named(new QCheckBox(QStringLiteral("&Wide page format"), this), Control::Wide)),
      mSeparate_(Named(new QCheckBox(QStringLiteral("Separate &list pages"), this), Control::SeparateLists)),
      mPicture_(Named(new QLabel(this), Control::Picture)),
      mOk_(Named(new QPushButton(QStringLiteral("OK"), this), 1)),
      mCancel_(Named(new QPushButton(QStringLiteral("Cancel"), this), 2)) {
    setObjectName(QStringLiteral("187"));
    setWindowTitle(QStringLiteral("Print Layout - ") + section.Name());
    mOk_->setDefault(true);
    mCancel_->setAutoDefault(false);

    auto* formatLabel = new QLabel(QStringLiteral("&Page format:"), this);
    formatLabel->setBuddy(mFormat_);
    auto* sizeLabel = new QLabel(QStringLiteral("&Font size:"), this);
    sizeLabel->setBuddy(mFontSize_);
    mStyleLabel_->setBuddy(mStyle_);
    mFormat_->addItems(PageFormatTexts());
    mFontSize_->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    mPicture_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    mPicture_->setFixedSize(kPictureSize);
    mPicture_->setAlignment(Qt::AlignCenter);

    auto* controls = new QGridLayout;
    controls->addWidget(formatLabel, 0, 0);
    controls->addWidget(mFormat_, 0, 1);
    controls->addWidget(sizeLabel, 1, 0);
    controls->addWidget(mFontSize_, 1, 1);
    controls->addWidget(mStyleLabel_, 2, 0);
    controls->addWidget(mStyle_, 2, 1);
    controls->addWidget(mWide_, 3, 0, 1, 2);
    controls->addWidget(mSeparate_, 4, 0, 1, 2);
    controls->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mOk_);
    buttons->addWidget(mCancel_);
    auto* left = new QVBoxLayout;
    left->addLayout(controls, 1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(mPicture_, 0, Qt::AlignTop);

    // Only the Diary and the Addresses have styles; only the Addresses have separate list pages.
    const SectionId id = section.Id();
    const int styles = id == SectionId::Diary       ? kDiaryStyles
                       : id == SectionId::Addresses ? kAddressStyles
                                                    : 0;
    if (styles) {
        for (int i = 0; i < kStyleCount; ++i)
            mStyle_->addItem(LoadString(styles + i));
        mStyle_->setCurrentIndex(std::clamp(mLayout_.style, 0, kStyleCount - 1));
    } else {
        for (QWidget* control : {static_cast<QWidget*>(mStyleLabel_), static_cast<QWidget*>(mStyle_)}) {
            control->hide();
            control->setEnabled(false);
        }
    }
    if (id != SectionId::Addresses) {
        mSeparate_->hide();
        mSeparate_->setEnabled(false);
    }
    mFormat_->setCurrentIndex(mLayout_.pageFormat);
    mFontSize_->setCurrentIndex(mLayout_.fontSize);
    mWide_->setChecked(mLayout_.wide);
    mSeparate_->setChecked(mLayout_.separateListPages);
    mWide_->setEnabled(mLayout_.pageFormat != kFullPage);

    for (QComboBox* list : {mFormat_, mFontSize_, mStyle_})
        connect(list, &QComboBox::currentIndexChanged, this, &CPrintLayoutDialog::OnChanged);
    for (QCheckBox* box : {mWide_, mSeparate_})
        connect(box, &QCheckBox::toggled, this, &CPrintLayoutDialog::OnChanged);
    connect(mOk_, &QPushButton::clicked, this, &CPrintLayoutDialog::accept);
    connect(mCancel_, &QPushButton::clicked, this, &CPrintLayoutDialog::reject);

    mInitialising_ = false;
    DrawMiniature();
}

CPrintLayoutDialog::~CPrintLayoutDialog() = default;

std::span<const HelpIdPair> CPrintLayoutDialog::GetHelpIds() const {
    return kHelpIds;
}

void CPrintLayoutDialog::OnChanged() {
    if (mInitialising_)
        return;
    mLayout_.pageFormat = std::max(0, mFormat_->currentIndex());
    mWide_->setEnabled(mLayout_.pageFormat != kFullPage);
    mLayout_.fontSize = std::max(0, mFontSize_->currentIndex());
    if (mStyle_->isEnabled())
        mLayout_.style = std::max(0, mStyle_->currentIndex());
    // Full page only greys the wide format out: its value stays for when a planner format comes back.
    mLayout_.wide = mWide_->isChecked();
    if (mSeparate_->isEnabled())
        mLayout_.separateListPages = mSeparate_->isChecked();
    WritePrintLayout(mKey_, mLayout_);
    DrawMiniature();
}

void CPrintLayoutDialog::accept() {
    WritePrintLayout(mKey_, mLayout_);
    CContextHelpDialog::accept();
}

void CPrintLayoutDialog::reject() {
    mFound_.Restore();
    CContextHelpDialog::reject();
}

void CPrintLayoutDialog::DrawMiniature() {
    const qreal ratio = devicePixelRatioF();
    const QRect client = mPicture_->contentsRect();
    mMiniature_ = QImage(client.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    mMiniature_.setDevicePixelRatio(ratio);
    mMiniature_.fill(QApplication::palette().color(QPalette::Button));
    mTooBig_ = false;
    {
        QPainter painter(&mMiniature_);
        PainterSurface surface(painter, false);
        const Rect printable(0, 0, mArea_.points.width(), mArea_.points.height());
        try {
            LayoutComposer composer(surface, mSection_, mSelection_, printable);
            // The paper is shown turned when that holds more pages, as the job would print it.
            const bool turned = composer.TryOtherOrientation();
            const QSize paperPixels = turned ? mArea_.pixels.transposed() : mArea_.pixels;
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
                mTooBig_ = true;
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
    mPicture_->setPixmap(QPixmap::fromImage(mMiniature_));
}
