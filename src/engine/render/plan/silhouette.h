#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/plan/shared_cache.h"
#include "engine/render/plan/view.h"

namespace engine {

/// Turns an outline into strokes along the edges where its meshes turn away from the eye. Painted outside the
/// meshes only, they leave a line of even width, at a cost that does not grow with the meshes' area.
class Silhouette {
public:
    void Trace(const Outline& outline, const View& view);
    /// Forgets the meshes that are gone.
    void Sweep() { hulls.Sweep(); }

    /// The meshes themselves, in world space.
    const FlatBatch& Cover() const { return cover; }
    /// In pixels.
    const DrawList& Strokes() const { return strokes; }

private:
    /// One slot of a mesh, with the vertices that share a position joined.
    struct Hull {
        struct Edge {
            std::uint32_t from, to;
            std::uint32_t leftFace, rightFace;  ///< The same for the border of an open surface.
        };

        Hull(const Mesh& mesh, std::size_t slot);

        std::vector<Vec3> points;
        std::vector<std::uint32_t> indices;
        std::vector<Edge> edges;
    };

    void TraceNode(const Node& node, const Outline& outline, const View& view);
    void AddHull(const Hull& hull, const Mat4& matrix, const Outline& outline, const View& view);
    void AddStroke(Vec3 from, Vec3 to, const Outline& outline, const View& view);

    SharedCache<Mesh, std::vector<Hull>> hulls;
    std::vector<bool> facesEye;
    FlatBatch cover{FlatKind::Opaque};
    DrawList strokes;
};

}  // namespace engine
