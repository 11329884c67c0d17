// Every text a dialog shows of its own comes through Qt's translation, so that loading a translation
// changes all of it. A translator that marks whatever it is asked for is installed; every caption,
// label, button, list entry and tip of each dialog must then carry the mark. A literal written straight
// into a widget shows without it.
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_backups.h"
#include "data/reminder.h"
#include "data/supplement_store.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/find_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/go_to_supplement_dialog.h"
#include "dialogs/help.h"
#include "dialogs/help_window.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "dialogs/insert_supplements_dialog.h"
#include "dialogs/revert_backup_dialog.h"
#include "dialogs/task_property_sheet.h"
#include "platform/data_paths.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "support/translation_marks.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class TranslatableTexts : public ::testing::Test {
protected:
    MarkingTranslator translator_;
};

TEST_F(TranslatableTexts, EveryDialogShowsItsOwnTextsTranslated) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("Lunch");
    fields.date = MakeTime(10, 10, 2026);
    const CDiaryEvent event(fields, std::make_unique<CReminder>());
    const CTask task(fields, false);
    const CAddress address{AddressFields{}};
    const CTessarineDoc doc;
    const auto ignore = [](std::unique_ptr<CItem>, InsertMode) {};
    QTemporaryDir folder;
    SupplementStore library;
    SupplementStore inUse;
    QStringList holidays;
    QStringList themes;
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
    } cases[] = {
        {"event sheet, all three pages",
         [&] {
             auto sheet = std::make_unique<CDiaryEventDialog>(&event, fields.date, ignore, nullptr);
             sheet->show();
             sheet->SetActivePage(1);
             sheet->SetActivePage(2);
             return sheet;
         }},
        {"task sheet", [&] { return std::make_unique<CTaskPropertySheet>(&task, ignore, nullptr); }},
        {"small address sheet",
         [&] { return std::make_unique<CAddressPropertySheet>(&address, ignore, nullptr, true); }},
        {"large address sheet",
         [&] { return std::make_unique<CAddressPropertySheet>(&address, ignore, nullptr, false); }},
        {"find", [&] { return std::make_unique<CFindDialog>(doc, QString(), FindOptions{}); }},
        {"go to date", [] { return std::make_unique<CGoToDateDialog>(); }},
        {"go to supplement",
         [&] { return std::make_unique<CGoToSupplementDialog>(library, QString(), QString()); }},
        {"insert supplements",
         [&] { return std::make_unique<CInsertSupplementsDialog>(inUse, library, folder.path()); }},
        {"insert diary theme",
         [&] {
             return std::make_unique<CInsertDiaryThemeDialog>(holidays, themes, folder.path(), folder.path());
         }},
        {"revert to backup",
         [] { return std::make_unique<CRevertToBackupDialog>(std::vector<PlannerBackups::Backup>{}); }},
        {"help window", [&] { return std::make_unique<CHelpWindow>(folder.path()); }},
    };
    // What the records and the data folder hold is shown as it is.
    QStringList data{fields.description};
    for (const QString& sound : QDir(ResolveDataPath(DataKind::Sounds)).entryList({QStringLiteral("*.wav")}))
        data.append(QFileInfo(sound).completeBaseName());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> dialog = c.open();
        ExpectAllMarked(dialog.get(), data);
    }
}

// The tables behind the menus, the status bar and the help pop-ups are read through the translation,
// each under its own context.
TEST_F(TranslatableTexts, TheTablesAreReadThroughTheTranslation) {
    const MenuResource* mainMenu = FindMenu(MenuId::MainMenu);
    ASSERT_NE(mainMenu, nullptr);
    const struct {
        const char* name;
        QString text;
        const char* context;
    } cases[] = {
        {"numbered text", LoadString(StringId::AppTitle), "Strings"},
        {"command name", CommandName(Cmd::Print), "Commands"},
        {"menu text", CommandText(Cmd::Print), "Commands"},
        {"status-bar prompt", CommandPrompt(Cmd::InsertTask), "Commands"},
        {"menu bar popup", MenuItemText(mainMenu->items.front()), "Menus"},
        {"help pop-up", HelpTextFor(HelpId::MainToolbar), "Help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.text.startsWith(kMark)) << c.text.toStdString();
        EXPECT_TRUE(translator_.contexts_.contains(QString::fromLatin1(c.context)));
    }
}

// Each number keeps its own translation: the number is handed to the translator beside the text.
TEST_F(TranslatableTexts, ANumberedTextIsAskedForByItsNumber) {
    class ByNumber : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char* disambiguation,
                          int) const override {
            if (qstrcmp(context, "Strings") == 0 && qstrcmp(disambiguation, "131") == 0)
                return QStringLiteral("Heute");
            return QString::fromUtf8(source);
        }
        bool isEmpty() const override { return false; }
    } german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    EXPECT_EQ(LoadString(StringId::Today), QStringLiteral("Heute"));
    EXPECT_EQ(LoadString(StringId::Tomorrow), QStringLiteral("Tomorrow"));
    QCoreApplication::removeTranslator(&german);
}

} // namespace
