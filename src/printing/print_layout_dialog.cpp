/*
 * Edits the print settings of one section and shows their effect on a small picture of a sheet.
 * The constructor reads the stored settings into layout_, keeps a snapshot of them in found_,
 * measures the paper once and loads the controls before it connects them. From then on a change to
 * a control goes through OnChanged, which collects the controls into layout_, stores it and has
 * DrawMiniature compose the picture again. OK leaves the stored values standing, while Cancel
 * restores the snapshot.
 */
#include "printing/print_layout_dialog.h"

#include "binder/planner_section.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/gui/font_faces.h"
#include "platform/gui/painter_surface.h"
#include "platform/setting_entries.h"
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

#include <exception>

namespace {

namespace Control {
inline constexpr int PageFormat = 1076;
inline constexpr int FontSize = 1087;
inline constexpr int StyleLabel = 1143;
inline constexpr int Style = 1085;
inline constexpr int Wide = 1126;
inline constexpr int SeparateLists = 1083;
inline constexpr int PageNumbers = 1190;
inline constexpr int ContinueDays = 1191;
inline constexpr int Picture = 1131;
} // namespace Control

// Styles are stored as 0 to 3, and their names are four consecutive strings starting at the
// section's own printStyles number.
constexpr int kStyleCount = 4;
// An inch is 72 points or 25.4 mm, so 210 mm comes to 595.27 points, which the callers cut to 595.
constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr QSize kPictureSize(200, 240);

// `inner` scaled to fit `outer`, keeping its shape, and centred in it.
QRect FitCentred(QSize inner, const QRect& outer) {
    // An empty size has no shape to keep, so a null rectangle is returned instead.
    if (inner.isEmpty() || outer.isEmpty())
        return {};
    // Paper of 595 by 842 in an area of 191 by 231 is limited by the height: it becomes 163 by
    // 231, with 14 pixels left free at the left.
    const QSize size = inner.scaled(outer.size(), Qt::KeepAspectRatio);
    // A very narrow shape can scale to a side of 0, as 1 by 1000 does in 100 by 100; at least one
    // pixel is kept.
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
        // Only this copy of the layout is changed, so the caller's printer keeps the margins it
        // has.
        layout.setMargins(layout.minimumMargins());
        area.pixels = layout.paintRectPixels(printer->resolution()).size();
        const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
        // Cut to whole points, the unit the composer lays pages out in; PrintableArea cuts the
        // job's paper the same way.
        area.points = QSize(int(mm.width() * kPointsPerMillimetre), int(mm.height() * kPointsPerMillimetre));
        area.fromPrinter = !area.pixels.isEmpty() && !area.points.isEmpty();
    }
    // Also taken when a printer is given but its area is empty in pixels or in points, so neither
    // size is empty on return.
    if (!area.fromPrinter) {
        // Without a printer the miniature shows a whole A4 sheet.
        area.points = QSize(int(210 * kPointsPerMillimetre), int(297 * kPointsPerMillimetre));
        // DrawMiniature uses the pixels only for the shape of the paper, so one pixel per point,
        // here 595 by 841, serves as well as a real resolution.
        area.pixels = area.points;
    }
    return area;
}

