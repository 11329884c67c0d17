/*
 * Supplies the diary and task side of the two-way sync: a format that turns both kinds of record
 * into iCalendar text and back, handed to RunCollectionSync, which decides what to send and what
 * to take. Events and tasks travel together through the engine as one list and are parted again by
 * kind when they go into the document. The time zone given to CalendarSync is used for reading and
 * writing alike.
 */
#include "sync/calendar_sync.h"

#include "data/event_stores.h"
#include "data/icalendar.h"
#include "data/import_result.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

#include <algorithm>

namespace {

// A single loss is enough: an entry read whole but for one alarm has alarms == 1 and makes its
// resource read-only.
bool HeldExactly(const ImportResult& r) {
    return r.expandedSeries == 0 && r.outsideCalendar == 0 && r.alarms == 0 && r.taskTimes == 0 &&
           r.unknownZones == 0 && r.damaged == 0 && r.cutRules == 0 && r.properties.isEmpty() &&
           r.components.isEmpty();
}

// Tasks pass through here too, so the cast relies on the task class deriving from CDiaryEvent.
const CDiaryEvent& EventOf(const CItem& record) {
    return static_cast<const CDiaryEvent&>(record);
}

bool IsTask(const CItem& record) {
    return record.Kind() == ItemKind::Task;
}

// Events and tasks as calendar resources. A calendar the planner cannot hold exactly is read-only: its
// parts are spread over records that cannot give it back whole.
class CalendarFormat : public SyncFormat {
public:
    // Keeps a reference, so the zone must outlive the format; CalendarSync::Run passes its own
    // member for the length of the call.
    explicit CalendarFormat(const QTimeZone& zone) : zone_(zone) {}

    bool IsCalendar() const override { return true; }
    QString Extension() const override { return QStringLiteral(".ics"); }
    QByteArray ContentType() const override { return "text/calendar; charset=utf-8"; }

    SyncRecords Gather(const CTessarineDoc& doc) const override {
        SyncRecords out;
        for (const auto& item : doc.Diary()) {
            const auto& event = EventOf(*item);
            // Events left out here are unknown to the engine. One that was synced and later fails
            // this test looks deleted, and unless it is read-only its resource is deleted on the
            // server.
            if (!event.IsTransient() && event.Start() != kNoDate)
                out.push_back(item.get());
        }
        for (const auto& item : doc.Tasks())
            out.push_back(item.get());
        return out;
    }

    // In one order whatever order the stores hold them in, so that equal records give equal digests.
    QByteArray Write(const SyncRecords& records) const override {
        std::vector<const CDiaryEvent*> sorted;
        for (const CItem* record : records)
            sorted.push_back(&EventOf(*record));
        std::stable_sort(sorted.begin(), sorted.end(), [](const CDiaryEvent* a, const CDiaryEvent* b) {
            // Start dates order the records that share a UID: (b, day 1), (a, day 5), (a, day 2)
            // are written as a/2, a/5, b/1.
            return std::pair(a->Uid(), a->Start()) < std::pair(b->Uid(), b->Start());
        });
        return WriteICalendar(sorted, zone_);
    }

    bool Read(const QByteArray& body, const QString& path, std::vector<std::unique_ptr<CItem>>& out,
              Holding& holding) const override {
        std::optional<ImportResult> result = ReadUndamaged([&] { return ReadICalendar(body, zone_, path); });
        if (!result)
            return false;
        // Diary records come before tasks, and the engine takes the UID of the first record as
        // that of the resource.
        for (auto* list : {&result->diary, &result->tasks}) {
            for (auto& record : *list)
                out.push_back(std::move(record));
        }
        holding = HeldExactly(*result) ? Holding::Exactly : Holding::ReadOnly;
        return true;
    }

    // Read never reports AroundOriginal here, so no record is marked as holding more than the
    // planner does, and changes are sent as whole new bodies from Write.
    QByteArray WriteOver(const QByteArray&, const SyncRecords&) const override { return {}; }

    void Insert(CTessarineDoc& doc, std::vector<std::unique_ptr<CItem>> records) const override {
        std::vector<std::unique_ptr<CItem>> diary, tasks;
        for (auto& record : records)
            (IsTask(*record) ? tasks : diary).push_back(std::move(record));
        doc.Diary().InsertAll(std::move(diary));
        doc.Tasks().InsertAll(std::move(tasks));
    }

    void Take(CTessarineDoc& doc, const SyncRecords& records) const override {
        // Both stores are given the same mixed list, so this relies on each taking only the
        // records it holds.
        doc.Diary().TakeAll(records);
        doc.Tasks().TakeAll(records);
    }

    QString NameOf(const CItem& record) const override {
        return EventOf(record).Description().section(u'\n', 0, 0).trimmed();
    }

    void MarkAsCopy(CItem& record) const override {
        auto& event = static_cast<CDiaryEvent&>(record);
        // Changed in place, so the UID the engine has just given the copy stays.
        event.SetDescription(LoadString(StringId::SyncConflictCopy).arg(event.Description()));
    }

private:
    const QTimeZone& zone_;
};

} // namespace

CalendarSync::CalendarSync(DavTransport& transport, QUrl collection, QTimeZone zone)
    : transport_(transport), collection_(std::move(collection)), zone_(std::move(zone)) {}

bool CalendarSync::Run(CTessarineDoc& doc, CollectionState& state, SyncReport& report, QString& failure) {
    return RunCollectionSync(transport_, collection_, CalendarFormat(zone_), doc, state, report, failure);
}
