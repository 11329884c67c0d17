#include "dialogs/context_help.h"

#include "dialogs/help.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr char kHelpIdProperty[] = "helpId";
// Marks a control already taken over, so that a second run does not filter its events twice.
constexpr char kSubclassedProperty[] = "SubClassedForHelp";

// The control a help request on `widget` is about: the widget itself, or the nearest ancestor with a help
// number (the text part of a spin box belongs to the spin box). A label without a number of its own
// explains the field it names, since that is what a user asking about it means.
const QWidget* HelpTarget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (HelpIdOf(w) != 0)
            return w;
        if (auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            return HelpTarget(label->buddy());
    }
    return nullptr;
}

void ShowHelpFor(const QWidget* control, QPoint global) {
    WinHelp(HelpIdOf(control), HelpCommand::ContextPopup, global);
}

// Sends a control's help requests to the help pop-up; everything else passes through unchanged.
class HelpRequestFilter : public QObject {
public:
    using QObject::QObject;

    static HelpRequestFilter* Instance() {
        static HelpRequestFilter filter;
        return &filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::QueryWhatsThis:
            if (!HelpTarget(widget))
                return false;
            event->accept();
            return true;
        case QEvent::WhatsThis:
            if (const QWidget* target = HelpTarget(widget)) {
                ShowHelpFor(target, static_cast<QHelpEvent*>(event)->globalPos());
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
                return false;
            if (const QWidget* target = HelpTarget(widget)) {
                ShowHelpFor(target, target->mapToGlobal(target->rect().center()));
                return true;
            }
            return false;
        }
        default:
            return false;
        }
    }
};

} // namespace

int ControlId(const QWidget* control) {
    bool ok = false;
    const int id = control ? control->objectName().toInt(&ok) : -1;
    return ok ? id : -1;
}

QWidget* FindControl(const QWidget* window, int id) {
    if (!window)
        return nullptr;
    return window->findChild<QWidget*>(QString::number(id));
}

void SetHelpId(QWidget* control, int helpId) {
    if (control)
        control->setProperty(kHelpIdProperty, helpId);
}

int HelpIdOf(const QWidget* control) {
    return control ? control->property(kHelpIdProperty).toInt() : 0;
}

void NumberControl(QWidget* control, int id, int helpId) {
    control->setObjectName(QString::number(id));
    SetHelpId(control, helpId);
}

QPushButton* NumberedButton(const QString& text, int id, int helpId, QWidget* parent) {
    auto* button = Numbered(new QPushButton(text, parent), id, helpId);
    button->setAutoDefault(false);
    return button;
}

void SubclassChildrenForHelp(QWidget* window) {
    if (!window)
        return;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->property(kSubclassedProperty).toBool())
            continue;
        child->setProperty(kSubclassedProperty, true);
        child->installEventFilter(HelpRequestFilter::Instance());
    }
}

bool ShowContextMenuHelp(QWidget* window, QPoint global) {
    if (!window)
        return false;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || (qobject_cast<QLabel*>(child) && ControlId(child) < 0))
            continue;
        if (!child->rect().contains(child->mapFromGlobal(global)))
            continue;
        if (const QWidget* target = HelpTarget(child)) {
            ShowHelpFor(target, global);
            return true;
        }
        return false;
    }
    return false;
}
