#include "engine/render/plan/culler.h"

#include <utility>

namespace engine {
namespace {

/// What stays below this height lies on the ground, under whatever else is see-through.
constexpr float GroundHeight = 0.25f;
/// Edges are short below either length.
constexpr float ShortEdgeMetres = 0.5f;
constexpr float ShortEdgePixels = 64;

/// For `Patch::AppendFacing`: what a triangle of `pixels` at `distance` spans with the eye.
float SliverVolume(float pixels, float distance, float volumeScale, const View& view) {
    const float metresPerPixel = distance / view.focalLength;
    return 2 * pixels * metresPerPixel * metresPerPixel * distance / std::abs(volumeScale);
}

/// Whether the patch's triangles are under `pixels` at `distance` on average, as those of a finely cut
/// surface may all be.
bool IsFinelyCut(const Patch& patch, float scale, float pixels, float distance, const View& view) {
    const float metresPerPixel = distance / view.focalLength;
    return patch.area * scale * scale <
           pixels * metresPerPixel * metresPerPixel * static_cast<float>(patch.planes.size());
}

/// Too small to hide anything, or to be worth culling patch by patch.
bool IsSmall(const Model& model) {
    constexpr float LongestDiagonal = 0.5f;
    const Vec3 size = model.bounds.Size();
    return glm::dot(size, size) < LongestDiagonal * LongestDiagonal;
}

bool IsShort(float edge, const Bounds& bounds, const View& view) {
    return edge < ShortEdgeMetres || edge * view.focalLength < ShortEdgePixels * view.NearestDistance(bounds);
}

}  // namespace

void Culler::FindVisible(const ModelSet& models, const View& view, const Detail& detail,
                         std::vector<Piece>& pieces, base::Team& team) {
    constexpr std::size_t ModelsAtATime = 64;
    inView.clear();
    team.Gather(models.Active().size(), ModelsAtATime, modelParts, inView,
                [&](unsigned, std::size_t index, std::vector<const Model*>& found) {
                    if (view.MaySee(models.Active()[index]->bounds)) found.push_back(models.Active()[index]);
                });
    farBlocks.Find(view, detail, inView);
    largeModels.clear();
    smallModels.clear();
    for (const Model* model : inView) (IsSmall(*model) ? smallModels : largeModels).push_back(model);

    candidates.clear();
    team.Gather(largeModels.size(), ModelsAtATime, candidateParts, candidates,
                [&](unsigned, std::size_t index, std::vector<Candidate>& found) {
                    Consider(*largeModels[index], view, detail, found);
                });
    occluders.clear();
    for (const auto& [piece, bounds] : candidates) {
        if (piece.material->blend == Blend::Opaque && !piece.mirrored)
            occluders.push_back({piece.patch, piece.matrix});
    }
    occlusion.Build(view, occluders, team);

    pieces.clear();
    team.Gather(candidates.size(), ModelsAtATime, pieceParts, pieces,
                [&](unsigned, std::size_t index, std::vector<Piece>& found) {
                    if (!occlusion.Hides(candidates[index].bounds)) found.push_back(candidates[index].piece);
                });

    // Most of these are hidden, which is found out without a look at their patches and materials.
    candidates.clear();
    team.Gather(smallModels.size(), ModelsAtATime, candidateParts, candidates,
                [&](unsigned, std::size_t index, std::vector<Candidate>& found) {
                    if (!occlusion.Hides(smallModels[index]->bounds))
                        Consider(*smallModels[index], view, detail, found);
                });
    for (const Candidate& candidate : candidates) pieces.push_back(candidate.piece);
    for (const auto& [patch, material, matrix, bounds] : farBlocks.Blocks()) {
        if (occlusion.Hides(bounds)) continue;
        const float distance = glm::distance(view.eye, bounds.Center()) + glm::length(bounds.Size()) / 2;
        pieces.push_back({material, patch, matrix, 0, distance, 0, false, bounds.max.y < GroundHeight, true});
    }
}

void Culler::Consider(const Model& model, const View& view, const Detail& detail,
                      std::vector<Candidate>& found) {
    const float pixels = view.PixelsAcross(model.bounds);
    if (pixels < (model.behindOthers ? detail.smallestBehindPixels : detail.smallestPixels)) return;

    const bool merged = !model.mergedPatches.empty();
    const Mat4* matrix = merged ? nullptr : &model.matrix;
    const std::vector<Patch>& patches = merged                         ? model.mergedPatches
                                        : pixels < Mesh::DistantPixels ? *model.distantPatches
                                                                       : *model.patches;
    const bool isCoarseSpeck =
        !merged && pixels < detail.coarseSpeckPixels && model.distantPatches != model.patches;
    const float volumeScale = merged ? 1 : model.volumeScale;
    const float speckVolume =
        isCoarseSpeck ? SliverVolume(detail.sliverPixels, glm::distance(view.eye, model.bounds.Center()),
                                     volumeScale, view)
                      : 0;
    std::uint32_t nextVertex = model.firstMergedVertex;
    for (const Patch& patch : patches) {
        const std::uint32_t firstVertex = std::exchange(nextVertex, nextVertex + patch.vertices.size());
        const Material* material = model.MaterialOf(patch);
        if (!material) continue;

        Bounds bounds = model.bounds;
        if (patches.size() > 1) {
            bounds = merged ? patch.bounds : patch.bounds.Transformed(*matrix);
            if (!view.MaySee(bounds) || view.PixelsAcross(bounds) < detail.smallestPixels) continue;
        }
        // Scenery keeps its fine triangles, which are lettering and trim as often as not. Measured from the
        // nearest point, so that no triangle is taken for smaller than it is.
        const float nearest = view.NearestDistance(bounds);
        const float scale = merged ? 1 : model.largestScale;
        const bool sheds = !merged && view.PixelsAcross(bounds) < detail.speckPixels &&
                           !IsFinelyCut(patch, scale, detail.sliverPixels, nearest, view);
        const float sliverVolume = sheds ? SliverVolume(detail.sliverPixels, nearest, volumeScale, view) : 0;
        const float leastVolume = std::max(speckVolume, sliverVolume);
        // Measured to the far side, so that wide things such as the ground count as behind what is on them.
        const float distance = glm::distance(view.eye, bounds.Center()) + glm::length(bounds.Size()) / 2;
        const bool mirrored = !merged && model.volumeScale < 0;
        const bool onGround = bounds.max.y < GroundHeight;
        const bool isFine = IsShort(patch.longestEdge * (merged ? 1 : model.largestScale), bounds, view);
        found.push_back(
            {{material, &patch, matrix, firstVertex, distance, leastVolume, mirrored, onGround, isFine},
             bounds});
    }
}

}  // namespace engine
