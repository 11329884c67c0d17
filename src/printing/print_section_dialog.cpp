#include "printing/print_section_dialog.h"

#include "binder/page_pair.h"
#include "binder/planner_section.h"
#include "binder/tessarine_view.h"
#include "dialogs/help.h"
#include "platform/settings.h"
#include "printing/date_range_panels.h"
#include "printing/list_range_panels.h"
#include "printing/print_layout_dialog.h"
#include "printing/print_preview.h"
#include "printing/printer_dialog.h"
#include "resources/artwork/section_icons.h"
#include "sections/supplements/supplements_pair.h"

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

constexpr std::array kHelpIds{
    HelpIdPair{Control::SectionList, HelpId::PrintSectionList},
    HelpIdPair{Control::Preview, HelpId::PrintPreview},
    HelpIdPair{Control::Layout, HelpId::PrintLayout},
    HelpIdPair{Control::Printer, HelpId::PrintPrinter},
    HelpIdPair{Control::RangeBox, HelpId::PrintRangeBox},
    HelpIdPair{Control::Print, HelpId::PrintPrint},
    HelpIdPair{Control::Close, HelpId::PrintClose},
};

QPushButton* Button(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

QIcon SectionIcon(SectionId section, qreal ratio) {
    return QIcon(QPixmap::fromImage(SectionIcon32(section, ratio)));
}

} // namespace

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

void CSectionListCtrl::mousePressEvent(QMouseEvent* event) {
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item && item != currentItem() && mCanLeave_ && !mCanLeave_()) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

