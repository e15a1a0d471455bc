/*
 * Keeps the navigation mesh up to date and answers path and point queries on it. Update sorts the
 * boxes by tile, and Build replaces the tiles whose set of boxes differs from the one remembered.
 * Queries find the nearest polygons, search between them in Detour and then use the remembered
 * boxes to set the true floor height. Detour works in the bytes that the tiles own, so a tile must
 * leave the mesh before its bytes are freed. Until the first update and after Clear, queries find
 * nothing.
 */
#include "engine/navigation/tiled_mesh.h"

#include <algorithm>
#include <array>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "base/error.h"
#include "base/runtime.h"

namespace engine::navigation {
namespace {

// In a Detour build with 32-bit references, this takes 10 bits and the salt needs at least 10,
// which leaves 12 for tiles: a grid of more than 4096 fails in Reset.
constexpr int MostPolygonsInTile = 1024;
constexpr int MostSearchNodes = 8192;
constexpr int MostPathPolygons = 512;
/// A walker may find itself under furniture that was put down on it, so its start is sought further afield.
constexpr float StartReach = 2;
constexpr float EndReach = 1;

/// A point of the mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

bool AreSame(const Solid& a, const Solid& b) {
    return a.pose.position == b.pose.position && a.pose.rotation == b.pose.rotation &&
           a.halfSize == b.halfSize;
}

float LevelDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw base::InvalidOperationException("The navigation area is too large.");
}

}  // namespace

struct TiledMesh::Detour {
    std::optional<Spot> Nearest(Vec3 position, float reach) const {
        const Vec3 halfSize(reach);
        Spot spot;
        query.findNearestPoly(&position.x, &halfSize.x, &filter, &spot.polygon, &spot.point.x);
        // The query looks in a box, whose corners lie 1.7 times the reach away, so the distance is
        // checked again.
        if (!spot.polygon || glm::distance(spot.point, position) > reach) return std::nullopt;
        return spot;
    }

    bool IsClear(Vec3 from, Vec3 to) const {
        // A corner lies on the mesh's very edge, where a ray may start in the wrong polygon.
        constexpr float Nudge = 0.02f;
        const auto start = Nearest(MoveTowards(from, to, Nudge), EndReach);
        const Vec3 end = MoveTowards(to, from, Nudge);
        // Starts with t at 0, which counts as blocked if no start is found; Detour sets the
        // largest float when the ray gets through.
        dtRaycastHit hit{};
        if (start) query.raycast(start->polygon, &start->point.x, &end.x, &filter, 0, &hit);
        return hit.t == std::numeric_limits<float>::max();
    }

    /// The search goes from edge to edge of large polygons, which leaves bends in open ground.
    void Straighten(std::vector<Vec3>& corners) const {
        for (std::size_t i = 0; i + 2 < corners.size();) {
            if (IsClear(corners[i], corners[i + 2])) {
                // i stays, so the same corner is tried against the next one: with A to C clear, B
                // goes and A to D is tested.
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    NavPath Search(const Spot& start, Spot end) const {
        std::array<dtPolyRef, MostPathPolygons> polygons;
        int length = 0;
        query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, polygons.data(),
                       &length, MostPathPolygons);
        if (length == 0) return {};
        // A goal out of reach, or a path cut off at 512 polygons, ends in another polygon; the
        // path is then led to the point of it nearest the goal and called partial.
        const dtPolyRef last = polygons[length - 1];
        const Vec3 wanted = end.point;
        if (last != end.polygon) query.closestPointOnPoly(last, &wanted.x, &end.point.x, nullptr);

        std::array<Vec3, MostPathPolygons> corners;
        int count = 0;
        query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), length, &corners[0].x, nullptr,
                               nullptr, &count, MostPathPolygons);
        if (count == 0) return {};
        NavPath path{last == end.polygon ? PathStatus::Complete : PathStatus::Partial,
                     {corners.begin(), corners.begin() + count}};
        Straighten(path.corners);
        return path;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

TiledMesh::TiledMesh() = default;
TiledMesh::~TiledMesh() = default;

TiledMesh& TiledMesh::Current() {
    return base::Static<TiledMesh>();
}

void TiledMesh::Clear() {
    detour.reset();
    tiles.clear();
}

void TiledMesh::Reset(const TileGrid& newGrid) {
    Clear();
    grid = newGrid;
    const int count = grid.TileCounts().x * grid.TileCounts().y;
    const dtNavMeshParams params{
        {grid.min.x, grid.min.y, grid.min.z}, grid.TileSize(), grid.TileSize(), count, MostPolygonsInTile};
    // Put in place after both parts are set up, so that a failure leaves detour null and the next
    // Update starts over.
    auto fresh = std::make_unique<Detour>();
    Require(fresh->mesh.init(&params));
    Require(fresh->query.init(&fresh->mesh, MostSearchNodes));
    tiles.resize(count);
    detour = std::move(fresh);
}

int TiledMesh::Update(const TileGrid& newGrid, std::span<const Solid> boxes) {
    if (!detour || newGrid != grid) Reset(newGrid);

    std::vector<std::vector<Solid>> sorted(tiles.size());
    // A box counts for a tile when it reaches into its border: at 5 cells of 0.15 m, one that ends
    // 0.5 m before the edge goes to both tiles.
    const float border = static_cast<float>(grid.BorderCells()) * grid.cellSize;
    for (const Solid& box : boxes) {
        const Bounds bounds = box.WorldBounds();
        const glm::ivec2 first = grid.TileAt(bounds.min - border);
        const glm::ivec2 last = grid.TileAt(bounds.max + border);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) sorted[IndexOf({x, z})].push_back(box);
        }
    }

