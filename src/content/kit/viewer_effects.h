// Components that adapt a thing to how far away the viewer is.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace content {

/// Keeps a marker about the same size on the screen, from across the lot to an arm's length.
class SteadySize final : public engine::Component {
public:
    SteadySize(float trueSizeDistance, float leastScale, float mostScale)
        : trueSizeDistance(trueSizeDistance), leastScale(leastScale), mostScale(mostScale) {}

private:
    void OnLateFrame() override;

    float trueSizeDistance;
    float leastScale;
    float mostScale;
};

/// Hides a person who walks through the viewer, whose screen the inside of a head would otherwise fill.
class HiddenUpClose final : public engine::Component {
private:
    void OnLateFrame() override;

    std::vector<engine::Ref<engine::MeshRenderer>> hidden;
};

}  // namespace content
