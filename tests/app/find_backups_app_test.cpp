// Find and Revert to Backup through the real window: the Find dialog answered by the test turns the binder
// to the record chosen and selects it, Find Next goes round the results, and each save keeps a backup that
// Revert to Backup brings back without writing anything until the user saves.
#include "app/find_commands.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/item_selection.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_file.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "dialogs/find_dialog.h"
#include "dialogs/revert_backup_dialog.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "support/message_recorder.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <utime.h>

namespace {

// The planner has one record each in the diary, the tasks and the addresses, with words chosen to
// differ in case and accents. The program is not started here: each test calls Start() when its
// settings are ready.
class FindAndBackups : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Settings::Remove(Settings::kLastUsedFile);
        // The tests look at the section and the selection straight after a command, with no
        // turning page to wait for.
        Settings::WriteInt(Settings::kAnimatePages, 0);
        planner_ = dir_.filePath(QStringLiteral("Binder.zmt"));
        CTessarineDoc doc;
        DiaryEventFields lunch;
        lunch.description = QStringLiteral("Lunch with Renée at the Café");
        lunch.date = MakeTime(3, 4, 2026);
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(lunch, nullptr));
        DiaryEventFields call;
        // Given no date, which the result list later shows as "(no due date)".
        call.description = QStringLiteral("Call the CAFE about the booking");
        doc.Tasks().Insert(std::make_unique<CTask>(call, false));
        AddressFields renee;
        renee.texts[AddressFields::FirstName] = QStringLiteral("RENEE");
        renee.texts[AddressFields::LastName] = QStringLiteral("Dubois");
        doc.Addresses().Insert(std::make_unique<CAddress>(renee));
        doc.SaveAs(planner_);
        doc.Close();
    }
    void TearDown() override {
        // The backups' folder is asked for and removed by name, not left to the removal of dir_,
        // so that no test finds the backups of another.
        QDir(CTessarineApp::BackupsOf(planner_).Folder()).removeRecursively();
        Settings::Remove(Settings::kBackupCount);
    }

    std::unique_ptr<CTessarineApp> Start() {
        auto app = std::make_unique<CTessarineApp>();
        EXPECT_TRUE(app->InitInstance({planner_}, QSize(1024, 768)));
        return app;
    }
    // Null when the view has no page pair as well as when nothing is selected.
    static const CItem* Selected(const CTessarineApp& app) {
        return app.View()->Pair() ? app.View()->Pair()->Selection().Item() : nullptr;
    }
    // Serves tasks too, as the cast also succeeds for a CTask. For an address, or with nothing
    // selected, the text is empty.
    static QString SelectedText(const CTessarineApp& app) {
        const auto* event = dynamic_cast<const CDiaryEvent*>(Selected(app));
        return event ? event->Description() : QString();
    }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
    QString planner_;
};

