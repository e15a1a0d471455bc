#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/ref.h"

namespace game {

class CardboxGeneral;

/// How the boxes put back at their saved places lie: which are lost, and which must fall.
struct CardboxHeap {
    std::vector<engine::Ref<CardboxGeneral>> lost;   ///< Up high on something other than boxes that stand.
    std::vector<engine::Ref<CardboxGeneral>> loose;  ///< Kept, but nothing holds them from below.
};

/// What the box's solid colliders meet within `distance`, or reach into by more than `-distance` where it is
/// negative: other boxes, and null for anything else.
std::vector<const CardboxGeneral*> FindTouching(const CardboxGeneral& box, float distance);

/// The space that the box's solid colliders fill; none while it has none.
std::optional<engine::Bounds> BoundsOf(const CardboxGeneral& box);

/// Whether another box has its middle close to the middle of this one, as where both were saved on one spot,
/// so that the two cannot both lie there.
bool IsPlaceTaken(const CardboxGeneral& box);

/// What lies under the box, within the depth at which saved boxes rest, and below its middle rather than
/// beside it: the boxes, and null for anything else, such as the ground or a board. Empty when the box
/// hangs in the air, also where it touches a wall or a shelf's face.
std::vector<const CardboxGeneral*> FindHolders(const CardboxGeneral& box);

/// How far the box must move up, or down where negative, to lie on the highest box in its column, or on what
/// lies under its middle where no box is in its column, touching it without overlapping it; 0 when nothing
/// lies under it.
float DropOntoTop(const CardboxGeneral& box);

/// Sorts out the boxes lowest first. Boxes below `highestResting` stand; one above it stands only where a
/// box that stands holds it, so that a heap counts down to its lowest boxes and a box on a cupboard or a
/// roof is lost. A box that stands is at rest only where the ground, a board or a box at rest holds it.
/// The work is taken a share at a time, so that a heap of any size leaves each frame a bounded part; a box
/// destroyed meanwhile is passed over. Every box must be at a place that is on the grounds and above the
/// floor, and none may move until the last share.
class CardboxHeapSorter {
public:
    CardboxHeapSorter(std::vector<engine::Ref<CardboxGeneral>> boxes, float highestResting);

    /// Looks at up to `count` more boxes; answers whether any are left. `Heap` is ready once none are.
    bool SortOut(std::size_t count);
    const CardboxHeap& Heap() const { return heap; }
    /// Whether the box has been found at rest, so that what it holds can rest on it.
    bool IsAtRest(const CardboxGeneral& box) const { return atRest.contains(&box); }
    void AddAtRest(const CardboxGeneral& box) { atRest.insert(&box); }

private:
    struct Holding {
        bool fast = false;  ///< By something other than boxes.
        std::vector<const CardboxGeneral*> boxes;
    };

    void Consider(const engine::Ref<CardboxGeneral>& box);
    void Spread(const CardboxGeneral& first, bool rests);

    std::vector<engine::Ref<CardboxGeneral>> byHeight;
    std::size_t next = 0;
    float highestResting;
    CardboxHeap heap;
    std::unordered_set<const CardboxGeneral*> standing;
    std::unordered_set<const CardboxGeneral*> atRest;
    std::unordered_map<const CardboxGeneral*, Holding> holdersOf;
    /// The boxes that each box holds.
    std::unordered_map<const CardboxGeneral*, std::vector<engine::Ref<CardboxGeneral>>> dependents;
};

}  // namespace game
