// The ranges that the saved numbers can mean. A damaged or edited save is brought into them where it is read,
// so that no value beyond them reaches the game's sums, clocks and conversions.
#pragma once

#include <algorithm>

namespace game::save_ranges {

inline constexpr float SecondsPerDay = 86'400;
/// Far beyond the wait of any delivery or order.
inline constexpr float LongestWaitSeconds = 7 * SecondsPerDay;
/// Far beyond any balance or price, and low enough that a sum of two stays exact to the dollar's scale.
inline constexpr float MostDollars = 1e12f;

inline float Dollars(float value) {
    return std::clamp(value, 0.f, MostDollars);
}

inline float DaySeconds(float value) {
    return std::clamp(value, 0.f, SecondsPerDay);
}

inline float WaitSeconds(float value) {
    return std::clamp(value, 0.f, LongestWaitSeconds);
}

}  // namespace game::save_ranges
