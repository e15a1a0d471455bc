/*
 * Draws large triangles into a small grid that keeps the greatest nearness, one over depth, at
 * each cell's centre, and then tests boxes against it. `Build` collects and clips the triangles in
 * parallel, then fills the grid from the finished list of shapes. `Hides` reads that grid through
 * the same view, so it needs a `Build` before it.
 */
#include "engine/render/plan/occlusion_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Roughly the solid angle below which a triangle costs more than it saves.
constexpr float SmallestSolidAngle = 0.0015f;
/// Nothing is below the ground.
constexpr float GroundHeight = 0.2f;
/// A box counts as this much nearer than it is, so that a surface never hides itself.
constexpr float DepthTolerance = 1.01f;

/// The first of `count` cells whose centre is at or after `coordinate`.
int CellFrom(float coordinate, int count) {
    // Cell 2 has its centre at 2.5, so 2.3 and 2.5 give 2 while 2.6 gives 3. Clamping first keeps
    // far-off coordinates within the range of int; the result may equal `count`, one past the last
    // cell.
    return static_cast<int>(std::ceil(std::clamp(coordinate - 0.5f, 0.f, static_cast<float>(count))));
}

float CrossingAt(float y, Vec3 from, Vec3 to) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

}  // namespace

void OcclusionBuffer::Build(const View& value, std::span<const Occluder> occluders, base::Team& team) {
    view = &value;
    cellsPerPixel = Vec2(Columns, Rows) / view->size;
    // Zero stands for endless depth, so an untouched cell hides nothing.
    nearness.assign(Columns * Rows, 0);

    shapes.clear();
    constexpr std::size_t OccludersAtATime = 32;
    team.Gather(
        occluders.size(), OccludersAtATime, parts, shapes,
        [&](unsigned, std::size_t index, std::vector<Shape>& part) { Collect(occluders[index], part); });
    // Each band of rows is filled by one thread.
    constexpr int RowsAtATime = 8;
    // The 144 rows make 18 bands. Each band goes through all the shapes but writes only its own
    // rows, so the threads need no lock.
    team.ForEach((Rows + RowsAtATime - 1) / RowsAtATime, 1, [&](unsigned, std::size_t band) {
        const int firstRow = static_cast<int>(band) * RowsAtATime;
        for (const Shape& shape : shapes) Fill(shape, firstRow, std::min(firstRow + RowsAtATime, Rows));
    });
}

void OcclusionBuffer::Collect(const Occluder& occluder, std::vector<Shape>& found) const {
    // The corners are a copy, so moving them to the world leaves the patch as it was.
    for (Triangle corners : occluder.patch->largeTriangles) {
        if (occluder.matrix) {
            for (Vec3& corner : corners) corner = *occluder.matrix * Vec4(corner, 1);
        }
        const auto& [a, b, c] = corners;
        if (std::max({a.y, b.y, c.y}) < GroundHeight) continue;

        const Vec3 toEye = view->eye - (a + b + c) / 3.f;
        const float distance = glm::length(toEye);
        // The area as seen from the eye; it is negative for a triangle that faces away, which
        // therefore fails the test below. One square metre seen squarely from 20 metres covers
        // 1/400 = 0.0025 and is kept; from 30 metres it covers 0.0011 and is dropped.
        const float facingArea = glm::dot(glm::cross(b - a, c - a), toEye) / (2 * distance);
        if (facingArea > SmallestSolidAngle * distance * distance)
            AddClipped({view->ToView(a), view->ToView(b), view->ToView(c)}, found);
    }
}

// Cutting at the near plane leaves four corners if one lies behind it, three if two do, and none
// if all do, so `kept` has room enough.
void OcclusionBuffer::AddClipped(const Triangle& inView, std::vector<Shape>& found) const {
    std::array<Vec3, 4> kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 from = inView[i];
        const Vec3 to = inView[(i + 1) % 3];
        const bool isInFront = from.z >= view->nearPlane;
        if (isInFront) kept[count++] = from;
        if (isInFront != (to.z >= view->nearPlane)) kept[count++] = view->NearCrossing(from, to);
    }
    const auto onGrid = [&](Vec3 inView) {
        return Vec3(view->ToPixels(inView) * cellsPerPixel, 1 / inView.z);
    };
    // Four corners make a fan of two triangles, 0-1-2 and 0-2-3.
    for (std::size_t i = 2; i < count; ++i) {
        Triangle corners{onGrid(kept[0]), onGrid(kept[i - 1]), onGrid(kept[i])};
        std::sort(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
        const auto& [low, middle, high] = corners;
        const Vec3 normal = glm::cross(middle - low, high - low);
        // `normal.z` is twice the area in cells, so shapes of half a cell or less are dropped, and
        // the division never meets zero. The sort may have turned the triangle round, hence the
        // absolute value.
        if (std::abs(normal.z) > 1) found.push_back({low, middle, high, -Vec2(normal) / normal.z});
    }
}

void OcclusionBuffer::Fill(const Shape& shape, int firstRow, int endRow) {
    const auto& [low, middle, high, slope] = shape;
    for (int row = std::max(CellFrom(low.y, Rows), firstRow), end = std::min(CellFrom(high.y, Rows), endRow);
         row < end; ++row) {
        const float y = row + 0.5f;
        const float longSide = CrossingAt(y, low, high);
        // The row limits keep `y` from `low.y` up to but not including `high.y`, so the edge
        // chosen here is never level and `CrossingAt` does not divide by zero.
        const float shortSide = y < middle.y ? CrossingAt(y, low, middle) : CrossingAt(y, middle, high);
        const int first = CellFrom(std::min(longSide, shortSide), Columns);
        const int last = CellFrom(std::max(longSide, shortSide), Columns);
        // The nearness at the centre of column 0, even if that lies outside the triangle; the loop
        // steps from there along the slope.
        const float atFirstColumn = low.z + glm::dot(slope, Vec2(0.5f, y) - Vec2(low));
        float* cells = &nearness[row * Columns];
        for (int column = first; column < last; ++column)
            cells[column] = std::max(cells[column], atFirstColumn + slope.x * column);
    }
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
    const Bounds inView = bounds.Transformed(view->worldToView);
    const std::optional<Rect> pixels = view->PixelsAround(inView);
    if (!pixels) return false;

    // One cell more all round, since a cell knows only the depth at its centre.
    const Vec2 from = pixels->Min() * cellsPerPixel - 1.f;
    const Vec2 to = pixels->Max() * cellsPerPixel + 1.f;
    const int first = CellFrom(from.x, Columns);
    const int last = CellFrom(to.x, Columns);
    // For a box that begins at depth 10 this is 0.101, so a surface at 10 (0.1) does not hide it,
    // but one at 9.8 (0.102) does.
    const float nearest = DepthTolerance / inView.min.z;
    for (int row = CellFrom(from.y, Rows), end = CellFrom(to.y, Rows); row < end; ++row) {
        const float* cells = &nearness[row * Columns];
        if (std::any_of(cells + first, cells + last, [nearest](float cell) { return cell < nearest; }))
            return false;
    }
    // Also reached when the rectangle covers no cell's centre.
    return true;
}

}  // namespace engine
