#pragma once
// One occurrence of a repeating event changed or removed on its own. The file knows series and single
// events only, so a split is written with those: the series ended before the occurrence, the occurrence
// as a single event, and a new series from the next occurrence on. Every reader of the planner file reads
// the result as it reads any other records.
#include "data/diary_event.h"

#include <memory>
#include <vector>

class CRepeatingEvent;

// How much of a series an edit of one occurrence reaches.
enum class OccurrenceScope { Cancel, This, ThisAndFollowing, Series };

// The start of the occurrence shown on `day` (the latest one starting that day, or one still running
// into it), or no date when the series does not occur on it.
TimeValue OccurrenceOnDay(const CRepeatingEvent& series, TimeValue day);

// The occurrences before `occurrence`: none when it is the first, a single event when one is left.
std::unique_ptr<CDiaryEvent> OccurrencesBefore(const CRepeatingEvent& series, TimeValue occurrence);
// The occurrences from `occurrence` on as a series of their own (a single event when it is the last).
std::unique_ptr<CDiaryEvent> OccurrencesFrom(const CRepeatingEvent& series, TimeValue occurrence);
// The occurrence alone, as a single event.
std::unique_ptr<CDiaryEvent> OccurrenceAlone(const CRepeatingEvent& series, TimeValue occurrence);

// The records that take the series' place when the occurrence (and with ThisAndFollowing every later one)
// is replaced by `replacement` (first, when there is one), or removed when there is none. The piece that
// carries the series on (the part before, else what follows) keeps its UID. Scope Series is the caller's
// own case.
std::vector<std::unique_ptr<CDiaryEvent>> SplitSeries(const CRepeatingEvent& series, TimeValue occurrence,
                                                      OccurrenceScope scope,
                                                      std::unique_ptr<CDiaryEvent> replacement);
