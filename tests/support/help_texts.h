#pragma once
// Every control of a window that carries a dialog number explains itself: it has a help id, and the
// help id a text.
#include "dialogs/context_help.h"
#include "dialogs/help.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// `skip` passes over numbered widgets that are not controls of their own (a panel, a negative number).
inline void ExpectHelpForNumberedControls(const QWidget& window,
                                          const std::function<bool(QWidget*, int id)>& skip = {}) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        bool numbered = false;
        const int id = control->objectName().toInt(&numbered);
        if (!numbered || (skip && skip(control, id)))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_NE(HelpIdOf(control), 0);
        EXPECT_TRUE(FindHelpText(HelpIdOf(control)).has_value());
    }
}
