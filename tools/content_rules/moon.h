#pragma once

#include "datetime/time_value.h"

#include <vector>

// The Moon's principal phases from the mean lunation and its main periodic corrections (the
// low-precision method of the astronomical almanacs: the largest terms in the Moon's and the Sun's mean
// anomalies and the Moon's argument of latitude). Good to a minute or two over this century.
namespace moon {

enum class Phase { New, FirstQuarter, Full, LastQuarter };

struct PhaseEvent {
    Phase phase;
    TimeValue time; // UTC, to the minute
};

// The phase of lunation `lunation`, counted from the new moon of 6 January 2000 (lunation 0).
TimeValue PhaseTime(int lunation, Phase phase);
// Every phase from `from` up to (not including) `to`, in time order.
std::vector<PhaseEvent> PhasesBetween(TimeValue from, TimeValue to);

} // namespace moon
