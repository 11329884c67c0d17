#include "content_rules/astro_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace astro_time {

namespace {

constexpr double kUnixEpochJulianDay = 2440587.5;

// Dynamical time runs ahead of UTC by delta T, which the Earth's slowing rotation makes grow by about
// half a second a year; values every five years from 1980, the last one a forecast. They matter to the
// rounded minute only near its edge.
constexpr int kDeltaTFirstYear = 1980;
constexpr std::array<double, 11> kDeltaTSeconds{50.5, 54.3, 56.9, 60.8, 63.8, 64.7,
                                                66.1, 67.6, 69.4, 69.2, 70.0};

double DeltaTSeconds(double year) {
    const double steps = std::clamp((year - kDeltaTFirstYear) / 5.0, 0.0, double(kDeltaTSeconds.size() - 1));
    const auto low = std::min(size_t(steps), kDeltaTSeconds.size() - 2);
    const double fraction = steps - double(low);
    return kDeltaTSeconds[low] + fraction * (kDeltaTSeconds[low + 1] - kDeltaTSeconds[low]);
}

} // namespace

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

TimeValue FromEphemerisDay(double jde) {
    const double seconds = (jde - kUnixEpochJulianDay) * kSecondsPerDay;
    const double year = 1970.0 + seconds / (365.25 * kSecondsPerDay);
    const double minutes = std::round((seconds - DeltaTSeconds(year)) / 60.0);
    return TimeValue(minutes * 60.0);
}

} // namespace astro_time
