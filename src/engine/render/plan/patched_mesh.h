#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

using Triangle = std::array<Vec3, 3>;

/// Triangles of one material slot that lie close together: the unit of culling and of batching.
struct Patch {
    /// Adds the indices, raised by `firstVertex`, of the triangles that face `eye`. Dropping the others here
    /// takes a fraction of the time that a software rasteriser needs to find out. Each must span more than
    /// `leastVolume` with the eye, counted as the box on its edges.
    void AppendFacing(Vec3 eye, float leastVolume, std::uint32_t firstVertex,
                      std::vector<std::uint32_t>& list) const;
    void AppendAll(std::uint32_t firstVertex, std::vector<std::uint32_t>& list) const;
    Triangle TriangleAt(std::size_t index) const;

    std::size_t slot = 0;
    Bounds bounds;
    float longestEdge = 0;
    float area = 0;  ///< Of all its triangles.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Vec4> planes;              ///< Of each triangle; the normal's length is twice its area.
    std::vector<Triangle> largeTriangles;  ///< Those that may hide other things or stop light.
};

/// Cuts the mesh, moved by `matrix`, into patches.
std::vector<Patch> CutIntoPatches(const Mesh& mesh, const Mat4& matrix = {});

/// Moves vertices by a matrix that may stretch or mirror.
class VertexTransform {
public:
    explicit VertexTransform(const Mat4& matrix);

    /// The normal's length is left as it falls.
    Vertex operator()(const Vertex& vertex) const {
        return {matrix * Vec4(vertex.position, 1), normalMatrix * vertex.normal, vertex.uv, vertex.color};
    }
    /// The point that the matrix moves to `point`.
    Vec3 Undo(Vec3 point) const { return (point - Vec3(matrix[3])) * normalMatrix; }

private:
    Mat4 matrix;
    glm::mat3 normalMatrix;
};

/// Negative for a matrix that mirrors, zero for one that flattens.
float VolumeScale(const Mat4& matrix);
/// Turns the triangles round, as a mirroring matrix needs.
void ReverseWinding(std::span<std::uint32_t> indices);

}  // namespace engine
