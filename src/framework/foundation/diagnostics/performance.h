#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Named real-time stopwatches, for the main thread.
namespace Quorvel::Diagnostics::Performance {

/// Starts the stopwatch of `key` from zero.
void StartExecution(const std::string& key);
/// Stops it and logs its time. It can still be read.
void EndExecution(const std::string& key);

/// In units of 100 ns. Nothing, with a log line, for a key that was never started.
std::optional<std::int64_t> TryGetExecutionTimeTicks(const std::string& key);
std::optional<double> TryGetExecutionTimeSeconds(const std::string& key);

}  // namespace Quorvel::Diagnostics::Performance
