/*
 * Keeps named stopwatches in one shared map, where starting, ending and reading a key all meet. An
 * ended stopwatch stays in the map, so its time can be read later.
 */
#include "framework/foundation/diagnostics/performance.h"

#include "base/clock.h"
#include "base/ordered_map.h"
#include "base/runtime.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Diagnostics::Performance {
namespace {

constexpr std::string_view Prefix = "Performance:";

struct Stopwatch {
    double start = base::RealClock().Seconds();
    // Empty while the stopwatch runs; Elapsed then measures up to the present moment.
    std::optional<double> end;

    base::TimeSpan Elapsed() const {
        return base::TimeSpan::FromSeconds(end.value_or(base::RealClock().Seconds()) - start);
    }
};

auto& RegisteredExecutions() {
    return base::Static<base::OrderedMap<std::string, Stopwatch>>();
}

}  // namespace

void StartExecution(const std::string& key) {
    // The empty braces build a new Stopwatch whose start is the current time, so starting a key
    // again discards its earlier measurement.
    RegisteredExecutions().Set(key, {});
}

void EndExecution(const std::string& key) {
    Stopwatch* stopwatch = RegisteredExecutions().Find(key);
    if (!stopwatch)
        return Log::InfoFormat("{0} The key \"{1}\" not being currently measured. ignoring", Prefix, key);

    // Ending a key twice keeps the first end time and logs the same duration again.
    if (!stopwatch->end) stopwatch->end = base::RealClock().Seconds();
    const std::int64_t ticks = stopwatch->Elapsed().ticks;
    // A tick is 100 ns, so the divisor is 10,000 and 250,000 ticks are logged as 25 ms.
    Log::InfoFormat("{0} Execution of \"{1}\" took {2} ms ({3} ticks)", Prefix, key,
                    ticks / (base::TimeSpan::TicksPerSecond / 1000), ticks);
}

std::optional<std::int64_t> TryGetExecutionTimeTicks(const std::string& key) {
    if (const Stopwatch* stopwatch = RegisteredExecutions().Find(key)) return stopwatch->Elapsed().ticks;
    Log::InfoFormat("{0} The key \"{1}\" has not been measured", Prefix, key);
    return std::nullopt;
}

std::optional<double> TryGetExecutionTimeSeconds(const std::string& key) {
    const auto ticks = TryGetExecutionTimeTicks(key);
    return ticks ? std::optional(base::TimeSpan{*ticks}.TotalSeconds()) : std::nullopt;
}

}  // namespace Quorvel::Diagnostics::Performance
