// The view's input: hit testing, the mouse, context menus, What's This and the keyboard, passed on to the
// elements or turned into commands.
#include "binder/tessarine_view.h"

#include "binder/accessible_binder.h"
#include "binder/command_router_menu.h"
#include "binder/frame_host.h"
#include "binder/page_pair.h"
#include "binder/section_tab.h"
#include "resources/commands.h"
#include "resources/help_ids.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWheelEvent>

Element* CTessarineView::HitTestElement(int x, int y) {
    Element* remembered = nullptr;
    bool afterCurrent = currentTab_ == nullptr;
    for (auto& tab : tabs_) {
        const bool contains = tab->GetRect().Contains(x, y);
        if (afterCurrent) {
            if (contains)
                return tab.get();
        } else {
            if (contains)
                remembered = tab.get();
            if (tab.get() == currentTab_)
                afterCurrent = true;
        }
    }
    if (remembered)
        return remembered;
    if (showCalendar_ && calendar_)
        if (Element* hit = calendar_->HitTest(x, y))
            return hit;
    if (pair_)
        if (Element* hit = pair_->HitTest(x, y))
            return hit;
    return background_.get();
}

void CTessarineView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        ZoomByWheel(event->angleDelta().y());
        event->accept();
        return;
    }
    const QPoint point = FromWidget(event->position());
    if (!showCalendar_ || !calendar_ || !calendar_->GetRect().Contains(point.x(), point.y())) {
        QWidget::wheelEvent(event);
        return;
    }
    // A month a notch, a finer wheel summed until it makes one; turned away from the user is earlier.
    wheelRest_ += event->angleDelta().y();
    const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0 && calendar_->Scroll(-steps))
        RedrawCalendar();
    event->accept();
}

// Coordinates are in the view's client area. Buttons and modifiers are not touched here, so an
// event built without a mouse keeps their defaults.
template <class E> void CTessarineView::FillEvent(E& event, QPoint point) {
    event.document = document_;
    event.view = this;
    event.pair = Pair();
    event.x = point.x();
    event.y = point.y();
}

MouseEvent CTessarineView::MouseEventFrom(const QMouseEvent* event) {
    MouseEvent me;
    FillEvent(me, FromWidget(event->position()));
    me.buttons = event->buttons();
    me.modifiers = event->modifiers();
    return me;
}

void CTessarineView::mousePressEvent(QMouseEvent* event) {
    previousPressPick_ = pressPick_;
    pressPick_ = kNoDate;
    const QPoint point = FromWidget(event->position());
    MouseEvent me = MouseEventFrom(event);
    if (event->button() == Qt::LeftButton) {
        if (Element* element = HitTestElement(point.x(), point.y()))
            element->OnLButtonDown(me);
    } else if (event->button() == Qt::RightButton) {
        rightClickTarget_ = HitTestElement(point.x(), point.y());
        if (rightClickTarget_)
            rightClickTarget_->OnRButtonDown(me);
        capture_ = true;
    }
    SendCommandStateChanged();
}

void CTessarineView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = FromWidget(event->position());
    MouseEvent me = MouseEventFrom(event);
    if (event->button() == Qt::LeftButton) {
        if (pair_)
            pair_->OnLButtonUp(me);
    } else if (event->button() == Qt::RightButton) {
        if (capture_) {
            if (HitTestElement(point.x(), point.y()) != rightClickTarget_)
                rightClickTarget_ = nullptr;
            if (rightClickTarget_)
                rightClickTarget_->OnRButtonUp(me);
            capture_ = false;
        } else {
            rightClickTarget_ = nullptr;
        }
        // The context-menu request that follows a right button release.
        if (rightClickTarget_) {
            Element* target = rightClickTarget_;
            SetWhatsThisTarget(whatsThisId_, point);
            target->OnContextMenu(me);
            // A command chosen from the menu may have refilled the pages and destroyed the target.
            rightClickTarget_ = nullptr;
        }
    }
    SendCommandStateChanged();
}

