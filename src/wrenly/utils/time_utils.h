#pragma once

#include "base/clock.h"
#include "base/runtime.h"

namespace wrenly::TimeUtils {

/// Whole seconds since 1970 in UTC.
inline std::int64_t NowSeconds() {
    return static_cast<std::int64_t>(base::RealClock().UtcNow().UnixSeconds());
}

}  // namespace wrenly::TimeUtils
