/*
 * Holds the colours and light levels of a day as tables over its share from 0 to 1, and computes
 * the sun's angles for the same share.
 */
#include "content/scenery/daylight.h"

namespace content {
namespace {

/// Dawn, late morning, afternoon, the golden hour, sunset, dusk and night.
constexpr std::array<float, 7> KeyTimes{0, 0.15f, 0.66f, 0.78f, 0.85f, 0.92f, 1};

engine::Gradient OverTheDay(const std::array<std::uint32_t, KeyTimes.size()>& colors) {
    engine::Gradient gradient;
    // Colours pair with KeyTimes by position. Equal neighbours, as at 0.15 and 0.66 in the sky,
    // hold a colour steady.
    for (std::size_t i = 0; i < colors.size(); ++i)
        gradient.keys.push_back({KeyTimes[i], engine::Color::Rgb(colors[i])});
    return gradient;
}

}  // namespace

Daylight StationDaylight() {
    return {
        .sky = OverTheDay({0x6CB2F0, 0x4FA4F2, 0x4FA4F2, 0x5E98DE, 0x5A68B8, 0x2A3478, 0x111A44}),
        .equator = OverTheDay({0xC4C2C8, 0xBEC6D2, 0xBEC6D2, 0xC4B4B0, 0x94788C, 0x4C4C76, 0x343C62}),
        .ground = OverTheDay({0xA8C49A, 0x9CC896, 0x9CC896, 0xB0B484, 0x84707A, 0x303858, 0x1A2240}),
        .light = OverTheDay({0xFFEDD6, 0xF6F8F6, 0xF8F6EE, 0xFFDCAA, 0xF59A6A, 0x6E5C9C, 0x2E3C72}),
        .phases = {{{0.2f, 1, 1, 1}, {0.72f, 1.05f, 1, 1}, {0.85f, 0.8f, 1, 1.8f}, {1, 0.7f, 0.9f, 1}}},
    };
}

engine::Vec3 SunAngles(float dayFraction) {
    constexpr float Noon = 0.25f, Sunset = 0.9f;
    constexpr float NoonHeight = 54, SunsetHeight = 16;
    constexpr float DawnYaw = -42, SunsetYaw = 48;
    // After 0.9 the light stays where it was at sunset.
    const float time = std::min(dayFraction, Sunset);
    const float fromNoon = (time - Noon) / (Sunset - Noon);
    // Squaring lowers the sun on both sides of noon: about 48 degrees at the start, 54 at 0.25 and
    // 16 at sunset.
    return {engine::Lerp(NoonHeight, SunsetHeight, fromNoon * fromNoon),
            engine::Lerp(DawnYaw, SunsetYaw, time / Sunset), 0};
}

}  // namespace content
