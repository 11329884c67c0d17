// Calendar subscriptions in the real window: a calendar served from this machine shows in the Diary as a
// theme entry, never goes into the planner file, and Insert > Calendar Subscriptions adds and removes one.
#include "app/main_frame.h"
#include "app/subscription_commands.h"
#include "app/tessarine_app.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/tessarine_doc.h"
#include "dialogs/subscriptions_dialog.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "support/loopback_http.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One all-day event on 15 March 2027. The tests look it up by its summary, "Term starts", and the
// first one turns the Diary to that same date, so the summary and the date here must stay in step
// with them.
const QByteArray kTerms =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//Terms 1.0//EN\r\n"
    "BEGIN:VEVENT\r\nUID:term-1@school.example\r\nDTSTAMP:20270101T000000Z\r\n"
    "DTSTART;VALUE=DATE:20270315\r\nSUMMARY:Term starts\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Goes through the diary from the first event and returns the first whose description matches
// exactly, or null. It doubles as the condition that the tests poll while the download is on its
// way.
CDiaryEvent* Find(const CTessarineDoc& doc, const QString& text) {
    for (int i = 0; i < doc.Diary().size(); ++i) {
        if (doc.Diary().EventAt(i)->Description() == text)
            return doc.Diary().EventAt(i);
    }
    return nullptr;
}

class SubscriptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(Settings::kLastUsedFile);
        // The subscribed calendars are shared by the whole process and outlive a test. They are
        // emptied before and after, so that an entry fetched by one test cannot satisfy the wait
        // in the next.
        SubscribedCalendars::Shared().KeepOnly({});
        server_.Serve("/terms.ics", {200, {}, kTerms});
    }
    void TearDown() override {
        Settings::Remove(Settings::kSubscriptionUrls);
        Settings::Remove(Settings::kSubscriptionHours);
        SubscribedCalendars::Shared().KeepOnly({});
    }

    LoopbackHttp server_;
};

TEST_F(SubscriptionsWindowTest, ASubscribedCalendarShowsInTheDiaryAndIsNeverSaved) {
    // Stored before the app exists: no command is run here, so the start alone has to bring the
    // calendar in.
    SetSubscriptionUrls({server_.Url("/terms.ics").toString()});
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1000, 700)));
    CTessarineDoc& doc = *app.Document();
    // The entry arrives while events are processed, and qWaitFor does that for up to ten seconds.
    // The assertion also keeps the lines below from using a null entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find(doc, "Term starts"); }, 10000));
    CDiaryEvent* entry = Find(doc, "Term starts");
    EXPECT_TRUE(entry->IsTransient());
    EXPECT_FALSE(doc.IsModified());
    app.View()->GoToDiaryDate(MakeTime(15, 3, 2027));
    EXPECT_TRUE(app.View()->Pair()->IsItemShown(entry));

    QTemporaryDir dir;
    const QString path = dir.filePath("Planner.zmt");
    doc.SaveAs(path);
    // Emptied before the file is read back, so that an entry found in the second document could
    // come only from the file.
    SubscribedCalendars::Shared().KeepOnly({});
    CTessarineDoc reread;
    reread.Open(path, PlannerFile::Access::Read);
    EXPECT_FALSE(Find(reread, "Term starts"));
}

TEST_F(SubscriptionsWindowTest, TheDialogAddsAndRemovesACalendar) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1000, 700)));
    CTessarineDoc& doc = *app.Document();
    QString refused;
    app.Subscriptions()->SetDialogRunner([&](CSubscriptionsDialog& dialog) {
        dialog.UrlField()->setText("http://calendar.example.org/terms.ics");
        dialog.AddButton()->click();
        // Read between the two clicks, since the second address may change the message.
        refused = dialog.Message()->text();
        dialog.UrlField()->setText(server_.Url("/terms.ics").toString());
        dialog.AddButton()->click();
        dialog.accept();
        return dialog.result();
    });
    EXPECT_TRUE(app.Frame()->Router().Execute(Cmd::Subscriptions));
    EXPECT_TRUE(refused.contains("https")) << refused.toStdString();
    // Comparing the whole list also proves that the refused address was not stored.
    EXPECT_EQ(SubscriptionUrls(), QStringList{server_.Url("/terms.ics").toString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find(doc, "Term starts"); }, 10000));

    app.Subscriptions()->SetDialogRunner([](CSubscriptionsDialog& dialog) {
        // Row 0 is the calendar to remove: the list was just shown to hold a single address.
        dialog.List()->setCurrentRow(0);
        dialog.RemoveButton()->click();
        dialog.accept();
        return dialog.result();
    });
    EXPECT_TRUE(app.Frame()->Router().Execute(Cmd::Subscriptions));
    EXPECT_TRUE(SubscriptionUrls().isEmpty());
    // No wait here: the entry has to be gone by the time the command returns.
    EXPECT_FALSE(Find(doc, "Term starts"));
}

} // namespace
