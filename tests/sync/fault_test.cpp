// A sync that fails anywhere loses nothing, deletes nothing here, and the next sync converges.
#include "sync_fixture.h"

#include "resources/strings.h"

#include <QTcpServer>

namespace {

DavReply Answer(int status, QByteArray body = {}) {
    DavReply reply;
    reply.status = status;
    reply.body = std::move(body);
    if (status == 0)
        reply.failure = QStringLiteral("Connection refused");
    return reply;
}

class SyncFaultTest : public SyncFixture {
protected:
    // Both sides synced once, then changed apart: the phone edits one entry, deletes one and adds one;
    // the planner edits the one the phone edits, the one it deletes and one more, and adds one.
    void Diverge(const QString& tag) {
        const QString c = calendar_.toString();
        ASSERT_TRUE(server_.PhoneBatch(
            {{"add", c, tag + "-1", "Dentist", "20270310"}, {"add", c, tag + "-2", "Gym", "20270311"}}));
        AddHere("Lunch", 11);
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        ASSERT_TRUE(server_.PhoneBatch({{"edit", c, tag + "-1", "Dentist at nine"},
                                        {"delete", c, tag + "-2"},
                                        {"add", c, tag + "-3", "Piano", "20270312"}}));
        FindHere("Dentist")->SetDescription("Dentist here");
        FindHere("Gym")->SetDescription("Gym here");
        FindHere("Lunch")->SetDescription("Lunch with Ann");
        AddHere("Haircut", 12);
    }
};

// Both versions of the entry changed on both sides, the one changed here and deleted there, and every
// other change.
QStringList Converged() {
    QStringList all{"Dentist at nine", LoadString(StringId::SyncConflictCopy).arg("Dentist here"),
                    "Gym here",        "Haircut",
                    "Lunch with Ann",  "Piano"};
    all.sort();
    return all;
}
const QStringList kConverged = Converged();

// The server goes away after the n-th request of a sync, for every n the sync sends. The planner keeps
// what the failed sync did (as the window does) or throws it away (as the command line does); either way
// the next sync ends with both sides equal and no entry twice.
TEST_F(SyncFaultTest, ServerGoneAfterAnyRequestConverges) {
    for (int n = 0;; ++n) {
        const bool keep = n % 2 == 1;
        SCOPED_TRACE(testing::Message() << "gone after request " << n << (keep ? ", kept" : ", thrown away"));
        calendar_ = server_.MakeCalendar(QStringLiteral("round%1").arg(n));
        doc_.Diary().Clear();
        state_ = {};
        Diverge(QStringLiteral("r%1").arg(n));
        const QByteArray before = doc_.WriteContents();
        const CollectionState synced = state_;
        const bool done = Sync([n](SteeredTransport& t) {
            t.before = [n](int i, const DavRequest&, std::optional<DavReply>& reply) {
                if (i > n)
                    reply = Answer(0);
            };
        });
        if (done)
            break; // every request of a whole sync has been the last one
        EXPECT_FALSE(failure_.isEmpty());
        EXPECT_EQ(state_.syncToken, synced.syncToken);
        EXPECT_EQ(state_.records.size(), synced.records.size());
        if (!keep)
            doc_.ReadContents(before);
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        EXPECT_EQ(Here(), kConverged);
        EXPECT_EQ(There(), kConverged);
        ASSERT_LT(n, 60);
    }
}

// The program dies after the planner is saved and before the state beside it is: the next sync runs
// with the state before, or none at all, and still sends and keeps nothing twice.
TEST_F(SyncFaultTest, StateLostAfterSaveConverges) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "state lost" : "state of the sync before");
        calendar_ = server_.MakeCalendar(lost ? "lost" : "before");
        doc_.Diary().Clear();
        state_ = {};
        Diverge(lost ? "lost" : "before");
        const CollectionState previous = state_;
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        state_ = lost ? CollectionState{} : previous;
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        EXPECT_EQ(report_.sentNew + report_.sentChanged + report_.sentDeleted, 0);
        EXPECT_TRUE(report_.conflicts.isEmpty());
        EXPECT_EQ(Here(), kConverged);
        EXPECT_EQ(There(), kConverged);
    }
}

