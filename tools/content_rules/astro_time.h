#pragma once

#include "datetime/time_value.h"

// Astronomical instants as planner time values on the UTC clock.
namespace astro_time {

// Degrees to radians, for the periodic terms, which the published tables give in degrees.
double Radians(double degrees);

// The UTC moment of a Julian Ephemeris Day (dynamical time), rounded to the nearest minute.
TimeValue FromEphemerisDay(double jde);

} // namespace astro_time
