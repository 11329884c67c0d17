// Every control of every dialog answers F1 with a text written for it (each dialog's help table is walked
// through its controls), so a control a user can point at never falls back to the program's name.
#include "content/supplement_files.h"
#include "data/tessarine_doc.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/context_help.h"
#include "dialogs/etched_line.h"
#include "dialogs/find_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/help.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/item_property_page.h"
#include "dialogs/revert_backup_dialog.h"
#include "dialogs/task_property_sheet.h"
#include "event_sheet_fixture.h"
#include "resources/strings.h"
#include "support/help_texts.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Adds a recorder of help pop-ups to the event sheet fixture, whose Open supplies the diary sheet.
// The tests send F1 to a control and then read shown_.
class HelpTexts : public EventSheetFixture {
protected:
    // Presses F1 on each control of `window` that has an id and shows something, and expects one pop-up
    // with a text of its own for each.
    void ExpectEveryControlExplained(QWidget* window, const char* name) {
        // Counts the controls that got past the filters. Without it, a window whose controls were
        // all skipped would pass with nothing checked.
        int walked = 0;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A negative id marks a control without a number. Property pages and etched lines are
            // passed over even when they have one, since they have no help of their own to give.
            if (ControlId(control) < 0 || qobject_cast<CItemPropertyPage*>(control) ||
                qobject_cast<EtchedLine*>(control))
                continue;
            // An empty label shows nothing that a user could point at.
            if (auto* label = qobject_cast<QLabel*>(control); label && label->text().isEmpty())
                continue;
            // Emptied for each control, so the size below speaks for this one alone: 0 means F1
            // went unanswered, 2 that it was answered twice.
            shown_.clear();
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            // Sent directly, so the control needs no focus and labels are reached too. A key event
            // left unaccepted travels on to the parent widget, which is why the number of pop-ups
            // matters as well as the text.
            QApplication::sendEvent(control, &f1);
            ++walked;
            // Guards shown_[0] below. A failure leaves this helper but not the test that called
            // it, so the windows after this one are still walked.
            ASSERT_EQ(shown_.size(), 1) << name << ": control " << ControlId(control) << " has no help";
            EXPECT_NE(shown_[0], LoadString(StringId::AppTitle))
                << name << ": control " << ControlId(control) << " has no text of its own";
        }
        EXPECT_GT(walked, 0) << name;
    }

    QStringList shown_;
    // Declared after shown_, so it is destroyed before the list its lambda appends to.
    ScopedHook<SetHelpPopupForTesting> popup_{[this](const QString& text, QPoint) { shown_ << text; }};
};

TEST_F(HelpTexts, EveryControlOfEveryDialogHasAText) {
    CGoToDateDialog goToDate;
    goToDate.show();
    ExpectEveryControlExplained(&goToDate, "Go to Date");

    QTemporaryDir folder;
    // The stores, the lists and the folder are declared ahead of the dialogs given them and so
    // outlive them. All start empty, which is enough because the controls are tested and not their
    // contents.
    SupplementStore library;
    SupplementStore list;
    CInsertSupplementsDialog insert(list, library, folder.path());
    insert.show();
    ExpectEveryControlExplained(&insert, "Insert Supplements");
    CGoToSupplementDialog goToSupplement(list, QString(), QString());
    goToSupplement.show();
    ExpectEveryControlExplained(&goToSupplement, "Go to Supplement");
    QStringList holidays;
    QStringList themes;
    CInsertDiaryThemeDialog diaryTheme(holidays, themes, folder.path(), folder.path());
    diaryTheme.show();
    ExpectEveryControlExplained(&diaryTheme, "Insert Diary Theme");

    auto sheet = Open(MakeTime(27, 9, 1996));
    for (int page = 0; page < sheet->PageCount(); ++page) {
        // If the sheet refused to change page, the walk would cover the old page again and the new
        // one would go unnoticed, so the test stops. The walk takes in the whole sheet, so
        // controls outside the pages are met again on each pass.
        ASSERT_TRUE(sheet->SetActivePage(page));
        ExpectEveryControlExplained(sheet.get(), "Diary Event Properties");
    }

    // The small and the large sheet are separate layouts, so both are walked, and the name passed
    // on tells which one failed.
    for (bool large : {false, true}) {
        CAddressPropertySheet address(
            nullptr, [](std::unique_ptr<CItem>, InsertMode) {}, nullptr, large);
        address.show();
        ExpectEveryControlExplained(&address,
                                    large ? "Address Properties, large" : "Address Properties, small");
    }
    CTaskPropertySheet taskSheet(
        nullptr, [](std::unique_ptr<CItem>, InsertMode) {}, nullptr);
    taskSheet.show();
    ExpectEveryControlExplained(&taskSheet, "Task Properties");
}

