/*
 * Runs the program's application object as a whole and checks what a user meets from start to
 * exit: which planner opens, which messages appear, how commands travel from the frame to a
 * section, when saving is asked about and when a reminder rings. A test puts its settings, files
 * and hooks in place first, then creates the app and calls InitInstance, because much of this is
 * read at the start. Messages go to a recorder that also gives the prepared answer. Dialogs that
 * would wait for a user are replaced by a callback, or answered by a timer that fires inside the
 * dialog's own event loop.
 */
#include "app/empty_planner.h"
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/command_router_messages.h"
#include "binder/tessarine_view.h"
#include "content/diary_themes_fixture.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "datetime/fields/time_field.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/event_details_page.h"
#include "dialogs/event_reminder_page.h"
#include "dialogs/insert_diary_theme_dialog.h"
#include "platform/setting_entries.h"
#include "reminders/alarm_test_support.h"
#include "reminders/desktop_notification.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_check.h"
#include "resources/commands.h"
#include "sections/diary/diary_theme_command.h"
#include "sections/exchange/exchange_commands.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives each test a temporary folder and a message recorder, and clears the settings that steer
// the start. The recorder collects texts for the whole test, so a test that starts two apps, or
// asks twice, sees the sum.
class AppTest : public ::testing::Test {
protected:
    // The alarm takes keys at once here; the guard has its own test.
    ScopedHook<SetAlarmKeyGuardForTesting> keyGuard_{0};
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Settings outlast an app, so a file or window placement left by an earlier one would
        // otherwise decide what the next start opens and where.
        Settings::Remove(Settings::kLastUsedFile);
        Settings::Remove(Settings::kFramePlacement);
    }

    // A planner file written by the document itself.
    QString MakePlanner(const QString& name) { return WriteEmptyPlanner(dir_.filePath(name)); }

    MessageRecorder recorder_;
    QTemporaryDir dir_;
};

// Both files are sound planners, so the named one is taken because it has priority and not because
// the other failed to open.
TEST_F(AppTest, CommandLineFileWinsOverTheLastUsedFile) {
    const QString last = MakePlanner(QStringLiteral("Last.zmt"));
    const QString named = MakePlanner(QStringLiteral("Named.zmt"));
    Settings::WriteString(Settings::kLastUsedFile, last);
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({named}, QSize(1024, 768)));
    EXPECT_EQ(app.Document()->PathName(), named);
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as written,
    // whether or not the document is modified.
    EXPECT_EQ(app.Frame()->windowTitle(), QStringLiteral("Zemrik Tessarine - Named.zmt[*]"));
    // value(0) gives an empty string when the list is empty, so a missing entry fails the
    // comparison without an invalid access.
    EXPECT_EQ(app.RecentFiles().Files().value(0), named);
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

TEST_F(AppTest, TheLastUsedFileIsOpenedWhenReadable) {
    const QString last = MakePlanner(QStringLiteral("Last.zmt"));
    Settings::WriteString(Settings::kLastUsedFile, last);
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    EXPECT_EQ(app.Document()->PathName(), last);
    EXPECT_EQ(app.View()->CurrentSection(), SectionId::Diary);
}

