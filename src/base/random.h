#pragma once

#include <cstdint>
#include <string>

namespace base {

/// A seeded generator that gives the same numbers on every machine. For the main thread only.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t NextBits();
    /// From 0 to 1, both included.
    float Value();
    /// From `lowest` up to but not including `end`; `lowest` when the range is empty.
    int Range(int lowest, int end);
    /// Both ends included.
    float Range(float lowest, float highest);
    /// A lower-case version-4 GUID.
    std::string Guid();

private:
    std::uint64_t state;
};

/// The runtime's shared generator. What only decorates (particles, sounds) keeps a generator of its own, so
/// that drawing or not drawing cannot change the game.
RandomGenerator& Random();

}  // namespace base
