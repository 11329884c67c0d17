/*
 * Computes the moment of an equinox or solstice. SeasonTime takes the mean instant from the
 * polynomial for that season, then shifts it by a sum of cosine terms divided by a factor that
 * varies with the time of year.
 */
#include "content_rules/seasons.h"

#include "content_rules/astro_time.h"

#include <array>
#include <cmath>

namespace seasons {

using astro_time::Radians;

namespace {

// Mean instant (Julian Ephemeris Day) as a polynomial in millennia from 2000.
constexpr std::array<std::array<double, 5>, 4> kMeanInstant{{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
}};

struct Term {
    double amplitude; // 1e-5 days
    double phase;     // degrees
    double rate;      // degrees per Julian century
};

constexpr Term kPeriodicTerms[] = {
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
};

} // namespace

TimeValue SeasonTime(int year, Season season) {
    const double y = (year - 2000) / 1000.0;
    // Rows are picked by the value of the enumerator, so kMeanInstant must keep the order of
    // Season.
    const auto& c = kMeanInstant[static_cast<size_t>(season)];
    // Nested form of the polynomial, with y in millennia: 2024 gives y = 0.024, and the March row
    // yields about 2460389.627, shortly after 03:00 on 20 March.
    const double mean = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
    const double t = (mean - 2451545.0) / 36525.0; // Julian centuries from J2000
    const double w = Radians(35999.373 * t - 2.47);
    const double lambdaRate = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const Term& term : kPeriodicTerms)
        s += term.amplitude * std::cos(Radians(term.phase + term.rate * t));
    // The amplitudes are whole numbers of 0.00001 day, so the sum is scaled to days here.
    return astro_time::FromEphemerisDay(mean + 0.00001 * s / lambdaRate);
}

} // namespace seasons
