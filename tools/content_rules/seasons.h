#pragma once

#include "datetime/time_value.h"

// Equinoxes and solstices from their mean instants and the periodic terms of the almanac method
// (mean values for the years 1000-3000 with the Sun's 24 largest perturbations). Good to a minute or so.
namespace seasons {

enum class Season { MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice };

// The UTC moment, to the minute, of `season` in `year`.
TimeValue SeasonTime(int year, Season season);

} // namespace seasons
