/*
 * Reads elapsed time from the steady clock and the date from the system clock, so setting the
 * machine's time moves `UtcNow` but not `Seconds`.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace base {
namespace {

template <class Source>
double SecondsOf() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

DateTime Clock::LocalNow() const {
    // One reading serves both terms, so the offset belongs to the very moment it is added to, even
    // around a daylight-saving change.
    const DateTime utc = UtcNow();
    return utc + UtcOffset(utc);
}

SystemClock::SystemClock() : start(SecondsOf<std::chrono::steady_clock>()) {}

double SystemClock::Seconds() const {
    return SecondsOf<std::chrono::steady_clock>() - start;
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixSeconds(SecondsOf<std::chrono::system_clock>());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const auto moment = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    localtime_r(&moment, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace base