TEST_F(AppTest, AnUnreadableLastUsedFileGivesANewDocumentSilently) {
    // The path lies in the test's folder but no file was ever written there.
    Settings::WriteString(Settings::kLastUsedFile, dir_.filePath(QStringLiteral("gone.zmt")));
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    EXPECT_TRUE(app.Document()->PathName().isEmpty());
    EXPECT_EQ(app.Frame()->windowTitle(), QStringLiteral("Zemrik Tessarine - Untitled[*]"));
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

// Another running copy holds the file: this copy starts with a new document and says nothing.
TEST_F(AppTest, ALastUsedFileThatAnotherCopyHoldsGivesANewDocumentSilently) {
    const QString last = MakePlanner(QStringLiteral("Last.zmt"));
    Settings::WriteString(Settings::kLastUsedFile, last);
    // This document stands in for the other running copy. It is declared before the app and so
    // holds the file during the whole start.
    CTessarineDoc other;
    other.Open(last);
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    EXPECT_TRUE(app.Document()->PathName().isEmpty());
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

// A damaged last file shows its message once, then the program goes on with a new document; the file is
// left as it was and is not opened again at the next start.
TEST_F(AppTest, ADamagedLastUsedFileShowsItsMessageThenGivesANewDocument) {
    const QString path = dir_.filePath(QStringLiteral("notes.zmt"));
    // Kept in a variable because the same bytes are compared with the file once the app has gone.
    const QByteArray bytes(
        "these are not the planner's bytes, just some text that a user saved with the wrong name");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed before the start, so that the bytes are on disk and the test's own handle is out of
    // the way.
    file.close();
    Settings::WriteString(Settings::kLastUsedFile, path);
    {
        CTessarineApp app;
        ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
        ASSERT_EQ(recorder_.Texts().size(), 1);
        EXPECT_EQ(recorder_.Texts()[0], QStringLiteral("Unexpected file format."));
        EXPECT_TRUE(app.Document()->PathName().isEmpty());
        EXPECT_FALSE(app.RecentFiles().Files().contains(path));
        // The emptied setting is what keeps the next start from trying the damaged file again.
        EXPECT_TRUE(Settings::ReadString(Settings::kLastUsedFile).isEmpty());
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    file.close();
    CTessarineApp next;
    ASSERT_TRUE(next.InitInstance({}, QSize(1024, 768)));
    // The recorder still holds the message from the first start. A count of 1 therefore means that
    // the second start added none.
    EXPECT_EQ(recorder_.Texts().size(), 1);
}

TEST_F(AppTest, ACompoundFileLibraryThatCannotStartEndsWithMessage100) {
    CTessarineApp app;
    // Must be set before InitInstance, which runs the starter and returns false when it fails.
    app.SetCompoundFileStarter([] { return false; });
    EXPECT_FALSE(app.InitInstance({}, QSize(1024, 768)));
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_TRUE(recorder_.Texts()[0].startsWith(QStringLiteral("OLE initialization failed.")));
}

// On the 640 by 480 screen the window starts maximized, with a smaller rectangle kept for when it
// is restored. On 1024 by 768 it is 800 by 600 and centred: (1024 - 800) / 2 = 112 from the left
// and (768 - 600) / 2 = 84 from the top, which gives 912 and 684 for the far edges.
TEST_F(AppTest, FirstStartPlacementFollowsTheScreen) {
    CTessarineApp small;
    ASSERT_TRUE(small.InitInstance({}, QSize(640, 480)));
    EXPECT_EQ(small.Placement().showCommand, ShowCommand::Maximized);
    EXPECT_EQ(small.Placement().normal, Rect(0, 0, 584, 410));
    CTessarineApp large;
    ASSERT_TRUE(large.InitInstance({}, QSize(1024, 768)));
    EXPECT_EQ(large.Placement().showCommand, ShowCommand::Normal);
    EXPECT_EQ(large.Placement().normal, Rect(112, 84, 912, 684));
}

TEST_F(AppTest, EachSectionLoadsItsRibbonIntoTheFrame) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    // The program opens in the Diary, so its ribbon is there before any switch.
    EXPECT_EQ(app.Frame()->RibbonToolbarId(), 133);
    // The Diary comes last for two reasons: its ribbon is seen to come back after the others, and
    // the Previous Section steps below start from it.
    const std::pair<SectionId, int> ribbons[] = {{SectionId::Calendar, 218},
                                                 {SectionId::Tasks, 219},
                                                 {SectionId::Addresses, 179},
                                                 {SectionId::Supplements, 102},
                                                 {SectionId::Diary, 133}};
    for (const auto& [section, ribbon] : ribbons) {
        app.View()->SwitchToSection(section);
        EXPECT_EQ(app.Frame()->RibbonToolbarId(), ribbon) << IndexOf(section);
    }
    // Tab reaches the view through the frame's command chain as well.
    app.Frame()->Router().Execute(Cmd::PreviousSection);
    EXPECT_EQ(app.View()->CurrentSection(), SectionId::Calendar);
    // From the Calendar the step goes round to the Supplements at the other end.
    app.Frame()->Router().Execute(Cmd::PreviousSection);
    EXPECT_EQ(app.View()->CurrentSection(), SectionId::Supplements);
}

TEST_F(AppTest, ImportAndExportReachTheAddressesThroughTheFramesCommandChain) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    ASSERT_NE(app.Exchange(), nullptr);
    int asked = 0;
    // The empty name means that the user cancelled. The move to the Addresses is still expected,
    // since it does not depend on a file being chosen.
    app.Exchange()->SetFileDialog([&](bool, const QString&) {
        ++asked;
        return QString(); // cancelled
    });
    for (int id : {Cmd::Import, Cmd::Export}) {
        // Back to the Diary in each round; otherwise the second command would already find the
        // Addresses open and prove nothing.
        app.View()->SwitchToSection(SectionId::Diary);
        EXPECT_TRUE(app.Frame()->Router().Update(id).enabled) << id;
        EXPECT_TRUE(app.Frame()->Router().Execute(id)) << id;
        EXPECT_EQ(app.View()->CurrentSection(), SectionId::Addresses) << id;
    }
    EXPECT_EQ(asked, 2);
}

// The program's documents get their holiday sets: a new one the default set, shown as theme entries and
// still unmodified; Insert Diary Theme reaches the Diary from any section through the frame's chain.
TEST_F(AppTest, ANewPlannerShowsItsHolidaysAndTheThemeCommandWorksFromAnySection) {
    // The folder and its holiday file have to exist before the app starts, since the new document
    // takes its holidays during InitInstance.
    themetest::ThemeFolders folders;
    themetest::ThemeFolders::Write(folders.Holidays(), "United Kingdom",
                                   {{"Christmas Day", MakeTime(25, 12, 1996)}});
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    CTessarineDoc& doc = *app.Document();
    EXPECT_EQ(doc.HolidayNames(), QStringList{"United Kingdom"});
    EXPECT_EQ(themetest::Descriptions(doc.Diary(), true), QStringList{"Christmas Day"});
    // The holiday entries are added to the diary without counting as a change by the user, so
    // closing an untouched new planner raises no question.
    EXPECT_FALSE(doc.IsModified());

    int dialogs = 0;
    // This runner is set for the whole process and not on the app. It holds a local counter by
    // reference, so it is taken out again right after the command.
    SetDiaryThemeDialogRunner([&](CInsertDiaryThemeDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    // Starts outside the Diary, so that the section check at the end shows a real change.
    app.View()->SwitchToSection(SectionId::Tasks);
    EXPECT_TRUE(app.Frame()->Router().Execute(Cmd::InsertDiaryTheme));
    SetDiaryThemeDialogRunner({});
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(app.View()->CurrentSection(), SectionId::Diary);
    EXPECT_TRUE(recorder_.Texts().isEmpty());
}

TEST_F(AppTest, ClosingAModifiedDocumentAsksToSaveIt) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    app.Document()->SetModifiedFlag();
    // The answer is set before the close, because the question is asked and answered within that
    // call. Cancel makes close() return false and leaves the frame open, so the same frame can be
    // closed again with No.
    recorder_.Answer(QMessageBox::Cancel);
    EXPECT_FALSE(app.Frame()->close());
    ASSERT_EQ(recorder_.Texts().size(), 1);
    EXPECT_EQ(recorder_.Texts()[0], QStringLiteral("Save changes to Untitled?"));
    recorder_.Answer(QMessageBox::No);
    EXPECT_TRUE(app.Frame()->close());
}

TEST_F(AppTest, SavingAnUntitledDocumentAsksForItsName) {
    CTessarineApp app;
    // The name has no extension on purpose: the app is expected to add ".zmt" before it saves.
    const QString target = dir_.filePath(QStringLiteral("Mine"));
    // One callback serves both opening and saving, and its first argument tells which. An
    // unexpected request to open gets an empty name, which counts as cancelled.
    app.SetFileDialog([&](bool save, const QString&) { return save ? target : QString(); });
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    app.Document()->SetModifiedFlag();
    recorder_.Answer(QMessageBox::Yes);
    // True means that the caller may go on. Here that takes the whole chain: the answer Yes, a
    // name from the file dialog and a completed save.
    EXPECT_TRUE(app.SaveModified());
    EXPECT_EQ(app.Document()->PathName(), target + QStringLiteral(".zmt"));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral(".zmt")));
}

