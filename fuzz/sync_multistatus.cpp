// Bytes as a server's multistatus answer: read by the bounded reader, then given as the answer to every
// listing and fetch of a whole calendar sync and of a whole address book sync, each of which must end
// (synced or refused) without fault and keep every record it knows at a path on the server it asked.
#include "data/address.h"
#include "data/address_store.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/tessarine_doc.h"
#include "datetime/time_value.h"
#include "sync/address_book_sync.h"
#include "sync/calendar_sync.h"
#include "sync/multistatus.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class FixedAnswers : public DavTransport {
public:
    explicit FixedAnswers(QByteArray body) : body_(std::move(body)) {}
    DavReply Send(const DavRequest& request) override {
        DavReply reply;
        const bool write = request.method == "PUT" || request.method == "DELETE";
        reply.status = write ? 201 : 207;
        reply.etag = write ? "\"new\"" : QByteArray();
        if (!write)
            reply.body = body_;
        return reply;
    }

private:
    QByteArray body_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Multistatus read;
    QString error;
    if (!ReadMultistatus(bytes, read, error) && (error.isEmpty() || !read.responses.empty()))
        std::abort(); // a refusal says why and gives nothing
    // The diary with a calendar, then the addresses with an address book.
    for (const bool calendar : {true, false}) {
        CTessarineDoc doc;
        DiaryEventFields fields;
        fields.description = QStringLiteral("Lunch");
        fields.date = MakeTime(3, 3, 2027);
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr))->SetUid("known@here");
        AddressFields address;
        address.texts[AddressFields::FirstName] = QStringLiteral("Ann");
        doc.Addresses().Insert(std::make_unique<CAddress>(address))->SetUid("known@here");
        CollectionState state;
        SyncedRecord known;
        known.href = calendar ? QStringLiteral("/c/known.ics") : QStringLiteral("/c/known.vcf");
        known.etag = "\"1\"";
        known.digest = "digest";
        known.holdsMore = !calendar;
        state.records.insert("known@here", known);
        FixedAnswers transport(bytes);
        SyncReport report;
        QString failure;
        const QUrl collection(QStringLiteral("http://127.0.0.1:1/c/"));
        const bool synced =
            calendar ? CalendarSync(transport, collection, QTimeZone::utc()).Run(doc, state, report, failure)
                     : AddressBookSync(transport, collection).Run(doc, state, report, failure);
        if (!synced && failure.isEmpty())
            std::abort();
        for (const SyncedRecord& record : state.records) {
            if (record.href.isEmpty())
                std::abort();
        }
    }
    return 0;
}
