#include "sync/collection_sync.h"

#include "data/archive.h"
#include "data/item.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"
#include "sync/collection_listing.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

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

// The records as the planner stores them, in any order: what tells a record unchanged since the last
// sync without writing it out for the server.
QByteArray FingerprintOf(const SyncRecords& records) {
    std::vector<QByteArray> each;
    each.reserve(records.size());
    for (CItem* record : records) {
        CArchive ar = CArchive::ForStoring();
        record->Serialize(ar);
        each.push_back(QCryptographicHash::hash(ar.TakeBytes(), QCryptographicHash::Sha256));
    }
    std::sort(each.begin(), each.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& one : each)
        hash.addData(one);
    return hash.result().left(16);
}

// A file name for a new resource: the UID where it is plain, else a digest of it.
QString ResourceName(const QByteArray& uid, const QString& extension) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9@._-]{1,200}$"));
    const QString text = QString::fromUtf8(uid);
    if (plain.match(text).hasMatch())
        return text + extension;
    return QString::fromLatin1(QCryptographicHash::hash(uid, QCryptographicHash::Sha1).toHex()) + extension;
}

struct Remote {
    QString path;
    QByteArray etag;
    QByteArray body;
    std::vector<std::unique_ptr<CItem>> records;
    QByteArray digest;
    Holding holding = Holding::Exactly;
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

namespace {

class Engine {
public:
    Engine(DavTransport& transport, const QUrl& collection, const SyncFormat& format, CTessarineDoc& doc,
           CollectionState& state, SyncReport& report, QString& failure)
        : transport_(transport), collection_(collection), format_(format), doc_(doc), state_(state),
          report_(report), failure_(failure) {}

    bool GivenUids() const { return givenUids_; }

    bool Run() {
        CollectionListing listing;
        if (!ListCollection(transport_, collection_, state_.syncToken, listing, failure_))
            return false;
        for (auto it = state_.records.begin(); it != state_.records.end(); ++it)
            uidOfPath_.insert(it->href, it.key());
        if (!Fetch(listing))
            return false;
        GatherLocal();
        QSet<QByteArray> uids(state_.records.keyBegin(), state_.records.keyEnd());
        for (const auto& [uid, records] : local_)
            uids.insert(uid);
        for (const auto& [uid, member] : remote_)
            uids.insert(uid);
        QList<QByteArray> order(uids.begin(), uids.end());
        std::sort(order.begin(), order.end());
        for (const QByteArray& uid : order) {
            if (!Resolve(uid))
                return false;
        }
        state_.syncToken = listing.syncToken;
        return true;
    }

private:
    static constexpr int kMaxRetries = 4;

    // The UID of the resource a record came from: a series the planner could not repeat became single
    // events with UIDs of their own ("UID/occurrence"), which stay one read-only resource.
    QByteArray GroupOf(const QByteArray& uid) const {
        const qsizetype slash = uid.lastIndexOf('/');
        if (slash > 0) {
            const auto known = state_.records.constFind(uid.left(slash));
            if (known != state_.records.cend() && known->readOnly)
                return uid.left(slash);
        }
        return uid;
    }

    // The user's records by UID. A record without one is given a UID that follows from its content (and
    // its place among records alike), so that a sync that is stopped and thrown away, then run again,
    // gives it the same UID and finds it on the server instead of sending it twice.
    void GatherLocal() {
        QHash<QByteArray, int> alike;
        for (CItem* record : format_.Gather(doc_)) {
            if (record->Uid().isEmpty()) {
                const QByteArray digest = DigestOf(format_.Write({record}), "UID").toHex().left(32);
                record->SetUid(digest + '-' + QByteArray::number(alike[digest]++) + "@tessarine");
                givenUids_ = true;
            }
            local_[GroupOf(record->Uid())].push_back(record);
        }
    }

