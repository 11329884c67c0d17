// Arbitrary UTF-16 (lone surrogates, marks, any plane) as planner text and as a search: folding never
// fails, and a record is always found by any piece of its own text that folds to something.
#include "data/address.h"
#include "data/diary_event.h"
#include "data/planner_search.h"
#include "data/tessarine_doc.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
    // The first bytes choose the piece of the text searched for.
    const qsizetype from = size > 0 ? qsizetype(data[0]) % (text.size() + 1) : 0;
    const qsizetype length = size > 1 ? qsizetype(data[1]) % (text.size() - from + 1) : 0;
    QString piece = text.mid(from, length);
    // A piece cut inside a surrogate pair is no piece of the text's letters.
    if (!piece.isEmpty() && (piece.front().isLowSurrogate() || piece.back().isHighSurrogate()))
        piece.clear();

    const QString folded = FoldForSearch(text);
    if (!folded.contains(FoldForSearch(piece.trimmed())))
        std::abort();

    CTessarineDoc doc(true);
    DiaryEventFields fields;
    fields.description = text;
    fields.date = MakeTime(1, 1, 2000);
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(fields, nullptr));
    AddressFields address;
    address.texts[AddressFields::Notes] = text;
    doc.Addresses().Insert(std::make_unique<CAddress>(address));
    const std::vector<FindHit> hits = FindInPlanner(doc, piece);
    // The address keeps its texts packed, which may change them (a zero ends a text): it is found by
    // what it holds.
    const QString sought = FoldForSearch(piece.trimmed());
    const auto* stored = static_cast<const CAddress*>(doc.Addresses().at(0));
    const size_t expected = 1 + (FoldForSearch(stored->Text(AddressFields::Notes)).contains(sought) ? 1 : 0);
    // A piece made only of marks folds to nothing and finds nothing.
    if (!sought.isEmpty() && hits.size() != expected)
        std::abort();
    return 0;
}
