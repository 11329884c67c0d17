#pragma once
// Finding records by a piece of their text: diary events (and, when asked, the diary theme and holiday
// entries), tasks and every text of an address. Matching ignores case and accents the way a reader does:
// "cafe" finds "Café", "strasse" finds "Straße".
#include "datetime/time_value.h"
#include "resources/sections.h"

#include <QString>

#include <vector>

class CItem;
class CTessarineDoc;

// The text folded for matching: accents and other combining marks dropped, letters case-folded, the
// letters that do not decompose (ß, æ, ø, ł, ...) spelt out.
QString FoldForSearch(const QString& text);

struct FindOptions {
    bool themeEntries = false; // also the diary's theme and holiday entries
};

struct FindHit {
    SectionId section = SectionId::Diary;
    CItem* item = nullptr;    // held by a store of the document
    TimeValue date = kNoDate; // an event's first day, a task's due date
    QString name;             // an address's heading
    QString text;             // the line of the record's text that matched
};

// The records whose text holds `query` (folded as above; surrounding blanks ignored), the Diary's first in
// date order, then the tasks, then the addresses, each in its store's order. An empty query finds nothing.
std::vector<FindHit> FindInPlanner(const CTessarineDoc& document, const QString& query,
                                   const FindOptions& options = {});