TEST_F(AppTest, ADroppedFileOpensAfterTheSaveQuestion) {
    const QString dropped = MakePlanner(QStringLiteral("Dropped.zmt"));
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    app.Document()->SetModifiedFlag();
    recorder_.Answer(QMessageBox::Cancel);
    app.OnDropFile(dropped);
    EXPECT_TRUE(app.Document()->PathName().isEmpty()) << "cancelling the question keeps the document";
    recorder_.Answer(QMessageBox::No);
    app.OnDropFile(dropped);
    EXPECT_EQ(app.Document()->PathName(), dropped);
    // Cancel left the document modified, so the second drop asked again: one question for each
    // drop.
    EXPECT_EQ(recorder_.Texts().size(), 2);
}

TEST_F(AppTest, RecentFilesSurviveARestartNewestFirst) {
    const QString a = MakePlanner(QStringLiteral("A.zmt"));
    const QString b = MakePlanner(QStringLiteral("B.zmt"));
    {
        CTessarineApp app;
        // A is opened from the command line and B afterwards in the running program, so both ways
        // of opening must add to the list.
        ASSERT_TRUE(app.InitInstance({a}, QSize(1024, 768)));
        app.OpenDocumentFile(b);
    }
    // A separate list, loaded after the app has gone, sees only what was stored.
    RecentFileList list;
    list.Load();
    // At least two and not exactly two: the fixture does not clear the list, so older entries may
    // follow these.
    ASSERT_GE(list.Files().size(), 2);
    EXPECT_EQ(list.Files()[0], b);
    EXPECT_EQ(list.Files()[1], a);
}

