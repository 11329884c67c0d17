#include "sync/calendar_sync.h"

#include "data/event_stores.h"
#include "data/icalendar.h"
#include "data/import_result.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"
#include "sync/collection_listing.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

using Records = std::vector<CDiaryEvent*>;

// What the bodies of two versions of one UID's records are compared by: the writer's text without the
// time it was written (and without the UID, when `leaveOut` names it).
QByteArray DigestOf(const QByteArray& body, const char* leaveOut = "DTSTAMP") {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& line : body.split('\n')) {
        if (!line.startsWith("DTSTAMP") && !line.startsWith(leaveOut))
            hash.addData(line);
    }
    return hash.result();
}

bool HeldExactly(const ImportResult& r) {
    return r.expandedSeries == 0 && r.outsideCalendar == 0 && r.alarms == 0 && r.taskTimes == 0 &&
           r.unknownZones == 0 && r.damaged == 0 && r.cutRules == 0 && r.properties.isEmpty() &&
           r.components.isEmpty();
}

// A file name for a new resource: the UID where it is plain, else a digest of it.
QString ResourceName(const QByteArray& uid) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9@._-]{1,200}$"));
    const QString text = QString::fromUtf8(uid);
    if (plain.match(text).hasMatch())
        return text + QStringLiteral(".ics");
    return QString::fromLatin1(QCryptographicHash::hash(uid, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".ics");
}

struct Remote {
    QString path;
    QByteArray etag;
    std::vector<std::unique_ptr<CItem>> records;
    QByteArray digest;
    bool readOnly = false;
};

} // namespace

QString SyncReport::Summary() const {
    QString text = LoadString(StringId::SyncSummary)
                       .arg(sentNew)
                       .arg(sentChanged)
                       .arg(sentDeleted)
                       .arg(receivedNew)
                       .arg(receivedChanged)
                       .arg(receivedDeleted);
    for (const QString& name : conflicts)
        text += QLatin1Char('\n') + LoadString(StringId::SyncBothKept).arg(name);
    for (const QString& name : readOnly)
        text += QLatin1Char('\n') + LoadString(StringId::SyncStaysHere).arg(name);
    if (!notice.isEmpty())
        text += u'\n' + notice;
    return text;
}

struct CalendarSync::Impl {
    DavTransport& transport;
    const QUrl& collection;
    const QTimeZone& zone;
    CTessarineDoc& doc;
    CollectionState& state;
    SyncReport& report;
    QString& failure;

    std::map<QByteArray, Records> local;  // by UID
    QHash<QString, QByteArray> uidOfPath; // from the state
    std::map<QByteArray, Remote> remote;  // by UID: the members fetched
    QSet<QByteArray> gone;                // UIDs the server no longer has
    bool givenUids = false;
    int depth = 0;
    static constexpr int kMaxRetries = 4;

