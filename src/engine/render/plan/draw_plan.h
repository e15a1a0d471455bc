#pragma once

#include "engine/render/plan/culler.h"

namespace engine {

class LineRenderer;

/// Where a draw's vertices are.
enum class VertexSource {
    Merged,     ///< The model set's, which stay on the GPU.
    Placed,     ///< The plan's, in world space.
    Instanced,  ///< The plan's, once for each of a run of matrices.
};

struct Draw {
    const Material* material;
    VertexSource source;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 1;
};

/// The surfaces of one picture as few draws as their materials allow.
class DrawPlan {
public:
    void Build(const ModelSet& models, const View& view);
    const OcclusionBuffer& Occlusion() const { return culler.Occlusion(); }

    std::vector<Draw> solid;    ///< Roughly front to back.
    std::vector<Draw> blended;  ///< Back to front.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> instances;

private:
    void AddSolid(std::span<Piece> solidPieces);
    void AddBlended(std::span<Piece> blendedPieces);
    void AddInstanced(std::span<const Piece> copies);
    void AddPiece(const Piece& piece, std::vector<Draw>& draws);
    void AddHose(const LineRenderer& line);
    /// Puts the indices from `firstIndex` on into the last draw if it is of the same kind, else into a new one.
    void Extend(std::vector<Draw>& draws, const Material* material, VertexSource source, std::size_t firstIndex);

    Vec3 eye;
    Culler culler;
    std::vector<Piece> pieces;
    std::vector<std::span<const Piece>> runs;
    Material hoseMaterial{.gloss = 0.3f};
};

}  // namespace engine
