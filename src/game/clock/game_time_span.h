#pragma once

#include <string>

#include "base/date_time.h"

namespace game {

/// A moment of game time, or a length of it.
struct GameTimeSpan {
    static const GameTimeSpan Zero;

    int Day = 0;
    float DayTime = 0;  ///< Seconds into the day.

    constexpr GameTimeSpan() = default;
    constexpr GameTimeSpan(int day, float seconds) : Day(day), DayTime(seconds) {}
    explicit GameTimeSpan(base::TimeSpan duration);

    /// Exact to the millisecond.
    base::TimeSpan AsTimeSpan() const;
    /// Days, hours and minutes in the player's language.
    std::string ToLocalizedString() const;

    bool operator==(const GameTimeSpan&) const = default;
};

inline constexpr GameTimeSpan GameTimeSpan::Zero;

}  // namespace game