TEST_F(FindAndBackups, FindTurnsToTheChosenRecordAndFindNextGoesRound) {
    std::unique_ptr<CTessarineApp> app = Start();
    QStringList listed;
    // Has two uses: it is the result row the runner picks, and it tells the runner which opening
    // this is, 2 for the first and 1 for the second.
    int row = 2;
    app->Finder()->SetDialogRunner([&](CFindDialog& dialog) {
        // The second time the dialog opens on the last text, its results already listed.
        EXPECT_EQ(dialog.FindButton()->isEnabled(), row == 1);
        EXPECT_EQ(dialog.Results()->topLevelItemCount(), row == 1 ? 2 : 0);
        // Written with an accent and in small letters, it still has to find "RENEE", and "Renée"
        // in the middle of a text.
        dialog.TextField()->setText(QStringLiteral("renée"));
        QTest::mouseClick(dialog.FindButton(), Qt::LeftButton);
        for (int i = 0; i < dialog.Results()->topLevelItemCount(); ++i)
            listed << dialog.Results()->topLevelItem(i)->text(0) + u'|' +
                          dialog.Results()->topLevelItem(i)->text(2);
        // With two results, row 2 does not exist: topLevelItem gives null, no row becomes current,
        // and the button has nothing to go to.
        dialog.Results()->setCurrentItem(dialog.Results()->topLevelItem(row));
        QTest::mouseClick(dialog.GoToButton(), Qt::LeftButton);
        // Hands back what exec() would have returned, so the command goes on as after a real
        // dialog.
        return dialog.result();
    });
    // Searching for "renée": the diary event, and the address whose first name is "RENEE".
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::Find));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Diary|Lunch with Renée at the Café"),
                                   QStringLiteral("Addresses|RENEE")}));
    EXPECT_EQ(app->View()->CurrentSection(), SectionId::Diary) << "a row beyond the list goes nowhere";

    // The runner appends to the list at each opening.
    listed.clear();
    row = 1;
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::Find));
    EXPECT_EQ(app->View()->CurrentSection(), SectionId::Addresses);
    const auto* address = dynamic_cast<const CAddress*>(Selected(*app));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->Text(AddressFields::LastName), QStringLiteral("Dubois"));
    EXPECT_TRUE(app->View()->Pair()->IsItemShown(address));

    // F3: round from the last result to the first, searched afresh.
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::FindNext));
    // The address was the second of two results, so the next one is the first, the diary event.
    EXPECT_EQ(app->View()->CurrentSection(), SectionId::Diary);
    EXPECT_EQ(SelectedText(*app), QStringLiteral("Lunch with Renée at the Café"));
    EXPECT_EQ(app->View()->Pair()->Selection().Date(), MakeTime(3, 4, 2026));
    EXPECT_TRUE(app->View()->Pair()->IsItemShown(Selected(*app)));
}

// With no text searched for yet, Find Next has to open the dialog; afterwards it works from the
// remembered text.
TEST_F(FindAndBackups, FindNextWithoutASearchOpensFindAndReportsNothingFound) {
    std::unique_ptr<CTessarineApp> app = Start();
    int opened = 0;
    app->Finder()->SetDialogRunner([&](CFindDialog& dialog) {
        ++opened;
        dialog.TextField()->setText(QStringLiteral("booking"));
        dialog.Search();
        EXPECT_EQ(dialog.Results()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog.Results()->topLevelItem(0)->text(1), QStringLiteral("(no due date)"));
        // The dialog is dismissed after the search, and the text must be remembered all the same.
        // The cast gives the function the int that result() returns elsewhere.
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::FindNext));
    EXPECT_EQ(opened, 1);
    // The text is remembered: F3 now turns to the task without the dialog.
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::FindNext));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(app->View()->CurrentSection(), SectionId::Tasks);
    EXPECT_EQ(SelectedText(*app), QStringLiteral("Call the CAFE about the booking"));

    // Once the task is gone, F3 says so.
    app->Document()->Tasks().Clear();
    // The task was taken out of the document directly, so the view is set up afresh before the
    // next command uses it.
    app->View()->OnInitialUpdate();
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::FindNext));
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("\"booking\"")))
        << recorder_.Texts()[0].toStdString();
}

