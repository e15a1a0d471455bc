/*
 * Paints a map of the floor from above, with the light of the lamps in the colour bits and the
 * shade round standing things in the alpha bits. `Update` reads the lamps first, since they set
 * the area, then compares lamps, walls and feet with those last painted and repaints only the half
 * that they affect. Each lamp's `Pool` keeps its share of light per cell, so that a change of
 * colour or strength needs only a new sum. Pools hold cell numbers, so a new area discards them
 * all.
 */
#include "engine/render/plan/floor_map.h"

#include <cmath>

#include "engine/render/lighting.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float FinestCell = 0.125f;
constexpr float MostCellsAcross = 1024;
/// How far the map reaches beyond the outermost lamps, and the grid that its borders keep to.
constexpr float Margin = 16;

/// Whatever is at this height and at least so wide stops a lamp's light: walls, but not shelves or posts.
constexpr float WallHeight = 2.3f;
constexpr float NarrowestWall = 0.7f;
constexpr int Directions = 720;

/// Whatever is at this height shades the floor round it.
constexpr float FootHeight = 0.23f;
constexpr float ShadeReach = 0.7f;
constexpr float DeepestShade = 0.3f;

/// A fading lamp repaints the map only in steps this small.
constexpr float LightStep = 1.f / 48;

constexpr std::uint32_t AlphaShift = 24;
constexpr std::uint32_t ColorBits = (1u << AlphaShift) - 1;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// From 0 to `Directions`.
float DirectionOf(Vec2 offset) {
    // Offset (1, 0) gives 360. Offset (-1, 0) gives 720 itself, so callers wrap the result before
    // using it as an index.
    return (std::atan2(offset.y, offset.x) / (2 * Pi) + 0.5f) * Directions;
}

// A corner exactly at the height counts as above, so a triangle crosses on two edges or none, and
// a level edge is never divided by. Slices without length are dropped, which `PaintShade` relies
// on when it divides by the squared length.
template <class Segments>
void AddSlice(const Triangle& corners, float height, Segments& segments) {
    std::array<Vec2, 2> ends;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % 3];
        if ((from.y < height) != (to.y < height))
            ends[count++] = FromAbove(glm::mix(from, to, (height - from.y) / (to.y - from.y)));
    }
    if (count == 2 && ends[0] != ends[1]) segments.push_back({ends[0], ends[1]});
}

// The longest side as seen from above; height adds nothing, so a post 3 high and 0.1 wide measures
// 0.1.
float WidthOf(const Triangle& corners) {
    const Vec2 a = FromAbove(corners[0]), b = FromAbove(corners[1]), c = FromAbove(corners[2]);
    return std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
}

}  // namespace

bool FloorMap::Update(const ModelSet& models, base::Team& team) {
    ReadLamps();
    const bool isNew = LayOut();
    bool wallsChanged = false;
    bool shadeChanged = isNew;
    if (std::exchange(sceneryRevision, models.SceneryRevision()) != sceneryRevision) {
        // Leaves the lists empty for `ReadScenery` to append to, and keeps the old ones to tell
        // whether any segment really differs.
        const std::vector<Segment> oldWalls = std::exchange(walls, {});
        const std::vector<Segment> oldFeet = std::exchange(feet, {});
        ReadScenery(models);
        wallsChanged = walls != oldWalls;
        shadeChanged |= feet != oldFeet;
    }
    if (shadeChanged) PaintShade();

    const bool poolsChanged = isNew || wallsChanged || lamps != pooledLamps;
    if (poolsChanged) {
        pooledLamps = lamps;
        // An empty pool means one still to be worked out. Lights are not compared for this, since
        // shares do not depend on them.
        pools.assign(lamps.size(), {});
    }
    const bool lightChanged = poolsChanged || lights != paintedLights;
    if (lightChanged) PaintLight(team);
    return shadeChanged || lightChanged;
}