    // Reads a fetched body into records; false for a body that holds none of ours.
    bool Read(const QString& path, const FetchedMember& member, Remote& out, QByteArray& uid) {
        if (!format_.Read(member.body, path, out.records, out.holding) || out.records.empty() ||
            out.records.front()->Uid().isEmpty())
            return false;
        uid = out.records.front()->Uid();
        const bool expanded = std::any_of(out.records.begin(), out.records.end(),
                                          [&uid](const auto& record) { return record->Uid() != uid; });
        if (expanded && uid.lastIndexOf('/') > 0)
            uid = uid.left(uid.lastIndexOf('/'));
        out.path = path;
        out.etag = member.etag;
        out.body = member.body;
        SyncRecords view;
        for (const auto& record : out.records)
            view.push_back(record.get());
        out.digest = DigestOf(format_.Write(view));
        return true;
    }

    bool Fetch(const CollectionListing& listing) {
        QStringList wanted;
        for (auto it = listing.etags.begin(); it != listing.etags.end(); ++it) {
            const QByteArray uid = uidOfPath_.value(it.key());
            if (uid.isEmpty() || state_.records.value(uid).etag != it.value() || it.value().isEmpty())
                wanted.append(it.key());
        }
        QHash<QString, FetchedMember> fetched;
        if (!FetchMembers(transport_, collection_, wanted, format_.IsCalendar(), fetched, failure_))
            return false;
        QSet<QString> read;
        for (auto it = fetched.begin(); it != fetched.end(); ++it) {
            Remote member;
            QByteArray uid;
            if (Read(it.key(), it.value(), member, uid)) {
                remote_.insert_or_assign(uid, std::move(member));
                read.insert(it.key());
            }
        }
        // What a listing names as gone, or a complete listing leaves out, is gone; a complete listing
        // that is empty while records were synced is taken for a server's fault, not for a wish to delete.
        const bool emptied = listing.complete && listing.etags.isEmpty() && !state_.records.isEmpty();
        if (emptied)
            report_.notice = LoadString(StringId::SyncListedEmpty);
        for (auto it = state_.records.begin(); it != state_.records.end(); ++it) {
            const bool listedGone = listing.removed.contains(it->href) ||
                                    (listing.complete && !listing.etags.contains(it->href) && !emptied);
            // A member read again under another UID was replaced on the server.
            if (listedGone || (read.contains(it->href) && !remote_.count(it.key())))
                gone_.insert(it.key());
        }
        return true;
    }

    // Puts `body`, the records of `uid`, on the server: over the synced version (If-Match) or as a new
    // resource. Returns the reply; on success the state has the record.
    DavReply Put(const QByteArray& uid, const QByteArray& body, const QByteArray& digest,
                 const SyncedRecord* known) {
        const QString path =
            known ? known->href
                  : MemberPath(collection_, collection_.path()) + ResourceName(uid, format_.Extension());
        DavRequest request{
            "PUT", MemberUrl(collection_, path), {{"Content-Type", format_.ContentType()}}, body};
        request.headers.append(known ? std::pair<QByteArray, QByteArray>{"If-Match", known->etag}
                                     : std::pair<QByteArray, QByteArray>{"If-None-Match", "*"});
        DavReply reply = transport_.Send(request);
        if (reply.IsSuccess()) {
            const bool around = known && known->holdsMore;
            state_.records.insert(
                uid, SyncedRecord{path, reply.etag, digest, FingerprintOf(local_[uid]), false, around});
        }
        return reply;
    }

    void TakeLocal(const QByteArray& uid) {
        const auto it = local_.find(uid);
        if (it == local_.end())
            return;
        format_.Take(doc_, it->second);
        local_.erase(it);
    }

    // Puts the server's version in place of ours.
    void TakeRemote(const QByteArray& uid, Remote& member) {
        (local_.count(uid) ? report_.receivedChanged : report_.receivedNew)++;
        TakeLocal(uid);
        SyncRecords taken;
        for (const auto& record : member.records)
            taken.push_back(record.get());
        format_.Insert(doc_, std::move(member.records));
        state_.records.insert(uid, SyncedRecord{member.path, member.etag, member.digest, FingerprintOf(taken),
                                                member.holding == Holding::ReadOnly,
                                                member.holding == Holding::AroundOriginal});
        remote_.erase(uid);
    }