TEST_F(FindAndBackups, EachSaveKeepsABackupAndRevertBringsOneBackUnsaved) {
    // Set before the program starts: three saves with room for two backups show the oldest being
    // dropped.
    Settings::WriteInt(Settings::kBackupCount, 2);
    std::unique_ptr<CTessarineApp> app = Start();
    CommandState state;
    // The command is enabled even without backups; choosing it then gives a message that names the
    // planner.
    ASSERT_TRUE(app->OnUpdateCommand(Cmd::RevertToBackup, state));
    EXPECT_TRUE(state.enabled);
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::RevertToBackup));
    ASSERT_EQ(recorder_.Texts().size(), 1) << "no backups yet";
    EXPECT_TRUE(recorder_.Texts()[0].contains(QStringLiteral("Binder.zmt")));

    // Three saves, each a second apart on disk: the versions replaced are kept, the last two of them.
    for (int save = 1; save <= 3; ++save) {
        // The stamp goes on the file about to be replaced. Save 1 thus keeps the original as 1
        // June with 1 address, save 2 the next as 2 June with 2, save 3 the next as 3 June with 3.
        // With room for two, 3 and 2 June remain.
        const qint64 stamp = QDateTime(QDate(2026, 6, save), QTime(10, 0)).toSecsSinceEpoch();
        const utimbuf times{stamp, stamp};
        ASSERT_EQ(::utime(QFile::encodeName(planner_).constData(), &times), 0);
        // Save n leaves 1 + n addresses.
        AddressFields added;
        added.texts[AddressFields::LastName] = QStringLiteral("Added %1").arg(save);
        app->Document()->Addresses().Insert(std::make_unique<CAddress>(added));
        // The address goes straight into the store, so the document is told by hand that it has
        // changed.
        app->Document()->SetModifiedFlag(true);
        ASSERT_TRUE(app->DoSave(false));
    }
    const std::vector<PlannerBackups::Backup> backups = CTessarineApp::BackupsOf(planner_).List();
    ASSERT_EQ(backups.size(), 2u);
    // The list runs from the newest to the oldest, and the dialog's rows follow it.
    EXPECT_EQ(backups[0].saved.date(), QDate(2026, 6, 3));
    EXPECT_EQ(backups[1].saved.date(), QDate(2026, 6, 2));
    // The file as save 3 left it, with four addresses; reverting must not touch it.
    const QByteArray saved = PlannerFile::ReadContents(planner_);

    // The oldest kept is the version saved on 2 June: the planner as it was after the first save.
    QStringList shown;
    app->SetRevertDialogRunner([&](CRevertToBackupDialog& dialog) {
        for (int i = 0; i < dialog.List()->count(); ++i)
            shown << dialog.List()->item(i)->text();
        // Row 1 is the older of the two, the version of 2 June.
        dialog.List()->setCurrentRow(1);
        QTest::mouseClick(dialog.RevertButton(), Qt::LeftButton);
        return dialog.result();
    });
    // Drops the "no backups yet" message from above, so that the check below sees just what
    // reverting asks.
    recorder_.requests.clear();
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::RevertToBackup));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("3 June 2026"))) << shown[0].toStdString();
    EXPECT_TRUE(recorder_.Texts().isEmpty()) << "nothing unsaved to ask about";
    // Modified and still under its own name: the version brought back reaches Binder.zmt with the
    // next save, and can be given up until then.
    EXPECT_TRUE(app->Document()->IsModified());
    EXPECT_EQ(app->Document()->PathName(), planner_);
    // The original address and "Added 1"; the file on disk has two more.
    EXPECT_EQ(app->Document()->Addresses().size(), 2);
    EXPECT_EQ(app->Document()->Tasks().size(), 1);
    EXPECT_EQ(PlannerFile::ReadContents(planner_), saved) << "nothing written until the user saves";
}

TEST_F(FindAndBackups, ADamagedBackupIsRefusedAndThePlannerStays) {
    std::unique_ptr<CTessarineApp> app = Start();
    // Nothing was edited; the flag alone makes the planner count as changed, and the save then
    // leaves the one backup needed here.
    app->Document()->SetModifiedFlag(true);
    ASSERT_TRUE(app->DoSave(false));
    const std::vector<PlannerBackups::Backup> backups = CTessarineApp::BackupsOf(planner_).List();
    ASSERT_EQ(backups.size(), 1u);
    QFile damaged(backups[0].path);
    // Overwrites the backup in place, so it is still listed but can no longer be read as a
    // planner.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("\x01\x02\x03 not a planner");
    damaged.close();
    app->SetRevertDialogRunner([](CRevertToBackupDialog& dialog) {
        // Accepts the dialog as it opens, without setting a row.
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(app->Frame()->Router().Execute(Cmd::RevertToBackup));
    ASSERT_EQ(recorder_.Texts().size(), 1);
    // The message came before anything was replaced: the document has its address and is not
    // marked as changed.
    EXPECT_EQ(app->Document()->Addresses().size(), 1);
    EXPECT_FALSE(app->Document()->IsModified());
}

} // namespace
