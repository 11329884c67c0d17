#pragma once
// The records the view hands to elements for one input message. They live on the view's stack for the
// length of that message only; elements must not keep them.
#include <QChar>
#include <Qt>

class CTessarineDoc;
class PagePair;
class ViewHost;

struct ElementEvent {
    CTessarineDoc* document = nullptr;
    ViewHost* view = nullptr;
    PagePair* pair = nullptr; // the page pair shown now, if any
};

struct MouseEvent : ElementEvent {
    int x = 0; // client coordinates
    int y = 0;
    Qt::MouseButtons buttons;        // the buttons held down
    Qt::KeyboardModifiers modifiers; // Shift, Control and the like
};

struct KeyEvent : ElementEvent {
    int key = 0; // a Qt::Key
    Qt::KeyboardModifiers modifiers;
    QChar character; // the character typed, for character input
    bool autoRepeat = false;
};
