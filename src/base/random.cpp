/*
 * Advances a 64-bit state by a fixed step in NextBits and shapes that method's output into floats,
 * ranges and GUIDs. Guid takes two draws and an empty integer range none, so the order and kind of
 * calls decide what later callers get.
 */
#include "base/random.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/runtime.h"

namespace base {

// SplitMix64.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // A float holds 2^24 - 1 exactly, so the quotient is exactly 1 when all 24 low bits are set.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(NextBits() & Steps) / Steps;
}

int RandomGenerator::Range(int lowest, int end) {
    if (end <= lowest) return lowest;
    // Widened first: the distance from INT_MIN to INT_MAX does not fit an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - lowest);
    return static_cast<int>(lowest + static_cast<std::int64_t>(NextBits() % count));
}

float RandomGenerator::Range(float lowest, float highest) {
    // Rounding can carry the sum past the larger end, and the minimum holds it there.
    return std::min(lowest + (highest - lowest) * Value(), std::max(lowest, highest));
}

std::string RandomGenerator::Guid() {
    const std::uint64_t high = NextBits();
    const std::uint64_t low = NextBits();
    // The shift leaves 14 bits below the fixed top bits 10, so the fourth group starts with 8, 9,
    // a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

RandomGenerator& Random() {
    return Runtime::Current().Generator();
}

}  // namespace base
