#include "engine/render/plan/culler.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float SmallestVisiblePixels = 3;
/// What stays below this height lies on the ground, under whatever else is see-through.
constexpr float GroundHeight = 0.25f;

}  // namespace

void Culler::FindVisible(const ModelSet& models, const View& view, std::vector<Piece>& pieces) {
    candidates.clear();
    for (const Model* model : models.Active()) {
        if (view.MaySee(model->bounds)) Consider(*model, view);
    }

    occlusion.Begin(view);
    for (const auto& [piece, bounds] : candidates) {
        if (piece.material->blend == Blend::Opaque && !piece.mirrored && !piece.patch->largeTriangles.empty())
            occlusion.Add(*piece.patch, piece.matrix ? *piece.matrix : Mat4());
    }

    pieces.clear();
    for (const auto& [piece, bounds] : candidates) {
        if (!occlusion.Hides(bounds)) pieces.push_back(piece);
    }
}

void Culler::Consider(const Model& model, const View& view) {
    const float pixels = view.PixelsAcross(model.bounds);
    if (pixels < SmallestVisiblePixels) return;

    const bool merged = !model.mergedPatches.empty();
    const Mat4* matrix = merged ? nullptr : &model.renderer->GetNode().WorldMatrix();
    const std::vector<Patch>& patches = merged                        ? model.mergedPatches
                                        : pixels < Mesh::DistantPixels ? *model.distantPatches
                                                                       : *model.patches;
    std::uint32_t nextVertex = model.firstMergedVertex;
    for (const Patch& patch : patches) {
        const std::uint32_t firstVertex = std::exchange(nextVertex, nextVertex + patch.vertices.size());
        const Material* material = model.MaterialOf(patch);
        if (!material) continue;

        Bounds bounds = model.bounds;
        if (patches.size() > 1) {
            bounds = merged ? patch.bounds : patch.bounds.Transformed(*matrix);
            if (!view.MaySee(bounds) || view.PixelsAcross(bounds) < SmallestVisiblePixels) continue;
        }
        // Measured to the far side, so that wide things such as the ground count as behind what is on them.
        const float distance = glm::distance(view.eye, bounds.Center()) + glm::length(bounds.Size()) / 2;
        const bool mirrored = !merged && model.volumeScale < 0;
        candidates.push_back(
            {{material, &patch, matrix, firstVertex, distance, mirrored, bounds.max.y < GroundHeight}, bounds});
    }
}

}  // namespace engine
