#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace game {

/// A place where boxes appear.
class ObjectSpawner final : public engine::Component {
public:
    engine::Ref<engine::Node> SpawnCenter;
    float SpawnRadius = 0.5f;
    /// Opposite corners of the space where lost boxes come back.
    engine::Ref<engine::Node> SaveAreaLeft, SaveAreaRight;

    /// Empty when no spawner has started.
    static engine::Ref<ObjectSpawner> GetPlayerClosestSpawner();

    /// A new child, at a random point of the sphere.
    engine::Node& SpawnObject(const engine::Template& recipe);
    engine::Vec3 RandomPoint() const;
    engine::Vec3 GetSaveAreaPosition() const;

private:
    void OnStart() override;
};

}  // namespace game
