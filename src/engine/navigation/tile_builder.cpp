/*
 * Turns the solid boxes near one tile into the bytes that Detour loads. BuildTile draws the boxes
 * into a field of height columns, keeps the floor with headroom, shrinks it by the agent's radius,
 * outlines it as polygons and packs these. Nothing is kept between calls: the grid, the tile and
 * the boxes decide the result. A tile is worked out with a border of cells from its neighbours, so
 * that obstacles just outside still push the floor back. A failed step leaves as an exception
 * through Require.
 */
#include "engine/navigation/tile_builder.h"

#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "base/error.h"

namespace engine::navigation {
namespace {

constexpr float CellHeight = 0.05f;
/// The upward part of the normal of a 45-degree slope.
constexpr float SteepestNormal = 0.7f;
/// Islands of fewer cells, such as the top of a counter, are dropped.
constexpr int SmallestIsland = 64;
/// In cells.
constexpr float OutlineError = 1.1f;
constexpr unsigned short WalkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool success) {
    if (!success) throw base::InvalidOperationException("A navigation tile could not be built.");
}

// Rounds up, so that a radius or height is not cut short: 0.35 m in cells of 0.15 m is 2.33 and
// becomes 3.
int CellsFor(float length, float cell) {
    // Without the allowance, a length of exactly two cells may round up to three.
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}

/// The box grown by half a cell sideways, so that it covers the centre of every cell that it touches.
Solid Widened(Solid box, float cellSize) {
    // Each axis of the box grows by as much as it points sideways: an upright box gains 0.499 of a
    // cell in x and z and nothing in height. Just under half keeps a box that ends exactly on a
    // cell's edge from claiming the next cell, whose centre is half a cell away.
    for (int i = 0; i < 3; ++i) {
        Vec3 side;
        side[i] = 1;
        side = glm::abs(box.pose.rotation * side);
        box.halfSize[i] += (side.x + side.z) * cellSize * 0.499f;
    }
    return box;
}

/// Fills whole columns. Drawing only the faces would leave a floor to walk on inside every large box.
void Rasterize(rcContext& context, rcHeightfield& field, const TileGrid& grid, const Solid& original) {
    const Solid box = Widened(original, field.cs);
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const Bounds bounds = box.WorldBounds();
    const glm::ivec3 first = glm::max(glm::ivec3((bounds.min - origin) / field.cs), 0);
    const glm::ivec3 last = glm::min(glm::ivec3((bounds.max - origin) / field.cs), field.width - 1);
    const float above = bounds.max.y + 1;
    // Turns a distance down the ray into height cells above the field's bottom. A flat top 0.75 m
    // above it is met at distance 1 and gives 15.
    const auto level = [&](float distance) {
        return glm::clamp(CellsFor(above - distance - origin.y, CellHeight), 0, RC_SPAN_MAX_HEIGHT);
    };
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 start(origin.x + (x + 0.5f) * field.cs, above, origin.z + (z + 0.5f) * field.cs);
            const auto crossing = box.Cross({start, -axis::Up});
            const int top = crossing ? level(crossing->enter) : 0;
            if (top == 0) continue;
            const bool walkable =
                crossing->normal.y > SteepestNormal && above - crossing->enter <= grid.max.y;
            // The bottom is held at least one cell under the top, or a thin box would give an
            // empty span. The last argument lets the walkable mark survive where spans merge with
            // tops at most one cell apart.
            rcAddSpan(&context, field, x, z, std::min(level(crossing->leave), top - 1), top,
                      walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
        }
    }
}

Owned<rcCompactHeightfield> FindOpenFloor(rcContext& context, const TileGrid& grid, glm::ivec2 tile,
                                          std::span<const Solid> boxes) {
    const int cells = TileGrid::TileCells + 2 * grid.BorderCells();
    // With cells of 0.15 m and a radius of 0.3 m, the border is 5 cells, so the field is 58 cells
    // wide and starts 0.75 m before the tile's own corner.
    const Vec3 min = grid.min + Vec3(tile.x, 0, tile.y) * grid.TileSize() -
                     Vec3(1, 0, 1) * (grid.BorderCells() * grid.cellSize);
    const Vec3 max(min.x + cells * grid.cellSize, grid.max.y, min.z + cells * grid.cellSize);
    const int height = CellsFor(grid.agentHeight, CellHeight);
    const int climb = CellsFor(grid.agentClimb, CellHeight);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells, cells, &min.x, &max.x, grid.cellSize, CellHeight));
    for (const Solid& box : boxes) Rasterize(context, *field, grid, box);
    // Must come before the compact field is built, as that copies the walkable marks.
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *floor));
    Require(rcErodeWalkableArea(&context, grid.RadiusCells(), *floor));
    return floor;
}

Owned<rcPolyMesh> Triangulate(rcContext& context, const TileGrid& grid, rcCompactHeightfield& floor) {
    // The border cells stay out of the regions, so the polygons end at the tile's edge and can
    // meet those of the next tile.
    Require(rcBuildLayerRegions(&context, floor, grid.BorderCells(), SmallestIsland));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, floor, OutlineError, 0, *outlines));
    Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the mesh keeps its zero polygons, which BuildTile takes as nowhere to
    // stand.
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
    return mesh;
}

std::vector<unsigned char> Pack(const TileGrid& grid, glm::ivec2 tile, const rcPolyMesh& mesh) {
    const std::vector<unsigned short> flags(mesh.npolys, WalkableFlag);
    dtNavMeshCreateParams params{.verts = mesh.verts,
                                 .vertCount = mesh.nverts,
                                 .polys = mesh.polys,
                                 .polyFlags = flags.data(),
                                 .polyAreas = mesh.areas,
                                 .polyCount = mesh.npolys,
                                 .nvp = mesh.nvp,
                                 .tileX = tile.x,
                                 .tileY = tile.y,
                                 .walkableHeight = grid.agentHeight,
                                 .walkableRadius = grid.agentRadius,
                                 .walkableClimb = grid.agentClimb,
                                 .cs = mesh.cs,
                                 .ch = mesh.ch};
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the bytes; they are copied into the vector before this owner frees them.
    const Owned<void> owner(data, dtFree);
    return {data, data + size};
}

}  // namespace

glm::ivec2 TileGrid::TileCounts() const {
    // An area 20 m wide with tiles of 7.2 m gives 2.78, so 3 columns.
    return glm::max(glm::ivec2(CellsFor(max.x - min.x, TileSize()), CellsFor(max.z - min.z, TileSize())), 1);
}

glm::ivec2 TileGrid::TileAt(Vec3 point) const {
    const Vec2 tile = Vec2(point.x - min.x, point.z - min.z) / TileSize();
    return glm::clamp(tile, Vec2(0), Vec2(TileCounts() - 1));
}

int TileGrid::RadiusCells() const {
    return CellsFor(agentRadius, cellSize);
}

std::vector<unsigned char> BuildTile(const TileGrid& grid, glm::ivec2 tile, std::span<const Solid> boxes) {
    if (boxes.empty()) return {};
    rcContext context(false);
    const auto mesh = Triangulate(context, grid, *FindOpenFloor(context, grid, tile, boxes));
    // Checked here because dtCreateNavMeshData refuses a mesh without polygons.
    return mesh->npolys > 0 ? Pack(grid, tile, *mesh) : std::vector<unsigned char>();
}

}  // namespace engine::navigation
