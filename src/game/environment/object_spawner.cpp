/*
 * Each spawner joins a program-wide list when it starts, and the static lookup picks the one
 * nearest the player from that list.
 */
#include "game/environment/object_spawner.h"

#include <algorithm>

#include "base/random.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

struct StartedSpawners {
    std::vector<engine::Ref<ObjectSpawner>> all;
};

}  // namespace

void ObjectSpawner::OnStart() {
    base::Static<StartedSpawners>().all.emplace_back(this);
}

engine::Ref<ObjectSpawner> ObjectSpawner::GetPlayerClosestSpawner() {
    auto& spawners = base::Static<StartedSpawners>().all;
    // Spawners are not taken off the list elsewhere in this code, so entries that have become null
    // are dropped before the distances are measured.
    std::erase(spawners, nullptr);
    // std::ranges::min must not be given an empty range.
    if (spawners.empty()) return nullptr;
    const engine::Vec3 player = ThePlayer().GetNode().Position();
    return std::ranges::min(spawners, {}, [player](const auto& spawner) {
        return glm::distance(spawner->GetNode().Position(), player);
    });
}

engine::Node& ObjectSpawner::SpawnObject(const engine::Template& recipe) {
    return engine::Instantiate(recipe, engine::Pose{RandomPoint()}, &GetNode());
}

engine::Vec3 ObjectSpawner::RandomPoint() const {
    return SpawnCenter->Position() + engine::RandomInsideUnitSphere() * SpawnRadius;
}

engine::Vec3 ObjectSpawner::GetSaveAreaPosition() const {
    const engine::Vec3 shares{base::Random().Value(), base::Random().Value(), base::Random().Value()};
    // Each axis is blended by its own share, so points fill the whole box between the corners, not
    // just its diagonal.
    return glm::mix(SaveAreaLeft->Position(), SaveAreaRight->Position(), shares);
}

}  // namespace game