void FloorMap::ReadLamps() {
    lamps.clear();
    lights.clear();
    for (const PointLight* lamp : Listing<PointLight>::All()) {
        if (!lamp->IsActiveAndEnabled() || lamp->range <= 0) continue;
        lamps.push_back({FromAbove(lamp->GetNode().Position()), lamp->range});
        const Vec3 color(lamp->color.r, lamp->color.g, lamp->color.b);
        // Squaring takes the colour to roughly linear light, where lamps can be summed;
        // `PaintLight` takes the root again. A channel of 0.5 at intensity 1 gives 0.25, or 12
        // steps; less than half a step rounds to darkness.
        lights.push_back(glm::round(color * color * std::max(lamp->intensity, 0.f) / LightStep) * LightStep);
    }
}

bool FloorMap::LayOut() {
    Vec2 min = lamps.empty() ? Vec2() : lamps.front().position;
    Vec2 max = min;
    for (const Lamp& lamp : lamps) {
        min = glm::min(min, lamp.position);
        max = glm::max(max, lamp.position);
    }
    // Lamps from 5 to 40 on an axis give -16 to 64, so small moves seldom change the area. Without
    // lamps it runs from -16 to 16.
    min = (glm::floor(min / Margin) - 1.f) * Margin;
    const Vec2 size = (glm::ceil(max / Margin) + 1.f) * Margin - min;
    const Rect wanted{min.x, min.y, size.x, size.y};
    if (std::exchange(area, wanted) == wanted) return false;

    // A power of two, so that the area is a whole number of cells.
    cellSize =
        std::max(FinestCell, std::exp2(std::ceil(std::log2(std::max(size.x, size.y) / MostCellsAcross))));
    // At 200 across, 200 / 1024 rounds up to cells of 0.25, which makes 800 of them. The new
    // picture has neither light nor shade, so `Update` must paint both.
    picture = Bitmap(static_cast<int>(size.x / cellSize), static_cast<int>(size.y / cellSize));
    return true;
}

void FloorMap::ReadScenery(const ModelSet& models) {
    models.ForEachSolidPatch([this](const Patch& patch, std::uint32_t) {
        for (const Triangle& corners : patch.largeTriangles) {
            if (WidthOf(corners) >= NarrowestWall) AddSlice(corners, WallHeight, walls);
        }
        // Comes after the walls, since a patch wholly above the feet may still hold one.
        if (patch.bounds.min.y > FootHeight || patch.bounds.max.y < FootHeight) return;
        for (std::size_t i = 0; i < patch.planes.size(); ++i) AddSlice(patch.TriangleAt(i), FootHeight, feet);
    });
}

void FloorMap::PaintShade() {
    // Back to no shade, with the light left as it is.
    for (std::uint32_t& pixel : picture.pixels) pixel |= ~ColorBits;
    for (const auto& [from, to] : feet) {
        const Cells cells = CellsIn(glm::min(from, to) - ShadeReach, glm::max(from, to) + ShadeReach);
        const Vec2 along = to - from;
        for (int row = cells.first.y; row < cells.end.y; ++row) {
            for (int column = cells.first.x; column < cells.end.x; ++column) {
                const Vec2 offset = CenterOf(column, row) - from;
                const Vec2 nearest = along * Clamp01(glm::dot(offset, along) / glm::dot(along, along));
                const float closeness = 1 - Clamp01(glm::distance(offset, nearest) / ShadeReach);
                // Fades with the square: 178 on the segment itself, 235 at half the reach, 255
                // from the full reach on.
                const auto alpha =
                    static_cast<std::uint32_t>(255 * (1 - DeepestShade * closeness * closeness));
                std::uint32_t& pixel = picture.pixels[row * picture.width + column];
                // The colour bits are equal on both sides and alpha lies on top, so the smaller
                // number is the darker shade. Overlapping feet thus do not add up.
                pixel = std::min(pixel, (pixel & ColorBits) | alpha << AlphaShift);
            }
        }
    }
}

