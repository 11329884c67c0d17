#include "dialogs/item_property_sheet.h"

#include "data/item.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "dialogs/item_property_page.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/frame_placement.h"
#include "resources/strings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr char kEnterStartsNewLine[] = "enterStartsNewLine";

bool EnterStartsNewLine(const QObject* field) {
    return field->property(kEnterStartsNewLine).toBool();
}

// The multi-line text field `watched` belongs to (its viewport receives the events), or null.
QPlainTextEdit* MultiLineField(QObject* watched) {
    for (QObject* o = watched; o; o = o->parent()) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(o))
            return edit;
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

void SetEnterStartsNewLine(QWidget* field) {
    field->setProperty(kEnterStartsNewLine, true);
}

CItemPropertySheet::CItemPropertySheet(ApplyItemFunction owner, const CItem* edited, int captionId,
                                       int tabsHelpId, QWidget* parent, int firstPage, int* pageIndexStore)
    : CContextHelpDialog(parent), owner_(std::move(owner)), edited_(edited), firstPage_(firstPage),
      pageIndexStore_(pageIndexStore), tabs_(Numbered(new QTabWidget(this), kTabsId, tabsHelpId)),
      ok_(Numbered(new QPushButton(tr("OK"), this), kOkId, HelpId::SheetOk)),
      cancel_(Numbered(new QPushButton(tr("Cancel"), this), kCancelId, HelpId::SheetCancel)),
      addAnother_(Numbered(new QPushButton(LoadString(StringId::AddAnother), this), kAddAnotherId,
                           HelpId::SheetAddAnother)) {
    setWindowTitle(LoadString(captionId));
    setModal(true);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CItemPropertySheet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CItemPropertySheet::reject);
    connect(addAnother_, &QPushButton::clicked, this, &CItemPropertySheet::AddAnother);
    connect(tabs_, &QTabWidget::currentChanged, this, &CItemPropertySheet::OnTabChanged);
}

CItemPropertySheet::~CItemPropertySheet() {
    if (pageIndexStore_ && active_ >= 0)
        *pageIndexStore_ = active_;
}

void CItemPropertySheet::AddPage(CItemPropertyPage* page) {
    pages_.push_back(page);
    QSignalBlocker blocker(tabs_); // pages become active when the sheet is shown, not while it is built
    tabs_->addTab(page, page->Caption());
}

void CItemPropertySheet::LayOut() {
    const DialogUnits units(font());
    // Every page gets the same size: that of the largest, so that no page ever clips its controls.
    QSize pageSize;
    for (CItemPropertyPage* page : pages_)
        pageSize = pageSize.expandedTo(page->sizeHint());
    for (CItemPropertyPage* page : pages_)
        page->setFixedSize(pageSize);

    // No button row: OK, Cancel and "Add Another" stand in a column at the right, level with the page.
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addSpacing(tabs_->tabBar()->sizeHint().height());
    for (QPushButton* button : {ok_, cancel_, addAnother_})
        button->setMinimumWidth(units.X(50)); // wider where a translation needs it
    column->addWidget(ok_);
    column->addSpacing(units.Y(3));
    column->addWidget(cancel_);
    column->addSpacing(units.Y(8));
    column->addWidget(addAnother_);
    column->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CItemPropertySheet::showEvent(QShowEvent* event) {
    if (!laidOut_) {
        laidOut_ = true;
        LayOut();
        PlaceOverWindow();
        for (QWidget* child : findChildren<QWidget*>())
            child->installEventFilter(this);
        CContextHelpDialog::showEvent(event);
        const int first = firstPage_ >= 0 && firstPage_ < PageCount() ? firstPage_ : 0;
        {
            QSignalBlocker blocker(tabs_);
            tabs_->setCurrentIndex(first);
        }
        active_ = first;
        if (CItemPropertyPage* page = ActivePage())
            page->Activate();
        return;
    }
    CContextHelpDialog::showEvent(event);
}

void CItemPropertySheet::PlaceOverWindow() {
    // Qt placed the sheet at its size before it was laid out: centre the laid-out sheet on its window now,
    // inside the screen that window is on.
    adjustSize();
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* on = over ? over->screen() : screen();
    if (!on)
        return;
    const QRect area = on->availableGeometry();
    move(CentredOver(frameSize(), over ? over->frameGeometry() : area, area).topLeft());
}

bool CItemPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= PageCount())
        return false;
    tabs_->setCurrentIndex(index);
    return active_ == index;
}

void CItemPropertySheet::OnTabChanged(int index) {
    if (index == active_ || active_ < 0)
        return;
    if (!pages_.at(active_)->Deactivate()) {
        // The page left has said what is wrong with it; it stays in front.
        QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(active_);
        return;
    }
    active_ = index;
    pages_.at(index)->Activate();
}

bool CItemPropertySheet::Apply() {
    CItemPropertyPage* page = ActivePage();
    if (page && !page->Deactivate())
        return false;
    std::unique_ptr<CItem> built = BuildItem();
    if (!built)
        return false;
    if (edited_ && SameAsEdited(built.get(), edited_))
        return true; // nothing changed: the stored item is left alone
    owner_(std::move(built), edited_ ? InsertMode::Replace : InsertMode::Add);
    return true;
}

void CItemPropertySheet::accept() {
    // Taking the focus lets the field being typed in finish its own leave-field work first.
    ok_->setFocus(Qt::OtherFocusReason);
    if (Apply())
        CContextHelpDialog::accept();
}

void CItemPropertySheet::AddAnother() {
    addAnother_->setFocus(Qt::OtherFocusReason);
    if (!Apply())
        return;
    edited_ = nullptr; // the edited item may be gone now, and everything from here on is new
    if (active_ != 0)
        SetActivePage(0);
    else if (CItemPropertyPage* page = ActivePage())
        page->Activate();
    for (CItemPropertyPage* page : pages_)
        page->ResetForNewItem();
}

bool CItemPropertySheet::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A drop-down list's open popup keeps its own keys.
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
            return false;
        if (key->key() == Qt::Key_Escape) {
            reject(); // even from a multi-line field, which would otherwise keep the key
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QPlainTextEdit* field = MultiLineField(watched);
        if (!field || EnterStartsNewLine(field))
            return false;
        if (key->modifiers() & Qt::ControlModifier)
            field->insertPlainText(QStringLiteral("\n"));
        else
            accept();
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // While a field that takes Enter as a new line has the focus, OK does not look like the default.
        if (watched->isWidgetType() && EnterStartsNewLine(watched))
            ok_->setDefault(event->type() == QEvent::FocusOut);
        return false;
    default:
        return false;
    }
}
