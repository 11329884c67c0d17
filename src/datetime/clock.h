// The current moment on the planner's clock (local wall-clock time), read through one seam that tests
// can replace.
#pragma once

#include "datetime/time_value.h"

#include <functional>

// Now, from the local clock (or the test clock when one is set).
TimeValue Now();
// Midnight of today.
TimeValue Today();

// Replaces the clock; an empty function restores the local clock.
void SetClockForTesting(std::function<TimeValue()> clock);

// Fixes the clock at a value (or behind a function) for the life of the object.
class ScopedTestClock {
public:
    explicit ScopedTestClock(TimeValue fixed);
    explicit ScopedTestClock(std::function<TimeValue()> clock);
    ~ScopedTestClock();
    ScopedTestClock(const ScopedTestClock&) = delete;
    ScopedTestClock& operator=(const ScopedTestClock&) = delete;

    void Set(TimeValue fixed); // moves a fixed clock

private:
    std::function<TimeValue()> previous_;
    TimeValue fixed_ = kNoDate;
};
