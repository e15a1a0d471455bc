#include "content/scenery/sun_follower.h"

namespace content {
namespace {

using engine::Color;

/// The brightness of the sun between which dusk falls.
constexpr float DuskBegins = 0.62f;
constexpr float DuskEnds = 0.22f;
/// Lamps are switched, never dimmed, because each change has their light worked out anew.
constexpr float LampsOnAt = 0.3f;

constexpr Color NoonSky = Color::Rgb(0xB4C8E6);
constexpr Color NoonGround = Color::Rgb(0x9A968C);
constexpr Color NightSky = Color::Rgb(0x3E4C7A);
constexpr Color NightGround = Color::Rgb(0x2C3048);

}  // namespace

void SunFollower::AddLamp(engine::Node& parent, engine::Vec3 position, Color color, float intensity,
                          float range) {
    auto& lamp = parent.AddChild("Lamp", position).Add<engine::PointLight>();
    lamp.color = color;
    lamp.intensity = intensity;
    lamp.range = range;
    lamp.SetEnabled(false);
    lamps.emplace_back(lamp);
}

void SunFollower::OnLateFrame() {
    const auto sun = GetNode().Get<engine::DirectionalLight>();
    const float brightness = sun->intensity * (sun->color.r + sun->color.g + sun->color.b) / 3;
    const float darkness = engine::InverseLerp(DuskBegins, DuskEnds, brightness);

    engine::Lighting& lighting = engine::SceneLighting();
    lighting.lamps = darkness;
    lighting.ambientSky = Mix(NoonSky, NightSky, darkness);
    lighting.ambientGround = Mix(NoonGround, NightGround, darkness);
    const bool dark = darkness > LampsOnAt;
    for (const auto& lamp : lamps) {
        if (lamp->IsEnabled() != dark) lamp->SetEnabled(dark);
    }
}

}  // namespace content
