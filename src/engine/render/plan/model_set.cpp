/*
 * Keeps a record of each mesh renderer it follows, decides which are shown, and merges the static
 * ones at rest into world-space patches. An update first takes in the changed renderers, then
 * merges the models whose wait is over, and only then numbers the merged vertices, once for all
 * the merges. `models` and `active` stay sorted by `order`, which the binary searches rely on.
 */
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
    if (changes.MustReadAll()) {
        FollowAll();
    } else {
        for (const auto& [renderer, life] : changes.Changes()) FollowChange(renderer, life);
    }
    changes.Clear();
    Settle();
    if (std::exchange(hasForgotten, false)) patches.Sweep();
    if (std::exchange(hasNewMerges, false)) NumberMergedVertices();
}

// The optional tells a mesh not yet cut from one that gave no patches. Models keep pointers to
// these lists, so an entry must stay in place as long as a model uses it.
const std::vector<Patch>& ModelSet::PatchesOf(const std::shared_ptr<const Mesh>& mesh) {
    auto& cut = patches[mesh];
    if (!cut) cut = CutIntoPatches(*mesh);
    return *cut;
}

std::vector<Vertex> ModelSet::MergedVertices() const {
    std::vector<Vertex> vertices(mergedVertexCount);
    for (const auto& model : models) {
        // Places date from the last numbering, so a model that has moved or gone since then leaves
        // its span unfilled while the others keep theirs.
        auto end = vertices.begin() + model->firstMergedVertex;
        for (const Patch& patch : model->mergedPatches)
            end = std::copy(patch.vertices.begin(), patch.vertices.end(), end);
    }
    return vertices;
}

void ModelSet::FollowAll() {
    for (auto known = byRenderer.begin(); known != byRenderer.end();)
        known = known->second->renderer ? std::next(known) : Forget(known);
    for (MeshRenderer* renderer : Listing<MeshRenderer>::All()) FollowChange(renderer, renderer->Life());
}

void ModelSet::FollowChange(MeshRenderer* renderer, const base::LifeToken& life) {
    auto known = byRenderer.find(renderer);
    // The renderer has gone, and perhaps another has come at its address.
    if (known != byRenderer.end() && !known->second->renderer) {
        Forget(known);
        known = byRenderer.end();
    }
    // Up to here the pointer serves only as a key, since its renderer may be gone.
    if (!life.IsAlive()) return;
    if (known == byRenderer.end()) {
        Model& model =
            *models.emplace_back(std::make_unique<Model>(Model{.renderer = renderer, .order = nextOrder++}));
        known = byRenderer.emplace(renderer, &model).first;
    }
    Follow(*known->second);
}

ModelSet::ByRenderer::iterator ModelSet::Forget(ByRenderer::iterator known) {
    Model& model = *known->second;
    NoteSceneryChange(model);
    // Takes the model out of `active` and `settling`, which hold bare pointers, before the erase
    // destroys it.
    Show(model, false);
    models.erase(
        std::ranges::lower_bound(models, model.order, {}, [](const auto& item) { return item->order; }));
    hasForgotten = true;
    return byRenderer.erase(known);
}

void ModelSet::Follow(Model& model) {
    Show(model, CatchUp(model));
}

bool ModelSet::CatchUp(Model& model) {
    const MeshRenderer& renderer = *model.renderer;
    if (std::exchange(model.active, renderer.IsActiveAndEnabled()) != model.active) NoteSceneryChange(model);
    // The old move count stays, so a move made while inactive is noticed on the model's return.
    if (!model.active) return false;

    const bool isNew = !model.placed;
    if (isNew || model.moveCount != renderer.MoveCount()) {
        // Must come before the merged patches are cleared, since it counts only models that have
        // some.
        NoteSceneryChange(model);
        model.mergedPatches.clear();
        // A new model is due at once and can merge further down in this call. One that moves at
        // 10.0 is due at 10.5, and each further move puts that off again.
        model.mergeTime = Time().unscaledNow + (isNew ? 0 : SettleSeconds);
        model.bounds = renderer.WorldBounds();
        model.moveCount = renderer.MoveCount();
        model.matrix = renderer.GetNode().WorldMatrix();
        model.volumeScale = VolumeScale(model.matrix);
        model.largestScale = std::max(
            {glm::length(model.matrix[0]), glm::length(model.matrix[1]), glm::length(model.matrix[2])});
        model.behindOthers = static_cast<bool>(renderer.GetNode().GetInParents<BehindOthers>());
        const Ref<OneBlockAfar> block = renderer.GetNode().GetInParents<OneBlockAfar>();
        model.block = block.Get();
        if (block) {
            model.blockFrame = block->GetNode().WorldMatrix();
            model.blockBounds =
                renderer.LocalBounds().Transformed(glm::inverse(model.blockFrame) * model.matrix);
        }
        model.placed = true;
    }
    // A flattening matrix has no inverse for the normals, so this returns before anything is cut.
    if (model.volumeScale == 0) return false;

    if (model.mergeTime && *model.mergeTime <= Time().unscaledNow) TryToMerge(model);
    if (model.mergedPatches.empty() && !model.patches) {
        const auto& mesh = renderer.SharedMesh();
        model.patches = &PatchesOf(mesh);
        model.distantPatches = mesh->distant ? &PatchesOf(mesh->distant) : model.patches;
    }
    return true;
}

void ModelSet::Show(Model& model, bool shown) {
    if (std::exchange(model.shown, shown) != shown) {
        // No two models share an order, so this finds the place for a new entry and, when hiding,
        // the model itself.
        const auto place = std::ranges::lower_bound(active, model.order, {}, &Model::order);
        if (shown) {
            active.insert(place, &model);
        } else {
            active.erase(place);
        }
    }
    const bool settles = shown && model.mergeTime;
    if (std::exchange(model.settling, settles) == settles) return;
    if (settles) {
        settling.push_back(&model);
    } else {
        std::erase(settling, &model);
    }
}

void ModelSet::Settle() {
    const double now = Time().unscaledNow;
    std::erase_if(settling, [&](Model* model) {
        // `Show` lists only models with a `mergeTime`, so there is one to read here.
        if (*model->mergeTime > now) return false;
        model->settling = false;
        TryToMerge(*model);
        return true;
    });
}

void ModelSet::TryToMerge(Model& model) {
    // Cleared even if nothing is merged below, so the model is not tried again until it moves.
    model.mergeTime.reset();

    const Mesh& mesh = *model.renderer->SharedMesh();
    // Merging would lose the choice between the two shapes.
    if (mesh.distant || !model.renderer->GetNode().GetInParents<StaticGeometry>()) return;
    model.mergedPatches = CutIntoPatches(mesh, model.matrix);
    hasNewMerges = true;
    NoteSceneryChange(model);
}

void ModelSet::NoteSceneryChange(const Model& model) {
    // A cube with edges of 0.4 has a diagonal of about 0.69 and is passed over; one with edges of
    // 0.5 has 0.87 and counts.
    if (!model.mergedPatches.empty() && glm::length(model.bounds.Size()) >= SmallestScenery)
        ++sceneryRevision;
}

// Hidden models keep their places too. Models with 100, 0 and 50 merged vertices start at 0, 100
// and 100, and the count becomes 150.
void ModelSet::NumberMergedVertices() {
    mergedVertexCount = 0;
    for (const auto& model : models) {
        model->firstMergedVertex = mergedVertexCount;
        for (const Patch& patch : model->mergedPatches) mergedVertexCount += patch.vertices.size();
    }
    ++mergeRevision;
}

}  // namespace engine
