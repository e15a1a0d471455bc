#include "engine/render/plan/model_set.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// How long a static thing must lie still after a move before it is merged again.
constexpr double SettleSeconds = 0.5;
/// The diagonal, in metres, below which a thing's coming and going is not worth new shadows.
constexpr float SmallestScenery = 0.7f;

}  // namespace

const Material* Model::MaterialOf(const Patch& patch) const {
    const auto& materials = renderer->Materials();
    return patch.slot < materials.size() ? materials[patch.slot].get() : nullptr;
}

void ModelSet::Update() {
    ForgetDestroyed();
    active.clear();
    std::size_t next = 0;
    for (MeshRenderer* renderer : Listing<MeshRenderer>::All()) {
        if (!renderer->Life().IsAlive()) continue;
        if (next == models.size()) models.push_back(std::make_unique<Model>(Model{.renderer = renderer}));
        Follow(*models[next++]);
    }
    if (std::exchange(hasNewMerges, false)) NumberMergedVertices();
}

const std::vector<Patch>& ModelSet::PatchesOf(const std::shared_ptr<const Mesh>& mesh) {
    auto& cut = patches[mesh];
    if (!cut) cut = CutIntoPatches(*mesh);
    return *cut;
}

std::vector<Vertex> ModelSet::MergedVertices() const {
    std::vector<Vertex> vertices(mergedVertexCount);
    for (const auto& model : models) {
        auto end = vertices.begin() + model->firstMergedVertex;
        for (const Patch& patch : model->mergedPatches)
            end = std::copy(patch.vertices.begin(), patch.vertices.end(), end);
    }
    return vertices;
}

void ModelSet::ForgetDestroyed() {
    std::erase_if(models, [this](const auto& model) {
        if (!model->renderer) NoteSceneryChange(*model);
        return !model->renderer;
    });
    patches.Sweep();
}

void ModelSet::Follow(Model& model) {
    const MeshRenderer& renderer = *model.renderer;
    if (std::exchange(model.active, renderer.IsActiveAndEnabled()) != model.active) NoteSceneryChange(model);
    if (!model.active) return;

    const bool isNew = !model.placed;
    if (isNew || model.moveCount != renderer.MoveCount()) {
        NoteSceneryChange(model);
        model.mergedPatches.clear();
        model.mergeTime = Time().unscaledNow + (isNew ? 0 : SettleSeconds);
        model.bounds = renderer.WorldBounds();
        model.moveCount = renderer.MoveCount();
        model.matrix = renderer.GetNode().WorldMatrix();
        model.volumeScale = VolumeScale(model.matrix);
        model.largestScale = std::max(
            {glm::length(model.matrix[0]), glm::length(model.matrix[1]), glm::length(model.matrix[2])});
        model.placed = true;
    }
    if (model.volumeScale == 0) return;

    if (model.mergeTime && *model.mergeTime <= Time().unscaledNow) TryToMerge(model);
    if (model.mergedPatches.empty() && !model.patches) {
        const auto& mesh = renderer.SharedMesh();
        model.patches = &PatchesOf(mesh);
        model.distantPatches = mesh->distant ? &PatchesOf(mesh->distant) : model.patches;
    }
    active.push_back(&model);
}

void ModelSet::TryToMerge(Model& model) {
    model.mergeTime.reset();

    const Mesh& mesh = *model.renderer->SharedMesh();
    // Merging would lose the choice between the two shapes.
    if (mesh.distant || !model.renderer->GetNode().GetInParents<StaticGeometry>()) return;
    model.mergedPatches = CutIntoPatches(mesh, model.matrix);
    hasNewMerges = true;
    NoteSceneryChange(model);
}

void ModelSet::NoteSceneryChange(const Model& model) {
    if (!model.mergedPatches.empty() && glm::length(model.bounds.Size()) >= SmallestScenery)
        ++sceneryRevision;
}

void ModelSet::NumberMergedVertices() {
    mergedVertexCount = 0;
    for (const auto& model : models) {
        model->firstMergedVertex = mergedVertexCount;
        for (const Patch& patch : model->mergedPatches) mergedVertexCount += patch.vertices.size();
    }
    ++mergeRevision;
}

}  // namespace engine
