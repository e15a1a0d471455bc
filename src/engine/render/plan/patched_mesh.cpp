/*
 * Moves a mesh's vertices by a matrix and deals its triangles, slot by slot and in their order,
 * into patches with their own vertices and planes. Only the last patch ever grows; once a triangle
 * does not fit it, a new one begins. The planes let a patch later pick out the triangles that face
 * an eye given in the same space as its vertices.
 */
#include "engine/render/plan/patched_mesh.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace engine {
namespace {

/// A patch ends once it has both this many triangles and this size in metres.
constexpr std::size_t FullPatchTriangles = 64;
constexpr float FullPatchSize = 2;
/// It also ends before a triangle that lies further from it than this.
constexpr float LongestGap = 1;
// In square units after the matrix is applied: legs of 0.5 and 0.5 give 0.125 and count, legs of
// 0.3 and 0.3 give 0.045 and do not.
constexpr float LargeTriangleArea = 0.08f;

Bounds BoundsOf(const Triangle& corners) {
    const auto& [a, b, c] = corners;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

bool HasRoomFor(const Patch& patch, const Bounds& added) {
    // On each axis the gap is zero where the boxes overlap. Gaps of 0.6 and 0.9 on two axes make
    // 1.08, which is too far.
    const Vec3 gap = glm::max(glm::max(patch.bounds.min - added.max, added.min - patch.bounds.max), 0.f);
    return glm::length(gap) <= LongestGap &&
           (patch.planes.size() < FullPatchTriangles || glm::length(patch.bounds.Size()) < FullPatchSize);
}

/// Deals the triangles of a mesh out to patches, giving each patch its own copies of the vertices it uses.
class Cutter {
public:
    Cutter(const Mesh& mesh, const Mat4& matrix) : vertices(mesh.vertices), copies(vertices.size()) {
        std::transform(vertices.begin(), vertices.end(), vertices.begin(), VertexTransform(matrix));
    }

    void Add(std::size_t slot, std::span<const std::uint32_t, 3> indices) {
        // `at` throws for an index beyond the vertices, so `CopyOf` can index `copies` unchecked.
        const Triangle corners{vertices.at(indices[0]).position, vertices.at(indices[1]).position,
                               vertices.at(indices[2]).position};
        const Bounds bounds = BoundsOf(corners);
        if (patches.empty() || patches.back().slot != slot || !HasRoomFor(patches.back(), bounds))
            patches.push_back({.slot = slot, .bounds = bounds});

        Patch& patch = patches.back();
        patch.bounds = patch.bounds.United(bounds);
        for (std::size_t i = 0; i < 3; ++i)
            patch.longestEdge = std::max(patch.longestEdge, glm::distance(corners[i], corners[(i + 1) % 3]));
        for (std::uint32_t index : indices) patch.indices.push_back(CopyOf(index));
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float area = glm::length(normal) / 2;
        patch.area += area;
        if (area >= LargeTriangleArea) patch.largeTriangles.push_back(corners);
        // Added for flat triangles as well, since plane `i` must belong to indices `3 * i` to `3 *
        // i + 2`.
        patch.planes.emplace_back(normal, -glm::dot(normal, corners[0]));
    }

    std::vector<Patch> patches;

private:
    struct Copy {
        std::size_t patchNumber = 0;
        std::uint32_t index = 0;
    };

    // A vertex used twice in one patch is stored once, and one used in two patches is stored in
    // both. Patch numbers here start at 1, so the initial 0 means not copied yet. Remembering only
    // the latest patch is enough, as earlier ones are finished.
    std::uint32_t CopyOf(std::uint32_t index) {
        Copy& copy = copies[index];
        if (copy.patchNumber != patches.size()) {
            copy = {patches.size(), static_cast<std::uint32_t>(patches.back().vertices.size())};
            patches.back().vertices.push_back(vertices[index]);
        }
        return copy.index;
    }

    std::vector<Vertex> vertices;
    std::vector<Copy> copies;
};

}  // namespace

void Patch::AppendFacing(Vec3 eye, float leastVolume, std::uint32_t firstVertex,
                         std::vector<std::uint32_t>& list) const {
    std::size_t end = list.size();
    // Makes room for every triangle, since even a rejected one is written before the list is cut
    // to its final length.
    list.resize(end + indices.size());
    // Every triangle is written and the wrong ones are overwritten, because a branch here is unpredictable.
    for (std::size_t i = 0; i < planes.size(); ++i) {
        for (std::size_t corner = 0; corner < 3; ++corner)
            list[end + corner] = firstVertex + indices[3 * i + corner];
        // The product is the normal's length times the eye's height over the plane: a triangle of
        // area 0.5 seen from 2 above gives 2. It is negative from behind.
        end += glm::dot(planes[i], Vec4(eye, 1)) > leastVolume ? 3 : 0;
    }
    list.resize(end);
}

void Patch::AppendAll(std::uint32_t firstVertex, std::vector<std::uint32_t>& list) const {
    for (std::uint32_t index : indices) list.push_back(firstVertex + index);
}

// Counts triangles, not indices: 2 reads indices 6, 7 and 8. The range is not checked.
Triangle Patch::TriangleAt(std::size_t index) const {
    const auto corner = [&](std::size_t number) { return vertices[indices[3 * index + number]].position; };
    return {corner(0), corner(1), corner(2)};
}

std::vector<Patch> CutIntoPatches(const Mesh& mesh, const Mat4& matrix) {
    Cutter cutter(mesh, matrix);
    for (std::size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        std::vector<std::uint32_t> indices = mesh.slots[slot];
        // Mirroring turns the corners' order round, which would make the planes face inwards. The
        // swap works on a copy, so the mesh keeps its own order.
        if (VolumeScale(matrix) < 0) ReverseWinding(indices);
        // One or two indices left over at the end are ignored.
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3)
            cutter.Add(slot, std::span(indices).subspan(first).first<3>());
    }
    return std::move(cutter.patches);
}

// The inverse transpose keeps normals upright on stretched surfaces: a stretch by 2 along x halves
// their x. `Undo` multiplies from the left, which transposes it back to the plain inverse. The
// matrix must not flatten.
VertexTransform::VertexTransform(const Mat4& matrix)
    : matrix(matrix), normalMatrix(glm::transpose(glm::inverse(glm::mat3(matrix)))) {}

float VolumeScale(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix));
}

void ReverseWinding(std::span<std::uint32_t> indices) {
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
}

}  // namespace engine
