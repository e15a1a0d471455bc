/*
 * Holds the layouts in which goods stand, and turns a layout into empty nodes spread over an area.
 */
#include "content/models/goods/grids.h"

namespace content {

const Grid& GridOf(game::ShelfPlacingType type) {
    // Indexed by the enum's value, so the entries must keep the order of `ShelfPlacingType`.
    static const Grid grids[] = {
        {4, 3, 1, {0.105f, 0.24f, 0.095f}}, {2, 2, 3, {0.22f, 0.075f, 0.15f}},
        {3, 2, 1, {0.15f, 0.25f, 0.15f}},   {6, 2, 1, {0.072f, 0.25f, 0.072f}},
        {4, 2, 1, {0.112f, 0.22f, 0.112f}}, {5, 1, 2, {0.088f, 0.12f, 0.088f}},
    };
    return grids[static_cast<int>(type)];
}

std::vector<Ref<Node>> AddSpots(Node& floor, game::ShelfPlacingType type, Vec2 area) {
    const Grid& grid = GridOf(type);
    // A layout one deep still gets cells of half the area's depth, so its row stands at the front.
    // Five across and one deep on 0.54 x 0.38 gives cells of 0.108 x 0.19 and a first spot at
    // (-0.216, -0.095).
    const Vec2 cell = area / Vec2(grid.across, std::max(grid.deep, 2));
    const Vec2 first = (cell - area) / 2.f;
    // Each way of laying the goods out shares the one group, which may be drawn as a block from afar.
    Ref<Node> goods = floor.Find("Goods");
    if (!goods) {
        goods = floor.AddChild("Goods");
        goods->Add<engine::OneBlockAfar>();
    }
    std::vector<Ref<Node>> spots;
    for (int row = 0; row < grid.deep; ++row) {
        for (int layer = 0; layer < grid.high; ++layer) {
            for (int column = 0; column < grid.across; ++column) {
                const Vec2 place = first + cell * Vec2(column, row);
                Node& spot = goods->AddChild("Spot", {place.x, grid.largestItem.y * layer, place.y});
                if (row > 0) spot.Add<engine::BehindOthers>();
                spots.emplace_back(spot);
            }
        }
    }
    return spots;
}

}  // namespace content
