#pragma once

#include <span>
#include <vector>

#include "engine/physics/solid.h"

namespace engine::navigation {

/// How the walkable area is cut into square tiles of cells, and who walks on it.
struct TileGrid {
    static constexpr int TileCells = 48;

    Vec3 min;
    Vec3 max;
    float cellSize = 0;
    float agentRadius = 0;
    float agentHeight = 0;
    float agentClimb = 0;

    float TileSize() const { return TileCells * cellSize; }
    glm::ivec2 TileCounts() const;
    /// The nearest tile for a point outside the area.
    glm::ivec2 TileAt(Vec3 point) const;
    int RadiusCells() const;
    /// How many cells beyond a tile have a say in it.
    int BorderCells() const { return RadiusCells() + 3; }
    bool operator==(const TileGrid&) const = default;
};

/// The data of one Detour tile made from `boxes`; empty when there is nowhere to stand.
std::vector<unsigned char> BuildTile(const TileGrid& grid, glm::ivec2 tile, std::span<const Solid> boxes);

}  // namespace engine::navigation
