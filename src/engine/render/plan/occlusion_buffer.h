#pragma once

#include <vector>

#include "engine/render/plan/patched_mesh.h"
#include "engine/render/plan/view.h"

namespace engine {

/// A coarse depth picture of the large surfaces in view, which tells what is not worth drawing.
class OcclusionBuffer {
public:
    /// `view` must last while the buffer is used.
    void Begin(const View& view);
    /// Adds those of the patch's triangles that hide a fair part of the picture. Null is no matrix.
    void Add(const Patch& patch, const Mat4* matrix);
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int Columns = 256;
    static constexpr int Rows = 144;

    void AddClipped(const Triangle& inView);
    void Fill(const Triangle& inView);

    const View* view = nullptr;
    Vec2 cellsPerPixel;
    std::vector<float> nearness;  ///< One over the depth, which is linear across a triangle.
};

}  // namespace engine
