// Shared set-up for the date and time tests: English names from the C locale and a clock fixed at
// Wednesday 20 March 1996, 10:00, so that "today" and relative dates are the same on every machine.
#pragma once

#include "datetime/clock.h"
#include "datetime/names.h"
#include "datetime/time_value.h"

#include <gtest/gtest.h>

#include <QLocale>

inline TimeValue D(int day, int month, int year, int hour = 0, int minute = 0) {
    return MakeTime(day, month, year, hour, minute);
}

inline constexpr TimeSpan H(int hour, int minute = 0) {
    return hour * 3600 + minute * 60;
}

class DateTimeTest : public ::testing::Test {
protected:
    ScopedDateNames names_{QLocale::c()};
    ScopedTestClock clock_{D(20, 3, 1996, 10, 0)};
};
