/*
 * Traces the meshes under a node into two results: their triangles in world space, and strokes in
 * pixels along the edges where a face toward the eye meets one turned away. `Trace` empties both
 * results and walks the tree. Each mesh slot is welded into a `Hull` that stays cached with its
 * mesh, so a later trace only has to transform points and test faces. The face flags are scratch
 * space, refilled for each hull.
 */
#include "engine/render/plan/silhouette.h"

#include <map>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Outline widths are meant for a picture this high: a width of 3 becomes 6 at a height of 2160.
constexpr float ReferenceLines = 1080;
/// Vertices count as one when they round to the same multiple of this.
constexpr float WeldStep = 1e-4f;

/// Painted-on shadows and glows are no part of a thing's shape.
bool HasBody(const MaterialPtr& material) {
    return material && (material->lit || material->blend == Blend::Opaque);
}

}  // namespace

Silhouette::Hull::Hull(const Mesh& mesh, std::size_t slot) {
    std::map<std::array<float, 3>, std::uint32_t> pointNumbers;
    for (std::uint32_t index : mesh.slots[slot]) {
        const Vec3 position = mesh.vertices[index].position;
        const Vec3 steps = glm::round(position / WeldStep);
        // `points.size()` is the number the point gets if it is new; a known position keeps its
        // first number. Without the joining, vertices that repeat a position would make a seam
        // look like a border.
        const auto [entry, isNew] = pointNumbers.try_emplace({steps.x, steps.y, steps.z}, points.size());
        if (isNew) points.push_back(position);
        indices.push_back(entry->second);
    }

    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> openEdges;
    for (std::uint32_t corner = 0; corner < indices.size() / 3 * 3; ++corner) {
        const std::uint32_t face = corner / 3;
        const std::uint32_t from = indices[corner];
        // Wraps within the face: corner 5 belongs to face 1 and leads back to `indices[3]`.
        const std::uint32_t to = indices[3 * face + (corner + 1) % 3];
        // Neighbours wound the same way run along their shared edge in opposite directions. A
        // matched edge is taken out, so a third face there starts a new one.
        if (auto twin = openEdges.extract({to, from})) {
            edges[twin.mapped()].rightFace = face;
        } else {
            openEdges[{from, to}] = edges.size();
            edges.push_back({from, to, face, face});
        }
    }
}

void Silhouette::Trace(const Outline& outline, const View& view) {
    cover.vertices.clear();
    cover.indices.clear();
    strokes.Clear();
    TraceNode(outline.GetNode(), outline, view);
}

void Silhouette::TraceNode(const Node& node, const Outline& outline, const View& view) {
    for (const auto& component : node.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsActiveAndEnabled() || !view.MaySee(renderer->WorldBounds())) continue;

        const Mesh& mesh = *renderer->SharedMesh();
        std::vector<Hull>& slots = hulls[renderer->SharedMesh()];
        while (slots.size() < mesh.slots.size()) slots.emplace_back(mesh, slots.size());
        for (std::size_t slot = 0; slot < std::min(slots.size(), renderer->Materials().size()); ++slot) {
            if (HasBody(renderer->Materials()[slot])) AddHull(slots[slot], node.WorldMatrix(), outline, view);
        }
    }
    for (const Node* child : node.Children()) TraceNode(*child, outline, view);
}

void Silhouette::AddHull(const Hull& hull, const Mat4& matrix, const Outline& outline, const View& view) {
    const auto first = static_cast<std::uint32_t>(cover.vertices.size());
    for (Vec3 point : hull.points) cover.vertices.push_back({.position = matrix * Vec4(point, 1)});
    for (std::uint32_t index : hull.indices) cover.indices.push_back(first + index);
    const auto pointAt = [&](std::uint32_t index) { return cover.vertices[first + index].position; };

    facesEye.clear();
    // Counts whole triangles just as the constructor does, so each face number in `edges` has its
    // flag.
    for (std::size_t i = 0; i + 3 <= hull.indices.size(); i += 3) {
        const Vec3 a = pointAt(hull.indices[i]);
        // A mirroring matrix flips all normals alike, which leaves the comparison of two faces
        // unchanged.
        const Vec3 normal = glm::cross(pointAt(hull.indices[i + 1]) - a, pointAt(hull.indices[i + 2]) - a);
        facesEye.push_back(glm::dot(normal, view.eye - a) > 0);
    }
    for (const Hull::Edge& edge : hull.edges) {
        if (edge.leftFace == edge.rightFace || facesEye[edge.leftFace] != facesEye[edge.rightFace])
            AddStroke(view.ToView(pointAt(edge.from)), view.ToView(pointAt(edge.to)), outline, view);
    }
}

void Silhouette::AddStroke(Vec3 from, Vec3 to, const Outline& outline, const View& view) {
    // With the farther end first, a `from` before the near plane means that the whole edge is, and
    // only `to` can need clipping.
    if (from.z < to.z) std::swap(from, to);
    if (from.z < view.nearPlane) return;
    if (to.z < view.nearPlane) to = view.NearCrossing(from, to);

    const Vec2 start = view.ToPixels(from);
    const Vec2 line = view.ToPixels(to) - start;
    const Vec2 along = Normalized(line);
    const float width = outline.width * view.size.y / ReferenceLines;
    strokes.SetTransform(
        {Vec4(along, 0, 0), Vec4(-along.y, along.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(start, 0, 1)});
    // A line of length 10 and a width of 2 give a box 14 long and 4 high, whose round ends fill
    // the corners between strokes.
    strokes.AddRect({-width, -width, glm::length(line) + 2 * width, 2 * width},
                    {.color = outline.color, .cornerRadius = width});
}

}  // namespace engine
