#pragma once

#include <cstdint>

#include "base/enum.h"

namespace Quorvel::FilteredLogger {

/// The weight of a message, or as a filter the set of weights that pass.
enum class Severity : std::int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };
BOOST_DESCRIBE_ENUM(Severity, None, Info, Warning, Error, All)

inline constexpr Severity EverySeverity{INT32_MAX};

constexpr Severity operator|(Severity a, Severity b) {
    return Severity{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr bool Passes(Severity severity, Severity filter) {
    return (static_cast<int>(severity) & static_cast<int>(filter)) != 0;
}

using Priority = std::uint32_t;
inline constexpr Priority DefaultPriority = 0;

}  // namespace Quorvel::FilteredLogger
