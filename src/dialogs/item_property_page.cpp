/*
 * Loads, saves and focuses a page through one flag, initialised_. The first Activate fills the
 * controls, sets up help and runs OnInitPage; later ones only reload, and both end in OnSetActive.
 * Deactivate saves through the same DoDataExchange, so a false from a failed check there travels
 * back to the caller, which keeps the page in front.
 */
#include "dialogs/item_property_page.h"

#include "binder/command_router_messages.h"
#include "dialogs/context_help.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

void SelectAllText(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        spin->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
        text->selectAll();
        text->ensureCursorVisible();
    }
}

} // namespace

CItemPropertyPage::CItemPropertyPage(CItemPropertySheet* sheet, int firstFieldId, const QString& caption)
    : sheet_(sheet), firstFieldId_(firstFieldId), caption_(caption) {}

void CItemPropertyPage::ResetForNewItem() {
    if (initialised_)
        UpdateData(false);
}

bool CItemPropertyPage::UpdateData(bool save) {
    return DoDataExchange(save);
}

void CItemPropertyPage::Activate() {
    if (!initialised_) {
        UpdateData(false);
        // Set before OnInitPage, so code run from there already sees the page as initialised,
        // while the first load above still sees false.
        initialised_ = true;
        SubclassChildrenForHelp(this);
        OnInitPage();
    } else {
        UpdateData(false);
    }
    OnSetActive();
    // Once the tab change has settled, so that nothing the change does takes the focus away again.
    QTimer::singleShot(0, this, &CItemPropertyPage::FocusFirstField);
}

bool CItemPropertyPage::Deactivate() {
    // A page never shown may be left at once: its controls were never loaded, and saving would
    // read them over the data.
    return !initialised_ || UpdateData(true);
}

void CItemPropertyPage::FocusFirstField() {
    QWidget* field = FindControl(this, firstFieldId_);
    if (!field || !field->isEnabled())
        return;
    field->setFocus(Qt::TabFocusReason);
    SelectAllText(field);
}

bool CItemPropertyPage::Fail(QWidget* field, const QString& text) {
    MessageRequest request;
    request.text = text;
    ShowMessage(this, request);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        SelectAllText(field);
    }
    return false;
}

void CItemPropertyPage::contextMenuEvent(QContextMenuEvent* event) {
    if (!ShowContextMenuHelp(this, event->globalPos()))
        QWidget::contextMenuEvent(event);
}
