/*
 * Lets the user pick a section, set its print range and go on to printing, preview, layout or
 * printer choice. The constructor builds a hidden panel for each section that supplies one, and a
 * change of row swaps panels once the one being left has checked and saved its values. Print,
 * Close, Layout and Preview first go through Commit, so what follows finds the range in the
 * settings; Cancel has the panels put their old values back. List rows, panels_ and
 * context_.sections are all indexed by section, so their order must agree.
 */
#include "printing/print_section_dialog.h"

#include "dialogs/print_range_panel.h"

#include "binder/page_pair.h"
#include "binder/planner_section.h"
#include "binder/tessarine_view.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "printing/print_layout_dialog.h"
#include "printing/print_preview.h"
#include "printing/printer_dialog.h"
#include "resources/artwork/section_icons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace Control {
inline constexpr int SectionList = 1165;
inline constexpr int Preview = 5;
inline constexpr int Layout = 4;
inline constexpr int Printer = 6;
inline constexpr int RangeBox = 1130;
inline constexpr int Print = 1144;
inline constexpr int Close = 1141;
} // namespace Control

QIcon SectionIcon(SectionId section, qreal ratio) {
    return QIcon(QPixmap::fromImage(SectionIcon32(section, ratio)));
}

} // namespace

// The context holds plain pointers to the view's objects and the printer, so these must outlive
// the dialog that copies it. A section entry may be null; the dialog then lists it without a name
// or panel.
PrintDialogContext PrintContextOf(CTessarineView& view, QPrinter* printer) {
    PrintDialogContext context;
    context.document = view.Document();
    for (const SectionTraits& traits : AllSectionTraits())
        context.sections[size_t(IndexOf(traits.id))] = view.SectionObject(traits.id);
    context.current = view.CurrentSection();
    context.pair = view.Pair();
    context.printer = printer;
    return context;
}

// The check comes before the base class moves the selection, so a refused press never reaches
// OnSectionChanged. An accepted press saves the panel here and again in OnSectionChanged, whose
// own check is the one that covers the keyboard.
void SectionChoiceList::mousePressEvent(QMouseEvent* event) {
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item && item != currentItem() && canLeave_ && !canLeave_()) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

CPrintSectionDialog::CPrintSectionDialog(const PrintDialogContext& context, QWidget* parent)
    : CContextHelpDialog(parent), context_(context), list_(new SectionChoiceList(this)),
      placeholder_(new QWidget),
      print_(NumberedButton(tr("&Print"), Control::Print, HelpId::PrintPrint, this)),
      close_(NumberedButton(tr("Close"), Control::Close, HelpId::PrintClose, this)),
      preview_(NumberedButton(tr("Pre&view"), Control::Preview, HelpId::PrintPreview, this)),
      layout_(NumberedButton(tr("&Layout..."), Control::Layout, HelpId::PrintLayout, this)),
      printer_(NumberedButton(tr("P&rinter..."), Control::Printer, HelpId::PrintPrinter, this)) {
    setWindowTitle(tr("Print"));
    setObjectName(QStringLiteral("186"));
    print_->setDefault(true);
    NumberControl(list_, Control::SectionList, HelpId::PrintSectionList);
    // A click on the list leaves the focus where it is, so that the field being left is read as typed.
    list_->setFocusPolicy(Qt::TabFocus);

    auto* label = new QLabel(tr("&Section:"), this);
    label->setBuddy(list_);
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(false);
    list_->setMovement(QListView::Static);
    list_->setIconSize(QSize(kSectionIconSize, kSectionIconSize));
    list_->setSpacing(2);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* box = new QGroupBox(tr("Print range"), this);
    NumberControl(box, Control::RangeBox, HelpId::PrintRangeBox);
    auto* boxLayout = new QVBoxLayout(box);
    // placeholder_ was created without a parent; adding it to this layout makes the box its owner.
    boxLayout->addWidget(placeholder_);
    auto* panelLayout = new QGridLayout(placeholder_);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    // Every section gets its list entry and its panel; only the section on screen hands over its selection.
    const qreal ratio = devicePixelRatioF();
    for (const SectionTraits& traits : AllSectionTraits()) {
        const SectionId id = traits.id;
        PlannerSection* section = context_.sections[size_t(IndexOf(id))];
        // Added even when there is no section, so that row numbers stay equal to section indexes.
        // Skipping one would pair the later rows with the wrong panels.
        auto* item =
            new QListWidgetItem(SectionIcon(id, ratio), section ? section->Name() : QString(), list_);
        item->setTextAlignment(Qt::AlignHCenter);
        if (!section)
            continue;
        const ItemSelection* selection = SelectionFor(id);
        CPrintRangePanel* panel = section->MakeRangePanel(
            selection, id == context_.current ? context_.pair : nullptr, placeholder_);
        if (!panel)
            continue;
        panel->hide();
        // All panels share one grid cell and start hidden; OnSectionChanged shows one and hides
        // the one before it.
        panelLayout->addWidget(panel, 0, 0);
        panels_[size_t(IndexOf(id))] = panel;
    }
    // The box keeps one size whichever panel it shows.
    QSize largest(0, 0);
    for (const CPrintRangePanel* panel : panels_)
        if (panel)
            largest = largest.expandedTo(panel->sizeHint());
    // expandedTo takes the larger width and the larger height separately: panels of 200x90 and
    // 180x120 give 200x120, and the minimum width of 220 makes that 220x120.
    placeholder_->setMinimumSize(largest.expandedTo(QSize(220, 0)));
    // Every entry as wide as the longest section name, which a translation may make the last one.
    QSize cell(0, 0);
    for (int row = 0; row < list_->count(); ++row)
        cell = cell.expandedTo(list_->sizeHintForIndex(list_->model()->index(row, 0)));
    list_->setGridSize(cell);
    // Room for the cell, the frame on both sides and 8 pixels to spare: a cell 90 wide with a
    // frame of 1 gives 90 + 2 + 8 = 100.
    list_->setFixedWidth(cell.width() + 2 * list_->frameWidth() + 8);

    auto* left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {print_, close_})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    for (QPushButton* button : {preview_, layout_, printer_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);

    list_->SetLeaveCheck([this] { return LeaveCurrentPanel(); });
    connect(list_, &QListWidget::currentRowChanged, this, &CPrintSectionDialog::OnSectionChanged);
    connect(print_, &QPushButton::clicked, this, &CPrintSectionDialog::OnPrint);
    connect(close_, &QPushButton::clicked, this, &CPrintSectionDialog::OnClose);
    connect(layout_, &QPushButton::clicked, this, &CPrintSectionDialog::OnLayout);
    connect(printer_, &QPushButton::clicked, this, &CPrintSectionDialog::OnPrinter);
    connect(preview_, &QPushButton::clicked, this, &CPrintSectionDialog::OnPreview);

    // Must follow the connection above: no row is current yet, so this change runs
    // OnSectionChanged, which shows the first panel. There is no panel to check at that point, as
    // current_ is still null.
    list_->setCurrentRow(IndexOf(context_.current));
    list_->setFocus();
}

