#pragma once

#include "engine/math/color.h"
#include "engine/render/listing.h"
#include "engine/scene/component.h"

namespace engine {

/// The sun: parallel light along its node's forward axis. The first active one counts.
class DirectionalLight final : public Component {
public:
    Color color = colors::White;
    float intensity = 1;

private:
    Listing<DirectionalLight> listing{this};
};

/// A lamp that fades to nothing at `range`. Static walls stop its light. Lamps cost nothing while they stay
/// as they are, however many there are, but they are not meant to move.
class PointLight final : public Component {
public:
    Color color = colors::White;
    float intensity = 1;
    float range = 10;

private:
    Listing<PointLight> listing{this};
};

struct Sky {
    Color tint = Color::Rgb(0x6FB4F0);
    Color ground = Color::Rgb(0x8FA58A);
    float exposure = 1;
    float atmosphereThickness = 1;  ///< Above 1 the horizon glows warm.
};

/// The scene's light that comes from no component.
struct Lighting {
    Color ambientSky = Color::Rgb(0x9FB4CC);
    Color ambientEquator = Color::Rgb(0x8E949C);
    Color ambientGround = Color::Rgb(0x5E5A55);
    Color fogColor = Color::Rgb(0xCFE4F5);
    float fogStart = 60;
    float fogEnd = 320;
    Sky sky;
    float lamps = 0;  ///< 0 by day, 1 at night: how much of each material's glow shows.
};

Lighting& SceneLighting();

/// Level 0 draws the world at a lower resolution; the interface stays sharp. 1 is the default.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace engine