    // In one order whatever order the stores hold them in, so that equal records give equal digests.
    QByteArray BodyOf(const Records& records) const {
        std::vector<const CDiaryEvent*> sorted(records.begin(), records.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const CDiaryEvent* a, const CDiaryEvent* b) {
            return std::pair(a->Uid(), a->Start()) < std::pair(b->Uid(), b->Start());
        });
        return WriteICalendar(sorted, zone);
    }

    // The UID of the resource a record came from: a series the planner could not repeat became single
    // events with UIDs of their own ("UID/occurrence"), which stay one read-only resource.
    QByteArray GroupOf(const QByteArray& uid) const {
        const qsizetype slash = uid.lastIndexOf('/');
        if (slash > 0) {
            const auto known = state.records.constFind(uid.left(slash));
            if (known != state.records.cend() && known->readOnly)
                return uid.left(slash);
        }
        return uid;
    }

    // The user's events and tasks by UID. A record without one is given a UID that follows from its
    // content (and its place among records alike), so that a sync that is stopped and thrown away, then
    // run again, gives it the same UID and finds it on the server instead of sending it twice.
    void GatherLocal() {
        QHash<QByteArray, int> alike;
        const auto gather = [&](const ItemStore& store) {
            for (const auto& item : store) {
                auto* event = static_cast<CDiaryEvent*>(item.get());
                const bool task = dynamic_cast<const CTask*>(event) != nullptr;
                if (!task && (event->IsTransient() || event->Start() == kNoDate))
                    continue;
                if (event->Uid().isEmpty()) {
                    const QByteArray digest = DigestOf(BodyOf({event}), "UID").toHex().left(32);
                    event->SetUid(digest + '-' + QByteArray::number(alike[digest]++) + "@tessarine");
                    givenUids = true;
                }
                local[GroupOf(event->Uid())].push_back(event);
            }
        };
        gather(doc.Diary());
        gather(doc.Tasks());
    }

    // Reads a fetched body into records; false for a body that holds no event or task of ours.
    bool Read(const QString& path, const FetchedMember& member, Remote& out, QByteArray& uid) {
        ImportResult result;
        try {
            result = ReadICalendar(member.body, zone, path);
        } catch (const ImportDamage&) {
            return false;
        }
        for (auto* list : {&result.diary, &result.tasks}) {
            for (auto& record : *list)
                out.records.push_back(std::move(record));
        }
        if (out.records.empty() || out.records.front()->Uid().isEmpty())
            return false;
        uid = out.records.front()->Uid();
        const bool expanded = std::any_of(out.records.begin(), out.records.end(),
                                          [&uid](const auto& record) { return record->Uid() != uid; });
        if (expanded && uid.lastIndexOf('/') > 0)
            uid = uid.left(uid.lastIndexOf('/'));
        out.path = path;
        out.etag = member.etag;
        out.readOnly = !HeldExactly(result);
        Records view;
        for (const auto& record : out.records)
            view.push_back(static_cast<CDiaryEvent*>(record.get()));
        out.digest = DigestOf(BodyOf(view));
        return true;
    }

    bool Fetch(const CollectionListing& listing) {
        QStringList wanted;
        for (auto it = listing.etags.begin(); it != listing.etags.end(); ++it) {
            const QByteArray uid = uidOfPath.value(it.key());
            if (uid.isEmpty() || state.records.value(uid).etag != it.value() || it.value().isEmpty())
                wanted.append(it.key());
        }
        QHash<QString, FetchedMember> fetched;
        if (!FetchMembers(transport, collection, wanted, true, fetched, failure))
            return false;
        QSet<QString> read;
        for (auto it = fetched.begin(); it != fetched.end(); ++it) {
            Remote member;
            QByteArray uid;
            if (Read(it.key(), it.value(), member, uid)) {
                remote.insert_or_assign(uid, std::move(member));
                read.insert(it.key());
            }
        }
        // What a listing names as gone, or a complete listing leaves out, is gone; a complete listing
        // that is empty while records were synced is taken for a server's fault, not for a wish to delete.
        const bool emptied = listing.complete && listing.etags.isEmpty() && !state.records.isEmpty();
        if (emptied)
            report.notice = LoadString(StringId::SyncListedEmpty);
        for (auto it = state.records.begin(); it != state.records.end(); ++it) {
            const bool listedGone = listing.removed.contains(it->href) ||
                                    (listing.complete && !listing.etags.contains(it->href) && !emptied);
            // A member read again under another UID was replaced on the server.
            if (listedGone || (read.contains(it->href) && !remote.count(it.key())))
                gone.insert(it.key());
        }
        return true;
    }

    // Puts the records of `uid` on the server: over the synced version (If-Match) or as a new resource.
    // Returns the reply; on success the state has the record.
    DavReply Put(const QByteArray& uid, const Records& records, const SyncedRecord* known) {
        const QByteArray body = BodyOf(records);
        const QString path =
            known ? known->href : MemberPath(collection, collection.path()) + ResourceName(uid);
        DavRequest request{
            "PUT", MemberUrl(collection, path), {{"Content-Type", "text/calendar; charset=utf-8"}}, body};
        request.headers.append(known ? std::pair<QByteArray, QByteArray>{"If-Match", known->etag}
                                     : std::pair<QByteArray, QByteArray>{"If-None-Match", "*"});
        DavReply reply = transport.Send(request);
        if (reply.IsSuccess())
            state.records.insert(uid, SyncedRecord{path, reply.etag, DigestOf(body), false});
        return reply;
    }

    void TakeLocal(const QByteArray& uid) {
        const auto it = local.find(uid);
        if (it == local.end())
            return;
        std::vector<CItem*> items(it->second.begin(), it->second.end());
        doc.Diary().TakeAll(items);
        doc.Tasks().TakeAll(items);
        local.erase(it);
    }

    // Puts the server's version in place of ours.
    void TakeRemote(const QByteArray& uid, Remote& member) {
        (local.count(uid) ? report.receivedChanged : report.receivedNew)++;
        TakeLocal(uid);
        std::vector<std::unique_ptr<CItem>> diary, tasks;
        for (auto& record : member.records)
            (dynamic_cast<const CTask*>(record.get()) ? tasks : diary).push_back(std::move(record));
        doc.Diary().InsertAll(std::move(diary));
        doc.Tasks().InsertAll(std::move(tasks));
        state.records.insert(uid, SyncedRecord{member.path, member.etag, member.digest, member.readOnly});
        remote.erase(uid);
    }

    // Ours becomes a marked copy with a UID of its own, the server's takes its place, and the copy is
    // sent. The copy's UID follows from ours, so that a run that stops halfway and is repeated makes the
    // same copy, not a second one.
    bool KeepBoth(const QByteArray& uid, Remote& member) {
        Records ours = local[uid];
        const QByteArray copyUid = uid + '-' + DigestOf(BodyOf(ours)).left(4).toHex();
        report.conflicts.append(ours.front()->Description().section(u'\n', 0, 0).trimmed());
        for (CDiaryEvent* record : ours) {
            record->SetUid(copyUid);
            record->SetDescription(LoadString(StringId::SyncConflictCopy).arg(record->Description()));
        }
        local.erase(uid);
        local[copyUid] = ours;
        TakeRemote(uid, member);
        return Send(copyUid);
    }

    // Sends a record the server has no version of; one that turns out to be there is compared.
    bool Send(const QByteArray& uid) {
        const Records& records = local[uid];
        const DavReply reply = Put(uid, records, nullptr);
        if (reply.IsSuccess()) {
            ++report.sentNew;
            return true;
        }
        if (reply.status != 412)
            return Fail(reply);
        return FetchOne(MemberPath(collection, collection.path()) + ResourceName(uid), uid) && Resolve(uid);
    }

    bool FetchOne(const QString& path, const QByteArray& uid) {
        QHash<QString, FetchedMember> fetched;
        if (!FetchMembers(transport, collection, {path}, true, fetched, failure))
            return false;
        Remote member;
        QByteArray fetchedUid;
        if (!fetched.contains(path) || !Read(path, fetched[path], member, fetchedUid) || fetchedUid != uid) {
            failure = LoadString(StringId::SyncAnotherEntry).arg(path);
            return false;
        }
        remote.insert_or_assign(uid, std::move(member));
        gone.remove(uid);
        return true;
    }

    bool Fail(const DavReply& reply) {
        failure = FailureOf(reply);
        return false;
    }

    // Decides for one UID by what changed on each side since the last sync. A write the server refuses
    // as stale is decided again on what it now has, a few times at most.
    bool Resolve(const QByteArray& uid) {
        if (++depth > kMaxRetries) {
            failure = LoadString(StringId::SyncKeepsChanging).arg(QString::fromUtf8(uid));
            return false;
        }
        const struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        const auto known = state.records.constFind(uid);
        const bool synced = known != state.records.cend();
        const bool here = local.count(uid) != 0;
        const bool there = remote.count(uid); // changed or new on the server
        const bool isGone = gone.contains(uid);
        const QByteArray digest = here ? DigestOf(BodyOf(local[uid])) : QByteArray();
        const bool changedHere = here && (!synced || digest != known->digest);

        if (there && here && remote[uid].digest == digest) {
            // Both sides agree (the same change, or a send whose answer was lost).
            const Remote& member = remote[uid];
            state.records.insert(uid, SyncedRecord{member.path, member.etag, digest, member.readOnly});
            return true;
        }
        if (there) {
            if (changedHere)
                return KeepBoth(uid, remote[uid]);
            TakeRemote(uid, remote[uid]);
            return true;
        }
        if (!synced)
            return Send(uid);
        if (isGone) {
            if (changedHere) {
                // Deleted there, changed here: ours stays and goes back.
                state.records.remove(uid);
                return Send(uid);
            }
            if (here)
                ++report.receivedDeleted;
            TakeLocal(uid);
            state.records.remove(uid);
            return true;
        }
        if (known->readOnly) {
            if (changedHere)
                report.readOnly.append(local[uid].front()->Description().section(u'\n', 0, 0).trimmed());
            return true;
        }
        if (!here)
            return Delete(uid, *known);
        if (!changedHere)
            return true;
        const SyncedRecord before = *known;
        const DavReply reply = Put(uid, local[uid], &before);
        if (reply.IsSuccess()) {
            ++report.sentChanged;
            return true;
        }
        if (reply.status == 412)
            return FetchOne(before.href, uid) && Resolve(uid);
        if (reply.status == 404) {
            state.records.remove(uid);
            return Send(uid);
        }
        return Fail(reply);
    }

    // Deleted here, unchanged there: deleted there, unless another program has changed it meanwhile.
    bool Delete(const QByteArray& uid, const SyncedRecord& known) {
        const DavReply reply = transport.Send(
            DavRequest{"DELETE", MemberUrl(collection, known.href), {{"If-Match", known.etag}}, {}});
        if (reply.IsSuccess() || reply.status == 404) {
            ++report.sentDeleted;
            state.records.remove(uid);
            return true;
        }
        if (reply.status == 412)
            return FetchOne(known.href, uid) && Resolve(uid);
        return Fail(reply);
    }

    bool Run() {
        CollectionListing listing;
        if (!ListCollection(transport, collection, state.syncToken, listing, failure))
            return false;
        for (auto it = state.records.begin(); it != state.records.end(); ++it)
            uidOfPath.insert(it->href, it.key());
        if (!Fetch(listing))
            return false;
        GatherLocal();
        QSet<QByteArray> uids(state.records.keyBegin(), state.records.keyEnd());
        for (const auto& [uid, records] : local)
            uids.insert(uid);
        for (const auto& [uid, member] : remote)
            uids.insert(uid);
        QList<QByteArray> order(uids.begin(), uids.end());
        std::sort(order.begin(), order.end());
        for (const QByteArray& uid : order) {
            if (!Resolve(uid))
                return false;
        }
        state.syncToken = listing.syncToken;
        return true;
    }
};

CalendarSync::CalendarSync(DavTransport& transport, QUrl collection, QTimeZone zone)
    : transport_(transport), collection_(std::move(collection)), zone_(std::move(zone)) {
    if (!collection_.path().endsWith(u'/'))
        collection_.setPath(collection_.path() + u'/');
}

bool CalendarSync::Run(CTessarineDoc& doc, CollectionState& state, SyncReport& report, QString& failure) {
    CollectionState working = state;
    SyncReport counts;
    Impl impl{transport_, collection_, zone_, doc, working, counts, failure, {}, {}, {}, {}};
    if (!impl.Run())
        return false;
    state = std::move(working);
    report = std::move(counts);
    // The UIDs given are what the server knows these records by: they must be saved with them.
    if (report.ChangedDocument() || impl.givenUids)
        doc.SetModifiedFlag();
    return true;
}
