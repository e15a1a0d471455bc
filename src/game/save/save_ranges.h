// The ranges that the saved numbers can mean. A damaged or edited save is brought into them where it is read,
// so that no value beyond them reaches the game's sums, clocks, conversions and physics.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/shapes.h"
#include "engine/physics/physics.h"

namespace game::save_ranges {

inline constexpr float SecondsPerDay = 86'400;
/// Far beyond the wait of any delivery or order.
inline constexpr float LongestWaitSeconds = 7 * SecondsPerDay;
/// Far beyond any balance or price, and low enough that a sum of two stays exact to the dollar's scale.
inline constexpr float MostDollars = 1e12f;
/// Far beyond any count that a game reaches, and low enough that adding any step of the game's to one stays
/// within an int.
inline constexpr int MostCount = 1'000'000'000;
inline constexpr float DegreesPerTurn = 360;
/// Where anything can be, for a game that sets no narrower grounds.
inline const engine::Bounds ReachOfPhysics{engine::Vec3(-engine::physics::WorldReach),
                                           engine::Vec3(engine::physics::WorldReach)};

inline float Dollars(float value) {
    return std::clamp(value, 0.f, MostDollars);
}

inline float DaySeconds(float value) {
    return std::clamp(value, 0.f, SecondsPerDay);
}

inline float WaitSeconds(float value) {
    return std::clamp(value, 0.f, LongestWaitSeconds);
}

/// Counters, levels, days and numbers of things.
inline int Count(int value) {
    return std::clamp(value, 0, MostCount);
}

/// Euler angles within one turn either way; an angle that is no number becomes 0.
inline engine::Vec3 Degrees(engine::Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = std::isfinite(angles[axis]) ? std::fmod(angles[axis], DegreesPerTurn) : 0;
    return angles;
}

}  // namespace game::save_ranges