void CTessarineView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The first click on a calendar day turned the pages to the Diary: the double click still belongs to the
    // day clicked, not to whatever the Diary shows under the pointer now.
    if (previousPressPick_ != kNoDate) {
        const TimeValue day = previousPressPick_;
        previousPressPick_ = kNoDate;
        MonthElement::InsertEventOn(*this, day);
        SendCommandStateChanged();
        return;
    }
    const QPoint point = FromWidget(event->position());
    MouseEvent me = MouseEventFrom(event);
    if (Element* element = HitTestElement(point.x(), point.y()))
        element->OnLButtonDblClk(me);
    SendCommandStateChanged();
}

void CTessarineView::contextMenuEvent(QContextMenuEvent* event) {
    // Mouse requests are answered on the right button's release; the keyboard's opens the selected line's
    // menu, or the binder's when no line is selected.
    if (event->reason() != QContextMenuEvent::Mouse)
        OpenKeyboardMenu();
    event->accept();
}

// Serves the requests that have no pointer position, so the menu's event is placed at a fixed
// point near the view's top left corner. The background element must exist by now.
void CTessarineView::OpenBackgroundMenu() {
    rightClickTarget_ = background_.get();
    MouseEvent me;
    FillEvent(me, QPoint(5, 5));
    SetWhatsThisTarget(whatsThisId_, QPoint(5, 5));
    background_->OnContextMenu(me);
}

void CTessarineView::OpenKeyboardMenu() {
    Element* line = pair_ ? pair_->SelectedElement() : nullptr;
    if (!line) {
        OpenBackgroundMenu();
        return;
    }
    rightClickTarget_ = line;
    const QPoint point(line->Left() + 5, line->Top() + line->Height() / 2);
    MouseEvent me;
    FillEvent(me, point);
    SetWhatsThisTarget(line->GetHelpId(), point);
    line->OnContextMenu(me);
    rightClickTarget_ = nullptr; // a command chosen may have refilled the pages
}

void CTessarineView::SetWhatsThisTarget(int helpId, QPoint client) {
    whatsThisId_ = helpId;
    whatsThisPoint_ = client;
}

void CTessarineView::TrackContextMenu(int menuId, QPoint screen, int defaultCommand, Element*) {
    // Without a frame the menu still needs a router, so a local one is set up with this view as
    // its only target. It has to live until the command has run.
    CommandRouter local;
    local.AddTarget(this);
    CommandRouter& router = frame_ ? frame_->Router() : local;
    std::unique_ptr<QMenu> menu = BuildPopupMenu(menuId, router, defaultCommand, this);
    if (!menu)
        return;
    // A result of 0 means nothing was chosen. The command runs last because it may destroy the
    // elements on the page, so no element may be used after it.
    if (const int command = RunPopupMenu(*menu, screen))
        router.Execute(command);
}

// ---- keyboard ----

bool CTessarineView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Tab and Shift+Tab turn sections here rather than move the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    case QEvent::QueryWhatsThis:
        return true;
    case QEvent::WhatsThis: {
        const QPoint point = FromWidget(static_cast<QHelpEvent*>(event)->pos());
        Element* element = HitTestElement(point.x(), point.y());
        int helpId = element ? element->GetHelpId() : 0;
        if (helpId == 0)
            helpId = HelpId::View;
        if (frame_)
            frame_->ShowHelpPopup(helpId, ClientToScreen(point));
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void CTessarineView::keyPressEvent(QKeyEvent* event) {
    auto run = [this](int id) { RunCommand(id); };
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift)) {
        run(Cmd::PreviousSection);
    } else if (key == Qt::Key_Tab) {
        run(Cmd::NextSection);
    } else if (key == Qt::Key_Backspace) {
        run(Cmd::Delete);
    } else if (key == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        InsertInSection(currentSection_);
    } else if (key == Qt::Key_F10 && shift) {
        OpenKeyboardMenu();
    } else if (pair_) {
        KeyEvent ke;
        ke.document = document_;
        ke.view = this;
        ke.pair = pair_.get();
        ke.key = key;
        ke.modifiers = event->modifiers();
        ke.autoRepeat = event->isAutoRepeat();
        pair_->OnKeyDown(ke);
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            ke.character = text.at(0);
            pair_->OnChar(ke);
        }
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    SendCommandStateChanged();
}

void CTessarineView::SendCommandStateChanged() {
    AnnounceBinderChanges(this);
    if (frame_)
        frame_->CommandStateChanged();
}
