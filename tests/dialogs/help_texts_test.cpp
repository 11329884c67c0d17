// Every control of every dialog answers F1 with a text written for it (each dialog's help table is walked
// through its controls), so a control a user can point at never falls back to the program's name.
#include "content/supplement_files.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/context_help.h"
#include "dialogs/etched_line.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/help.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/item_property_page.h"
#include "dialogs/task_property_sheet.h"
#include "event_sheet_fixture.h"
#include "resources/strings.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class HelpTexts : public EventSheetFixture {
protected:
    // Presses F1 on each control of `window` that has an id and shows something, and expects one pop-up
    // with a text of its own for each.
    void ExpectEveryControlExplained(QWidget* window, const char* name) {
        int walked = 0;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (ControlId(control) < 0 || qobject_cast<CItemPropertyPage*>(control) ||
                qobject_cast<EtchedLine*>(control))
                continue;
            if (auto* label = qobject_cast<QLabel*>(control); label && label->text().isEmpty())
                continue;
            shown_.clear();
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(control, &f1);
            ++walked;
            ASSERT_EQ(shown_.size(), 1) << name << ": control " << ControlId(control) << " has no help";
            EXPECT_NE(shown_[0], LoadString(StringId::AppTitle))
                << name << ": control " << ControlId(control) << " has no text of its own";
        }
        EXPECT_GT(walked, 0) << name;
    }

    QStringList shown_;
    ScopedHook<SetHelpPopupForTesting> popup_{[this](const QString& text, QPoint) { shown_ << text; }};
};

TEST_F(HelpTexts, EveryControlOfEveryDialogHasAText) {
    CGoToDateDialog goToDate;
    goToDate.show();
    ExpectEveryControlExplained(&goToDate, "Go to Date");

    QTemporaryDir folder;
    SupplementStore library;
    SupplementStore list;
    CInsertSupplementsDialog insert(list, library, folder.path(), [] {});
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
        ASSERT_TRUE(sheet->SetActivePage(page));
        ExpectEveryControlExplained(sheet.get(), "Diary Event Properties");
    }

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

TEST_F(HelpTexts, ALabelExplainsTheFieldItNames) {
    CGoToDateDialog dialog;
    dialog.show();
    QWidget* label = FindControl(&dialog, 1228);
    ASSERT_TRUE(label);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(label, &f1);
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_EQ(shown_[0], HelpTextFor(HelpId::GoToDateField));
}

} // namespace
