/*
 * Supplies the address side of the two-way sync: a format that turns addresses into vCards and
 * back, handed to RunCollectionSync, which compares the sides and sends the requests. The text
 * written here is also what the engine digests to detect a change, so equal addresses must give
 * equal bytes. Cards read from the server are never reported as held exactly: they are either
 * written around or read-only.
 */
#include "sync/address_book_sync.h"

#include "data/address.h"
#include "data/address_store.h"
#include "data/import_result.h"
#include "data/tessarine_doc.h"
#include "data/vcard.h"
#include "resources/strings.h"

#include <algorithm>

namespace {

// The cast is unchecked: pass only records that came from Gather or Read of this format, which are
// all addresses.
const CAddress& AddressOf(const CItem& record) {
    return static_cast<const CAddress&>(record);
}

class CardFormat : public SyncFormat {
public:
    bool IsCalendar() const override { return false; }
    QString Extension() const override { return QStringLiteral(".vcf"); }
    QByteArray ContentType() const override { return "text/vcard; charset=utf-8"; }

    SyncRecords Gather(const CTessarineDoc& doc) const override {
        SyncRecords out;
        for (const auto& item : doc.Addresses())
            out.push_back(item.get());
        return out;
    }

    QByteArray Write(const SyncRecords& records) const override {
        SyncRecords sorted = records;
        // Ordered by UID so that the digest does not depend on the order of the store; records
        // with equal UIDs keep the order they came in.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const CItem* a, const CItem* b) { return a->Uid() < b->Uid(); });
        QByteArray out;
        for (const CItem* record : sorted)
            out += WriteVCard(AddressOf(*record), VCardVersion::V3);
        return out;
    }

    bool Read(const QByteArray& body, const QString& path, std::vector<std::unique_ptr<CItem>>& out,
              Holding& holding) const override {
        std::optional<ImportResult> result = ReadUndamaged([&] { return ReadVCards(body, path); });
        if (!result)
            return false;
        const bool one = result->addresses.size() == 1;
        // A trial run: the address just read is written over its own card, and an empty result
        // means later changes could not be written either. A body with two cards is read-only
        // however simple they are, and one with none never reaches front().
        holding = one && !WriteVCardOver(body, AddressOf(*result->addresses.front())).isEmpty()
                      ? Holding::AroundOriginal
                      : Holding::ReadOnly;
        for (auto& record : result->addresses)
            out.push_back(std::move(record));
        return true;
    }

    QByteArray WriteOver(const QByteArray& original, const SyncRecords& records) const override {
        // An empty result tells the engine that the card cannot take the change; it then marks the
        // record read-only and reports it instead of sending.
        return records.size() == 1 ? WriteVCardOver(original, AddressOf(*records.front())) : QByteArray();
    }

    void Insert(CTessarineDoc& doc, std::vector<std::unique_ptr<CItem>> records) const override {
        doc.Addresses().InsertAll(std::move(records));
    }

    void Take(CTessarineDoc& doc, const SyncRecords& records) const override {
        doc.Addresses().TakeAll(records);
    }

    QString NameOf(const CItem& record) const override {
        // The first line only, since the summary gives each name a line: "Miller\nSales" is
        // reported as "Miller".
        return AddressOf(record).DisplayName().section(u'\n', 0, 0).trimmed();
    }

    // Addresses are marked in their notes, which every program shows.
    void MarkAsCopy(CItem& record) const override {
        auto& address = static_cast<CAddress&>(record);
        AddressFields fields = address.Fields();
        QString& notes = fields.texts[AddressFields::Notes];
        notes = JoinNonEmpty({LoadString(StringId::SyncConflictCard), notes}, QStringLiteral("\r\n"));
        // The assignment below replaces the whole address, UID included. The engine has just given
        // the copy its own UID and sends it under that, so it has to be put back.
        const QByteArray uid = address.Uid();
        address = CAddress(fields);
        address.SetUid(uid);
    }
};

} // namespace

AddressBookSync::AddressBookSync(DavTransport& transport, QUrl collection)
    : transport_(transport), collection_(std::move(collection)) {}

bool AddressBookSync::Run(CTessarineDoc& doc, CollectionState& state, SyncReport& report, QString& failure) {
    return RunCollectionSync(transport_, collection_, CardFormat(), doc, state, report, failure);
}
