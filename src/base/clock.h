#pragma once

#include <atomic>

#include "base/date_time.h"

namespace base {

/// Real time. Game time, which can be scaled and paused, is the engine's. Safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never goes back.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC at the given moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;

    DateTime LocalNow() const;
};

/// The machine's clock and time zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    double Seconds() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;

private:
    double start;
};

/// A clock in UTC that moves only when told to.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime start = DateTime::FromCivil(2025, 6, 2, 9)) : start(start) {}

    void Advance(double seconds) { elapsed += seconds; }

    double Seconds() const override { return elapsed; }
    DateTime UtcNow() const override { return start + TimeSpan::FromSeconds(elapsed); }
    TimeSpan UtcOffset(DateTime) const override { return {}; }

private:
    DateTime start;
    std::atomic<double> elapsed = 0;
};

}  // namespace base
