#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/event.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/tile_builder.h"

namespace engine::navigation {

/// The navigation mesh and the searches on it. Each tile remembers the boxes that it was made from, which
/// tell whether it must be built again and how high its floor really is.
class TiledMesh {
public:
    TiledMesh();
    ~TiledMesh();

    static TiledMesh& Current();

    /// Returns the number of tiles built.
    int Update(const TileGrid& newGrid, std::span<const Solid> boxes);
    void Clear();

    NavPath FindPath(Vec3 from, Vec3 to) const;
    std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance) const;
    /// The point moved onto the floor within a step or so of it; unchanged when there is none.
    Vec3 OnFloor(Vec3 point) const;

    /// After an update that built a tile.
    base::Event<> Changed;

private:
    struct Tile {
        std::vector<Solid> boxes;
        std::vector<unsigned char> data;  ///< Detour works in it.
    };
    struct Detour;

    void Reset(const TileGrid& newGrid);
    void Build(glm::ivec2 place, std::vector<Solid> boxes);
    std::size_t IndexOf(glm::ivec2 place) const { return place.y * grid.TileCounts().x + place.x; }

    TileGrid grid;
    std::vector<Tile> tiles;
    std::unique_ptr<Detour> detour;  ///< Null before the first build.
};

}  // namespace engine::navigation
