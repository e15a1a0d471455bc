#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace content {

/// The light of a day, from its start (0) to its end (1).
struct Daylight {
    /// The values that are reached at `end`.
    struct Phase {
        float end;
        float lightIntensity;
        float skyExposure;
        float atmosphereThickness;
    };

    engine::Gradient sky;
    engine::Gradient equator;
    engine::Gradient ground;
    engine::Gradient light;       ///< Of the sun and of the fog.
    std::array<Phase, 4> phases;  ///< Morning, noon, afternoon and night.
};

Daylight StationDaylight();
/// The Euler angles of the sunlight at a share of the day. The sun keeps to the shop's front.
engine::Vec3 SunAngles(float dayFraction);

}  // namespace content
