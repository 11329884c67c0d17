#pragma once
// What an element tells a screen reader about itself: a role, a name, its states, what a click on it would
// do, and the parts it draws that are no elements of their own (the days of a month, the letters of a strip).
#include "platform/gui/rect.h"

#include <QAccessible>
#include <QString>

#include <vector>

struct AccessiblePart {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QAccessible::State state;
    Rect rect; // "press" clicks its middle
};

struct AccessibleDescription {
    // None: the element is left out of the tree and its children and parts stand in its place.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    // What no state can say ("today", "overdue", "has a reminder"), joined by commas.
    QString description;
    QAccessible::State state;
    bool press = false; // a click on the element does something
    bool menu = false;  // a right click on it shows a menu
    Rect toggle;        // where a click toggles its checkbox; empty: it has none
    std::vector<AccessiblePart> parts;

    // Adds one word to the description.
    void AddNote(const QString& note) {
        if (!description.isEmpty())
            description += QStringLiteral(", ");
        description += note;
    }
};
