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

/// What a plan is made for.
enum class Tuning {
    Gpu,       ///< Copies are instanced and every pixel is lit.
    Software,  ///< Copies are placed here, less what paints nothing; fine pieces are lit at their corners.
    /// As in software, but every pixel is lit: there are few of them, and the corners are lit on the thread
    /// that plans and sends the frame, which is what such a frame waits for.
    SoftwareFewPixels,
};

struct Draw {
    const Material* material;
    VertexSource source;
    bool isFine = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 1;
};

/// The surfaces of one picture as few draws as their materials allow.
class DrawPlan {
public:
    void Build(const ModelSet& models, const View& view, Tuning tuning);
    const OcclusionBuffer& Occlusion() const { return culler.Occlusion(); }

    std::vector<Draw> solid;    ///< Roughly front to back.
    std::vector<Draw> blended;  ///< Back to front.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> instances;

private:
    void AddSolid(std::span<Piece> solidPieces);
    void AddBlended(std::span<Piece> blendedPieces);
    /// Draws the pieces that have enough copies, and gives back the others.
    std::span<Piece> TakeInstances(std::span<Piece> run);
    void AddInstanced(std::span<const Piece> copies);
    void AddPiece(const Piece& piece, std::vector<Draw>& draws);
    /// Fills `chosen` with the piece's triangles that may show.
    void ChooseTriangles(const Piece& piece, Vec3 localEye);
    /// Adds them, with only the vertices that they use.
    void PlaceChosen(const Patch& patch, const VertexTransform& place);
    void AddHose(const LineRenderer& line);
    /// Puts the indices from `added.firstIndex` on into the last draw if it is of the same kind, else into a
    /// new one.
    void Extend(std::vector<Draw>& draws, const Draw& added);

    const View* view = nullptr;
    Tuning tuning = Tuning::Gpu;
    Culler culler;
    std::vector<Piece> pieces;
    std::vector<std::span<Piece>> runs;
    std::vector<std::uint32_t> chosen;    ///< Indices into one patch.
    std::vector<std::uint32_t> placedAt;  ///< Where each of that patch's vertices lies in `vertices`.
    Material hoseMaterial{.gloss = 0.3f};
};

}  // namespace engine