    // Ours becomes a marked copy with a UID of its own, the server's takes its place, and the copy is
    // sent. The copy's UID follows from ours, so that a run that stops halfway and is repeated makes the
    // same copy, not a second one.
    bool KeepBoth(const QByteArray& uid, Remote& member) {
        SyncRecords ours = local_[uid];
        const QByteArray copyUid = uid + '-' + DigestOf(format_.Write(ours)).left(4).toHex();
        report_.conflicts.append(format_.NameOf(*ours.front()));
        for (CItem* record : ours) {
            record->SetUid(copyUid);
            format_.MarkAsCopy(*record);
        }
        local_.erase(uid);
        local_[copyUid] = ours;
        TakeRemote(uid, member);
        return Send(copyUid);
    }

    // Sends a record the server has no version of; one that turns out to be there is compared.
    bool Send(const QByteArray& uid) {
        const QByteArray body = format_.Write(local_[uid]);
        const DavReply reply = Put(uid, body, DigestOf(body), nullptr);
        if (reply.IsSuccess()) {
            ++report_.sentNew;
            return true;
        }
        if (reply.status != 412)
            return Fail(reply);
        return FetchOne(MemberPath(collection_, collection_.path()) + ResourceName(uid, format_.Extension()),
                        uid) &&
               Resolve(uid);
    }

    bool FetchOne(const QString& path, const QByteArray& uid) {
        QHash<QString, FetchedMember> fetched;
        if (!FetchMembers(transport_, collection_, {path}, format_.IsCalendar(), fetched, failure_))
            return false;
        Remote member;
        QByteArray fetchedUid;
        if (!fetched.contains(path) || !Read(path, fetched[path], member, fetchedUid) || fetchedUid != uid) {
            failure_ = LoadString(StringId::SyncAnotherEntry).arg(path);
            return false;
        }
        remote_.insert_or_assign(uid, std::move(member));
        gone_.remove(uid);
        return true;
    }

    bool Fail(const DavReply& reply) {
        failure_ = FailureOf(reply);
        return false;
    }

    // Sends our change of a synced record. One whose server copy holds more than our records is written
    // over that copy as the server has it now; a copy changed meanwhile is decided again.
    bool SendChange(const QByteArray& uid, const SyncedRecord& before, const QByteArray& digest) {
        QByteArray body = format_.Write(local_[uid]);
        SyncedRecord current = before;
        if (before.holdsMore) {
            if (!FetchOne(before.href, uid))
                return false;
            const Remote& now = remote_[uid];
            if (now.etag != before.etag && now.digest != before.digest)
                return Resolve(uid);
            body = format_.WriteOver(now.body, local_[uid]);
            current.etag = now.etag;
            remote_.erase(uid);
            if (body.isEmpty()) {
                state_.records[uid].readOnly = true;
                report_.readOnly.append(format_.NameOf(*local_[uid].front()));
                return true;
            }
        }
        const DavReply reply = Put(uid, body, digest, &current);
        if (reply.IsSuccess()) {
            ++report_.sentChanged;
            return true;
        }
        if (reply.status == 412)
            return FetchOne(before.href, uid) && Resolve(uid);
        if (reply.status == 404) {
            state_.records.remove(uid);
            return Send(uid);
        }
        return Fail(reply);
    }

