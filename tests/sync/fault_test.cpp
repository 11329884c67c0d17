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

// Every fault, for the diary with a calendar and for the addresses with an address book.
class SyncFaultTest : public SyncKindTest {
protected:
    // Both sides synced once, then changed apart: the phone edits one entry, deletes one and adds one;
    // the planner edits the one the phone edits, the one it deletes and one more, and adds one.
    void Diverge(const QString& tag) {
        ASSERT_TRUE(server_.PhoneBatch(
            {PhoneWords("add", tag + "-1", "Dentist"), PhoneWords("add", tag + "-2", "Gym")}));
        AddEntryHere("Lunch");
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        ASSERT_TRUE(
            server_.PhoneBatch({PhoneWords("edit", tag + "-1", "Dentist at nine"),
                                PhoneWords("delete", tag + "-2"), PhoneWords("add", tag + "-3", "Piano")}));
        RenameHere("Dentist", "Dentist here");
        RenameHere("Gym", "Gym here");
        RenameHere("Lunch", "Lunch with Ann");
        AddEntryHere("Haircut");
    }

    // Both versions of the entry changed on both sides, the one changed here and deleted there, and every
    // other change.
    QStringList Converged() const {
        QStringList all{"Dentist at nine", Marked("Dentist here"), "Gym here",
                        "Haircut",         "Lunch with Ann",       "Piano"};
        all.sort();
        return all;
    }
};

// The server goes away after the n-th request of a sync, for every n the sync sends. The planner keeps
// what the failed sync did (as the window does) or throws it away (as the command line does); either way
// the next sync ends with both sides equal and no entry twice.
TEST_P(SyncFaultTest, ServerGoneAfterAnyRequestConverges) {
    for (int n = 0;; ++n) {
        const bool keep = n % 2 == 1;
        SCOPED_TRACE(testing::Message() << "gone after request " << n << (keep ? ", kept" : ", thrown away"));
        calendar_ = MakeCollection(QStringLiteral("round%1").arg(n));
        ClearHere();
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
        EXPECT_EQ(Here(), Converged());
        EXPECT_EQ(There(), Converged());
        ASSERT_LT(n, 60);
    }
}

// The program dies after the planner is saved and before the state beside it is: the next sync runs
// with the state before, or none at all, and still sends and keeps nothing twice.
TEST_P(SyncFaultTest, StateLostAfterSaveConverges) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "state lost" : "state of the sync before");
        calendar_ = MakeCollection(lost ? "lost" : "before");
        ClearHere();
        state_ = {};
        Diverge(lost ? "lost" : "before");
        const CollectionState previous = state_;
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        state_ = lost ? CollectionState{} : previous;
        ASSERT_TRUE(Sync()) << failure_.toStdString();
        EXPECT_EQ(report_.sentNew + report_.sentChanged + report_.sentDeleted, 0);
        EXPECT_TRUE(report_.conflicts.isEmpty());
        EXPECT_EQ(Here(), Converged());
        EXPECT_EQ(There(), Converged());
    }
}

// The real server stops in the middle of a sync and comes back.
TEST_P(SyncFaultTest, ServerStoppedMidSyncConverges) {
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
    EXPECT_EQ(Here(), Converged());
    EXPECT_EQ(There(), Converged());
}

// Answers that cannot be trusted stop the sync before anything here is deleted or replaced.
TEST_P(SyncFaultTest, BadAnswersChangeNothingHere) {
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
    EXPECT_EQ(Here(), Converged());
    EXPECT_EQ(There(), Converged());
}

// A listing that comes back empty where entries were synced is taken for the server's fault.
TEST_P(SyncFaultTest, EmptyListingDeletesNothingHere) {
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
TEST_P(SyncFaultTest, WriteRefusedAsStaleKeepsBothVersions) {
    PhoneAdd("phone-1", "Dentist");
    ASSERT_TRUE(Sync()) << failure_.toStdString();
    RenameHere("Dentist", "Dentist (here)");
    ASSERT_TRUE(Sync([this](SteeredTransport& t) {
        t.before = [this](int, const DavRequest& request, std::optional<DavReply>&) {
            if (request.method == "PUT" &&
                request.headers.contains({"If-Match", state_.records["phone-1"].etag}))
                PhoneEdit("phone-1", "Dentist (there)");
        };
    })) << failure_.toStdString();
    QStringList both{"Dentist (there)", Marked("Dentist (here)")};
    both.sort();
    EXPECT_EQ(Here(), both);
    EXPECT_EQ(There(), both);
    EXPECT_EQ(report_.conflicts, QStringList{"Dentist (here)"});
}

// A server that takes the connection and never answers: the sync gives up after the timeout.
TEST_P(SyncFaultTest, SilentServerTimesOut) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    calendar_ = QUrl(QStringLiteral("http://127.0.0.1:%1/phone/diary/").arg(silent.serverPort()));
    AddEntryHere("Lunch");
    EXPECT_FALSE(Sync({}, 300));
    EXPECT_TRUE(failure_.contains("in time")) << failure_.toStdString();
    EXPECT_EQ(Here(), QStringList{"Lunch"});
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SyncFaultTest, kBothKinds, KindName);

} // namespace
