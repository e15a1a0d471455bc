#pragma once

#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace content {

engine::PointLight& AddLight(engine::Node& parent, engine::Vec3 position, engine::Color color,
                             float intensity, float range);

/// Keeps the rest of the scene's light in step with the sun on its node: as that fades, so does the light
/// from sky and ground, signs begin to glow and the outdoor lamps come on.
class SunFollower final : public engine::Component {
public:
    engine::MaterialPtr clouds;  ///< Takes on the colour of the hour.

    /// A lamp under `parent` that burns only after dark.
    void AddLamp(engine::Node& parent, engine::Vec3 position, engine::Color color, float intensity,
                 float range);

private:
    void OnLateFrame() override;

    std::vector<engine::Ref<engine::PointLight>> lamps;
};

}  // namespace content
