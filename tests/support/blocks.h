#pragma once

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tests {

/// A root node with a static box collider.
inline engine::Node& AddBlock(std::string name, engine::Vec3 center, engine::Vec3 size) {
    engine::Node& block = engine::CreateNode(std::move(name));
    block.SetPosition(center);
    block.Add<engine::BoxCollider>(size);
    return block;
}

/// Level ground at height 0.
inline engine::Node& AddFloor() {
    return AddBlock("floor", {0, -0.5f, 0}, {200, 1, 200});
}

/// Shrunk a little, so as to miss what lies flush beside it, and lowered 2 cm, the solid reaches into nothing
/// but the collider that it is of: nothing bears it.
inline bool Hangs(const engine::Solid& solid) {
    constexpr float Inset = 0.01f, Sink = 0.02f;
    const engine::Pose lowered{solid.pose.position - engine::Vec3(0, Sink, 0), solid.pose.rotation};
    return engine::physics::OverlapBox(lowered, solid.halfSize - Inset).size() <= 1;
}

inline testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << engine::VectorText(actual) << " is not near " << engine::VectorText(expected);
}

}  // namespace tests
