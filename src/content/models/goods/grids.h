#pragma once

#include <vector>

#include "content/kit/model.h"
#include "game/catalogue/product_types.h"

namespace content {

/// How items stand on a shelf and in their box.
struct Grid {
    int across;
    int deep;
    int high;
    Vec3 largestItem;  ///< Stacked items are exactly this high.
};

const Grid& GridOf(game::ShelfPlacingType type);

/// One new child of `floor` for each place, spread over `area` around it, in filling order: front first.
std::vector<Ref<Node>> AddSpots(Node& floor, game::ShelfPlacingType type, Vec2 area);

}  // namespace content
