#pragma once

#include "engine/render/plan/patched_mesh.h"
#include "engine/render/plan/view.h"

namespace engine {

/// Takes out of `indices` the triangles that slip between the pixels' centres or lie beside the picture.
/// Without multisampling they paint nothing, but a software rasteriser lights and sets up each to find that
/// out. `matrix` places the vertices in the world, and is null when they are there.
void SiftTriangles(std::span<const Vertex> vertices, const Mat4* matrix, const View& view,
                   std::vector<std::uint32_t>& indices);

}  // namespace engine