// Members are initialised in the order the header declares them: key_ must come before layout_ and
// found_, which both use it, and found_ must exist before the first write to the settings.
CPrintLayoutDialog::CPrintLayoutDialog(PlannerSection& section, const ItemSelection* selection,
                                       const QPrinter* printer, QWidget* parent)
    : CContextHelpDialog(parent), section_(section), selection_(selection), key_(section.StoredName()),
      layout_(ReadPrintLayout(key_)),
      found_(Settings::GroupOf(Settings::kSectionPrinting, key_), PrintLayoutKeys()),
      area_(PrinterGeometryOf(printer)),
      format_(Numbered(new QComboBox(this), Control::PageFormat, HelpId::LayoutPageFormat)),
      fontSize_(Numbered(new QComboBox(this), Control::FontSize, HelpId::LayoutFontSize)),
      styleLabel_(Numbered(new QLabel(tr("&Style:"), this), Control::StyleLabel, HelpId::LayoutStyle)),
      style_(Numbered(new QComboBox(this), Control::Style, HelpId::LayoutStyle)),
      wide_(Numbered(new QCheckBox(tr("&Wide page format"), this), Control::Wide, HelpId::LayoutWide)),
      separate_(Numbered(new QCheckBox(tr("Separate &list pages"), this), Control::SeparateLists,
                         HelpId::LayoutSeparateLists)),
      pageNumbers_(Numbered(new QCheckBox(tr("Page &numbers and date"), this), Control::PageNumbers,
                            HelpId::LayoutPageNumbers)),
      continueDays_(Numbered(new QCheckBox(tr("&Continue full days on a further page"), this),
                             Control::ContinueDays, HelpId::LayoutContinueDays)),
      picture_(Numbered(new QLabel(this), Control::Picture, HelpId::LayoutPicture)),
      ok_(Numbered(new QPushButton(tr("OK"), this), 1, HelpId::LayoutOk)),
      cancel_(Numbered(new QPushButton(tr("Cancel"), this), 2, HelpId::LayoutCancel)) {
    setObjectName(QStringLiteral("187"));
    setWindowTitle(tr("Print Layout - ") + section.Name());
    // Enter presses OK. Cancel gives up autoDefault, which would otherwise make it the default
    // button whenever it has the focus.
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);

    auto* formatLabel = new QLabel(tr("&Page format:"), this);
    formatLabel->setBuddy(format_);
    auto* sizeLabel = new QLabel(tr("&Font size:"), this);
    sizeLabel->setBuddy(fontSize_);
    styleLabel_->setBuddy(style_);
    // The row number is itself the stored value, here and in the font size list (Small 0, Medium
    // 1, Large 2). Reordering the rows would change the meaning of settings already stored.
    format_->addItems(PageFormatTexts());
    fontSize_->addItems({tr("Small"), tr("Medium"), tr("Large")});
    picture_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The fixed size takes effect at once, so DrawMiniature, called at the end of this
    // constructor, finds a usable contents rectangle before the dialog's layout has run.
    picture_->setFixedSize(kPictureSize);
    picture_->setAlignment(Qt::AlignCenter);

    auto* controls = new QGridLayout;
    controls->addWidget(formatLabel, 0, 0);
    controls->addWidget(format_, 0, 1);
    controls->addWidget(sizeLabel, 1, 0);
    controls->addWidget(fontSize_, 1, 1);
    controls->addWidget(styleLabel_, 2, 0);
    controls->addWidget(style_, 2, 1);
    controls->addWidget(wide_, 3, 0, 1, 2);
    controls->addWidget(separate_, 4, 0, 1, 2);
    controls->addWidget(pageNumbers_, 5, 0, 1, 2);
    controls->addWidget(continueDays_, 6, 0, 1, 2);
    // The empty row below the boxes takes the spare height, which keeps the controls together at
    // the top.
    controls->setRowStretch(7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* left = new QVBoxLayout;
    left->addLayout(controls, 1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(picture_, 0, Qt::AlignTop);

    // The section's row says which choices it has.
    const SectionTraits& traits = TraitsOf(section.Id());
    // Zero means the section has no styles; otherwise this is the string number of the first
    // style's name.
    const int styles = traits.printStyles;
    if (styles) {
        for (int i = 0; i < kStyleCount; ++i)
            style_->addItem(LoadString(styles + i));
        // A stored style of 7 selects row 3. layout_.style itself stays 7 until a control changes
        // and OnChanged reads the list.
        style_->setCurrentIndex(std::clamp(layout_.style, 0, kStyleCount - 1));
    } else {
        // Disabling matters as much as hiding: OnChanged skips disabled controls. This list is
        // empty here and would otherwise be read as style 0, overwriting the stored style.
        for (QWidget* control : {static_cast<QWidget*>(styleLabel_), static_cast<QWidget*>(style_)}) {
            control->hide();
            control->setEnabled(false);
        }
    }
    if (!traits.separateListPages) {
        separate_->hide();
        separate_->setEnabled(false);
    }
    if (!traits.continueDays) {
        continueDays_->hide();
        continueDays_->setEnabled(false);
    }
    // Loaded before the signals are connected, so filling in the stored values neither writes
    // settings nor draws.
    format_->setCurrentIndex(layout_.pageFormat);
    fontSize_->setCurrentIndex(layout_.fontSize);
    wide_->setChecked(layout_.wide);
    separate_->setChecked(layout_.separateListPages);
    pageNumbers_->setChecked(layout_.pageNumbers);
    continueDays_->setChecked(layout_.continueDays);
    wide_->setEnabled(layout_.pageFormat != kFullPage);

    // One slot serves all seven controls, because OnChanged reads them all again whichever one
    // changed.
    for (QComboBox* list : {format_, fontSize_, style_})
        connect(list, &QComboBox::currentIndexChanged, this, &CPrintLayoutDialog::OnChanged);
    for (QCheckBox* box : {wide_, separate_, pageNumbers_, continueDays_})
        connect(box, &QCheckBox::toggled, this, &CPrintLayoutDialog::OnChanged);
    connect(ok_, &QPushButton::clicked, this, &CPrintLayoutDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CPrintLayoutDialog::reject);

    initialising_ = false;
    DrawMiniature();
}

CPrintLayoutDialog::~CPrintLayoutDialog() = default;

void CPrintLayoutDialog::OnChanged() {
    if (initialising_)
        return;
    // A list without a current row reports -1, which is stored as 0.
    layout_.pageFormat = std::max(0, format_->currentIndex());
    wide_->setEnabled(layout_.pageFormat != kFullPage);
    layout_.fontSize = std::max(0, fontSize_->currentIndex());
    if (style_->isEnabled())
        layout_.style = std::max(0, style_->currentIndex());
    // Full page only greys the wide format out: its value stays for when a planner format comes back.
    layout_.wide = wide_->isChecked();
    if (separate_->isEnabled())
        layout_.separateListPages = separate_->isChecked();
    layout_.pageNumbers = pageNumbers_->isChecked();
    if (continueDays_->isEnabled())
        layout_.continueDays = continueDays_->isChecked();
    // The store has to be current before the drawing: the composer is handed the section but not
    // layout_, so an unwritten change would not show in the picture.
    WritePrintLayout(key_, layout_);
    DrawMiniature();
}

void CPrintLayoutDialog::accept() {
    // Written again so that OK stores the layout as it was read even when no control was touched.
    WritePrintLayout(key_, layout_);
    CContextHelpDialog::accept();
}

void CPrintLayoutDialog::reject() {
    // Undoes what OnChanged has written since the dialog opened, and does so before the dialog
    // closes, so code that continues afterwards reads the old settings.
    found_.Restore();
    CContextHelpDialog::reject();
}

void CPrintLayoutDialog::DrawMiniature() {
    const qreal ratio = devicePixelRatioF();
    const QRect client = picture_->contentsRect();
    // The image is made in device pixels: at a ratio of 2, a client area of 190 by 230 gets 380 by
    // 460 pixels. Setting the ratio on the image lets the painting below keep to logical units.
    miniature_ = QImage(client.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    miniature_.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so all of it is filled, also where no paper will lie.
    miniature_.fill(QApplication::palette().color(QPalette::Button));
    // Reset first, so that a drawing cut short by an exception does not keep the previous answer.
    tooBig_ = false;
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter painter(&miniature_);
        PainterSurface surface(painter, false);
        const Rect printable(0, 0, area_.points.width(), area_.points.height());
        try {
            LayoutComposer composer(surface, section_, selection_, printable);
            // The paper is shown turned when that holds more pages, as the job would print it.
            const bool turned = composer.TryOtherOrientation();
            // The composer has swapped only its own width and height, while area_ keeps the
            // printer's orientation, so the pixels are swapped here to the same shape.
            const QSize paperPixels = turned ? area_.pixels.transposed() : area_.pixels;
            // Room is left for the grey edge all round and for the shadow at the right and bottom.
            const QRect sheet =
                FitCentred(paperPixels, QRect(QPoint(0, 0), client.size()).adjusted(3, 3, -6, -6));
            QPainter& p = surface.Painter();
            p.save();
            // The order of the three fills matters: the shadow covers most of the grey edge at the
            // right and bottom, and the white paper then covers the middle of both.
            p.fillRect(sheet.adjusted(-1, -1, 1, 1), QColor(128, 128, 128));
            p.fillRect(sheet.translated(3, 3), Qt::black);
            p.fillRect(sheet, Qt::white);
            // Tested before the counts, so that a section without a print page is not reported as
            // too big.
            if (composer.CellWidth() <= 0) {
                // The section prints no pages: blank paper.
            } else if (composer.Columns() >= 1 && composer.Rows() >= 1) {
                // Maps points to the sheet's pixels, so DrawSheet works in the job's units. With
                // 595 by 841 points on a sheet of 163 by 231 pixels, an inch of 72 points takes
                // about 20 pixels.
                p.setWindow(0, 0, composer.PaperWidth(), composer.PaperHeight());
                p.setViewport(sheet);
                composer.DrawSheet(surface, Rect(0, 0, composer.PaperWidth(), composer.PaperHeight()));
            } else {
                tooBig_ = true;
                // A quarter of the sheet's height, made smaller until the words fit across the sheet.
                const QString text = LoadString(StringId::PageTooBig);
                const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
                QFont font(StandInFamily(QStringLiteral("Arial")));
                // A sheet 231 pixels high starts at size 57. If nothing fits, the last size tried,
                // 2, stays in the font.
                for (int size = std::max(1, sheet.height() / 4); size > 1; --size) {
                    font.setPixelSize(size);
                    const QRect needed = QFontMetrics(font).boundingRect(sheet, flags, text);
                    // Wrapping breaks between words only, so one long word can still be wider than
                    // the sheet; the height alone would not show that.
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
    // Also reached after a caught exception: the label then shows what was painted up to that
    // point, not the picture of the earlier settings.
    picture_->setPixmap(QPixmap::fromImage(miniature_));
}
