// Calendar sync at scale against a server held in memory (the engine's cost, not a server's): a first sync
// of 10,000 events each way, and incremental syncs of 100,000 synced events with one change on the server
// or here, which must take one listing and one fetch or write and carry only that change ("requests"
// counts them).
#include "core_bench_main.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/icalendar.h"
#include "data/tessarine_doc.h"
#include "sync/calendar_sync.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

namespace {

const QString kCollection = QStringLiteral("/cal/");

// A CalDAV collection in memory: sync-collection against a change counter, calendar-multiget, PUT with
// If-Match and If-None-Match, DELETE.
class MemoryServer : public DavTransport {
public:
    struct Member {
        QByteArray body;
        int version = 0;
    };
    std::map<QString, Member> members;
    std::map<QString, int> removed; // path -> version it went at
    int version = 0;
    int requests = 0;

    void Store(const QString& path, QByteArray body) { members[path] = Member{std::move(body), ++version}; }

    DavReply Send(const DavRequest& request) override {
        ++requests;
        const QString path = request.url.path();
        DavReply reply;
        if (request.method == "PUT") {
            const bool exists = members.count(path) != 0;
            for (const auto& [name, value] : request.headers) {
                if ((name == "If-None-Match" && exists) ||
                    (name == "If-Match" && (!exists || value != Etag(path)))) {
                    reply.status = 412;
                    return reply;
                }
            }
            Store(path, request.body);
            reply.status = exists ? 204 : 201;
            reply.etag = Etag(path);
        } else if (request.method == "DELETE") {
            removed[path] = ++version;
            reply.status = members.erase(path) ? 204 : 404;
        } else if (request.body.contains("sync-collection")) {
            static const QRegularExpression token(QStringLiteral("<d:sync-token>t(\\d+)</d:sync-token>"));
            const auto match = token.match(QString::fromUtf8(request.body));
            const int since = match.hasMatch() ? match.captured(1).toInt() : 0;
            QByteArray body = "<d:multistatus xmlns:d=\"DAV:\">";
            for (const auto& [member, m] : members) {
                if (m.version > since)
                    body += Response(member, "<d:getetag>" + Etag(member) + "</d:getetag>");
            }
            for (const auto& [member, at] : removed) {
                if (at > since && since > 0)
                    body += "<d:response><d:href>" + member.toUtf8() +
                            "</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>";
            }
            reply.status = 207;
            reply.body =
                body + "<d:sync-token>t" + QByteArray::number(version) + "</d:sync-token></d:multistatus>";
        } else {
            static const QRegularExpression href(QStringLiteral("<d:href>([^<]*)</d:href>"));
            QByteArray body = "<d:multistatus xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">";
            for (auto it = href.globalMatch(QString::fromUtf8(request.body)); it.hasNext();) {
                const QString member = it.next().captured(1);
                if (members.count(member))
                    body += Response(member,
                                     "<d:getetag>" + Etag(member) + "</d:getetag><c:calendar-data>" +
                                         QString::fromUtf8(members[member].body).toHtmlEscaped().toUtf8() +
                                         "</c:calendar-data>");
            }
            reply.status = 207;
            reply.body = body + "</d:multistatus>";
        }
        return reply;
    }

private:
    QByteArray Etag(const QString& path) { return "\"" + QByteArray::number(members[path].version) + "\""; }
    static QByteArray Response(const QString& path, const QByteArray& props) {
        return "<d:response><d:href>" + path.toUtf8() + "</d:href><d:propstat><d:prop>" + props +
               "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    }
};

std::vector<std::unique_ptr<CItem>> Events(int count, const QString& prefix) {
    std::vector<std::unique_ptr<CItem>> events;
    for (int i = 0; i < count; ++i) {
        DiaryEventFields f;
        f.description = QStringLiteral("%1 %2").arg(prefix).arg(i);
        f.date = PlusDays(MakeTime(1, 1, 2020), i % 3000);
        auto event = std::make_unique<CDiaryEvent>(f, nullptr);
        event->SetUid(QStringLiteral("%1-%2").arg(prefix).arg(i).toUtf8());
        events.push_back(std::move(event));
    }
    return events;
}

bool Sync(MemoryServer& server, CTessarineDoc& doc, CollectionState& state, SyncReport& report) {
    QString failure;
    return CalendarSync(server, QUrl(QStringLiteral("http://127.0.0.1:1") + kCollection), QTimeZone::utc())
        .Run(doc, state, report, failure);
}

void BM_FirstSyncSends(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MemoryServer server;
        CTessarineDoc doc;
        doc.Diary().InsertAll(Events(int(state.range(0)), "here"));
        CollectionState synced;
        SyncReport report;
        state.ResumeTiming();
        if (!Sync(server, doc, synced, report) || report.sentNew != state.range(0))
            state.SkipWithError("not all sent");
        state.counters["requests"] = server.requests;
    }
}
BENCHMARK(BM_FirstSyncSends)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FirstSyncReceives(benchmark::State& state) {
    MemoryServer server;
    for (auto& event : Events(int(state.range(0)), "phone")) {
        const CDiaryEvent* e = static_cast<const CDiaryEvent*>(event.get());
        server.Store(kCollection + QString::fromUtf8(e->Uid()) + ".ics",
                     WriteICalendar({e}, QTimeZone::utc()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        CTessarineDoc doc;
        CollectionState synced;
        SyncReport report;
        server.requests = 0;
        state.ResumeTiming();
        if (!Sync(server, doc, synced, report) || report.receivedNew != state.range(0))
            state.SkipWithError("not all received");
        state.counters["requests"] = server.requests;
    }
}
BENCHMARK(BM_FirstSyncReceives)->Arg(10000)->Unit(benchmark::kMillisecond);

// Events synced on both sides. The sync after the first lists the first sync's own writes once (they came
// after its token); from then on a sync lists only what changed since the one before.
struct SyncedPlanner {
    MemoryServer server;
    CTessarineDoc doc;
    CollectionState synced;
    SyncReport report;

    bool Start(int count) {
        doc.Diary().InsertAll(Events(count, "here"));
        return Sync(server, doc, synced, report) && Sync(server, doc, synced, report) &&
               report.sentNew + report.sentChanged + report.receivedNew + report.receivedChanged == 0;
    }
    // One sync, timed, that must carry the one change in one listing and one other request.
    void SyncOneChange(benchmark::State& state, int SyncReport::*carried) {
        server.requests = 0;
        state.ResumeTiming();
        const bool done = Sync(server, doc, synced, report);
        state.PauseTiming();
        const int crossed = report.sentNew + report.sentChanged + report.receivedNew + report.receivedChanged;
        if (!done || report.*carried != 1 || crossed != 1 || server.requests != 2)
            state.SkipWithError("more than the one change crossed");
        state.counters["requests"] = server.requests;
        // The sync after it lists a write of its own (it came after the token) and carries nothing.
        Sync(server, doc, synced, report);
    }
};

// Syncs after `change` (given the round), each of which must carry that change alone.
void RunOneChange(benchmark::State& state, int SyncReport::*carried,
                  const std::function<void(SyncedPlanner&, int)>& change) {
    SyncedPlanner p;
    if (!p.Start(int(state.range(0))))
        state.SkipWithError("first syncs failed");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        change(p, ++round);
        p.SyncOneChange(state, carried);
        state.ResumeTiming();
    }
}

// The phone changes one event: one listing and one fetch, and only that change is received.
void BM_IncrementalOneChangeThere(benchmark::State& state) {
    RunOneChange(state, &SyncReport::receivedChanged, [](SyncedPlanner& p, int round) {
        const CDiaryEvent* event = p.doc.Diary().EventAt(0);
        DiaryEventFields f = event->Fields();
        f.description = QStringLiteral("Changed %1").arg(round);
        CDiaryEvent changed(f, nullptr);
        changed.SetUid(event->Uid());
        p.server.Store(p.synced.records[event->Uid()].href, WriteICalendar({&changed}, QTimeZone::utc()));
    });
}
BENCHMARK(BM_IncrementalOneChangeThere)->Arg(100000)->Unit(benchmark::kMillisecond);

// The planner changes one event: one listing and one write, and only that change is sent. The other
// records are passed by on their fingerprints, without being written out.
void BM_IncrementalOneChangeHere(benchmark::State& state) {
    RunOneChange(state, &SyncReport::sentChanged, [](SyncedPlanner& p, int round) {
        p.doc.Diary().EventAt(0)->SetDescription(QStringLiteral("Changed %1").arg(round));
    });
}
BENCHMARK(BM_IncrementalOneChangeHere)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