// The setting is read when the program starts; switched off, the window's timer never shows a due
// reminder. With the setting on, the same timer run shows it, so the document really holds one due. A
// command-line mode never shows it either: no one is there to answer the alarm.
TEST_F(AppTest, ReminderCheckingSetToZeroNeverRaisesTheAlarm) {
    // The event starts at the very minute the clock shows and is reminded 0 minutes ahead, so it
    // is due from the first timer run.
    const TimeValue due = MakeTime(3, 6, 1996, 10, 17);
    ScopedTestClock clock(due);
    SoundRecorder sound;
    // A destructor does the cleaning up, so the setting is removed even when an ASSERT leaves the
    // test early.
    struct Restore {
        ~Restore() { Settings::Remove(Settings::kReminderChecking); }
    } restore;
    int notifications = 0;
    ScopedHook<SetDesktopNotifierForTesting> notifier{
        [&](const QString&, const QString&) { ++notifications; }};
    int alarms = 0;
    // The hook runs before the alarm waits for input. The timer it queues fires inside the alarm's
    // event loop and sends Escape, which is taken at once because the fixture sets the key guard
    // to 0. Tying the timer to the dialog drops it if the dialog goes first.
    ScopedHook<SetAlarmDialogHookForTesting> alarmHook{[&](CReminderAlarmDialog& dialog) {
        ++alarms;
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }};
    // The middle case is the control: with the same event and the same timer runs, only the
    // setting or the mode differs from the two silent cases.
    const struct {
        int setting;
        bool commandLine;
        int alarms;
    } cases[] = {{0, false, 0}, {1, false, 1}, {1, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine ? "command line" : "window");
        alarms = 0;
        notifications = 0;
        // Written before the app is created, as a change after InitInstance would come too late.
        Settings::WriteInt(Settings::kReminderChecking, c.setting);
        CTessarineApp app;
        app.SetCommandLineMode(c.commandLine);
        ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
        AddEvent(*app.Document(), QStringLiteral("Dentist"), due, 0);
        // Three runs and not one: in the control case the alarm must ring on one of them and then
        // stay quiet, giving 1 and not 3.
        for (int run = 0; run < 3; ++run)
            app.Frame()->OnTimer();
        EXPECT_EQ(alarms, c.alarms) << "ReminderChecking " << c.setting;
        // A reminder that rang is no longer waiting, so the list is empty exactly in the case
        // where an alarm is expected. In the silent cases it is still there, which shows that it
        // was held back and not lost.
        EXPECT_EQ(app.Document()->Reminders().empty(), c.alarms > 0) << "ReminderChecking " << c.setting;
        if (c.alarms == 0) {
            EXPECT_EQ(notifications, 0);
        }
        app.Document()->SetModifiedFlag(false);
    }
}

// Fills in the sheet as a person would: "Dentist" at 10:05, reminded 5 minutes ahead with the first sound
// after "(none)". Returns that sound's name.
QString FillInDentist(CDiaryEventDialog& sheet) {
    CEventDetailsPage* details = sheet.Details();
    details->DescriptionField()->setPlainText(QStringLiteral("Dentist"));
    details->StartTimeField()->setText(QStringLiteral("10:05"));
    // The reminder controls are on the second page, which has to be in front before the sound list
    // can take the focus and the key.
    sheet.SetActivePage(1);
    CEventReminderPage* reminder = sheet.ReminderPage();
    reminder->ReminderOnButton()->click();
    reminder->CountField()->setValue(5);
    QComboBox* sounds = reminder->SoundList();
    sounds->setFocus();
    // One step down from "(none)" reaches the first real sound, as a user would with the keyboard.
    QTest::keyClick(sounds, Qt::Key_Down);
    // Read while the sheet is still open, before OK closes it.
    const QString chosen = sounds->currentText();
    sheet.OkButton()->click();
    return chosen;
}