// A control is given its help where it is made, so it explains itself before its window is first shown.
TEST_F(HelpTexts, EachControlCarriesItsHelpFromTheStart) {
    QTemporaryDir folder;
    SupplementStore library;
    SupplementStore list;
    QStringList holidays;
    QStringList themes;
    CTessarineDoc doc;
    // Holds functions that make the windows, not the windows themselves, so each is built in its
    // own pass of the loop and destroyed at the end of it. The lambdas with [&] refer to the
    // locals above, which must stay alive until the loop is done.
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    } dialogs[] = {
        {"Go to Date", [] { return std::make_unique<CGoToDateDialog>(); }},
        {"Insert Supplements",
         [&] { return std::make_unique<CInsertSupplementsDialog>(list, library, folder.path()); }},
        {"Go to Supplement",
         [&] { return std::make_unique<CGoToSupplementDialog>(list, QString(), QString()); }},
        {"Insert Diary Theme",
         [&] {
             return std::make_unique<CInsertDiaryThemeDialog>(holidays, themes, folder.path(), folder.path());
         }},
        {"Find", [&] { return std::make_unique<CFindDialog>(doc, QString(), FindOptions{}); }},
        {"Revert to Backup",
         [] { return std::make_unique<CRevertToBackupDialog>(std::vector<PlannerBackups::Backup>{}); }},
        {"Diary Event Properties",
         [] {
             // Built directly instead of through Open, which would show the sheet, while this test
             // is about a window not yet shown.
             return std::make_unique<CDiaryEventDialog>(
                 nullptr, MakeTime(27, 9, 1996), [](std::unique_ptr<CItem>, InsertMode) {}, nullptr,
                 SheetMode::Plain);
         }},
        {"Address Properties, small",
         [] {
             return std::make_unique<CAddressPropertySheet>(
                 nullptr, [](std::unique_ptr<CItem>, InsertMode) {}, nullptr, false);
         }},
        {"Address Properties, large",
         [] {
             return std::make_unique<CAddressPropertySheet>(
                 nullptr, [](std::unique_ptr<CItem>, InsertMode) {}, nullptr, true);
         }},
        {"Task Properties",
         [] {
             return std::make_unique<CTaskPropertySheet>(
                 nullptr, [](std::unique_ptr<CItem>, InsertMode) {}, nullptr);
         }},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        // No show() follows: help attached only on showing would be missing here.
        const std::unique_ptr<QWidget> window = dialog.make();
        // Labels explain the field they name, a rule explains nothing and a page is explained by its tab.
        ExpectHelpForNumberedControls(*window, [](QWidget* control, int) {
            return qobject_cast<QLabel*>(control) || qobject_cast<EtchedLine*>(control) ||
                   qobject_cast<CItemPropertyPage*>(control);
        });
    }
}

TEST_F(HelpTexts, ALabelExplainsTheFieldItNames) {
    CGoToDateDialog dialog;
    dialog.show();
    // Looked up by control number, as the test needs the label itself and not the field beside it.
    // The check for null comes before the event is sent, since sendEvent needs a receiver.
    QWidget* label = FindControl(&dialog, 1228);
    ASSERT_TRUE(label);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(label, &f1);
    ASSERT_EQ(shown_.size(), 1);
    // The event went to the label, yet the text expected is the one of the date field, the same
    // that F1 in the field gives.
    EXPECT_EQ(shown_[0], HelpTextFor(HelpId::GoToDateField));
}

} // namespace
