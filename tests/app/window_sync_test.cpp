// Syncing from the window: Sync Now on the real window with its own thread, against a real server and a
// real keyring, while the window goes on answering; what a sync brings in, and when it is saved.
#include "dav_server.h"

#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "app/window_sync.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/tessarine_doc.h"
#include "datetime/time_value.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "support/message_recorder.h"
#include "support/secret_service.h"
#include "sync/password_vault.h"
#include "sync/sync_accounts.h"
#include "sync/sync_state.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QStringList Lines(const CTessarineDoc& doc) {
    QStringList lines;
    for (int i = 0; i < doc.Diary().size(); ++i)
        lines << doc.Diary().EventAt(i)->Description();
    lines.sort();
    return lines;
}

void Add(CTessarineDoc& doc, const QString& text, int day) {
    DiaryEventFields fields;
    fields.description = text;
    fields.date = MakeTime(day, 3, 2027);
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
}

class WindowSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SecretService::Start());
        ASSERT_TRUE(server_.Start());
        calendar_ = server_.MakeCalendar(QStringLiteral("diary"));
        Settings::Write(Settings::kSyncOnOpen, false);
        Settings::Write(Settings::kSyncOnSave, false);
    }
    void TearDown() override {
        app_.reset();
        SyncAccounts::Store({});
        for (const auto* entry : {&Settings::kSyncOnOpen, &Settings::kSyncOnSave})
            Settings::Remove(*entry);
    }

    // An account with the calendar chosen, and its password in the keyring.
    void SetUpAccount(const QString& password) {
        const SyncAccount account{server_.Root(), server_.User(), calendar_, {}};
        SyncAccounts::Store({account});
        QString failure;
        ASSERT_TRUE(PasswordVault::Store(account.Key(), password, failure)) << failure.toStdString();
    }
    // A planner file holding `count` events of its own, opened in the window.
    void Open(int count) {
        CTessarineDoc doc;
        for (int i = 0; i < count; ++i)
            Add(doc, QStringLiteral("Here %1").arg(i, 4, 10, QLatin1Char('0')), 1 + i % 28);
        doc.SaveAs(planner_);
        doc.Close();
        app_ = std::make_unique<CTessarineApp>();
        ASSERT_TRUE(app_->InitInstance({planner_}, QSize(1024, 768)));
        app_->Sync()->SetTimeout(20000);
    }
    // Runs Sync Now and waits for it; the number of times the window's event loop turned meanwhile.
    int SyncNow(const std::function<void()>& during = {}) {
        QSignalSpy finished(app_->Sync(), &WindowSync::Finished);
        int turns = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
        ticker.start(10);
        app_->Frame()->Router().Execute(Cmd::SyncNow);
        if (during)
            during();
        EXPECT_TRUE(finished.wait(120000) || finished.count() > 0);
        // A sync asked for again (the planner changed meanwhile) ends too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !app_->Sync()->IsSyncing(); }, 120000));
        return turns;
    }
    QStringList There() const {
        QStringList summaries;
        for (const QString& row : server_.List(calendar_))
            summaries << row.section(u'\t', 1);
        summaries.sort();
        return summaries;
    }

    MessageRecorder recorder_;
    DavServer server_;
    QUrl calendar_;
    QTemporaryDir dir_;
    QString planner_ = dir_.filePath("Planner.zmt");
    std::unique_ptr<CTessarineApp> app_;
};

// The first sync of a planner of a few thousand events: the window keeps answering, the status bar shows
// the sync under way and then its time, and the planner, which had no unsaved changes, is saved with what
// came in.
TEST_F(WindowSyncTest, TheWindowAnswersDuringALargeSync) {
    SetUpAccount(server_.Password());
    ASSERT_TRUE(server_.PhoneBatch({{"add", calendar_.toString(), "phone-1", "Dentist", "20270310"}}));
    Open(1000);
    bool showedProgress = false;
    const int turns = SyncNow([&] { showedProgress = !app_->Sync()->Progress()->isHidden(); });
    EXPECT_TRUE(showedProgress);
    EXPECT_GT(turns, 20); // a sync that blocked the window would let it turn once at most
    EXPECT_TRUE(app_->Sync()->Progress()->isHidden());
    EXPECT_TRUE(app_->Sync()->StatusLabel()->text().startsWith("Synced at"))
        << app_->Sync()->StatusLabel()->text().toStdString();
    EXPECT_TRUE(recorder_.requests.empty());
    EXPECT_EQ(app_->Document()->Diary().size(), 1001);
    EXPECT_FALSE(app_->Document()->IsModified());
    EXPECT_EQ(There().size(), 1001);
    // Saved with the result, and what the sync remembers beside it.
    CTessarineDoc saved;
    saved.Open(planner_, PlannerFile::Access::Read);
    EXPECT_EQ(saved.Diary().size(), 1001);
    EXPECT_TRUE(QFile::exists(SyncState::PathFor(planner_)));
}

// An edit made while the sync runs is not overwritten by its result: the window syncs again, and both
// sides end with everything.
TEST_F(WindowSyncTest, AnEditDuringTheSyncIsKeptAndSynced) {
    SetUpAccount(server_.Password());
    ASSERT_TRUE(server_.PhoneBatch({{"add", calendar_.toString(), "phone-1", "Dentist", "20270310"}}));
    Open(300);
    SyncNow([&] {
        Add(*app_->Document(), "Typed meanwhile", 12);
        app_->Document()->SetModifiedFlag(true);
    });
    EXPECT_TRUE(Lines(*app_->Document()).contains("Typed meanwhile"));
    EXPECT_TRUE(Lines(*app_->Document()).contains("Dentist"));
    EXPECT_EQ(app_->Document()->Diary().size(), 302);
    EXPECT_TRUE(There().contains("Typed meanwhile"));
    EXPECT_EQ(There().size(), 302);
    // The planner had unsaved changes: it stays modified, and the state waits for the save.
    EXPECT_TRUE(app_->Document()->IsModified());
    EXPECT_FALSE(QFile::exists(SyncState::PathFor(planner_)));
    ASSERT_TRUE(app_->DoSave(false));
    EXPECT_TRUE(QFile::exists(SyncState::PathFor(planner_)));
    // Nothing is sent twice by the next sync.
    SyncNow();
    EXPECT_EQ(There().size(), 302);
    EXPECT_EQ(app_->Document()->Diary().size(), 302);
}

