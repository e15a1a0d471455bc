#pragma once

#include <vector>

#include "base/team.h"
#include "engine/render/plan/patched_mesh.h"
#include "engine/render/plan/view.h"

namespace engine {

/// A coarse depth picture of the large surfaces in view, which tells what is not worth drawing.
class OcclusionBuffer {
public:
    struct Occluder {
        const Patch* patch;
        const Mat4* matrix;  ///< Null is none.
    };

    /// Draws those of the occluders' triangles that hide a fair part of the picture. `view` must last while
    /// the buffer is used.
    void Build(const View& view, std::span<const Occluder> occluders, base::Team& team);
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int Columns = 256;
    static constexpr int Rows = 144;

    /// A triangle on the grid of cells, its corners from the top down, with the nearness at each.
    struct Shape {
        Vec3 low, middle, high;
        Vec2 slope;  ///< Of the nearness, along the columns and the rows.
    };

    void Collect(const Occluder& occluder, std::vector<Shape>& shapes) const;
    void AddClipped(const Triangle& inView, std::vector<Shape>& shapes) const;
    void Fill(const Shape& shape, int firstRow, int endRow);

    const View* view = nullptr;
    Vec2 cellsPerPixel;
    std::vector<float> nearness;  ///< One over the depth, which is linear across a triangle.
    std::vector<Shape> shapes;
    std::vector<std::vector<Shape>> parts;
};

}  // namespace engine
