// No dialog keeps the keyboard: from its first control, Tab goes round every control it can take and comes
// back, Shift+Tab goes round the other way, and Escape closes it.
#include "data/address.h"
#include "data/diary_event.h"
#include "data/reminder.h"
#include "data/supplement_store.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/find_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/subscriptions_dialog.h"
#include "dialogs/task_property_sheet.h"

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The controls focus visits from the one that has it, pressing `key` until focus comes back to it.
QSet<QWidget*> RoundOf(QWidget* dialog, Qt::KeyboardModifiers modifiers) {
    // Needs a control with focus at the start. The caller asserts that for the first round, and a
    // round that succeeds ends where it began, so the second starts from the same control.
    QWidget* first = QApplication::focusWidget();
    QSet<QWidget*> visited{first};
    // The limit turns a trap further along into a failure instead of an endless loop: if focus
    // sticks on a later control, it never gets back to `first`.
    for (int i = 0; i < 200; ++i) {
        // The focused control is asked for again at each step, since the key must go to whatever
        // the last press reached; with no focus at all the dialog gets it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Tab,
                        modifiers);
        QWidget* now = QApplication::focusWidget();
        // A first control that keeps Tab for itself also ends the loop here, with only itself
        // visited. The caller's check for more than one control is what catches that.
        if (now == first)
            return visited;
        visited.insert(now);
    }
    ADD_FAILURE() << "focus never came back to the control it started on";
    return visited;
}

// The items and stores are captured by reference in the `open` functions, so they must outlive the
// loop.
TEST(KeyboardTraps, TabGoesRoundEveryDialogAndEscapeClosesIt) {
    DiaryEventFields eventFields;
    eventFields.description = QStringLiteral("Dentist");
    eventFields.date = MakeTime(10, 10, 2026);
    eventFields.startTime = MakeSpan(0, 9, 0);
    const CDiaryEvent event(eventFields, std::make_unique<CReminder>());
    DiaryEventFields taskFields;
    taskFields.description = QStringLiteral("Renew the insurance");
    const CTask task(taskFields, false);
    AddressFields addressFields;
    addressFields.texts[AddressFields::LastName] = QStringLiteral("Lee");
    addressFields.texts[AddressFields::Notes] = QStringLiteral("Tall\r\nLikes tea");
    const CAddress address(addressFields);
    const auto ignore = [](std::unique_ptr<CItem>, InsertMode) {};
    CTessarineDoc doc;
    QTemporaryDir folder;
    // Both stay empty, so the supplement dialogs are tried with nothing in them.
    SupplementStore library, inUse;
    const struct {
        const char* name;
        // Opening is put off until a case's turn, so just one dialog is up at a time and none can
        // take focus from another.
        std::function<std::unique_ptr<QWidget>()> open;
    } cases[] = {
        {"event sheet",
         [&] { return std::make_unique<CDiaryEventDialog>(&event, eventFields.date, ignore, nullptr); }},
        {"task sheet", [&] { return std::make_unique<CTaskPropertySheet>(&task, ignore, nullptr); }},
        {"small address sheet",
         [&] { return std::make_unique<CAddressPropertySheet>(&address, ignore, nullptr, false); }},
        {"large address sheet",
         [&] { return std::make_unique<CAddressPropertySheet>(&address, ignore, nullptr, true); }},
        {"find", [&] { return std::make_unique<CFindDialog>(doc, QStringLiteral("tea"), FindOptions{}); }},
        {"go to date", [&] { return std::make_unique<CGoToDateDialog>(); }},
        {"go to supplement",
         [&] { return std::make_unique<CGoToSupplementDialog>(library, QString(), QString()); }},
        {"insert supplements",
         [&] { return std::make_unique<CInsertSupplementsDialog>(inUse, library, folder.path()); }},
        {"calendar subscriptions",
         [&] {
             return std::make_unique<CSubscriptionsDialog>(QStringList{"https://school.example/terms.ics"},
                                                           24);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> dialog = c.open();
        dialog->show();
        dialog->activateWindow();
        // `focusWidget()` is null until one of the application's windows is active, so the rounds
        // cannot start before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        const QSet<QWidget*> forwards = RoundOf(dialog.get(), Qt::NoModifier);
        EXPECT_GT(forwards.size(), 1);
        // Sets have no order: this checks that both directions reach the same controls, not that
        // one is the exact reverse of the other.
        EXPECT_EQ(RoundOf(dialog.get(), Qt::ShiftModifier), forwards) << "the same controls the other way";
        // Sent to the focused control and not to the dialog, so a control that swallows Escape
        // fails the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "Escape closes it";
    }
}

} // namespace
