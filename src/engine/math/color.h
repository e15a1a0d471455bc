#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An sRGB colour with straight alpha, nominally 0..1. The default is transparent black.
struct Color {
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "RRGGBBAA".
    std::string Hex() const;
    /// Clamped bytes in the memory order red, green, blue, alpha.
    std::uint32_t Packed() const;

    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

namespace colors {
constexpr Color White{1, 1, 1};
constexpr Color Black{0, 0, 0};
constexpr Color Gray{0.5f, 0.5f, 0.5f};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Yellow{1, 0.92f, 0.016f};
}  // namespace colors

constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// Colours at rising times, blended in between and held beyond the ends.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