CPrintSectionDialog::~CPrintSectionDialog() = default;

// Null for a section that is not on screen, and also for the one on screen when it has no page
// pair.
const ItemSelection* CPrintSectionDialog::SelectionFor(SectionId section) const {
    return section == context_.current && context_.pair ? &context_.pair->Selection() : nullptr;
}

bool CPrintSectionDialog::LeaveCurrentPanel() {
    return !current_ || current_->SaveAndCheck();
}

void CPrintSectionDialog::OnSectionChanged(int row) {
    // A negative row means that the list has no current entry, and would not be a valid index into
    // panels_.
    if (reverting_ || row < 0)
        return;
    CPrintRangePanel* next = panels_[size_t(row)];
    if (next == current_)
        return;
    if (current_ && !current_->SaveAndCheck()) {
        // The keyboard moved the selection on: put it back on the panel that needs correcting.
        reverting_ = true;
        // This emits currentRowChanged again before it returns; reverting_ makes that nested call
        // leave at once.
        list_->setCurrentRow(selected_);
        reverting_ = false;
        return;
    }
    if (next)
        next->ShowPanel();
    if (current_)
        current_->hide();
    current_ = next;
    selected_ = row;
}

// The section is written only after the panel has accepted its values, so a failed check leaves
// the stored section as it was. Callers must stop on false; the dialog then stays open on the
// panel to be corrected.
bool CPrintSectionDialog::Commit() {
    if (current_ && !current_->SaveAndCheck())
        return false;
    Settings::Write(Settings::kPrintSection, selected_);
    return true;
}

void CPrintSectionDialog::OnPrint() {
    // Nothing is printed here: the result tells the caller that printing was asked for.
    if (Commit())
        done(kPrintResult);
}

// Close and Cancel both end with 0, but Close keeps the edited ranges while reject puts the old
// ones back.
void CPrintSectionDialog::OnClose() {
    if (Commit())
        done(0);
}

// Also takes back values that a change of section, Layout or Preview has already saved, since each
// panel returns to its snapshot from when it was first shown. A choice made in the printer dialog
// stays.
void CPrintSectionDialog::reject() {
    for (CPrintRangePanel* panel : panels_)
        if (panel)
            panel->RestoreValues();
    CContextHelpDialog::reject();
}

void CPrintSectionDialog::OnLayout() {
    if (!Commit())
        return;
    PlannerSection* section = context_.sections[size_t(selected_)];
    if (!section)
        return;
    CPrintLayoutDialog dialog(*section, SelectionFor(SelectedSection()), context_.printer, this);
    const int result = runDialog_ ? runDialog_(dialog) : dialog.exec();
    // The panel is told only after an accepted layout, as it may show values that depend on it. A
    // section without a panel has nothing to refresh.
    if (result == QDialog::Accepted && current_)
        current_->LayoutChanged();
}

// No Commit here, unlike the other buttons: choosing a printer does not depend on the range, so it
// works even while the panel holds values that do not check.
void CPrintSectionDialog::OnPrinter() {
    if (!context_.printer)
        return;
    // The printer is all that is chosen here: the range is the panel's, so the job's own range is the whole.
    context_.printer->setPrintRange(QPrinter::AllPages);
    context_.printer->setFromTo(0, 0);
    CTessarinePrinterDialog dialog(*context_.printer, this);
    if (runDialog_)
        runDialog_(dialog);
    else
        dialog.exec();
}

void CPrintSectionDialog::OnPreview() {
    if (!Commit() || !context_.printer || !context_.document)
        return;
    // The frame is handed the section and selection but no range, which is why the panel had to be
    // saved first.
    CPrintPreviewFrame frame(*context_.document, SelectedSection(), SelectionFor(SelectedSection()),
                             *context_.printer, this);
    // Start has already told the user why there is nothing to show.
    if (!frame.Start())
        return;
    const int result = runDialog_ ? runDialog_(frame) : frame.exec();
    // The frame's result 2 turns into this dialog's 1: OnPrint commits once more and closes the
    // Print dialog, and the caller sees the same result as after a direct "&Print".
    if (result == CPrintPreviewFrame::kPrintResult)
        OnPrint();
}