CPrintSectionDialog::CPrintSectionDialog(const PrintDialogContext& context, QWidget* parent)
    : CContextHelpDialog(parent), mContext_(context), mList_(new CSectionListCtrl(this)),
      mPlaceholder_(new QWidget), mPrint_(Button(QStringLiteral("&Print"), Control::Print, this)),
      mClose_(Button(QStringLiteral("Close"), Control::Close, this)),
      mPreview_(Button(QStringLiteral("Pre&view"), Control::Preview, this)),
      mLayout_(Button(QStringLiteral("&Layout..."), Control::Layout, this)),
      mPrinter_(Button(QStringLiteral("P&rinter..."), Control::Printer, this)) {
    setWindowTitle(QStringLiteral("Print"));
    setObjectName(QStringLiteral("186"));
    mPrint_->setDefault(true);
    mList_->setObjectName(QString::number(Control::SectionList));
    // A click on the list leaves the focus where it is, so that the field being left is read as typed.
    mList_->setFocusPolicy(Qt::TabFocus);

    auto* label = new QLabel(QStringLiteral("&Section:"), this);
    label->setBuddy(mList_);
    mList_->setViewMode(QListView::IconMode);
    mList_->setFlow(QListView::TopToBottom);
    mList_->setWrapping(false);
    mList_->setMovement(QListView::Static);
    mList_->setIconSize(QSize(kSectionIconSize, kSectionIconSize));
    mList_->setSpacing(2);
    mList_->setUniformItemSizes(true);
    mList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* box = new QGroupBox(QStringLiteral("Print range"), this);
    box->setObjectName(QString::number(Control::RangeBox));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(mPlaceholder_);
    auto* panelLayout = new QGridLayout(mPlaceholder_);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    // Every section gets its list entry and its panel; only the section on screen hands over its selection.
    const qreal ratio = devicePixelRatioF();
    for (const SectionTraits& traits : AllSectionTraits()) {
        const SectionId id = traits.id;
        PlannerSection* section = mContext_.sections[size_t(IndexOf(id))];
        auto* item =
            new QListWidgetItem(SectionIcon(id, ratio), section ? section->Name() : QString(), mList_);
        item->setTextAlignment(Qt::AlignHCenter);
        if (!section)
            continue;
        const ItemSelection* selection = SelectionFor(id);
        CPrintRangePanel* panel = nullptr;
        switch (id) {
        case SectionId::Calendar:
            panel = new CCalendarRangePanel(*section, selection, mPlaceholder_);
            break;
        case SectionId::Diary:
            panel = new CDiaryRangePanel(*section, selection, mPlaceholder_);
            break;
        case SectionId::Tasks:
            panel = new CTasksRangePanel(*section, selection, mPlaceholder_);
            break;
        case SectionId::Addresses:
            panel = new CAddressesRangePanel(*section, selection, mPlaceholder_);
            break;
        case SectionId::Supplements: {
            const auto* pair =
                id == mContext_.current ? dynamic_cast<const SupplementsPagePair*>(mContext_.pair) : nullptr;
            panel = new CSupplementsRangePanel(*section, selection, pair, mPlaceholder_);
            break;
        }
        }
        panel->hide();
        panelLayout->addWidget(panel, 0, 0);
        mPanels_[size_t(IndexOf(id))] = panel;
    }
    // The box keeps one size whichever panel it shows.
    QSize largest(0, 0);
    for (const CPrintRangePanel* panel : mPanels_)
        if (panel)
            largest = largest.expandedTo(panel->sizeHint());
    mPlaceholder_->setMinimumSize(largest.expandedTo(QSize(220, 0)));
    mList_->setFixedWidth(mList_->sizeHintForColumn(0) + 2 * mList_->frameWidth() + 8);

    auto* left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(mList_, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {mPrint_, mClose_})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    for (QPushButton* button : {mPreview_, mLayout_, mPrinter_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);

    mList_->SetLeaveCheck([this] { return LeaveCurrentPanel(); });
    connect(mList_, &QListWidget::currentRowChanged, this, &CPrintSectionDialog::OnSectionChanged);
    connect(mPrint_, &QPushButton::clicked, this, &CPrintSectionDialog::OnPrint);
    connect(mClose_, &QPushButton::clicked, this, &CPrintSectionDialog::OnClose);
    connect(mLayout_, &QPushButton::clicked, this, &CPrintSectionDialog::OnLayout);
    connect(mPrinter_, &QPushButton::clicked, this, &CPrintSectionDialog::OnPrinter);
    connect(mPreview_, &QPushButton::clicked, this, &CPrintSectionDialog::OnPreview);

    mList_->setCurrentRow(IndexOf(mContext_.current));
    mList_->setFocus();
}

CPrintSectionDialog::~CPrintSectionDialog() = default;

std::span<const HelpIdPair> CPrintSectionDialog::GetHelpIds() const {
    return kHelpIds;
}

const ItemSelection* CPrintSectionDialog::SelectionFor(SectionId section) const {
    return section == mContext_.current && mContext_.pair ? &mContext_.pair->Selection() : nullptr;
}

bool CPrintSectionDialog::LeaveCurrentPanel() {
    return !mCurrent_ || mCurrent_->SaveAndCheck();
}

void CPrintSectionDialog::OnSectionChanged(int row) {
    if (mReverting_ || row < 0)
        return;
    CPrintRangePanel* next = mPanels_[size_t(row)];
    if (next == mCurrent_)
        return;
    if (mCurrent_ && !mCurrent_->SaveAndCheck()) {
        // The keyboard moved the selection on: put it back on the panel that needs correcting.
        mReverting_ = true;
        mList_->setCurrentRow(mSelected_);
        mReverting_ = false;
        return;
    }
    if (next)
        next->ShowPanel();
    if (mCurrent_)
        mCurrent_->hide();
    mCurrent_ = next;
    mSelected_ = row;
}

bool CPrintSectionDialog::Commit() {
    if (mCurrent_ && !mCurrent_->SaveAndCheck())
        return false;
    Settings::WriteInt(kSettingsSection, kPrintSectionValue, mSelected_);
    return true;
}

void CPrintSectionDialog::OnPrint() {
    if (Commit())
        done(kPrintResult);
}

void CPrintSectionDialog::OnClose() {
    if (Commit())
        done(0);
}

void CPrintSectionDialog::reject() {
    for (CPrintRangePanel* panel : mPanels_)
        if (panel)
            panel->RestoreValues();
    CContextHelpDialog::reject();
}

void CPrintSectionDialog::OnLayout() {
    if (!Commit())
        return;
    PlannerSection* section = mContext_.sections[size_t(mSelected_)];
    if (!section)
        return;
    CPrintLayoutDialog dialog(*section, SelectionFor(SelectedSection()), mContext_.printer, this);
    const int result = mRunDialog_ ? mRunDialog_(dialog) : dialog.exec();
    if (result == QDialog::Accepted && mCurrent_)
        mCurrent_->LayoutChanged();
}

void CPrintSectionDialog::OnPrinter() {
    if (!mContext_.printer)
        return;
    // The printer is all that is chosen here: the range is the panel's, so the job's own range is the whole.
    mContext_.printer->setPrintRange(QPrinter::AllPages);
    mContext_.printer->setFromTo(0, 0);
    CTessarinePrinterDialog dialog(*mContext_.printer, this);
    if (mRunDialog_)
        mRunDialog_(dialog);
    else
        dialog.exec();
}

void CPrintSectionDialog::OnPreview() {
    if (!Commit() || !mContext_.printer || !mContext_.document)
        return;
    CPrintPreviewFrame frame(*mContext_.document, SelectedSection(), SelectionFor(SelectedSection()),
                             *mContext_.printer, this);
    if (!frame.Start())
        return;
    const int result = mRunDialog_ ? mRunDialog_(frame) : frame.exec();
    if (result == CPrintPreviewFrame::kPrintResult)
        OnPrint();
}
