// Opening planners whose records are not in the order the program keeps them: 100,000 diary events,
// 100,000 addresses, or 100,000 reminders (of events in diary order), each written in store order, in
// reverse and shuffled, and the addresses in the name order of a program without the user's collation.
// Other programs write such files; each order should open within 20 % of the time store order takes
// ("vs_store_order" at most 1.2).
#include "contents_stream.h"
#include "core_bench_main.h"
#include "data/address.h"
#include "data/archive.h"
#include "data/diary_event.h"
#include "data/reminder.h"
#include "data/section_interface.h"
#include "data/tessarine_doc.h"
#include "platform/compound_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

enum Kind { kEvents, kAddresses, kReminders };
enum Order { kStoreOrder, kReverse, kShuffled, kCodeUnitOrder };
constexpr int kRecords = 100000;

// Positions in store order of the records of `store`, in the file order asked for.
std::vector<int> Permutation(const ItemStore& store, Order order) {
    std::vector<int> at(kRecords);
    std::iota(at.begin(), at.end(), 0);
    if (order == kReverse)
        std::reverse(at.begin(), at.end());
    if (order == kShuffled)
        std::shuffle(at.begin(), at.end(), std::mt19937(0x5EED));
    if (order == kCodeUnitOrder) {
        // Names as a program without the user's collation orders them: lower-case and accented initials
        // after Z.
        std::stable_sort(at.begin(), at.end(), [&store](int a, int b) {
            return static_cast<const CAddress&>(*store.at(a)).DisplayName() <
                   static_cast<const CAddress&>(*store.at(b)).DisplayName();
        });
    }
    return at;
}

// Fills the document's store for `kind`; returns the section whose store holds the records.
SectionId Fill(CTessarineDoc& doc, Kind kind) {
    std::vector<std::unique_ptr<CItem>> records;
    records.reserve(kRecords);
    const TimeValue first = MakeTime(1, 1, 2000);
    for (int i = 0; i < kRecords; ++i) {
        if (kind == kAddresses) {
            static const QStringList surnames = {"Abbott",
                                                 "Baker",
                                                 "Carter",
                                                 "de Groot",
                                                 "Dunn",
                                                 QString::fromUtf8("\u00c9luard"),
                                                 "Fischer",
                                                 QString::fromUtf8("\u00c5ngstr\u00f6m"),
                                                 QString::fromUtf8("M\u00fcller"),
                                                 QString::fromUtf8("Nu\u00f1ez"),
                                                 "O'Neil",
                                                 QString::fromUtf8("\u00d8rsted"),
                                                 "van Dyke",
                                                 "Young",
                                                 "Zola"};
            AddressFields a;
            a.texts[AddressFields::FirstName] = QStringLiteral("Ann");
            a.texts[AddressFields::LastName] =
                surnames[i % surnames.size()] + QStringLiteral(" %1").arg(i, 6, 10, QChar(u'0'));
            a.texts[AddressFields::PostalAddress] = QStringLiteral("%1 High Street\r\nLeeds").arg(i);
            records.push_back(std::make_unique<CAddress>(a));
            continue;
        }
        DiaryEventFields f;
        const TimeValue start = first + i * 600;
        f.description = QStringLiteral("Meeting %1").arg(i);
        f.date = DateOf(start);
        f.startTime = TimeOfDay(start);
        f.endTime = f.startTime + 300;
        records.push_back(std::make_unique<CDiaryEvent>(f, nullptr));
    }
    ItemStore& store = kind == kAddresses ? static_cast<ItemStore&>(doc.Addresses()) : doc.Diary();
    store.InsertAll(std::move(records));
    return kind == kAddresses ? SectionId::Addresses : SectionId::Diary;
}

QString WriteFile(const QTemporaryDir& dir, Kind kind, Order order) {
    CTessarineDoc doc(true);
    const SectionId section = Fill(doc, kind);
    const ItemStore& store = *doc.StoreOfSection(section);
    const std::vector<int> at = Permutation(store, order);
    std::vector<const CItem*> records;
    records.reserve(kRecords);
    if (kind == kReminders) {
        // The events stay in diary order; their reminders come due in the order asked for.
        for (int i = 0; i < kRecords; ++i) {
            auto& event = static_cast<CDiaryEvent&>(*store.at(i));
            event.SetReminder(std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 15), QString(),
                                                          MakeTime(1, 1, 1999) + at[i] * 60));
            records.push_back(&event);
        }
    } else {
        for (int i = 0; i < kRecords; ++i)
            records.push_back(store.at(at[i]));
    }
    const QString path = dir.filePath(QStringLiteral("planner-%1-%2.zmt").arg(kind).arg(order));
    contents_stream::WritePlanner(path, contents_stream::Contents(doc, {{section, records}}));
    return path;
}

const QString& FileFor(Kind kind, Order order) {
    static QTemporaryDir dir;
    static std::map<std::pair<Kind, Order>, QString> files;
    QString& path = files[{kind, order}];
    if (path.isEmpty())
        path = WriteFile(dir, kind, order);
    return path;
}

// A request for a larger block makes the allocator merge the small blocks freed so far, as the next
// open's first large allocation would.
void SettleFreedMemory() {
    void* block = std::malloc(64 * 1024);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

// Opens `path` into `doc` and closes it again; returns the thread's CPU time the open took.
double OpenSeconds(CTessarineDoc& doc, const QString& path, Kind kind) {
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    doc.Open(path);
    // Addresses are placed in the book on its first use, which is where their order costs.
    if (kind == kAddresses)
        benchmark::DoNotOptimize(doc.Addresses().size());
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    if ((kind == kAddresses ? doc.Addresses().size() : doc.Diary().size()) != kRecords ||
        (kind == kReminders && doc.Reminders().size() != kRecords))
        qFatal("records lost opening %s", qPrintable(path));
    // Freeing records in another order than they were made costs more, but that is closing. The
    // allocator defers part of that work to the next large allocation, the next open's file buffer:
    // settle it here so that each open is measured as a fresh program's first open.
    doc.Close();
    SettleFreedMemory();
    return double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec) * 1e-9;
}

// Each iteration opens the file in store order and the file in the order asked for, one after the
// other, so that the ratio between them holds however busy the machine is; the time reported is the
// second open's.
void BM_OpenInOrder(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const QString& storeOrder = FileFor(kind, kStoreOrder);
    const QString& path = FileFor(kind, static_cast<Order>(state.range(1)));
    CTessarineDoc doc(true);
    double storeSeconds = 0;
    double orderSeconds = 0;
    for (auto _ : state) {
        storeSeconds += OpenSeconds(doc, storeOrder, kind);
        const double seconds = OpenSeconds(doc, path, kind);
        orderSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["store_order_ms"] =
        benchmark::Counter(storeSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["vs_store_order"] = orderSeconds / storeSeconds;
}
// kind: 0 events, 1 addresses, 2 reminders; order: 1 reverse, 2 shuffled, 3 (addresses) in the order of
// the names' UTF-16 code units.
BENCHMARK(BM_OpenInOrder)
    ->ArgNames({"kind", "order"})
    ->ArgsProduct({{kEvents, kAddresses, kReminders}, {kReverse, kShuffled}})
    ->Args({kAddresses, kCodeUnitOrder})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunCoreBenchmarks(argc, argv);
}
