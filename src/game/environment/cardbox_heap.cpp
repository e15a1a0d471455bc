#include "game/environment/cardbox_heap.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/boxes/cardbox_general.h"

namespace game {
namespace {

using engine::physics::Triggers;

/// Surfaces nearer than this touch. Saved places are rounded, and a box that rests sits a little into what
/// it rests on.
constexpr float TouchDistance = 0.02f;
/// The middle part of a box, as a share of its size, that no other box's middle can lie in unless the two
/// were saved on the same spot. Even boxes that a burst has left stuck in each other lie further apart.
constexpr float MiddleShare = 0.25f;
/// A look down passes through the box's own sides this many times at most, as a box of several parts has.
constexpr int MostOwnSides = 4;
/// How far into its own side a look down starts again, so that the side is behind it.
constexpr float IntoOwnSide = 0.001f;
/// How far below a box's middle the nearest point of a thing must lie to hold it. A thing beside the box,
/// such as a wall, a shelf's face or a box of the same row, has its nearest point level with the middle; in
/// a heap, a box is often held by edges only a little below it, or wedged between two.
constexpr float LevelTolerance = 0.001f;
/// The gap left under a box laid onto others, so that it starts clear of them and still rests on them.
constexpr float LiftGap = 0.005f;
/// Of the way down from the bounds of what lies under a box laid onto them to the first thing that it meets:
/// enough to leave it within half a millimetre of that.
constexpr int LoweringHalvings = 12;

float Height(const CardboxGeneral& box) {
    return box.GetNode().Position().y;
}

std::vector<engine::Ref<engine::Collider>> SolidColliders(const CardboxGeneral& box) {
    auto colliders = box.GetNode().GetAllInChildren<engine::Collider>();
    std::erase_if(colliders, [](const auto& collider) {
        return !collider->IsActiveAndEnabled() || collider->IsTrigger();
    });
    return colliders;
}

const CardboxGeneral* OwnerOf(const engine::Collider& collider) {
    return collider.GetNode().GetInParents<CardboxGeneral>().Get();
}

/// The first thing under `from`, down to `bottom`, that is not `box`: a box, or null for anything else.
std::optional<const CardboxGeneral*> FirstBelow(const CardboxGeneral& box, engine::Vec3 from, float bottom) {
    for (int side = 0; side <= MostOwnSides && from.y > bottom; ++side) {
        const auto hit = engine::physics::Raycast({from, -engine::axis::Up}, from.y - bottom,
                                                  engine::AllLayers, Triggers::Ignore);
        if (!hit || !hit->collider) return std::nullopt;
        const CardboxGeneral* owner = OwnerOf(*hit->collider);
        if (owner != &box) return owner;
        from = hit->point - engine::axis::Up * IntoOwnSide;
    }
    return std::nullopt;
}

/// Whether `box`, raised by `lift`, would overlap nothing but itself.
bool IsClearAt(const CardboxGeneral& box, float lift) {
    for (const auto& collider : SolidColliders(box)) {
        engine::Solid solid = collider->WorldSolid();
        solid.pose.position.y += lift;
        for (const auto& other :
             engine::physics::OverlapBox(solid.pose, solid.halfSize, engine::AllLayers, Triggers::Ignore)) {
            if (OwnerOf(*other) != &box) return false;
        }
    }
    return true;
}

/// The bounds of a tilted box reach above its faces, so a box laid onto them would hang in the air over it,
/// fall and knock the heap awake. From `clear`, a lift at which `box` meets nothing, the lowest lift at which
/// it still meets nothing, within its own height; `clear` itself where it would pass that far through
/// whatever lies under it, as through a board.
float LowerOntoSurface(const CardboxGeneral& box, float clear, float height) {
    float blocked = clear - height;
    if (!IsClearAt(box, clear) || IsClearAt(box, blocked)) return clear;
    for (int halving = 0; halving < LoweringHalvings; ++halving) {
        const float middle = (clear + blocked) / 2;
        (IsClearAt(box, middle) ? clear : blocked) = middle;
    }
    return clear;
}

}  // namespace

std::vector<const CardboxGeneral*> FindTouching(const CardboxGeneral& box, float distance) {
    std::vector<const CardboxGeneral*> touching;
    for (const auto& collider : SolidColliders(box)) {
        const engine::Solid solid = collider->WorldSolid();
        for (const auto& other : engine::physics::OverlapBox(solid.pose, solid.halfSize + distance,
                                                             engine::AllLayers, Triggers::Ignore)) {
            if (const CardboxGeneral* owner = OwnerOf(*other); owner != &box) touching.push_back(owner);
        }
    }
    return touching;
}

std::optional<engine::Bounds> BoundsOf(const CardboxGeneral& box) {
    std::optional<engine::Bounds> bounds;
    for (const auto& collider : SolidColliders(box)) {
        const engine::Bounds part = collider->WorldBounds();
        bounds = bounds ? bounds->United(part) : part;
    }
    return bounds;
}

bool IsPlaceTaken(const CardboxGeneral& box) {
    for (const auto& collider : SolidColliders(box)) {
        engine::Solid middle = collider->WorldSolid();
        middle.halfSize *= MiddleShare;
        for (const auto& other :
             engine::physics::OverlapBox(middle.pose, middle.halfSize, engine::AllLayers, Triggers::Ignore)) {
            const CardboxGeneral* owner = OwnerOf(*other);
            if (!owner || owner == &box) continue;
            if (const auto bounds = BoundsOf(*owner);
                bounds && middle.ClosestPoint(bounds->Center()) == bounds->Center())
                return true;
        }
    }
    return false;
}

std::vector<const CardboxGeneral*> FindHolders(const CardboxGeneral& box) {
    std::vector<const CardboxGeneral*> holders;
    const auto bounds = BoundsOf(box);
    if (!bounds) return holders;
    const engine::Vec3 middle = bounds->Center();
    // A box that lies flat has the ground or a box right under its middle. One that lies on an edge or a
    // corner touches its holder beside that.
    if (const auto under = FirstBelow(box, middle, bounds->min.y - TouchDistance)) holders.push_back(*under);
    for (const auto& collider : SolidColliders(box)) {
        engine::Solid lowered = collider->WorldSolid();
        lowered.pose.position.y -= TouchDistance;
        for (const auto& other : engine::physics::OverlapBox(lowered.pose, lowered.halfSize,
                                                             engine::AllLayers, Triggers::Ignore)) {
            const CardboxGeneral* owner = OwnerOf(*other);
            if (owner == &box) continue;
            // A box whose middle is inside another, as a burst leaves some, is stuck to it. One inside a wall
            // or a door is pushed out when it moves, and held by nothing.
            const engine::Vec3 way = middle - other->WorldSolid().ClosestPoint(middle);
            const bool stuck = owner && way == engine::Vec3();
            if (stuck || way.y > LevelTolerance) holders.push_back(owner);
        }
    }
    return holders;
}

float DropOntoTop(const CardboxGeneral& box) {
    const auto bounds = BoundsOf(box);
    if (!bounds) return 0;
    float top = -std::numeric_limits<float>::infinity();
    // A box that its column only grazes would leave it lying on nothing.
    const engine::Vec3 inset = glm::min(engine::Vec3(TouchDistance), bounds->Size() / 4.f);
    const engine::Bounds column{
        {bounds->min.x + inset.x, -engine::physics::WorldReach, bounds->min.z + inset.z},
        {bounds->max.x - inset.x, engine::physics::WorldReach, bounds->max.z - inset.z}};
    for (const auto& other : engine::physics::OverlapBounds(column, engine::AllLayers, Triggers::Ignore)) {
        if (const CardboxGeneral* owner = OwnerOf(*other); owner && owner != &box)
            top = std::max(top, other->WorldBounds().max.y);
    }
    if (top == -std::numeric_limits<float>::infinity()) {
        const engine::Vec3 middle = bounds->Center();
        const auto ground = engine::physics::Raycast({middle, -engine::axis::Up}, engine::physics::WorldReach,
                                                     engine::AllLayers, Triggers::Ignore);
        if (!ground) return 0;
        top = ground->point.y;
    }
    return LowerOntoSurface(box, top + LiftGap - bounds->min.y, bounds->Size().y);
}

CardboxHeapSorter::CardboxHeapSorter(std::vector<engine::Ref<CardboxGeneral>> boxes, float highestResting)
    : highestResting(highestResting) {
    std::erase(boxes, nullptr);
    // Lowest first, and in their saved order where they are level, for the same outcome every time.
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t index = 0; index < boxes.size(); ++index)
        order.emplace_back(Height(*boxes[index]), index);
    std::ranges::sort(order);
    for (const auto& [height, index] : order) byHeight.push_back(boxes[index]);
}

