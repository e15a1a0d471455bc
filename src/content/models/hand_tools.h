#pragma once

#include "content/kit/model.h"

// Each tool is gripped at its origin and points along +z. None has a collider.
namespace content {

/// Where a tool sits well in view, in the camera's space.
inline const Vec3 HeldToolPosition{0.24f, -0.24f, 0.48f};

struct ToolModel {
    Ref<Node> tip;      ///< Where the jet leaves, along its forward axis.
    Ref<Node> hoseEnd;  ///< Empty for a tool without a hose.
};

ToolModel BuildFuelPistol(Node& node, Color color);
ToolModel BuildWashingGun(Node& node);
ToolModel BuildSprayBottle(Node& node);
/// Returns the pivot to rock.
Node& BuildWrench(Node& node);

}  // namespace content
