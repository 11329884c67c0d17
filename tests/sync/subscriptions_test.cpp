// Calendars subscribed to: fetched from a server on this machine, kept while a fetch fails, shown as
// theme entries, and only from URLs that may be subscribed to.
#include "sync/subscriptions.h"

#include "data/diary_event.h"
#include "data/event_stores.h"
#include "platform/setting_entries.h"
#include "support/loopback_http.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Calendar(const QByteArray& summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//Terms 1.0//EN\r\nBEGIN:VEVENT\r\n"
           "UID:term-1@school.example\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270315\r\n"
           "SUMMARY:" +
           summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The first lines of the entries `diary` holds, and whether each is a theme entry.
QStringList Shown(const DiaryStore& diary) {
    QStringList lines;
    for (int i = 0; i < diary.size(); ++i)
        lines.append(diary.EventAt(i)->Description() + (diary.EventAt(i)->IsTransient() ? " (theme)" : ""));
    return lines;
}

class SubscriptionsTest : public ::testing::Test {
protected:
    void SetUp() override { SubscribedCalendars::Shared().KeepOnly({}); }
    void TearDown() override {
        Settings::Remove(Settings::kSubscriptionUrls);
        SubscribedCalendars::Shared().KeepOnly({});
    }
    // One round of fetches; whether it changed what the Diary shows.
    bool Refresh() {
        QSignalSpy updated(&refresher_, &SubscriptionRefresher::Updated);
        refresher_.Start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !refresher_.IsFetching(); }, 10000));
        return updated.count() == 1;
    }
    QStringList Merged() const {
        DiaryStore diary;
        SubscribedCalendars::Shared().MergeInto(diary);
        return Shown(diary);
    }

    LoopbackHttp server_;
    SubscriptionRefresher refresher_{nullptr, 5000};
};

TEST_F(SubscriptionsTest, FetchedCalendarsShowAsThemeEntriesAndFailuresKeepThem) {
    server_.Serve("/terms.ics", {200, {}, Calendar("Term starts")});
    SetSubscriptionUrls({server_.Url("/terms.ics").toString()});
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Merged(), QStringList{"Term starts (theme)"});
    // The same calendar again changes nothing.
    EXPECT_FALSE(Refresh());

    // A fetch that fails, or gives no calendar, keeps the one fetched before.
    const LoopbackHttp::Answer failures[] = {{500, {}, "failed"}, {200, {}, "<html>Sign in</html>"}};
    for (const auto& failure : failures) {
        server_.Serve("/terms.ics", failure);
        EXPECT_FALSE(Refresh());
        EXPECT_EQ(Merged(), QStringList{"Term starts (theme)"});
    }
    server_.Serve("/terms.ics", {200, {}, Calendar("Term starts late")});
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Merged(), QStringList{"Term starts late (theme)"});

    // A calendar no longer subscribed to goes.
    SetSubscriptionUrls({});
    EXPECT_TRUE(Refresh());
    EXPECT_TRUE(Merged().isEmpty());
}

// Redirects are followed only to where a subscription may go.
TEST_F(SubscriptionsTest, RedirectsGoOnlyWhereASubscriptionMay) {
    server_.Serve("/moved.ics", {200, {}, Calendar("Moved")});
    server_.Serve("/here.ics", {301, "Location: " + server_.Url("/moved.ics").toEncoded() + "\r\n", {}});
    server_.Serve("/away.ics", {302, "Location: http://calendar.example.org/terms.ics\r\n", {}});
    SetSubscriptionUrls({server_.Url("/here.ics").toString(), server_.Url("/away.ics").toString()});
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Merged(), QStringList{"Moved (theme)"});
}

TEST_F(SubscriptionsTest, OnlyHttpsOrThisMachineIsKept) {
    SetSubscriptionUrls({"https://calendar.example.org/holidays.ics", "http://calendar.example.org/plain.ics",
                         "https://user:secret@calendar.example.org/private.ics", "ftp://example.org/x.ics",
                         "http://127.0.0.1:8080/local.ics", " https://calendar.example.org/holidays.ics "});
    EXPECT_EQ(SubscriptionUrls(),
              QStringList({"https://calendar.example.org/holidays.ics", "http://127.0.0.1:8080/local.ics"}));
    // A list edited by hand is read as carefully.
    Settings::Write(Settings::kSubscriptionUrls,
                    QStringLiteral("http://evil.example/x.ics https://ok.example/y.ics"));
    EXPECT_EQ(SubscriptionUrls(), QStringList{"https://ok.example/y.ics"});
}

} // namespace