// The real server stops in the middle of a sync and comes back.
TEST_F(SyncFaultTest, ServerStoppedMidSyncConverges) {
    Diverge("stop");
    const bool done = Sync([this](SteeredTransport& t) {
        t.before = [this](int i, const DavRequest&, std::optional<DavReply>&) {
            if (i == 3)
                server_.Stop();
        };
    });
    EXPECT_FALSE(done);
    EXPECT_TRUE(failure_.contains("cannot be reached")) << failure_.toStdString();
    ASSERT_TRUE(server_.Start());
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(Here(), kConverged);
    EXPECT_EQ(There(), kConverged);
}

// Answers that cannot be trusted stop the sync before anything here is deleted or replaced.
TEST_F(SyncFaultTest, BadAnswersChangeNothingHere) {
    struct Case {
        const char* name;
        DavReply reply;
    };
    const Case cases[] = {
        {"500", Answer(500)},
        {"507", Answer(507)},
        {"truncated",
         Answer(207, "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\"><d:response><d:hr")},
        {"not XML", Answer(207, "<html>Service unavailable</html>")},
        {"no answer", Answer(0)},
    };
    Diverge("bad");
    const QStringList here = Here();
    const QByteArray contents = doc_.WriteContents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The listing (every way of asking for it), then the fetch of what changed: each answered badly.
        for (const bool listing : {true, false}) {
            SCOPED_TRACE(listing ? "listing" : "fetch");
            EXPECT_FALSE(Sync([&](SteeredTransport& t) {
                t.before = [&](int, const DavRequest& request, std::optional<DavReply>& reply) {
                    const bool lists =
                        request.method == "PROPFIND" || request.body.contains("sync-collection");
                    if (lists == listing && (request.method == "PROPFIND" || request.method == "REPORT"))
                        reply = c.reply;
                };
            }));
            EXPECT_FALSE(failure_.isEmpty());
            EXPECT_EQ(Here(), here);
            EXPECT_EQ(doc_.WriteContents(), contents);
        }
    }
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    EXPECT_EQ(Here(), kConverged);
    EXPECT_EQ(There(), kConverged);
}

// A listing that comes back empty where entries were synced is taken for the server's fault.
TEST_F(SyncFaultTest, EmptyListingDeletesNothingHere) {
    PhoneAdd("phone-1", "Dentist");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    state_.syncToken.clear(); // a whole listing, as after an expired token
    ASSERT_TRUE(Sync([](SteeredTransport& t) {
        t.before = [](int, const DavRequest& request, std::optional<DavReply>& reply) {
            if (request.method == "REPORT")
                reply = Answer(207, "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\">"
                                    "<d:sync-token>t2</d:sync-token></d:multistatus>");
        };
    })) << failure_.toStdString();
    EXPECT_EQ(Here(), QStringList{"Dentist"});
    EXPECT_FALSE(report_.notice.isEmpty());
}

// Another client writes between our listing and our write: the write is refused (412) and both versions
// are kept.
TEST_F(SyncFaultTest, WriteRefusedAsStaleKeepsBothVersions) {
    PhoneAdd("phone-1", "Dentist");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    FindHere("Dentist")->SetDescription("Dentist (here)");
    ASSERT_TRUE(Sync([this](SteeredTransport& t) {
        t.before = [this](int, const DavRequest& request, std::optional<DavReply>&) {
            if (request.method == "PUT" &&
                request.headers.contains({"If-Match", state_.records["phone-1"].etag}))
                PhoneEdit("phone-1", "Dentist (there)");
        };
    })) << failure_.toStdString();
    QStringList both{"Dentist (there)", LoadString(StringId::SyncConflictCopy).arg("Dentist (here)")};
    both.sort();
    EXPECT_EQ(Here(), both);
    EXPECT_EQ(There(), both);
    EXPECT_EQ(report_.conflicts, QStringList{"Dentist (here)"});
}

// A server that takes the connection and never answers: the sync gives up after the timeout.
TEST_F(SyncFaultTest, SilentServerTimesOut) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    calendar_ = QUrl(QStringLiteral("http://127.0.0.1:%1/phone/diary/").arg(silent.serverPort()));
    AddHere("Lunch", 11);
    NetworkTransport network(calendar_, "phone", "pw", 300);
    SyncReport report;
    QString failure;
    EXPECT_FALSE(CalendarSync(network, calendar_, QTimeZone::utc()).Run(doc_, state_, report, failure));
    EXPECT_TRUE(failure.contains("in time")) << failure.toStdString();
    EXPECT_EQ(Here(), QStringList{"Lunch"});
}

} // namespace
