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
    if (item && item != currentItem() && m_canLeave && !m_canLeave()) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

CPrintSectionDialog::CPrintSectionDialog(const PrintDialogContext& context, QWidget* parent)
    : CContextHelpDialog(parent), m_context(context), m_list(new CSectionListCtrl(this)),
      m_placeholder(new QWidget), m_print(Button(QStringLiteral("&Print"), Control::Print, this)),
      m_close(Button(QStringLiteral("Close"), Control::Close, this)),
      m_preview(Button(QStringLiteral("Pre&view"), Control::Preview, this)),
      m_layout(Button(QStringLiteral("&Layout..."), Control::Layout, this)),
      m_printer(Button(QStringLiteral("P&rinter..."), Control::Printer, this)) {
    setWindowTitle(QStringLiteral("Print"));
    setObjectName(QStringLiteral("186"));
    m_print->setDefault(true);
    m_list->setObjectName(QString::number(Control::SectionList));
    // A click on the list leaves the focus where it is, so that the field being left is read as typed.
    m_list->setFocusPolicy(Qt::TabFocus);

    auto* label = new QLabel(QStringLiteral("&Section:"), this);
    label->setBuddy(m_list);
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(false);
    m_list->setMovement(QListView::Static);
    m_list->setIconSize(QSize(kSectionIconSize, kSectionIconSize));
    m_list->setSpacing(2);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* box = new QGroupBox(QStringLiteral("Print range"), this);
    box->setObjectName(QString::number(Control::RangeBox));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_placeholder);
    auto* panelLayout = new QGridLayout(m_placeholder);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    // Every section gets its list entry and its panel; only the section on screen hands over its selection.
    const qreal ratio = devicePixelRatioF();
    for (const SectionTraits& traits : AllSectionTraits()) {
        const SectionId id = traits.id;
        PlannerSection* section = m_context.sections[size_t(IndexOf(id))];
        auto* item =
            new QListWidgetItem(SectionIcon(id, ratio), section ? section->Name() : QString(), m_list);
        item->setTextAlignment(Qt::AlignHCenter);
        if (!section)
            continue;
        const ItemSelection* selection = SelectionFor(id);
        CPrintRangePanel* panel = nullptr;
        switch (id) {
        case SectionId::Calendar:
            panel = new CCalendarRangePanel(*section, selection, m_placeholder);
            break;
        case SectionId::Diary:
            panel = new CDiaryRangePanel(*section, selection, m_placeholder);
            break;
        case SectionId::Tasks:
            panel = new CTasksRangePanel(*section, selection, m_placeholder);
            break;
        case SectionId::Addresses:
            panel = new CAddressesRangePanel(*section, selection, m_placeholder);
            break;
        case SectionId::Supplements: {
            const auto* pair =
                id == m_context.current ? dynamic_cast<const SupplementsPagePair*>(m_context.pair) : nullptr;
            panel = new CSupplementsRangePanel(*section, selection, pair, m_placeholder);
            break;
        }
        }
        panel->hide();
        panelLayout->addWidget(panel, 0, 0);
        m_panels[size_t(IndexOf(id))] = panel;
    }
    // The box keeps one size whichever panel it shows.
    QSize largest(0, 0);
    for (const CPrintRangePanel* panel : m_panels)
        if (panel)
            largest = largest.expandedTo(panel->sizeHint());
    m_placeholder->setMinimumSize(largest.expandedTo(QSize(220, 0)));
    m_list->setFixedWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + 8);

    auto* left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_print, m_close})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    for (QPushButton* button : {m_preview, m_layout, m_printer})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);

    m_list->SetLeaveCheck([this] { return LeaveCurrentPanel(); });
    connect(m_list, &QListWidget::currentRowChanged, this, &CPrintSectionDialog::OnSectionChanged);
    connect(m_print, &QPushButton::clicked, this, &CPrintSectionDialog::OnPrint);
    connect(m_close, &QPushButton::clicked, this, &CPrintSectionDialog::OnClose);
    connect(m_layout, &QPushButton::clicked, this, &CPrintSectionDialog::OnLayout);
    connect(m_printer, &QPushButton::clicked, this, &CPrintSectionDialog::OnPrinter);
    connect(m_preview, &QPushButton::clicked, this, &CPrintSectionDialog::OnPreview);

    m_list->setCurrentRow(IndexOf(m_context.current));
    m_list->setFocus();
}

CPrintSectionDialog::~CPrintSectionDialog() = default;

std::span<const HelpIdPair> CPrintSectionDialog::GetHelpIds() const {
    return kHelpIds;
}

const ItemSelection* CPrintSectionDialog::SelectionFor(SectionId section) const {
    return section == m_context.current && m_context.pair ? &m_context.pair->Selection() : nullptr;
}

bool CPrintSectionDialog::LeaveCurrentPanel() {
    return !m_current || m_current->SaveAndCheck();
}

void CPrintSectionDialog::OnSectionChanged(int row) {
    if (m_reverting || row < 0)
        return;
    CPrintRangePanel* next = m_panels[size_t(row)];
    if (next == m_current)
        return;
    if (m_current && !m_current->SaveAndCheck()) {
        // The keyboard moved the selection on: put it back on the panel that needs correcting.
        m_reverting = true;
        m_list->setCurrentRow(m_selected);
        m_reverting = false;
        return;
    }
    if (next)
        next->ShowPanel();
    if (m_current)
        m_current->hide();
    m_current = next;
    m_selected = row;
}

bool CPrintSectionDialog::Commit() {
    if (m_current && !m_current->SaveAndCheck())
        return false;
    Settings::writeInt(kSettingsSection, kPrintSectionValue, m_selected);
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
    for (CPrintRangePanel* panel : m_panels)
        if (panel)
            panel->RestoreValues();
    CContextHelpDialog::reject();
}

void CPrintSectionDialog::OnLayout() {
    if (!Commit())
        return;
    PlannerSection* section = m_context.sections[size_t(m_selected)];
    if (!section)
        return;
    CPrintLayoutDialog dialog(*section, SelectionFor(SelectedSection()), m_context.printer, this);
    const int result = m_runDialog ? m_runDialog(dialog) : dialog.exec();
    if (result == QDialog::Accepted && m_current)
        m_current->LayoutChanged();
}

void CPrintSectionDialog::OnPrinter() {
    if (!m_context.printer)
        return;
    // The printer is all that is chosen here: the range is the panel's, so the job's own range is the whole.
    m_context.printer->setPrintRange(QPrinter::AllPages);
    m_context.printer->setFromTo(0, 0);
    CTessarinePrinterDialog dialog(*m_context.printer, this);
    if (m_runDialog)
        m_runDialog(dialog);
    else
        dialog.exec();
}

void CPrintSectionDialog::OnPreview() {
    if (!Commit() || !m_context.printer || !m_context.document)
        return;
    CPrintPreviewFrame frame(*m_context.document, SelectedSection(), SelectionFor(SelectedSection()),
                             *m_context.printer, this);
    if (!frame.Start())
        return;
    const int result = m_runDialog ? m_runDialog(frame) : frame.exec();
    if (result == CPrintPreviewFrame::kPrintResult)
        OnPrint();
}