std::vector<float> FloorMap::WallDistances(const Lamp& lamp) const {
    std::vector<float> distances(Directions, lamp.range);
    for (const Segment& wall : walls) {
        Vec2 from = wall.from - lamp.position;
        Vec2 to = wall.to - lamp.position;
        // No point of the wall can be nearer than this difference.
        if (glm::length(from) - glm::distance(from, to) > lamp.range) continue;
        // Makes the wall run towards rising directions, as the loop below walks.
        if (Cross(from, to) < 0) std::swap(from, to);

        // Takes the directions whose middle lies within the wall: 10.2 to 12.7 gives 10, 11 and
        // 12. A wall across the seam, 718.2 to 1.7, wraps to 718, 719, 0 and 1.
        const int first = static_cast<int>(std::ceil(DirectionOf(from) - 0.5f));
        const int end = static_cast<int>(std::ceil(DirectionOf(to) - 0.5f));
        for (int i = first % Directions; i != end % Directions; i = (i + 1) % Directions) {
            const float angle = ((i + 0.5f) / Directions - 0.5f) * 2 * Pi;
            const float slant = Cross({std::cos(angle), std::sin(angle)}, to - from);
            // Where the ray meets the wall's line: for a wall from (2, -1) to (2, 1) and the ray
            // (1, 0), 4 / 2 = 2. The ray has length 1, so this is the distance.
            if (slant > 0) distances[i] = std::min(distances[i], Cross(from, to) / slant);
        }
    }
    return distances;
}

FloorMap::Pool FloorMap::Shine(const Lamp& lamp) const {
    const std::vector<float> wallDistances = WallDistances(lamp);
    Pool pool{CellsIn(lamp.position - lamp.range, lamp.position + lamp.range)};
    for (int row = pool.cells.first.y; row < pool.cells.end.y; ++row) {
        for (int column = pool.cells.first.x; column < pool.cells.end.x; ++column) {
            const Vec2 offset = CenterOf(column, row) - lamp.position;
            const float distance = glm::length(offset);
            const bool reached = distance < lamp.range &&
                                 distance < wallDistances[static_cast<int>(DirectionOf(offset)) % Directions];
            const float fade = 1 - distance * distance / (lamp.range * lamp.range);
            // Stored row by row, the order in which `PaintLight` reads them back. At half the
            // range the share is 0.75 cubed, about 0.42.
            pool.shares.push_back(reached ? fade * fade * fade : 0);
        }
    }
    return pool;
}

void FloorMap::PaintLight(base::Team& team) {
    paintedLights = lights;
    // Each task writes only its own pool. Pools may overlap on the map, so they are summed
    // afterwards, outside the team's work.
    team.ForEach(lamps.size(), 1, [&](unsigned, std::size_t i) {
        if (lights[i] != Vec3() && pools[i].shares.empty()) pools[i] = Shine(lamps[i]);
    });
    sums.assign(picture.pixels.size(), {});
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // Also keeps the loop from reading the pool of a dark lamp, which may never have been
        // filled.
        if (lights[i] == Vec3()) continue;
        const Cells& cells = pools[i].cells;
        auto share = pools[i].shares.begin();
        for (int row = cells.first.y; row < cells.end.y; ++row) {
            for (int column = cells.first.x; column < cells.end.x; ++column)
                sums[row * picture.width + column] += lights[i] * *share++;
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) {
        picture.pixels[i] &= ~ColorBits;
        if (sums[i] == Vec3()) continue;
        // A quarter of `BrightestLight` is stored as 127; anything brighter than the full value is
        // cut to 255.
        const glm::uvec3 bytes(glm::sqrt(glm::min(sums[i] / BrightestLight, 1.f)) * 255.f);
        picture.pixels[i] |= bytes.r | bytes.g << 8 | bytes.b << 16;
    }
}

// The outermost cells stay blank, since they stand for all the world beyond.
FloorMap::Cells FloorMap::CellsIn(Vec2 min, Vec2 max) const {
    // `end` is exclusive, so in a map 640 wide columns 1 to 638 can be painted. A box wholly off
    // the map shrinks to an empty range.
    const Vec2 limit(picture.width - 1, picture.height - 1);
    return {glm::clamp(glm::floor((min - area.Min()) / cellSize), Vec2(1), limit),
            glm::clamp(glm::ceil((max - area.Min()) / cellSize), Vec2(1), limit)};
}

}  // namespace engine
