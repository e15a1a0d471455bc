#pragma once

#include <cstdint>

namespace engine {

/// The frame loop's times, in seconds. Game time stands still while the scale is 0 or the game is unfocused.
struct FrameTime {
    static constexpr float PhysicsStep = 0.02f;
    /// A longer frame counts as this long in game time, so that a stall does not tunnel things through walls.
    static constexpr float LongestFrame = 1.f / 3;

    float delta = 0;          ///< Game time of this frame.
    float unscaledDelta = 0;  ///< Real time of this frame.
    double now = 0;           ///< Game time at the start of this frame.
    double unscaledNow = 0;
    std::int64_t frame = 0;

    float scale = 1;
    int targetFrameRate = 60;  ///< The frames a second that the loop waits for; with 0 it does not wait.
};

FrameTime& Time();

/// Forgives the rounding of summed frame times, so that 60 frames of 1/60 s are a second.
inline bool HasReached(double time, double moment) {
    return time >= moment - 1e-5;
}

}  // namespace engine
