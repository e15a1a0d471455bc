/*
 * Each late frame measures from a node to the main camera, then scales the node with that distance
 * or switches its renderers off and on.
 */
#include "content/kit/viewer_effects.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content {
namespace {

using engine::Vec3;

/// In metres on the ground.
constexpr float PersonalSpace = 0.5f;

Vec3 ToViewer(const engine::Node& node) {
    return engine::Camera::Main()->GetNode().Position() - node.Position();
}

}  // namespace

void SteadySize::OnLateFrame() {
    const float scale = glm::length(ToViewer(GetNode())) / trueSizeDistance;
    GetNode().SetLocalScale(Vec3(glm::clamp(scale, leastScale, mostScale)));
}

void HiddenUpClose::OnLateFrame() {
    if (glm::length(ToViewer(GetNode()) * Vec3(1, 0, 1)) > PersonalSpace) {
        // The exchange empties the list, so parts are switched back on once per visit, not every
        // frame.
        for (const auto& part : std::exchange(hidden, {})) {
            if (part) part->SetEnabled(true);
        }
    } else if (hidden.empty()) {
        hidden = GetNode().GetAllInChildren<engine::MeshRenderer>();
        // Parts that were already off are dropped, or they would come on when the viewer leaves.
        std::erase_if(hidden, [](const auto& part) { return !part->IsEnabled(); });
        for (const auto& part : hidden) part->SetEnabled(false);
    }
}

}  // namespace content
