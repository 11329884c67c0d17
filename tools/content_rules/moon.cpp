/*
 * Computes when the Moon is new, at a quarter or full. PhaseTime turns a lunation and a phase into
 * a fractional count of lunations, takes the mean time for that count and adds the sine terms of
 * the table that fits the phase. PhasesBetween estimates the lunation at the start of a span and
 * asks PhaseTime for one phase after another until the end is reached. Nothing is kept between
 * calls.
 */
#include "content_rules/moon.h"

#include "content_rules/astro_time.h"

#include <cmath>

namespace moon {

using astro_time::Radians;

namespace {

constexpr double kSynodicMonthDays = 29.530588861;
constexpr double kLunationsPerCentury = 1236.85;
constexpr int kPhasesPerLunation = 4;

// One sine term of a correction: {0.00739, 1, 1, -1, 0} adds 0.00739 * E * sin(M' - M) days.
struct Term {
    double amplitude;                      // days
    int powerOfE;                          // the Sun's terms shrink with the Earth's orbital eccentricity
    int moonAnomaly, sunAnomaly, latitude; // multiples of M', M and F in the argument
};

// The main corrections for new and full moon (days); smaller terms are under half a minute each.
constexpr Term kNewMoonTerms[] = {
    {-0.40720, 0, 1, 0, 0}, {0.17241, 1, 0, 1, 0},   {0.01608, 0, 2, 0, 0},  {0.01039, 0, 0, 0, 2},
    {0.00739, 1, 1, -1, 0}, {-0.00514, 1, 1, 1, 0},  {0.00208, 2, 0, 2, 0},  {-0.00111, 0, 1, 0, -2},
    {-0.00057, 0, 1, 0, 2}, {0.00056, 1, 2, 1, 0},   {-0.00042, 0, 3, 0, 0}, {0.00042, 1, 0, 1, 2},
    {0.00038, 1, 0, 1, -2}, {-0.00024, 1, 2, -1, 0},
};
constexpr Term kFullMoonTerms[] = {
    {-0.40614, 0, 1, 0, 0}, {0.17302, 1, 0, 1, 0},   {0.01614, 0, 2, 0, 0},  {0.01043, 0, 0, 0, 2},
    {0.00734, 1, 1, -1, 0}, {-0.00515, 1, 1, 1, 0},  {0.00209, 2, 0, 2, 0},  {-0.00111, 0, 1, 0, -2},
    {-0.00057, 0, 1, 0, 2}, {0.00056, 1, 2, 1, 0},   {-0.00042, 0, 3, 0, 0}, {0.00042, 1, 0, 1, 2},
    {0.00038, 1, 0, 1, -2}, {-0.00024, 1, 2, -1, 0},
};
constexpr Term kQuarterTerms[] = {
    {-0.62801, 0, 1, 0, 0}, {0.17172, 1, 0, 1, 0},  {-0.01183, 1, 1, 1, 0},  {0.00862, 0, 2, 0, 0},
    {0.00804, 0, 0, 0, 2},  {0.00454, 1, 1, -1, 0}, {0.00204, 2, 0, 2, 0},   {-0.00180, 0, 1, 0, -2},
    {-0.00070, 0, 1, 0, 2}, {-0.00040, 0, 3, 0, 0}, {-0.00034, 1, 2, -1, 0}, {0.00032, 1, 0, 1, 2},
    {0.00032, 1, 0, 1, -2},
};

// N is deduced from the table, so terms can be added or removed without a count to update. The
// angles must already be in radians.
template <size_t N> double Correction(const Term (&terms)[N], double e, double mPrime, double m, double f) {
    double sum = 0;
    for (const Term& t : terms)
        sum += t.amplitude * std::pow(e, t.powerOfE) *
               std::sin(t.moonAnomaly * mPrime + t.sunAnomaly * m + t.latitude * f);
    return sum;
}

} // namespace

TimeValue PhaseTime(int lunation, Phase phase) {
    // The order of the Phase enumerators matters: their values 0 to 3 become quarters of a
    // lunation, so the full moon of lunation 0 has k = 0.5.
    const double k = lunation + static_cast<int>(phase) / double(kPhasesPerLunation);
    const double t = k / kLunationsPerCentury; // Julian centuries from 2000
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    const double meanPhase =
        2451550.09766 + kSynodicMonthDays * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const double m = Radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);
    const double mPrime =
        Radians(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
    const double f =
        Radians(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
    const double node = Radians(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);

    double jde = meanPhase - 0.00017 * std::sin(node);
    switch (phase) {
    case Phase::New:
        jde += Correction(kNewMoonTerms, e, mPrime, m, f);
        break;
    case Phase::Full:
        jde += Correction(kFullMoonTerms, e, mPrime, m, f);
        break;
    case Phase::FirstQuarter:
    case Phase::LastQuarter: {
        // Quarters need this extra shift, the same size for both but later for the first and
        // earlier for the last.
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mPrime) -
                         0.00002 * std::cos(mPrime - m) + 0.00002 * std::cos(mPrime + m) +
                         0.00002 * std::cos(2 * f);
        jde += Correction(kQuarterTerms, e, mPrime, m, f) + (phase == Phase::FirstQuarter ? w : -w);
        break;
    }
    }
    return astro_time::FromEphemerisDay(jde);
}

std::vector<PhaseEvent> PhasesBetween(TimeValue from, TimeValue to) {
    // The new moon of lunation 0 in days since 1 January 1970: 10962.59766, or about 14:20 on 6
    // January 2000.
    constexpr double kLunationZeroUnixDays = 2451550.09766 - 2440587.5;
    const double days = double(from) / kSecondsPerDay - kLunationZeroUnixDays;
    std::vector<PhaseEvent> events;
    // A true phase can be hours away from its mean time, so the search starts one lunation early.
    // Before lunation 0 the count is negative and floor must round down: 1 January 2000 gives
    // -0.19, hence -1, and the loop starts at -2.
    for (int lunation = int(std::floor(days / kSynodicMonthDays)) - 1;; ++lunation) {
        for (const Phase phase : {Phase::New, Phase::FirstQuarter, Phase::Full, Phase::LastQuarter}) {
            const TimeValue time = PhaseTime(lunation, phase);
            // Phases come in time order, so the first one at or past the end finishes the search.
            // If `to` is not after `from`, the list stays empty.
            if (time >= to)
                return events;
            if (time >= from)
                events.push_back({phase, time});
        }
    }
}

} // namespace moon