// A server that refuses: Sync Now says why and what to do; the planner is as it was.
TEST_F(WindowSyncTest, ARefusalIsShownAndChangesNothing) {
    QUrl stopped = calendar_;
    stopped.setPort(1);
    QUrl missing = calendar_;
    missing.setPath("/phone/nothing/");
    struct Case {
        const char* name;
        QUrl calendar;
        QString password;
        const char* says;
    };
    const Case cases[] = {
        {"wrong password", calendar_, "wrong", "(401)"},
        {"no server", stopped, server_.Password(), "cannot be reached"},
        {"no calendar there", missing, server_.Password(), "(404)"},
    };
    Open(3);
    QFile file(planner_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (server_.IsXandikos() && c.password == "wrong")
            continue; // it serves without passwords
        recorder_.requests.clear();
        const SyncAccount account{server_.Root(), server_.User(), c.calendar, {}};
        SyncAccounts::Store({account});
        QString failure;
        ASSERT_TRUE(PasswordVault::Store(account.Key(), c.password, failure));
        SyncNow();
        ASSERT_EQ(recorder_.requests.size(), 1u);
        const QString said = recorder_.requests[0].text;
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_FALSE(said.contains("wrong"));
        EXPECT_TRUE(app_->Sync()->StatusLabel()->text().contains(c.says));
        EXPECT_FALSE(app_->Document()->IsModified());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
        EXPECT_FALSE(QFile::exists(SyncState::PathFor(planner_)));
        EXPECT_FALSE(app_->FrameTitle().contains("wrong"));
    }
}

// An account's address book gets the addresses, its calendar the diary, in one Sync Now.
TEST_F(WindowSyncTest, CalendarAndAddressBookSyncTogether) {
    const QUrl book = server_.MakeAddressBook(QStringLiteral("contacts"));
    ASSERT_TRUE(book.isValid() && !book.isEmpty());
    ASSERT_TRUE(server_.PhoneBatch({{"add", calendar_.toString(), "phone-1", "Dentist", "20270310"},
                                    {"add-card", book.toString(), "card-1", "Ada Lovelace"}}));
    const SyncAccount account{server_.Root(), server_.User(), calendar_, book};
    SyncAccounts::Store({account});
    QString failure;
    ASSERT_TRUE(PasswordVault::Store(account.Key(), server_.Password(), failure));
    Open(1);
    SyncNow();
    EXPECT_TRUE(recorder_.requests.empty());
    EXPECT_EQ(app_->Document()->Addresses().size(), 1);
    EXPECT_TRUE(Lines(*app_->Document()).contains("Dentist"));
    EXPECT_EQ(server_.List(calendar_).size(), 2);
}

// A dialog open over the window may hold one of the planner's records: the result waits until it closes.
TEST_F(WindowSyncTest, TheResultWaitsForAnOpenDialog) {
    SetUpAccount(server_.Password());
    ASSERT_TRUE(server_.PhoneBatch({{"add", calendar_.toString(), "phone-1", "Dentist", "20270310"}}));
    Open(1);
    QDialog sheet(app_->Frame());
    sheet.setWindowModality(Qt::ApplicationModal);
    sheet.show();
    QSignalSpy finished(app_->Sync(), &WindowSync::Finished);
    app_->Frame()->Router().Execute(Cmd::SyncNow);
    QTest::qWait(3000);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(Lines(*app_->Document()).contains("Dentist"));
    sheet.close();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(Lines(*app_->Document()).contains("Dentist"));
}

// Sync Now with nothing to sync with says where to set it up; opening a planner syncs when asked to.
TEST_F(WindowSyncTest, WhenItSyncsOnItsOwn) {
    Open(1);
    app_->Frame()->Router().Execute(Cmd::SyncNow);
    ASSERT_EQ(recorder_.requests.size(), 1u);
    EXPECT_TRUE(recorder_.requests[0].text.contains("File > Accounts"));
    EXPECT_FALSE(app_->Sync()->IsSyncing());

    SetUpAccount(server_.Password());
    ASSERT_TRUE(server_.PhoneBatch({{"add", calendar_.toString(), "phone-1", "Dentist", "20270310"}}));
    Settings::Write(Settings::kSyncOnOpen, true);
    QSignalSpy finished(app_->Sync(), &WindowSync::Finished);
    ASSERT_TRUE(app_->OpenDocumentFile(planner_));
    EXPECT_TRUE(app_->Sync()->IsSyncing());
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(Lines(*app_->Document()).contains("Dentist"));
    EXPECT_EQ(recorder_.requests.size(), 1u); // a sync of its own shows no message

    // Saving sends what was typed since.
    Settings::Write(Settings::kSyncOnSave, true);
    Add(*app_->Document(), "Typed here", 12);
    app_->Document()->SetModifiedFlag(true);
    ASSERT_TRUE(app_->DoSave(false));
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(There().contains("Typed here"));
    EXPECT_FALSE(app_->Document()->IsModified());
}

} // namespace
