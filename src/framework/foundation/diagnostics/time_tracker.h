#pragma once

#include <string>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/runtime.h"

namespace Quorvel {

/// A real-time stopwatch for log lines, running from its construction.
class TimeTracker {
public:
    int Millis() const { return base::TruncateToInt((base::RealClock().Seconds() - start) * 1000); }
    std::string ElapsedMs() const { return std::to_string(Millis()) + "ms"; }
    std::string ToString() const { return ElapsedMs(); }

private:
    double start = base::RealClock().Seconds();
};

}  // namespace Quorvel
