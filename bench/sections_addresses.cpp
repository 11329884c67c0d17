// The Addresses with a large book: 20,000 addresses spread over the letters as names are. Measures a
// layout change, a Next Page and Previous Page, a click on a letter cell of the index strips (each drawn
// on an image, with animation off), and importing 20,000 comma-separated rows.
#include "binder/draw_context.h"
#include "data/address.h"
#include "data/address_store.h"
#include "data/csv_exchange.h"
#include "data/tessarine_doc.h"
#include "platform/gui/painter_surface.h"
#include "platform/settings.h"
#include "resources/commands.h"
#include "section_bench.h"
#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_section.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <random>

namespace {

constexpr int kAddresses = 20000;

// The generator starts from a fixed seed, so every call builds the same addresses: the shared book
// and the source of the import hold equal data, run after run.
void FillBook(AddressStore& store) {
    // Initial letters weighted roughly as surnames run, with a few names under the star.
    static const char kInitials[] = "AABBBBCCCCDDEFFGGGHHHHIJJKKLLLMMMMNOOPPPQRRRSSSSSSTTTUVWWWWYZ1";
    std::mt19937 random(1996);
    // The bounds are inclusive and sizeof counts the closing NUL, hence the 2 taken off: 62
    // characters give a sizeof of 63 and indexes 0 to 61. A letter's share is how often it is
    // repeated, so S comes up 6 times in 62.
    std::uniform_int_distribution<int> initial(0, int(sizeof(kInitials)) - 2);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<std::unique_ptr<CItem>> items;
    items.reserve(kAddresses);
    for (int i = 0; i < kAddresses; ++i) {
        AddressFields fields;
        fields.texts[AddressFields::FirstName] = QStringLiteral("First%1").arg(i);
        // The number in the surname comes round again every 977 addresses (0 and 977 both end in
        // "surname0"), while the initial is drawn anew each time.
        fields.texts[AddressFields::LastName] =
            QChar::fromLatin1(kInitials[initial(random)]) + QStringLiteral("surname%1").arg(i % 977);
        fields.texts[AddressFields::PostalAddress] =
            QStringLiteral("%1 High Street\r\nSomewhere, Some County\r\nAB%2 3CD").arg(i).arg(digit(random));
        // Padded with zeros to four digits: address 42 ends in 0042, and so does address 10042.
        fields.texts[AddressFields::Number1] =
            QStringLiteral("0113 496 %1").arg(i % 10000, 4, 10, QChar(u'0'));
        fields.labels[0] = 1;
        fields.texts[AddressFields::Number1 + 1] = QStringLiteral("person%1@example.org").arg(i);
        fields.labels[1] = 6;
        if (i % 3 == 0)
            fields.texts[AddressFields::Notes] = QStringLiteral("Met at the conference, likes tea");
        items.push_back(std::make_unique<CAddress>(fields));
    }
    store.InsertAll(std::move(items));
}

// The order of the members matters: the host keeps a reference to the image, and the pair, made
// from the document, section and host, comes last so that it is destroyed first.
struct Book {
    CTessarineDoc doc;
    AddressSection section{doc, SectionId::Addresses};
    QImage image{852, 630, QImage::Format_ARGB32_Premultiplied};
    ImageHost host{image};
    std::unique_ptr<AddressPair> pair;

    // The book is filled and the settings written before the pair opens, so its first layout
    // already meets both.
    Book() {
        FillBook(doc.Addresses());
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("DefaultAddressView"), 1);
        Settings::WriteInt(QStringLiteral("Settings"), QStringLiteral("AddressShowCheckbox"), 1);
        pair = OpenPainted<AddressPair>(doc, host, section, image, AddressPosition());
        pair->GoToGroup(13);
    }
};

// Built on first use, not as a static object, because its image and fonts need the application
// that main starts.
std::unique_ptr<Book> g_book;

Book& SharedBook() {
    if (!g_book)
        g_book = std::make_unique<Book>();
    return *g_book;
}

void BM_LayoutChange(benchmark::State& state) {
    Book& book = SharedBook();
    const int commands[] = {Cmd::FullAddress, Cmd::TelephoneList, Cmd::CompactAddress};
    int next = 0;
    for (auto _ : state)
        book.pair->SetLayout(commands[next++ % 3]);
    // Read after the loop, so it is the count for whichever layout the last pass set.
    state.counters["rows"] = book.pair->RowsPerPage();
}
BENCHMARK(BM_LayoutChange)->Unit(benchmark::kMillisecond);

// One Next Page and one Previous Page, in the middle of the book.
void BM_NextAndPreviousPage(benchmark::State& state) {
    Book& book = SharedBook();
    // The pair is shared and keeps the state an earlier benchmark left, so layout and place are
    // set again, untimed.
    book.pair->SetLayout(Cmd::CompactAddress);
    book.pair->GoToGroup(13);
    for (auto _ : state) {
        book.pair->TurnPage(TurnDirection::Forwards);
        book.pair->TurnPage(TurnDirection::Back);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_NextAndPreviousPage)->Unit(benchmark::kMillisecond);

// A click on a letter cell, each pass on another letter.
void BM_ClickLetterCell(benchmark::State& state) {
    Book& book = SharedBook();
    book.pair->SetLayout(Cmd::CompactAddress);
    int group = 0;
    for (auto _ : state) {
        // 7 and 27 have no common factor, so the passes visit cells 1, 8, 15, 22, 2, 9 and so on,
        // through all 27 before one repeats.
        const Rect cell = book.pair->Strips().Cell(group++ * 7 % 27 + 1);
        MouseEvent click;
        click.view = &book.host;
        click.pair = book.pair.get();
        click.x = cell.left + cell.Width() / 2;
        click.y = cell.top + cell.Height() / 2;
        benchmark::DoNotOptimize(book.pair->OnLButtonDown(click));
    }
}
BENCHMARK(BM_ClickLetterCell)->Unit(benchmark::kMillisecond);

void BM_Import20000Rows(benchmark::State& state) {
    AddressStore source;
    FillBook(source);
    const QString text = QString::fromUtf8(AddressesToCsv(source));
    for (auto _ : state) {
        // A new store each pass, so rows always go into an empty one; its destruction is timed
        // too.
        AddressStore store;
        benchmark::DoNotOptimize(store.InsertAll(ReadAddressCsv(text).addresses));
    }
    state.SetItemsProcessed(state.iterations() * kAddresses);
}
BENCHMARK(BM_Import20000Rows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunSectionBenchmarks(argc, argv, [] { g_book.reset(); });
}
