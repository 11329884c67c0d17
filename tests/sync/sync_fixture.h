#pragma once
// A planner document, a calendar on a real server, and syncs between them; the phone works on the same
// calendar in between.
#include "dav_server.h"

#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/tessarine_doc.h"
#include "datetime/time_value.h"
#include "sync/calendar_sync.h"

#include <gtest/gtest.h>

#include <functional>

// Passes each request to a real transport; a test may change what happens before or after one.
class SteeredTransport : public DavTransport {
public:
    explicit SteeredTransport(DavTransport& real) : real_(real) {}
    // Called before each request with its number (from 1); may change the answer by setting `reply`
    // (the request is then not sent).
    std::function<void(int n, const DavRequest& request, std::optional<DavReply>& reply)> before;
    int Sent() const { return sent_; }

    DavReply Send(const DavRequest& request) override {
        std::optional<DavReply> reply;
        ++sent_;
        if (before)
            before(sent_, request, reply);
        return reply ? *reply : real_.Send(request);
    }

private:
    DavTransport& real_;
    int sent_ = 0;
};

class SyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Start());
        calendar_ = server_.MakeCalendar(QStringLiteral("diary"));
        ASSERT_TRUE(calendar_.isValid() && !calendar_.isEmpty());
    }

    // One sync through `steer` (when given); false with the failure in `failure_` when it failed.
    bool Sync(const std::function<void(SteeredTransport&)>& steer = {}, int timeoutMs = 10000) {
        NetworkTransport network(server_.Root(), server_.User(), server_.Password(), timeoutMs);
        SteeredTransport transport(network);
        if (steer)
            steer(transport);
        failure_.clear();
        report_ = SyncReport{};
        const bool ok =
            CalendarSync(transport, calendar_, QTimeZone::utc()).Run(doc_, state_, report_, failure_);
        requests_ = transport.Sent();
        return ok;
    }

    CDiaryEvent* AddHere(const QString& text, int day) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = MakeTime(day, 3, 2027);
        return static_cast<CDiaryEvent*>(doc_.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr)));
    }
    CDiaryEvent* FindHere(const QString& firstLine) const {
        for (int i = 0; i < doc_.Diary().size(); ++i) {
            if (doc_.Diary().EventAt(i)->Description().section(u'\n', 0, 0) == firstLine)
                return doc_.Diary().EventAt(i);
        }
        return nullptr;
    }
    // The first lines of the diary's events, sorted.
    QStringList Here() const {
        QStringList lines;
        for (int i = 0; i < doc_.Diary().size(); ++i)
            lines.append(doc_.Diary().EventAt(i)->Description().section(u'\n', 0, 0));
        lines.sort();
        return lines;
    }
    // The summaries the phone sees, sorted.
    QStringList There() const {
        QStringList summaries;
        for (const QString& row : server_.List(calendar_))
            summaries.append(row.section(u'\t', 1));
        summaries.sort();
        return summaries;
    }
    void PhoneAdd(const QString& uid, const QString& summary, const QString& extra = {}) {
        QStringList args{"add", calendar_.toString(), uid, summary, "20270310"};
        if (!extra.isEmpty())
            args.append(extra);
        ASSERT_FALSE(server_.Phone(args).isNull());
    }
    void PhoneEdit(const QString& uid, const QString& summary) {
        ASSERT_FALSE(server_.Phone({"edit", calendar_.toString(), uid, summary}).isNull());
    }
    void PhoneDelete(const QString& uid) {
        ASSERT_FALSE(server_.Phone({"delete", calendar_.toString(), uid}).isNull());
    }
    // The UID of the diary's event with the first line `text`.
    QString UidOf(const QString& text) const {
        const CDiaryEvent* event = FindHere(text);
        return event ? QString::fromUtf8(event->Uid()) : QString();
    }

    DavServer server_;
    QUrl calendar_;
    CTessarineDoc doc_;
    CollectionState state_;
    SyncReport report_;
    QString failure_;
    int requests_ = 0;
};

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
