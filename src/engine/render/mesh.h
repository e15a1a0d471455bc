#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/shapes.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::uint32_t color = ~0u;  ///< `Color::Packed`; multiplies the material.
};

/// Triangles in one list for each material slot. A triangle (a, b, c) faces along cross(b - a, c - a).
/// It is shared as a constant, and renderers that share mesh and materials are drawn together.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots;
    /// A coarser shape with the same slots, drawn instead while this one is under `DistantPixels` across.
    std::shared_ptr<const Mesh> distant;

    static constexpr float DistantPixels = 64;

    Bounds ComputeBounds() const;
};

}  // namespace engine