// What a person does: Ctrl+D in the Diary at 9:58, an event at 10:05 with a reminder 5 minutes ahead and
// a sound; the window's timer then stays quiet until 10:00 and rings with that sound.
TEST_F(AppTest, AReminderSetInTheSheetRingsWhenItsTimeComes) {
    // The times fit together: the event at 10:05 less 5 minutes gives 10:00, two minutes after the
    // clock's start. The timer is run at 9:58, 9:59 and 10:00, and only the last may ring.
    ScopedTestClock clock(MakeTime(3, 6, 1996, 9, 58));
    SoundRecorder sound;
    QTemporaryDir sounds;
    ASSERT_TRUE(sounds.isValid());
    // Creates an empty file; the temporary QFile closes it at the end of the statement. An empty
    // one is enough, because the sheet lists sounds by file name without the extension and the
    // recorder only notes the path to be played.
    QFile(sounds.filePath(QStringLiteral("Chime.wav"))).open(QIODevice::WriteOnly);
    Settings::WriteString(Settings::kSoundsPath, sounds.path());
    // A planner without holidays, so that the diary holds only the event made here.
    Settings::WriteString(Settings::kDefaultNationalHoliday, QString());
    // Puts both settings back however the test ends, so that later tests do not look for sounds in
    // a folder that has been deleted.
    struct Restore {
        ~Restore() {
            Settings::Remove(Settings::kSoundsPath);
            Settings::Remove(Settings::kDefaultNationalHoliday);
        }
    } restore;
    ScopedHook<SetDesktopNotifierForTesting> notifier{[](const QString&, const QString&) {}};
    QStringList alarms;
    ScopedHook<SetAlarmDialogHookForTesting> alarmHook{[&](CReminderAlarmDialog& dialog) {
        // Notes the time of each alarm, then lets Escape close it from inside its own event loop.
        alarms << QStringLiteral("%1").arg(Now());
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }};
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    QString chosenSound;
    // Queued before the command, because Execute returns only when the sheet has closed. If no
    // sheet is open when the timer fires, the ASSERT leaves the lambda and the event count below
    // fails.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<CDiaryEventDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        chosenSound = FillInDentist(*sheet);
        if (sheet->isVisible())
            sheet->reject(); // whatever went wrong, the test goes on rather than waiting on the sheet
    });
    app.Frame()->Router().Execute(Cmd::InsertDiaryEvent);
    // Exactly one event, which depends on the default holiday set being switched off above.
    ASSERT_EQ(app.Document()->Diary().size(), 1);
    EXPECT_TRUE(app.Document()->IsModified());
    app.Frame()->OnTimer();
    clock.Set(MakeTime(3, 6, 1996, 9, 59));
    app.Frame()->OnTimer();
    EXPECT_TRUE(alarms.isEmpty());
    clock.Set(MakeTime(3, 6, 1996, 10, 0));
    app.Frame()->OnTimer();
    EXPECT_EQ(alarms.size(), 1);
    // Guards the call to last() below, which must not be made on an empty list.
    ASSERT_FALSE(sound.played.isEmpty());
    EXPECT_EQ(chosenSound, QStringLiteral("Chime"));
    // The sheet showed just "Chime"; the reminder must have turned that back into the full path in
    // the sounds folder.
    EXPECT_EQ(sound.played.last(), sounds.filePath(QStringLiteral("Chime.wav")));
    app.Document()->SetModifiedFlag(false);
}

TEST_F(AppTest, CtrlQQuitsAsFileExitDoes) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1024, 768)));
    app.Frame()->show();
    app.Frame()->activateWindow();
    // A keyboard shortcut is matched only in the active window, so the key must not be sent before
    // the frame is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.Frame()));
    QTest::keyClick(app.View(), Qt::Key_Q, Qt::ControlModifier);
    // The document is unmodified, so no save question comes between the key and the closing of the
    // frame.
    EXPECT_FALSE(app.Frame()->isVisible());
}

} // namespace
