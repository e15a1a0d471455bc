#include "game/environment/cardbox_heap.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/boxes/cardbox_general.h"

namespace game {
namespace {

/// Surfaces nearer than this touch. Saved places are rounded, and a box that rests sits a little into what
/// it rests on.
constexpr float TouchDistance = 0.02f;

float Height(const CardboxGeneral& box) {
    return box.GetNode().Position().y;
}

}  // namespace

std::vector<const CardboxGeneral*> FindTouching(const CardboxGeneral& box, float distance) {
    std::vector<const CardboxGeneral*> touching;
    for (const auto& collider : box.GetNode().GetAllInChildren<engine::Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        const engine::Solid solid = collider->WorldSolid();
        for (const auto& other :
             engine::physics::OverlapBox(solid.pose, solid.halfSize + distance, engine::AllLayers,
                                         engine::physics::Triggers::Ignore)) {
            const auto owner = other->GetNode().GetInParents<CardboxGeneral>();
            if (owner.Get() != &box) touching.push_back(owner.Get());
        }
    }
    return touching;
}

CardboxHeap SortOutHeap(const std::vector<engine::Ref<CardboxGeneral>>& boxes, float highestResting) {
    std::vector<engine::Ref<CardboxGeneral>> byHeight = boxes;
    // Lowest first, and in their saved order where they are level, for the same outcome every time.
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t index = 0; index < boxes.size(); ++index)
        order.emplace_back(Height(*boxes[index]), index);
    std::ranges::sort(order);
    for (std::size_t index = 0; index < boxes.size(); ++index) byHeight[index] = boxes[order[index].second];
    CardboxHeap heap;
    std::unordered_set<const CardboxGeneral*> standing;
    for (const auto& box : byHeight) {
        const auto touching = FindTouching(*box, TouchDistance);
        const bool stands = Height(*box) < highestResting ||
                            std::ranges::any_of(
                                touching,
                                [&](const CardboxGeneral* other) {
                                    return other && standing.contains(other) && Height(*other) < Height(*box);
                                });
        if (!stands) {
            heap.lost.push_back(box);
            continue;
        }
        standing.insert(box.Get());
        if (touching.empty()) heap.loose.push_back(box);
    }
    return heap;
}

}  // namespace game
