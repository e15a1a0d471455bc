/*
 * Derives the scene's light from the sun in every late frame. The sun's brightness becomes a
 * darkness from 0 by day to 1 at night, and this one number blends the ambient colours and the
 * clouds and switches the lamps that AddLamp has collected. The node must carry a
 * DirectionalLight, and `clouds` must be set before the first such frame.
 */
#include "content/scenery/sun_follower.h"

namespace content {
namespace {

using engine::Color;

/// The brightness of the sun between which dusk falls.
constexpr float DuskBegins = 0.62f;
constexpr float DuskEnds = 0.22f;
/// Lamps are switched, never dimmed, because each change has their light worked out anew.
constexpr float LampsOnAt = 0.2f;

constexpr Color NoonSky = Color::Rgb(0xC2D0E4);
constexpr Color NoonGround = Color::Rgb(0xB2B4B6);
constexpr Color NightSky = Color::Rgb(0x3E4C7A);
constexpr Color NightGround = Color::Rgb(0x2C3048);

}  // namespace

engine::PointLight& AddLight(engine::Node& parent, engine::Vec3 position, Color color, float intensity,
                             float range) {
    auto& lamp = parent.AddChild("Lamp", position).Add<engine::PointLight>();
    lamp.color = color;
    lamp.intensity = intensity;
    lamp.range = range;
    return lamp;
}

void SunFollower::AddLamp(engine::Node& parent, engine::Vec3 position, Color color, float intensity,
                          float range) {
    // Starts unlit; the next late frame lights it if it is dark by then.
    lamps.emplace_back(AddLight(parent, position, color, intensity, range))->SetEnabled(false);
}

void SunFollower::OnLateFrame() {
    const auto sun = GetNode().Get<engine::DirectionalLight>();
    const float brightness = sun->intensity * (sun->color.r + sun->color.g + sun->color.b) / 3;
    // The range runs downwards: a brightness of 0.62 gives 0, 0.42 gives 0.5 and 0.22 gives 1.
    const float darkness = engine::InverseLerp(DuskBegins, DuskEnds, brightness);

    engine::Lighting& lighting = engine::SceneLighting();
    lighting.lamps = darkness;
    lighting.ambientSky = Mix(NoonSky, NightSky, darkness);
    lighting.ambientGround = Mix(NoonGround, NightGround, darkness);
    clouds->color = Mix(Mix(sun->color, engine::colors::White, 0.5f), sun->color, darkness);
    // True once the brightness is below 0.62 - 0.2 * 0.4 = 0.54.
    const bool dark = darkness > LampsOnAt;
    for (const auto& lamp : lamps) {
        if (lamp->IsEnabled() != dark) lamp->SetEnabled(dark);
    }
}

}  // namespace content
