#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace game {

class CardboxGeneral;

/// How the boxes put back at their saved places lie: which are lost, and which lie loose in the air.
struct CardboxHeap {
    std::vector<engine::Ref<CardboxGeneral>> lost;   ///< Up high on something other than boxes that stand.
    std::vector<engine::Ref<CardboxGeneral>> loose;  ///< Kept, but touching nothing, so they must fall.
};

/// What the box's colliders meet within `distance`: other boxes, and null for anything else.
std::vector<const CardboxGeneral*> FindTouching(const CardboxGeneral& box, float distance);

/// Boxes below `highestResting` stand; one above it stands only where it touches a lower one that stands, so
/// that a heap counts down to its lowest boxes and a box on a cupboard or a roof is lost. Every box must be
/// at a place that is on the grounds and above the floor.
CardboxHeap SortOutHeap(const std::vector<engine::Ref<CardboxGeneral>>& boxes, float highestResting);

}  // namespace game