    int built = 0;
    const int columns = grid.TileCounts().x;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const std::vector<Solid>& old = tiles[i].boxes;
        // Order does not matter. A moved box alters the lists of the tiles it left and those it
        // entered, so both are rebuilt; a new tile without boxes equals its empty list and is
        // skipped.
        if (std::is_permutation(old.begin(), old.end(), sorted[i].begin(), sorted[i].end(), AreSame))
            continue;
        Build({i % columns, i / columns}, std::move(sorted[i]));
        ++built;
    }
    if (built > 0) Changed.Raise();
    return built;
}

void TiledMesh::Build(glm::ivec2 place, std::vector<Solid> boxes) {
    // Made before the old tile is touched, so a failure here leaves that one and its boxes, and
    // the next Update tries again.
    Tile fresh{.data = BuildTile(grid, place, boxes)};
    fresh.boxes = std::move(boxes);
    detour->mesh.removeTile(detour->mesh.getTileRefAt(place.x, place.y, 0), nullptr, nullptr);
    Tile& tile = tiles[IndexOf(place)] = std::move(fresh);
    if (!tile.data.empty())
        Require(detour->mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr));
}

NavPath TiledMesh::FindPath(Vec3 from, Vec3 to) const {
    if (!detour) return {};
    const auto start = detour->Nearest(from, StartReach);
    const auto end = detour->Nearest(to, EndReach);
    if (!start || !end) return {};

    NavPath path = detour->Search(*start, *end);
    // The mesh keeps a radius away from everything, but the floor in that margin is there to stand on.
    const float shortfall = LevelDistance(end->point, to);
    // With a radius of 0.3 m, a goal 0.2 m off the mesh becomes a last corner of its own; at 0.5 m
    // the path stops at the mesh.
    if (path.status == PathStatus::Complete && shortfall > 0 && shortfall <= grid.agentRadius)
        path.corners.emplace_back(to.x, end->point.y, to.z);
    for (Vec3& corner : path.corners) corner = OnFloor(corner);
    return path;
}

std::optional<Vec3> TiledMesh::NearestPoint(Vec3 position, float maxDistance) const {
    const auto spot = detour ? detour->Nearest(position, maxDistance) : std::nullopt;
    return spot ? std::optional(OnFloor(spot->point)) : std::nullopt;
}

Vec3 TiledMesh::OnFloor(Vec3 point) const {
    if (!detour) return point;
    const Ray ray{point + axis::Up * (grid.agentClimb * 1.01f), -axis::Up};
    // With a climb of 0.3 m the ray starts 0.303 m above the point and counts hits less than 0.9 m
    // down, so to nearly 0.6 m below it. The nearest hit is the highest floor.
    float nearest = 3 * grid.agentClimb;
    for (const Solid& box : tiles[IndexOf(grid.TileAt(point))].boxes) {
        const auto crossing = box.Cross(ray);
        if (!crossing || crossing->enter < 0 || crossing->enter >= nearest) continue;
        nearest = crossing->enter;
        point.y = ray.origin.y - nearest;
    }
    return point;
}

}  // namespace engine::navigation
