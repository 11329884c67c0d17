/*
 * Turns the sync state into JSON and back. The outer object "collections" is keyed by collection
 * URL; each entry holds a "token" and "records" keyed by UID. Load and Save must agree on every
 * name, because a value that is missing or of another type is read as empty or false without an
 * error.
 */
#include "sync/sync_state.h"

#include "data/archive_error.h"
#include "data/csv_exchange.h"
#include "data/file_reading.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// 64 times 2^20, or 67,108,864 bytes, handed to ReadWholeFile as its limit.
constexpr std::size_t kMaxStateBytes = std::size_t(64) << 20;

} // namespace

QString SyncState::PathFor(const QString& planner) {
    return planner + QStringLiteral(".sync");
}

SyncState SyncState::Load(const QString& path) {
    SyncState state;
    if (!QFileInfo::exists(path))
        return state;
    QJsonDocument json;
    try {
        const std::string bytes = ReadWholeFile(path, kMaxStateBytes);
        // Text that is no valid JSON gives a null document, whose object is empty; both loops then
        // have nothing to do and the state comes back empty.
        json = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
    } catch (const FileError&) {
        // A file that cannot be read counts as no state, so the caller sees no difference from a
        // first sync.
        return state;
    }
    const QJsonObject collections = json.object().value(QStringLiteral("collections")).toObject();
    for (auto c = collections.begin(); c != collections.end(); ++c) {
        const QJsonObject in = c.value().toObject();
        // operator[] adds the entry and the reference fills it in place. It stays valid because
        // the inner loop adds only to its own `records`, not to `collections_`.
        CollectionState& out = state.collections_[c.key()];
        out.syncToken = in.value(QStringLiteral("token")).toString();
        const QJsonObject records = in.value(QStringLiteral("records")).toObject();
        for (auto r = records.begin(); r != records.end(); ++r) {
            const QJsonObject record = r.value().toObject();
            SyncedRecord& synced = out.records[r.key().toUtf8()];
            synced.href = record.value(QStringLiteral("href")).toString();
            synced.etag = record.value(QStringLiteral("etag")).toString().toUtf8();
            // Save writes the digests as hex because raw bytes need not be valid text for JSON:
            // the bytes 0A FF become "0aff" and are turned back here.
            synced.digest = QByteArray::fromHex(record.value(QStringLiteral("digest")).toString().toLatin1());
            synced.fingerprint =
                QByteArray::fromHex(record.value(QStringLiteral("fingerprint")).toString().toLatin1());
            synced.readOnly = record.value(QStringLiteral("readOnly")).toBool();
            synced.holdsMore = record.value(QStringLiteral("holdsMore")).toBool();
        }
    }
    return state;
}

void SyncState::Save(const QString& path) const {
    QJsonObject collections;
    for (auto c = collections_.begin(); c != collections_.end(); ++c) {
        QJsonObject records;
        for (auto r = c->records.begin(); r != c->records.end(); ++r) {
            QJsonObject record{{QStringLiteral("href"), r->href},
                               {QStringLiteral("etag"), QString::fromUtf8(r->etag)},
                               {QStringLiteral("digest"), QString::fromLatin1(r->digest.toHex())},
                               {QStringLiteral("fingerprint"), QString::fromLatin1(r->fingerprint.toHex())}};
            // The two flags are written only when true; Load reads an absent one as false.
            if (r->readOnly)
                record.insert(QStringLiteral("readOnly"), true);
            if (r->holdsMore)
                record.insert(QStringLiteral("holdsMore"), true);
            records.insert(QString::fromUtf8(r.key()), record);
        }
        collections.insert(c.key(), QJsonObject{{QStringLiteral("token"), c->syncToken},
                                                {QStringLiteral("records"), records}});
    }
    WriteExchangeFile(QJsonDocument(QJsonObject{{QStringLiteral("collections"), collections}}).toJson(),
                      path);
}
