#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/plan/patched_mesh.h"
#include "engine/render/plan/shared_cache.h"

namespace engine {

/// A mesh renderer as the renderer keeps it between pictures.
struct Model {
    /// Null for a slot without a material, which is not drawn.
    const Material* MaterialOf(const Patch& patch) const;

    Ref<MeshRenderer> renderer;
    Mat4 matrix;
    Bounds bounds;
    float volumeScale = 1;
    float largestScale = 1;
    const std::vector<Patch>* patches = nullptr;  ///< In the node's space.
    const std::vector<Patch>* distantPatches = nullptr;

    std::vector<Patch> mergedPatches;  ///< In world space; empty unless the model is static and at rest.
    std::uint32_t firstMergedVertex = 0;

    bool active = false;
    bool placed = false;
    bool behindOthers = false;    ///< Under a `BehindOthers`.
    const void* block = nullptr;  ///< The `OneBlockAfar` that it is under, as a key only.
    Mat4 blockFrame{1};           ///< Of that `OneBlockAfar`'s node, to the world.
    Bounds blockBounds;           ///< In that node's space, so that its block turns with it.
    unsigned moveCount = 0;
    std::optional<double> mergeTime;  ///< When to see whether it can be merged.

    std::size_t order = 0;  ///< Rises with the renderers' listing.
    bool shown = false;     ///< In `ModelSet::Active`.
    bool settling = false;  ///< Waits for `mergeTime`.
};

/// Follows the scene's mesh renderers, and merges the static ones into one list of world-space vertices.
/// Only the renderers that have changed since the last update are looked at.
class ModelSet {
public:
    void Update();

    std::span<const Model* const> Active() const { return active; }
    const std::vector<Patch>& PatchesOf(const std::shared_ptr<const Mesh>& mesh);

    /// Each model's merged patches lie in it one after another, from `firstMergedVertex`.
    std::vector<Vertex> MergedVertices() const;
    /// Rises when `MergedVertices` has changed.
    unsigned MergeRevision() const { return mergeRevision; }
    /// Rises when static things have changed enough to show in shadows and lamp light.
    unsigned SceneryRevision() const { return sceneryRevision; }

    /// Calls `visit(patch, firstMergedVertex)` for each merged patch that stops light.
    template <class Visit>
    void ForEachSolidPatch(Visit visit) const {
        for (const Model* model : active) {
            std::uint32_t firstVertex = model->firstMergedVertex;
            for (const Patch& patch : model->mergedPatches) {
                const Material* material = model->MaterialOf(patch);
                if (material && material->blend == Blend::Opaque && material->lit) visit(patch, firstVertex);
                firstVertex += patch.vertices.size();
            }
        }
    }

private:
    using ByRenderer = std::unordered_map<const MeshRenderer*, Model*>;

    void FollowAll();
    void FollowChange(MeshRenderer* renderer, const base::LifeToken& life);
    ByRenderer::iterator Forget(ByRenderer::iterator known);
    void Follow(Model& model);
    /// Returns whether the model is to be drawn.
    bool CatchUp(Model& model);
    void Show(Model& model, bool shown);
    void Settle();
    void TryToMerge(Model& model);
    void NoteSceneryChange(const Model& model);
    void NumberMergedVertices();

    ListingChanges<MeshRenderer> changes;
    /// In the order of the renderers' listing, as are `active` and the merged vertices.
    std::vector<std::unique_ptr<Model>> models;
    ByRenderer byRenderer;
    std::vector<const Model*> active;
    std::vector<Model*> settling;
    SharedCache<Mesh, std::optional<std::vector<Patch>>> patches;
    std::size_t nextOrder = 0;
    std::size_t mergedVertexCount = 0;
    bool hasNewMerges = false;
    bool hasForgotten = false;
    unsigned mergeRevision = 0;
    unsigned sceneryRevision = 0;
};

}  // namespace engine