bool CardboxHeapSorter::SortOut(std::size_t count) {
    for (const std::size_t end = std::min(byHeight.size(), next + count); next < end; ++next) {
        const auto& box = byHeight[next];
        if (box && !box->IsPendingDestroy()) Consider(box);
    }
    if (next < byHeight.size()) return true;
    for (const auto& box : byHeight) {
        if (!box || box->IsPendingDestroy()) continue;
        if (!standing.contains(box.Get())) {
            heap.lost.push_back(box);
        } else if (!atRest.contains(box.Get())) {
            heap.loose.push_back(box);
        }
    }
    return false;
}

void CardboxHeapSorter::Consider(const engine::Ref<CardboxGeneral>& box) {
    std::vector<const CardboxGeneral*> holders = FindHolders(*box);
    const bool heldFast = std::ranges::find(holders, nullptr) != holders.end();
    std::erase(holders, nullptr);
    for (const CardboxGeneral* holder : holders) dependents[holder].push_back(box);
    const bool stands =
        Height(*box) < highestResting ||
        std::ranges::any_of(holders, [&](const auto* holder) { return standing.contains(holder); });
    const bool rests =
        heldFast || std::ranges::any_of(holders, [&](const auto* holder) { return atRest.contains(holder); });
    holdersOf.emplace(box.Get(), Holding{heldFast, std::move(holders)});
    if (stands) Spread(*box, rests);
}

/// A box found to stand, and to rest when `rests`, may be what lets the boxes that it holds stand and rest,
/// and what those hold in turn, though they lie lower than it and were looked at before it.
void CardboxHeapSorter::Spread(const CardboxGeneral& first, bool rests) {
    std::vector<std::pair<const CardboxGeneral*, bool>> work{{&first, rests}};
    while (!work.empty()) {
        const auto [box, resting] = work.back();
        work.pop_back();
        const bool newlyStanding = standing.insert(box).second;
        const bool newlyResting = resting && atRest.insert(box).second;
        if (!newlyStanding && !newlyResting) continue;
        for (const auto& dependent : dependents[box]) {
            if (!dependent || dependent->IsPendingDestroy()) continue;
            const CardboxGeneral* held = dependent.Get();
            const auto holding = holdersOf.find(held);
            if (holding == holdersOf.end()) continue;
            const bool restsNow = holding->second.fast || atRest.contains(box) ||
                                  std::ranges::any_of(holding->second.boxes, [&](const auto* holder) {
                                      return atRest.contains(holder);
                                  });
            if (!standing.contains(held) || (restsNow && !atRest.contains(held)))
                work.emplace_back(held, restsNow);
        }
    }
}

}  // namespace game
