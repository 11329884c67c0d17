/*
 * Supplies the current time through one replaceable function: Now asks the test clock if one is
 * set and the local clock otherwise, and Today is derived from Now, so both follow a replacement.
 */
#include "datetime/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <utility>

namespace {

std::function<TimeValue()>& TestClock() {
    static std::function<TimeValue()> clock;
    return clock;
}

// The fields of the local date and time, without any zone arithmetic of our own.
TimeValue LocalClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return MakeTime(d.day(), d.month(), d.year(), t.hour(), t.minute(), t.second());
}

} // namespace

TimeValue Now() {
    // An empty std::function tests false, which is how clearing the test clock brings back local
    // time.
    if (const auto& clock = TestClock())
        return clock();
    return LocalClock();
}

TimeValue Today() {
    return DateOf(Now());
}

void SetClockForTesting(std::function<TimeValue()> clock) {
    TestClock() = std::move(clock);
}

ScopedTestClock::ScopedTestClock(TimeValue fixed) : previous_(TestClock()), fixed_(fixed) {
    // The lambda holds this object's address, so the clock must be put back before the object
    // goes.
    TestClock() = [this] { return fixed_; };
}

ScopedTestClock::ScopedTestClock(std::function<TimeValue()> clock) : previous_(TestClock()) {
    TestClock() = std::move(clock);
}

ScopedTestClock::~ScopedTestClock() {
    // Nested scopes must end in reverse order, since each restores the clock it found.
    TestClock() = std::move(previous_);
}

void ScopedTestClock::Set(TimeValue fixed) {
    fixed_ = fixed;
    TestClock() = [this] { return fixed_; };
}