    // Decides for one UID by what changed on each side since the last sync. A write the server refuses
    // as stale is decided again on what it now has, a few times at most.
    bool Resolve(const QByteArray& uid) {
        if (++depth_ > kMaxRetries) {
            failure_ = LoadString(StringId::SyncKeepsChanging).arg(QString::fromUtf8(uid));
            return false;
        }
        const struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};
        const auto known = state_.records.constFind(uid);
        const bool synced = known != state_.records.cend();
        const bool here = local_.count(uid) != 0;
        const bool there = remote_.count(uid); // changed or new on the server
        const bool isGone = gone_.contains(uid);
        const QByteArray fingerprint = here ? FingerprintOf(local_[uid]) : QByteArray();
        const bool settled = synced && here && !there && !isGone;
        // Unchanged on both sides: the common case of a sync after a sync, decided without writing out.
        if (settled && fingerprint == known->fingerprint)
            return true;
        const QByteArray digest = here ? DigestOf(format_.Write(local_[uid])) : QByteArray();
        const bool changedHere = here && (!synced || digest != known->digest);
        // Unchanged all the same (a state written before fingerprints were kept): the next sync knows.
        if (settled && !changedHere)
            state_.records[uid].fingerprint = fingerprint;

        if (there && here && remote_[uid].digest == digest) {
            // Both sides agree (the same change, or a send whose answer was lost).
            const Remote& member = remote_[uid];
            state_.records.insert(uid,
                                  SyncedRecord{member.path, member.etag, digest, FingerprintOf(local_[uid]),
                                               member.holding == Holding::ReadOnly,
                                               member.holding == Holding::AroundOriginal});
            return true;
        }
        if (there) {
            if (changedHere)
                return KeepBoth(uid, remote_[uid]);
            TakeRemote(uid, remote_[uid]);
            return true;
        }
        if (!synced)
            return Send(uid);
        if (isGone) {
            if (changedHere) {
                // Deleted there, changed here: ours stays and goes back.
                state_.records.remove(uid);
                return Send(uid);
            }
            if (here)
                ++report_.receivedDeleted;
            TakeLocal(uid);
            state_.records.remove(uid);
            return true;
        }
        if (known->readOnly) {
            if (changedHere)
                report_.readOnly.append(format_.NameOf(*local_[uid].front()));
            return true;
        }
        if (!here)
            return Delete(uid, *known);
        if (!changedHere)
            return true;
        return SendChange(uid, SyncedRecord(*known), digest);
    }

    // Deleted here, unchanged there: deleted there, unless another program has changed it meanwhile.
    bool Delete(const QByteArray& uid, const SyncedRecord& known) {
        const DavReply reply = transport_.Send(
            DavRequest{"DELETE", MemberUrl(collection_, known.href), {{"If-Match", known.etag}}, {}});
        if (reply.IsSuccess() || reply.status == 404) {
            ++report_.sentDeleted;
            state_.records.remove(uid);
            return true;
        }
        if (reply.status == 412)
            return FetchOne(known.href, uid) && Resolve(uid);
        return Fail(reply);
    }

    DavTransport& transport_;
    const QUrl& collection_;
    const SyncFormat& format_;
    CTessarineDoc& doc_;
    CollectionState& state_;
    SyncReport& report_;
    QString& failure_;

    std::map<QByteArray, SyncRecords> local_; // by UID
    QHash<QString, QByteArray> uidOfPath_;    // from the state
    std::map<QByteArray, Remote> remote_;     // by UID: the members fetched
    QSet<QByteArray> gone_;                   // UIDs the server no longer has
    bool givenUids_ = false;
    int depth_ = 0;
};

} // namespace

bool RunCollectionSync(DavTransport& transport, QUrl collection, const SyncFormat& format, CTessarineDoc& doc,
                       CollectionState& state, SyncReport& report, QString& failure) {
    if (!collection.path().endsWith(u'/'))
        collection.setPath(collection.path() + u'/');
    CollectionState working = state;
    SyncReport counts;
    Engine engine(transport, collection, format, doc, working, counts, failure);
    if (!engine.Run())
        return false;
    state = std::move(working);
    report = std::move(counts);
    // The UIDs given are what the server knows these records by: they must be saved with them.
    if (report.ChangedDocument() || engine.GivenUids())
        doc.SetModifiedFlag();
    return true;
}
